// The interface generated from lanzor.idl, for the server and the C++ test client.
#pragma once
#include <windows.h>
#include <ole2.h>
#include <oaidl.h>
#include <rpc.h>
#include <rpcndr.h>

// Iverb names a parameter `typeid`, which is a C++ keyword; only the generated header sees
// the other spelling (parameter names are not part of the binary interface).
#define typeid typeid_
#include "lanzor.h"
#undef typeid
