// The stand-in morphology server as an in-process COM server: properties "language",
// "inflectedform" and "analysis" through IDispatch, answered by Morphology::Analyzer from the
// form index beside this DLL.
#include "com/server_support.h"
#include "morphology/analyzer/analyzer.h"
#include "platform/platform.h"
#include "platform/win32/morphology_ids.h"
#include "platform/win32/win32_platform.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

enum : DISPID { LanguageId = 1, InflectedFormId = 2, AnalysisId = 3 };

struct NamedProperty {
    const wchar_t* Name;
    DISPID Id;
};
const NamedProperty Properties[] = {
    {MorphologyServer::LanguageProperty, LanguageId},
    {MorphologyServer::InflectedFormProperty, InflectedFormId},
    {MorphologyServer::AnalysisProperty, AnalysisId},
};

// One analyzer serves every object, one call at a time, and goes with the last object; the
// languages it has read stay read while it lives.
std::mutex EngineMutex;
std::unique_ptr<Morphology::Analyzer> SharedAnalyzer;
int LiveObjects = 0;

std::string Analyse(int32_t language, const std::string& word)
{
    std::lock_guard lock(EngineMutex);
    if (!SharedAnalyzer)
        SharedAnalyzer = std::make_unique<Morphology::Analyzer>(
            Morphology::IndexFileOf(Platform::ModuleDirectory() + "verb.db"));
    Morphology::Analyzer& analyzer = *SharedAnalyzer;
    analyzer.SetLanguage(language);
    analyzer.PutInflectedForm(word);
    return analyzer.Analysis();
}

HRESULT Exception(EXCEPINFO* exception, const std::string& message)
{
    if (!exception)
        return E_FAIL;
    *exception = {};
    exception->scode = E_FAIL;
    exception->bstrSource = SysAllocString(MorphologyServer::ProgId);
    try {
        const std::u16string text = Platform::WideFromAnsi(message);
        exception->bstrDescription = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                                       static_cast<UINT>(text.size()));
    } catch (...) {
    }
    return DISP_E_EXCEPTION;
}

HRESULT ReturnText(VARIANT* result, std::u16string_view text)
{
    if (!result)
        return S_OK;
    VariantInit(result);
    V_VT(result) = VT_BSTR;
    V_BSTR(result) = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                       static_cast<UINT>(text.size()));
    return V_BSTR(result) ? S_OK : E_OUTOFMEMORY;
}

class MorphologyObject final : public ComServer::Object<IDispatch> {
public:
    MorphologyObject()
    {
        std::lock_guard lock(EngineMutex);
        ++LiveObjects;
    }
    ~MorphologyObject()
    {
        std::lock_guard lock(EngineMutex);
        if (--LiveObjects == 0)
            SharedAnalyzer.reset();
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (riid != IID_IUnknown && riid != IID_IDispatch) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    HRESULT Initialize() { return S_OK; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (info)
            *info = nullptr;
        return DISP_E_BADINDEX;
    }
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID,
                               DISPID* ids) override
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (!names || !ids)
            return E_POINTER;
        HRESULT hr = S_OK;
        for (UINT n = 0; n < count; ++n) {
            ids[n] = DISPID_UNKNOWN;
            if (n == 0 && names[0]) {
                for (const NamedProperty& property : Properties)
                    if (_wcsicmp(names[0], property.Name) == 0)
                        ids[0] = property.Id;
            }
            if (ids[n] == DISPID_UNKNOWN)
                hr = DISP_E_UNKNOWNNAME;
        }
        return hr;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argError) override
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (!params)
            return E_POINTER;
        if (id != LanguageId && id != InflectedFormId && id != AnalysisId)
            return DISP_E_MEMBERNOTFOUND;
        try {
            if (flags & DISPATCH_PROPERTYPUT) {
                if (id == AnalysisId)
                    return DISP_E_MEMBERNOTFOUND;
                if (params->cArgs != 1)
                    return DISP_E_BADPARAMCOUNT;
                return Put(id, params->rgvarg[0], argError);
            }
            if (!(flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)))
                return DISP_E_MEMBERNOTFOUND;
            if (params->cArgs != 0)
                return DISP_E_BADPARAMCOUNT;
            switch (id) {
            case LanguageId:
                if (result) {
                    VariantInit(result);
                    V_VT(result) = VT_I4;
                    V_I4(result) = language_;
                }
                return S_OK;
            case InflectedFormId:
                return ReturnText(result, Platform::WideFromAnsi(word_));
            default:
                return ReturnText(result, Platform::WideFromAnsi(Analyse(language_, word_)));
            }
        } catch (const std::exception& error) {
            return Exception(exception, error.what());
        } catch (...) {
            return Exception(exception, "unexpected error");
        }
    }

private:
    HRESULT Put(DISPID id, VARIANT& argument, UINT* argError)
    {
        VARIANT value;
        VariantInit(&value);
        const HRESULT hr = VariantChangeType(&value, &argument, 0, id == LanguageId ? VT_I4 : VT_BSTR);
        if (FAILED(hr)) {
            if (argError)
                *argError = 0;
            return DISP_E_TYPEMISMATCH;
        }
        if (id == LanguageId) {
            language_ = V_I4(&value);
            return S_OK;
        }
        try {
            word_ = Platform::AnsiFromWide(ComServer::TextOf(V_BSTR(&value)));
        } catch (...) {
            VariantClear(&value);
            throw;
        }
        VariantClear(&value);
        return S_OK;
    }

    int32_t language_ = 0;
    std::string word_;
};

} // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return ComServer::ModuleMain(instance, reason);
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID riid, LPVOID* object)
{
    return ComServer::GetClassObject<ComServer::CreateObject<MorphologyObject>>(
        classId, MorphologyServer::ClassId, riid, object);
}

STDAPI DllCanUnloadNow()
{
    return ComServer::CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return ComServer::RegisterServerClass(MorphologyServer::ClassId, MorphologyServer::ProgId,
                                          MorphologyServer::Description, nullptr);
}

STDAPI DllUnregisterServer()
{
    return ComServer::UnregisterServerClass(MorphologyServer::ClassId, MorphologyServer::ProgId);
}
