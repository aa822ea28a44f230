#include "com/server_support.h"

#include <olectl.h>

#include "platform/platform.h"
#include "platform/win32/win32_platform.h"

namespace ComServer {

namespace {

std::atomic<long> ModuleReferences{0};

LSTATUS SetValue(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
    HKEY handle;
    LSTATUS status = RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_SET_VALUE, nullptr, &handle, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    status = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status;
}

std::wstring DefaultValue(HKEY root, const std::wstring& key)
{
    wchar_t buffer[64];
    DWORD size = sizeof buffer;
    if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS)
        return {};
    return buffer;
}

bool Removed(LSTATUS status)
{
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

} // namespace

BOOL ModuleMain(HINSTANCE instance, DWORD reason)
{
    if (reason == DLL_PROCESS_ATTACH) {
        Platform::Win32::SetModuleInstance(instance);
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

void AddModuleReference()
{
    ++ModuleReferences;
}

void ReleaseModuleReference()
{
    --ModuleReferences;
}

HRESULT CanUnloadNow()
{
    return ModuleReferences.load() == 0 ? S_OK : S_FALSE;
}

std::wstring ModulePath()
{
    return Platform::Win32::ModuleFileName();
}

std::wstring GuidText(REFGUID guid)
{
    wchar_t text[40];
    if (StringFromGUID2(guid, text, 40) == 0)
        return {};
    return text;
}

HRESULT RegisterServerClass(REFCLSID classId, const wchar_t* progId, const wchar_t* description,
                      const GUID* typeLib)
{
    const std::wstring path = ModulePath();
    if (path.empty())
        return SELFREG_E_CLASS;
    const std::wstring classKey = L"CLSID\\" + GuidText(classId);
    const std::wstring server = classKey + L"\\InprocServer32";
    const bool written =
        SetValue(HKEY_CLASSES_ROOT, classKey, nullptr, description) == ERROR_SUCCESS &&
        SetValue(HKEY_CLASSES_ROOT, server, nullptr, path) == ERROR_SUCCESS &&
        SetValue(HKEY_CLASSES_ROOT, server, L"ThreadingModel", L"Apartment") == ERROR_SUCCESS &&
        SetValue(HKEY_CLASSES_ROOT, classKey + L"\\ProgID", nullptr, progId) == ERROR_SUCCESS &&
        (!typeLib || SetValue(HKEY_CLASSES_ROOT, classKey + L"\\TypeLib", nullptr,
                              GuidText(*typeLib)) == ERROR_SUCCESS) &&
        SetValue(HKEY_CLASSES_ROOT, progId, nullptr, description) == ERROR_SUCCESS &&
        SetValue(HKEY_CLASSES_ROOT, std::wstring(progId) + L"\\CLSID", nullptr,
                 GuidText(classId)) == ERROR_SUCCESS;
    if (!written) {
        UnregisterServerClass(classId, progId);
        return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT UnregisterServerClass(REFCLSID classId, const wchar_t* progId)
{
    const std::wstring classText = GuidText(classId);
    bool removed = Removed(RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + classText).c_str()));
    // The ProgID goes only while it still names this class.
    const std::wstring progClass = std::wstring(progId) + L"\\CLSID";
    if (DefaultValue(HKEY_CLASSES_ROOT, progClass) == classText)
        removed = Removed(RegDeleteTreeW(HKEY_CLASSES_ROOT, progId)) && removed;
    return removed ? S_OK : SELFREG_E_CLASS;
}

HRESULT ErrorResult(REFIID iid, const wchar_t* source, std::string_view message)
{
    ICreateErrorInfo* create = nullptr;
    if (SUCCEEDED(CreateErrorInfo(&create))) {
        create->SetGUID(iid);
        create->SetSource(const_cast<LPOLESTR>(source));
        try {
            std::u16string text = Platform::WideFromAnsi(message);
            create->SetDescription(reinterpret_cast<LPOLESTR>(text.data()));
        } catch (...) {
        }
        IErrorInfo* info = nullptr;
        if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
            SetErrorInfo(0, info);
            info->Release();
        }
        create->Release();
    }
    return E_FAIL;
}

HRESULT StoreText(std::u16string_view text, BSTR* result)
{
    if (text.empty())
        return S_OK;
    *result = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                static_cast<UINT>(text.size()));
    return *result ? S_OK : E_OUTOFMEMORY;
}

} // namespace ComServer
