// The morphology server client on Windows: late binding by ProgID through IDispatch.
// An interface pointer belongs to the apartment that created it, so each apartment makes
// its own connection on first use and releases it with its last verb object.
#include "platform/platform.h"
#include "platform/win32/morphology_ids.h"
#include "platform/win32/win32_platform.h"

#include <oleauto.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>

namespace {

enum Property { Language, InflectedForm, Analysis, PropertyCount };

const wchar_t* const PropertyNames[PropertyCount] = {
    MorphologyServer::LanguageProperty,
    MorphologyServer::InflectedFormProperty,
    MorphologyServer::AnalysisProperty,
};

struct Connection {
    IDispatch* Server = nullptr;
    DISPID Ids[PropertyCount] = {};
    int Users = 0; // verb objects of the apartment
};

// One entry per apartment, keyed by its thread (verb objects live in single-threaded
// apartments). Only the owning thread touches an entry's connection; the mutex guards the map.
std::mutex ConnectionsMutex;
std::map<DWORD, Connection> Connections;

Connection& CurrentConnection()
{
    std::lock_guard lock(ConnectionsMutex);
    return Connections[GetCurrentThreadId()];
}

[[noreturn]] void Fail(const char* what, HRESULT hr, const std::string& detail = {})
{
    std::string message = "morphology server: ";
    message += what;
    if (!detail.empty()) {
        message += ": ";
        message += detail;
    } else {
        char code[16];
        std::snprintf(code, sizeof code, " (0x%08lX)", static_cast<unsigned long>(hr));
        message += code;
    }
    throw std::runtime_error(message);
}

std::string TextOf(BSTR text)
{
    return Platform::AnsiFromWide(
        {reinterpret_cast<const char16_t*>(text), text ? SysStringLen(text) : 0u});
}

// Throws for a failed call, with the server's description when it gave one; frees the
// texts of the EXCEPINFO either way.
void Check(HRESULT hr, EXCEPINFO& info, const char* what)
{
    std::string detail;
    if (hr == DISP_E_EXCEPTION) {
        if (info.pfnDeferredFillIn)
            info.pfnDeferredFillIn(&info);
        if (FAILED(info.scode))
            hr = info.scode;
        try {
            detail = TextOf(info.bstrDescription);
        } catch (...) {
        }
    }
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrHelpFile);
    info = {};
    if (FAILED(hr))
        Fail(what, hr, detail);
}

void Release(Connection& connection)
{
    if (connection.Server) {
        connection.Server->Release();
        connection.Server = nullptr;
    }
}

void Connect(Connection& connection)
{
    if (connection.Server)
        return;
    CLSID classId;
    HRESULT hr = CLSIDFromProgID(MorphologyServer::ProgId, &classId);
    if (FAILED(hr))
        Fail("not registered", hr);
    IDispatch* server = nullptr;
    hr = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IDispatch,
                          reinterpret_cast<void**>(&server));
    if (FAILED(hr))
        Fail("cannot be created", hr);
    for (int p = 0; p < PropertyCount; ++p) {
        LPOLESTR name = const_cast<LPOLESTR>(PropertyNames[p]);
        hr = server->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &connection.Ids[p]);
        if (FAILED(hr)) {
            server->Release();
            Fail("property missing", hr);
        }
    }
    connection.Server = server;
}

class ComMorphologyClient final : public Platform::MorphologyClient {
public:
    void SetLanguage(int32_t language) override
    {
        VARIANT value;
        VariantInit(&value);
        V_VT(&value) = VT_I4;
        V_I4(&value) = language;
        Put(Language, value);
    }

    void PutInflectedForm(const std::string& word) override
    {
        const std::u16string wide = Platform::WideFromAnsi(word);
        VARIANT value;
        VariantInit(&value);
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.data()),
                                           static_cast<UINT>(wide.size()));
        if (!V_BSTR(&value))
            throw std::bad_alloc();
        try {
            Put(InflectedForm, value);
        } catch (...) {
            VariantClear(&value);
            throw;
        }
        VariantClear(&value);
    }

    std::string Analysis() override
    {
        Connection& connection = Connected();
        DISPPARAMS none = {nullptr, nullptr, 0, 0};
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO info = {};
        HRESULT hr = connection.Server->Invoke(connection.Ids[::Analysis], IID_NULL,
                                               LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                               &result, &info, nullptr);
        Check(hr, info, "analysis failed");
        if (V_VT(&result) != VT_BSTR) {
            hr = VariantChangeType(&result, &result, 0, VT_BSTR);
            if (FAILED(hr)) {
                VariantClear(&result);
                Fail("analysis is not text", hr);
            }
        }
        std::string text;
        try {
            text = TextOf(V_BSTR(&result));
        } catch (...) {
            VariantClear(&result);
            throw;
        }
        VariantClear(&result);
        return text;
    }

private:
    static Connection& Connected()
    {
        Connection& connection = CurrentConnection();
        Connect(connection);
        return connection;
    }

    static void Put(Property property, VARIANT& value)
    {
        Connection& connection = Connected();
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS params = {&value, &named, 1, 1};
        EXCEPINFO info = {};
        const HRESULT hr = connection.Server->Invoke(connection.Ids[property], IID_NULL,
                                                     LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT,
                                                     &params, nullptr, &info, nullptr);
        Check(hr, info, property == Language ? "language rejected" : "word rejected");
    }
};

} // namespace

namespace Platform {

std::unique_ptr<MorphologyClient> CreateMorphologyClient(const std::string&)
{
    return std::make_unique<ComMorphologyClient>();
}

} // namespace Platform

namespace Platform::Win32 {

void ApartmentUserAdded()
{
    std::lock_guard lock(ConnectionsMutex);
    ++Connections[GetCurrentThreadId()].Users;
}

void ApartmentUserRemoved()
{
    Connection released;
    {
        std::lock_guard lock(ConnectionsMutex);
        const auto entry = Connections.find(GetCurrentThreadId());
        if (entry == Connections.end() || --entry->second.Users > 0)
            return;
        released = entry->second;
        Connections.erase(entry);
    }
    Release(released); // outside the lock: the server's own teardown may take time
}

} // namespace Platform::Win32
