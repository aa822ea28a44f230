// The coclass verb of Paradigmer.dll.
#pragma once
#include <windows.h>

// A new verb object, asked for the interface riid.
HRESULT CreateVerbObject(REFIID riid, void** object);
