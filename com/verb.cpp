// The coclass verb: COM types adapted to the portable automation object Tverb.
// IDispatch runs through the type library; a failed member sets the thread's error object.
#include "com/verb.h"

#include "com/lanzor_api.h"
#include "com/server_support.h"
#include "automation/tverb.h"
#include "platform/win32/win32_platform.h"

#include <string>

// The 29 option members, in interface order.
#define PARADIGMER_OPTION_MEMBERS(X)                                                           \
    X(optLEsp_voseo) X(optLEsp_archaic) X(optLEsp_pronoun) X(optLPor_brazil)                   \
    X(optLPor_archaic) X(optLPor_ter) X(optLPor_pronoun) X(OptLLat_pronoun) X(OptLSuo_2inf)    \
    X(OptLSuo_3inf) X(OptLSuo_4inf) X(OptLSuo_imperative) X(OptLSuo_optative)                 \
    X(OptLSuo_pronoun) X(OptLEng_norm) X(OptLSve_archaism) X(OptLSve_conjunctive)             \
    X(OptLGal_2sg1) X(OptLGal_2sg2) X(OptLGal_2sg3) X(OptLGal_2sg4) X(OptLGal_3sg1)           \
    X(OptLGal_2pl1) X(OptLGal_2pl2) X(OptLJiw_suffix) X(OptLJiw_hyphen) X(OptLAll_archaism)   \
    X(OptLAll_ArchaicParticiples) X(OptLOcc_dialects)

namespace {

using ComServer::TextOf;

const wchar_t Source[] = L"Lanzor.verb";

class Verb final : public ComServer::Object<Iverb, ISupportErrorInfo> {
public:
    Verb() { Platform::Win32::ApartmentUserAdded(); }
    ~Verb()
    {
        if (typeInfo_)
            typeInfo_->Release();
        Platform::Win32::ApartmentUserRemoved();
    }

    HRESULT Initialize()
    {
        ITypeLib* library = nullptr;
        HRESULT hr = LoadTypeLibEx(ComServer::ModulePath().c_str(), REGKIND_NONE, &library);
        if (FAILED(hr))
            return hr;
        hr = library->GetTypeInfoOfGuid(IID_Iverb, &typeInfo_);
        library->Release();
        return hr;
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_Iverb)
            *object = static_cast<Iverb*>(this);
        else if (riid == IID_ISupportErrorInfo)
            *object = static_cast<ISupportErrorInfo*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    // ISupportErrorInfo
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override
    {
        return riid == IID_Iverb ? S_OK : S_FALSE;
    }

    // IDispatch, from the type library
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        if (index != 0)
            return DISP_E_BADINDEX;
        typeInfo_->AddRef();
        *info = typeInfo_;
        return S_OK;
    }
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID,
                               DISPID* ids) override
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        return DispGetIDsOfNames(typeInfo_, names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argError) override
    {
        if (riid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        return typeInfo_->Invoke(static_cast<Iverb*>(this), id, flags, params, result, exception,
                                 argError);
    }

    // Iverb, in interface order
    STDMETHODIMP get_GetInflectionW(BSTR verb, LONG langid, LONG tenseid, LONG personid,
                                    BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) {
            return tverb_.GetInflectionW(TextOf(verb), langid, tenseid, personid, out);
        });
    }
    STDMETHODIMP get_GetInfinitive(BSTR inflected, LONG langid, BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) {
            return tverb_.GetInfinitive(TextOf(inflected), langid, out);
        });
    }
    STDMETHODIMP get_VerbExists(BSTR verb, LONG langid, VARIANT_BOOL* Value) override
    {
        return Boolean(Value, [&](bool& out) { return tverb_.VerbExists(TextOf(verb), langid, out); });
    }
    STDMETHODIMP get_GetVerbType(BSTR verb, LONG langid, LONG* Value) override
    {
        return Integer(Value, [&](int32_t& out) {
            return tverb_.GetVerbType(TextOf(verb), langid, out);
        });
    }
    STDMETHODIMP get_GetPronoun(BSTR verb, LONG langid, LONG tenseid, LONG personid,
                                BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) {
            return tverb_.GetPronoun(TextOf(verb), langid, tenseid, personid, out);
        });
    }
    STDMETHODIMP get_GetVerbsofsametype(LONG langid, LONG typeid_, LONG count, BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) {
            return tverb_.GetVerbsofsametype(langid, typeid_, count, out);
        });
    }
    STDMETHODIMP get_GetFootnote(BSTR verb, LONG langid, LONG* Value) override
    {
        return Integer(Value, [&](int32_t& out) {
            return tverb_.GetFootnote(TextOf(verb), langid, out);
        });
    }

