// Windows-only additions to the platform layer, for the COM server DLLs.
#pragma once
#include <windows.h>

#include <string>

namespace Platform::Win32 {

// The DLL's own module handle, set from DllMain; ModuleDirectory is taken from it.
void SetModuleInstance(HINSTANCE instance);
// Full path of the module (the DLL once SetModuleInstance ran, else the executable).
std::wstring ModuleFileName();

// The verb objects of the calling apartment. Morphology server connections are made and
// released per apartment: the last object of an apartment releases that apartment's one.
void ApartmentUserAdded();
void ApartmentUserRemoved();

} // namespace Platform::Win32
