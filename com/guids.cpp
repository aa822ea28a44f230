// Definitions of the type library's GUIDs (LIBID_Lanzor, IID_Iverb, CLSID_verb).
#include <windows.h>
#include <ole2.h>
#include <oaidl.h>
#include <initguid.h>

#include "com/lanzor_api.h"