#define PARADIGMER_OPTION_PUT(name)                                                            \
    STDMETHODIMP put_##name(LONG Value) override { return Option(#name, Value); }
    PARADIGMER_OPTION_MEMBERS(PARADIGMER_OPTION_PUT)
#undef PARADIGMER_OPTION_PUT

    STDMETHODIMP get_GetVerbCount(LONG langid, LONG* Value) override
    {
        return Integer(Value, [&](int32_t& out) { return tverb_.GetVerbCount(langid, out); });
    }
    STDMETHODIMP get_GetVerb(LONG langid, LONG id, BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) { return tverb_.GetVerb(langid, id, out); });
    }
    STDMETHODIMP get_GetLanguageName(LONG langid, BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) { return tverb_.GetLanguageName(langid, out); });
    }
    STDMETHODIMP get_GetTranslation(LONG langid, LONG LangId2, BSTR verb, BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) {
            return tverb_.GetTranslation(langid, LangId2, TextOf(verb), out);
        });
    }
    STDMETHODIMP get_DataBaseisopen(VARIANT_BOOL* Value) override
    {
        return Boolean(Value, [&](bool& out) { return tverb_.DataBaseisopen(out); });
    }
    STDMETHODIMP get_GetTenseNames(LONG langid, BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) { return tverb_.GetTenseNames(langid, out); });
    }
    STDMETHODIMP get_MorphologyExists(VARIANT_BOOL* Value) override
    {
        return Boolean(Value, [&](bool& out) { return tverb_.MorphologyExists(out); });
    }
    STDMETHODIMP get_GetInflection(BSTR verb, LONG langid, LONG tenseid, LONG personid,
                                   BSTR* Value) override
    {
        return Text(Value, [&](std::u16string& out) {
            return tverb_.GetInflection(TextOf(verb), langid, tenseid, personid, out);
        });
    }

private:
    // No C++ exception may leave a member; a failure becomes the error result.
    template <class Work>
    HRESULT Run(Work&& work)
    {
        try {
            const TMemberStatus status = work();
            return status.Ok ? S_OK : ComServer::ErrorResult(IID_Iverb, Source, status.Message);
        } catch (const std::exception& error) {
            return ComServer::ErrorResult(IID_Iverb, Source, error.what());
        } catch (...) {
            return ComServer::ErrorResult(IID_Iverb, Source, "unexpected error");
        }
    }

    // The out BSTR is overwritten with NULL first and never freed.
    template <class Work>
    HRESULT Text(BSTR* Value, Work&& work)
    {
        if (!Value)
            return E_POINTER;
        *Value = nullptr;
        std::u16string text;
        const HRESULT hr = Run([&] { return work(text); });
        return FAILED(hr) ? hr : ComServer::StoreText(text, Value);
    }

    template <class Work>
    HRESULT Integer(LONG* Value, Work&& work)
    {
        if (!Value)
            return E_POINTER;
        int32_t number = 0;
        const HRESULT hr = Run([&] { return work(number); });
        if (SUCCEEDED(hr))
            *Value = number;
        return hr;
    }

    template <class Work>
    HRESULT Boolean(VARIANT_BOOL* Value, Work&& work)
    {
        if (!Value)
            return E_POINTER;
        bool flag = false;
        const HRESULT hr = Run([&] { return work(flag); });
        if (SUCCEEDED(hr))
            *Value = flag ? VARIANT_TRUE : VARIANT_FALSE;
        return hr;
    }

    HRESULT Option(const char* member, LONG value)
    {
        return Run([&] { return tverb_.SetOption(member, value); });
    }

    ITypeInfo* typeInfo_ = nullptr;
    Tverb tverb_;
};

} // namespace

HRESULT CreateVerbObject(REFIID riid, void** object)
{
    return ComServer::CreateObject<Verb>(riid, object);
}
