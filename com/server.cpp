// Paradigmer.dll: the module entry points of the in-process server.
#include "com/lanzor_api.h"
#include "com/server_support.h"
#include "com/verb.h"

#include <olectl.h>

namespace {

const wchar_t ProgId[] = L"Lanzor.verb";
const wchar_t Description[] = L"Lanzor verb";

} // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return ComServer::ModuleMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID riid, LPVOID* object)
{
    return ComServer::GetClassObject<CreateVerbObject>(classId, CLSID_verb, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return ComServer::CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    HRESULT hr = ComServer::RegisterServerClass(CLSID_verb, ProgId, Description, &LIBID_Lanzor);
    if (FAILED(hr))
        return hr;
    const std::wstring path = ComServer::ModulePath();
    ITypeLib* library = nullptr;
    hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
    if (SUCCEEDED(hr)) {
        hr = RegisterTypeLib(library, const_cast<OLECHAR*>(path.c_str()), nullptr);
        library->Release();
    }
    if (FAILED(hr)) {
        ComServer::UnregisterServerClass(CLSID_verb, ProgId);
        return SELFREG_E_TYPELIB;
    }
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    const HRESULT classes = ComServer::UnregisterServerClass(CLSID_verb, ProgId);
    // Gone already counts as removed.
    HRESULT library = UnRegisterTypeLib(LIBID_Lanzor, 1, 0, LANG_NEUTRAL, SYS_WIN32);
    if (FAILED(library)) {
        HKEY key;
        const std::wstring path = L"TypeLib\\" + ComServer::GuidText(LIBID_Lanzor);
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS)
            RegCloseKey(key);
        else
            library = S_OK;
    }
    if (FAILED(classes))
        return classes;
    return FAILED(library) ? SELFREG_E_TYPELIB : S_OK;
}
