// C++ client of Lanzor.verb, run under Wine by tests/com/run. It calls every Iverb member
// through the vtable, checks the type library and IDispatch, the error object, the out-pointer
// rules, the class factory and unloading, and threads in separate apartments; results are
// compared with what the native engine gives (expected.txt beside the client).
//   paradigmer_com_client [no-morphology | other-code-page | unregistered]
// Prints one line "N passed, N failed"; the exit status is 1 when anything failed.
#include "com/lanzor_api.h"

#include <oleauto.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// ---- checking --------------------------------------------------------------------------

std::atomic<int> Passed{0};
std::atomic<int> Failed{0};

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::wstring FromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

bool Check(bool ok, const std::string& what)
{
    if (ok) {
        ++Passed;
    } else {
        ++Failed;
        std::printf("FAIL: %s\n", what.c_str());
        std::fflush(stdout);
    }
    return ok;
}

bool CheckEqual(const std::wstring& got, const std::wstring& expected, const std::string& what)
{
    return Check(got == expected,
                 what + ": got '" + Utf8(got) + "', expected '" + Utf8(expected) + "'");
}

std::string Hex(HRESULT hr)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

bool CheckHr(HRESULT hr, HRESULT expected, const std::string& what)
{
    return Check(hr == expected, what + ": " + Hex(hr) + ", expected " + Hex(expected));
}

// ---- COM helpers -----------------------------------------------------------------------

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(const Ptr&) = delete;
    Ptr& operator=(const Ptr&) = delete;
    ~Ptr() { Reset(); }
    T** Out()
    {
        Reset();
        return &p_;
    }
    void Reset()
    {
        if (p_)
            p_->Release();
        p_ = nullptr;
    }
    T* operator->() const { return p_; }
    T* Get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const std::wstring& text)
        : b_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(b_); }
    BSTR* Out()
    {
        SysFreeString(b_);
        b_ = nullptr;
        return &b_;
    }
    BSTR Get() const { return b_; }
    std::wstring Text() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

private:
    BSTR b_ = nullptr;
};

HRESULT NewVerb(Ptr<Iverb>& verb)
{
    CLSID classId;
    HRESULT hr = CLSIDFromProgID(L"Lanzor.verb", &classId);
    if (FAILED(hr))
        return hr;
    return CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_Iverb,
                            reinterpret_cast<void**>(verb.Out()));
}

// Text results of the members, with the HRESULT checked.
std::wstring Text(HRESULT hr, const Bstr& value, const std::string& what)
{
    Check(SUCCEEDED(hr), what + " failed: " + Hex(hr));
    return value.Text();
}

struct Verb {
    Iverb* v;
    std::wstring Inflect(const std::wstring& verb, long lang, long tense, long person) const
    {
        Bstr in(verb), out;
        return Text(v->get_GetInflectionW(in.Get(), lang, tense, person, out.Out()), out,
                    "GetInflectionW");
    }
    std::wstring InflectAnsi(const std::wstring& verb, long lang, long tense, long person) const
    {
        Bstr in(verb), out;
        return Text(v->get_GetInflection(in.Get(), lang, tense, person, out.Out()), out,
                    "GetInflection");
    }
    std::wstring Pronoun(const std::wstring& verb, long lang, long tense, long person) const
    {
        Bstr in(verb), out;
        return Text(v->get_GetPronoun(in.Get(), lang, tense, person, out.Out()), out,
                    "GetPronoun");
    }
    std::wstring Infinitive(const std::wstring& form, long lang) const
    {
        Bstr in(form), out;
        return Text(v->get_GetInfinitive(in.Get(), lang, out.Out()), out, "GetInfinitive");
    }
    bool ExistsBstr(BSTR verb, long lang) const
    {
        VARIANT_BOOL value = 12345;
        const HRESULT hr = v->get_VerbExists(verb, lang, &value);
        Check(SUCCEEDED(hr) && (value == VARIANT_TRUE || value == VARIANT_FALSE),
              "VerbExists gives an automation boolean");
        return value == VARIANT_TRUE;
    }
    bool Exists(const std::wstring& verb, long lang) const
    {
        Bstr in(verb);
        return ExistsBstr(in.Get(), lang);
    }
    long Type(const std::wstring& verb, long lang) const
    {
        Bstr in(verb);
        LONG value = -12345;
        Check(SUCCEEDED(v->get_GetVerbType(in.Get(), lang, &value)), "GetVerbType");
        return value;
    }
    long Footnote(const std::wstring& verb, long lang) const
    {
        Bstr in(verb);
        LONG value = -12345;
        Check(SUCCEEDED(v->get_GetFootnote(in.Get(), lang, &value)), "GetFootnote");
        return value;
    }
    std::wstring SameType(long lang, long type, long count) const
    {
        Bstr out;
        return Text(v->get_GetVerbsofsametype(lang, type, count, out.Out()), out,
                    "GetVerbsofsametype");
    }
    long Count(long lang) const
    {
        LONG value = -12345;
        Check(SUCCEEDED(v->get_GetVerbCount(lang, &value)), "GetVerbCount");
        return value;
    }
    std::wstring VerbAt(long lang, long id) const
    {
        Bstr out;
        return Text(v->get_GetVerb(lang, id, out.Out()), out, "GetVerb");
    }
    std::wstring Name(long lang) const
    {
        Bstr out;
        return Text(v->get_GetLanguageName(lang, out.Out()), out, "GetLanguageName");
    }
    std::wstring Translation(long lang, long lang2, const std::wstring& verb) const
    {
        Bstr in(verb), out;
        return Text(v->get_GetTranslation(lang, lang2, in.Get(), out.Out()), out,
                    "GetTranslation");
    }
    bool DatabaseOpen() const
    {
        VARIANT_BOOL value = 12345;
        Check(SUCCEEDED(v->get_DataBaseisopen(&value)), "DataBaseisopen");
        return value == VARIANT_TRUE;
    }
    std::wstring TenseNames(long lang) const
    {
        Bstr out;
        return Text(v->get_GetTenseNames(lang, out.Out()), out, "GetTenseNames");
    }
    bool MorphologyExists() const
    {
        VARIANT_BOOL value = 12345;
        Check(SUCCEEDED(v->get_MorphologyExists(&value)), "MorphologyExists");
        return value == VARIANT_TRUE;
    }
};

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> items;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == separator) {
            items.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    if (start < text.size())
        items.push_back(text.substr(start));
    return items;
}

// ---- expectations from the native engine ---------------------------------------------

struct Expected {
    std::vector<std::string> Fields; // the kind first, the result last
    std::wstring Wide(std::size_t i) const { return FromUtf8(Fields[i]); }
    long Number(std::size_t i) const { return std::stol(Fields[i]); }
    std::wstring Result() const { return FromUtf8(Fields.back()); }
    std::wstring HexResult() const
    {
        const std::string& hex = Fields.back();
        std::string bytes;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return FromUtf8(bytes);
    }
};

std::vector<Expected> LoadExpectations(const std::wstring& folder)
{
    std::vector<Expected> all;
    std::ifstream in(Utf8(folder + L"expected.txt"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        Expected e;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            e.Fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        all.push_back(std::move(e));
    }
    return all;
}

std::vector<const Expected*> OfKind(const std::vector<Expected>& all, const char* kind)
{
    std::vector<const Expected*> some;
    for (const Expected& e : all)
        if (e.Fields[0] == kind)
            some.push_back(&e);
    return some;
}

std::wstring ClientFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

// ---- the type library ----------------------------------------------------------------

struct MemberRow {
    const wchar_t* Name;
    MEMBERID Id;
    INVOKEKIND Kind;
    std::vector<const wchar_t*> Params; // in order, the retval Value last
    std::vector<VARTYPE> Types;         // the same order; a retval is a pointer to its type
};

std::vector<MemberRow> InterfaceRows()
{
    const VARTYPE B = VT_BSTR, L = VT_I4, PB = VT_BSTR | VT_BYREF, PL = VT_I4 | VT_BYREF,
                  PV = VT_BOOL | VT_BYREF;
    const auto get = INVOKE_PROPERTYGET;
    std::vector<MemberRow> rows = {
        {L"GetInflectionW", 1, get, {L"verb", L"langid", L"tenseid", L"personid", L"Value"}, {B, L, L, L, PB}},
        {L"GetInfinitive", 2, get, {L"inflected", L"langid", L"Value"}, {B, L, PB}},
        {L"VerbExists", 3, get, {L"verb", L"langid", L"Value"}, {B, L, PV}},
        {L"GetVerbType", 5, get, {L"verb", L"langid", L"Value"}, {B, L, PL}},
        {L"GetPronoun", 6, get, {L"verb", L"langid", L"tenseid", L"personid", L"Value"}, {B, L, L, L, PB}},
        {L"GetVerbsofsametype", 7, get, {L"langid", L"typeid", L"count", L"Value"}, {L, L, L, PB}},
        {L"GetFootnote", 8, get, {L"verb", L"langid", L"Value"}, {B, L, PL}},
    };
    const wchar_t* options[] = {
        L"optLEsp_voseo", L"optLEsp_archaic", L"optLEsp_pronoun", L"optLPor_brazil",
        L"optLPor_archaic", L"optLPor_ter", L"optLPor_pronoun", L"OptLLat_pronoun",
        L"OptLSuo_2inf", L"OptLSuo_3inf", L"OptLSuo_4inf", L"OptLSuo_imperative",
        L"OptLSuo_optative", L"OptLSuo_pronoun", L"OptLEng_norm", L"OptLSve_archaism",
        L"OptLSve_conjunctive", L"OptLGal_2sg1", L"OptLGal_2sg2", L"OptLGal_2sg3",
        L"OptLGal_2sg4", L"OptLGal_3sg1", L"OptLGal_2pl1", L"OptLGal_2pl2", L"OptLJiw_suffix",
        L"OptLJiw_hyphen", L"OptLAll_archaism", L"OptLAll_ArchaicParticiples",
        L"OptLOcc_dialects"};
    MEMBERID id = 9;
    for (const wchar_t* name : options)
        rows.push_back({name, id++, INVOKE_PROPERTYPUT, {L"Value"}, {L}});
    const std::vector<MemberRow> queries = {
        {L"GetVerbCount", 38, get, {L"langid", L"Value"}, {L, PL}},
        {L"GetVerb", 39, get, {L"langid", L"id", L"Value"}, {L, L, PB}},
        {L"GetLanguageName", 40, get, {L"langid", L"Value"}, {L, PB}},
        {L"GetTranslation", 41, get, {L"langid", L"LangId2", L"verb", L"Value"}, {L, L, B, PB}},
        {L"DataBaseisopen", 42, get, {L"Value"}, {PV}},
        {L"GetTenseNames", 43, get, {L"langid", L"Value"}, {L, PB}},
        {L"MorphologyExists", 44, get, {L"Value"}, {PV}},
        {L"GetInflection", 45, get, {L"verb", L"langid", L"tenseid", L"personid", L"Value"}, {B, L, L, L, PB}},
    };
    rows.insert(rows.end(), queries.begin(), queries.end());
    return rows;
}

VARTYPE TypeOf(const TYPEDESC& type)
{
    if (type.vt == VT_PTR)
        return type.lptdesc->vt | VT_BYREF;
    return type.vt;
}

void TestTypeLibrary(Iverb* verb)
{
    Ptr<ITypeInfo> dispatchInfo;
    if (!Check(SUCCEEDED(verb->GetTypeInfo(0, LOCALE_USER_DEFAULT, dispatchInfo.Out())),
               "GetTypeInfo"))
        return;
    UINT count = 0;
    Check(SUCCEEDED(verb->GetTypeInfoCount(&count)) && count == 1, "GetTypeInfoCount is 1");

    // The vtable view of the dual interface: 44 members after the 7 of IDispatch.
    Ptr<ITypeInfo> info;
    HREFTYPE reference = 0;
    TYPEATTR* attributes = nullptr;
    dispatchInfo->GetTypeAttr(&attributes);
    const bool dual = attributes && attributes->typekind == TKIND_DISPATCH &&
                      (attributes->wTypeFlags & TYPEFLAG_FDUAL);
    Check(dual, "Iverb is a dual interface");
    Check(attributes && attributes->guid == IID_Iverb, "type info is that of Iverb");
    dispatchInfo->ReleaseTypeAttr(attributes);
    if (!Check(SUCCEEDED(dispatchInfo->GetRefTypeOfImplType(static_cast<UINT>(-1), &reference)) &&
                   SUCCEEDED(dispatchInfo->GetRefTypeInfo(reference, info.Out())),
               "vtable type info of Iverb"))
        return;
    info->GetTypeAttr(&attributes);
    const std::vector<MemberRow> rows = InterfaceRows();
    Check(rows.size() == 44, "44 members in the table");
    Check(attributes && attributes->cFuncs == 44, "Iverb has 44 members");
    Check(attributes && (attributes->wTypeFlags & TYPEFLAG_FOLEAUTOMATION),
          "Iverb is [oleautomation]");
    const UINT functions = attributes ? attributes->cFuncs : 0;
    info->ReleaseTypeAttr(attributes);

    for (UINT i = 0; i < std::min<std::size_t>(functions, rows.size()); ++i) {
        const MemberRow& row = rows[i];
        const std::string name = Utf8(row.Name);
        FUNCDESC* function = nullptr;
        if (!Check(SUCCEEDED(info->GetFuncDesc(i, &function)), name + ": GetFuncDesc"))
            continue;
        Check(function->memid == row.Id, name + ": dispatch id " + std::to_string(function->memid));
        Check(function->invkind == row.Kind, name + ": get/put kind");
        Check(function->oVft == static_cast<SHORT>((7 + i) * sizeof(void*)),
              name + ": vtable slot in interface order");
        Check(function->callconv == CC_STDCALL, name + ": stdcall");
        Check(function->elemdescFunc.tdesc.vt == VT_HRESULT, name + ": returns HRESULT");
        if (Check(function->cParams == static_cast<SHORT>(row.Params.size()),
                  name + ": parameter count")) {
            for (SHORT p = 0; p < function->cParams; ++p) {
                const ELEMDESC& param = function->lprgelemdescParam[p];
                Check(TypeOf(param.tdesc) == row.Types[p],
                      name + ": type of parameter " + std::to_string(p));
                const bool last = p + 1 == function->cParams;
                const USHORT flags = param.paramdesc.wParamFlags;
                const bool retval = row.Kind == INVOKE_PROPERTYGET && last;
                Check(retval ? (flags & PARAMFLAG_FRETVAL) && (flags & PARAMFLAG_FOUT)
                             : (flags & PARAMFLAG_FIN) && !(flags & PARAMFLAG_FOUT),
                      name + ": in/out of parameter " + std::to_string(p));
            }
            BSTR names[8] = {};
            UINT got = 0;
            info->GetNames(function->memid, names, 8, &got);
            std::string listed;
            for (UINT p = 0; p < got; ++p) {
                listed += ' ';
                listed += Utf8(names[p] ? names[p] : L"");
            }
            // A type library keeps no name for the value parameter of a put.
            const std::size_t named = row.Kind == INVOKE_PROPERTYPUT ? 0 : row.Params.size();
            Check(got == named + 1 && names[0] && std::wcscmp(names[0], row.Name) == 0,
                  name + ": member and parameter names:" + listed);
            for (UINT p = 1; p < got && p <= named; ++p)
                Check(names[p] && std::wcscmp(names[p], row.Params[p - 1]) == 0,
                      name + ": parameter name " + Utf8(row.Params[p - 1]));
            for (BSTR n : names)
                SysFreeString(n);
        }
        info->ReleaseFuncDesc(function);

        // Name lookup through IDispatch ignores case.
        std::wstring lower = row.Name;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::towlower);
        for (std::wstring spelling : {std::wstring(row.Name), lower}) {
            LPOLESTR text = spelling.data();
            DISPID id = 0;
            Check(SUCCEEDED(verb->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id)) &&
                      id == row.Id,
                  name + ": GetIDsOfNames of '" + Utf8(spelling) + "'");
        }
    }

    Ptr<ITypeLib> library;
    UINT index = 0;
    if (Check(SUCCEEDED(info->GetContainingTypeLib(library.Out(), &index)), "containing library")) {
        TLIBATTR* libraryAttributes = nullptr;
        library->GetLibAttr(&libraryAttributes);
        Check(libraryAttributes && libraryAttributes->guid == LIBID_Lanzor, "library is Lanzor");
        library->ReleaseTLibAttr(libraryAttributes);
        Bstr libraryName;
        library->GetDocumentation(-1, libraryName.Out(), nullptr, nullptr, nullptr);
        CheckEqual(libraryName.Text(), L"Lanzor", "library name");
        Ptr<ITypeInfo> coclass;
        if (Check(SUCCEEDED(library->GetTypeInfoOfGuid(CLSID_verb, coclass.Out())), "coclass verb")) {
            Bstr className;
            coclass->GetDocumentation(MEMBERID_NIL, className.Out(), nullptr, nullptr, nullptr);
            CheckEqual(className.Text(), L"verb", "coclass name");
        }
    }
}

// ---- IDispatch::Invoke ---------------------------------------------------------------

HRESULT InvokeByName(Iverb* verb, const wchar_t* name, WORD flags, std::vector<VARIANT> args,
                     VARIANT* result, EXCEPINFO* exception)
{
    LPOLESTR text = const_cast<LPOLESTR>(name);
    DISPID id;
    HRESULT hr = verb->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr))
        return hr;
    std::reverse(args.begin(), args.end()); // DISPPARAMS hold the arguments last first
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = {args.data(), flags == DISPATCH_PROPERTYPUT ? &put : nullptr,
                         static_cast<UINT>(args.size()), flags == DISPATCH_PROPERTYPUT ? 1u : 0u};
    UINT argError = 0;
    return verb->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, exception,
                        &argError);
}

VARIANT Long(long value)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
}

void TestDispatch(const Verb& verb, long lang)
{
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception = {};
    HRESULT hr = InvokeByName(verb.v, L"GetVerbCount", DISPATCH_PROPERTYGET, {Long(lang)}, &result,
                              &exception);
    Check(SUCCEEDED(hr) && V_VT(&result) == VT_I4 && V_I4(&result) == verb.Count(lang),
          "GetVerbCount through IDispatch::Invoke");
    VariantClear(&result);
    hr = InvokeByName(verb.v, L"getlanguagename", DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                      {Long(lang)}, &result, &exception);
    Check(SUCCEEDED(hr) && (V_VT(&result) == VT_BSTR) &&
              std::wstring(V_BSTR(&result) ? V_BSTR(&result) : L"") == verb.Name(lang),
          "GetLanguageName through IDispatch::Invoke");
    VariantClear(&result);
    hr = InvokeByName(verb.v, L"OptLOcc_dialects", DISPATCH_PROPERTYPUT, {Long(0)}, nullptr,
                      &exception);
    CheckHr(hr, S_OK, "option put through IDispatch::Invoke");
    LPOLESTR unknown = const_cast<LPOLESTR>(L"NoSuchMember");
    DISPID id = 0;
    CheckHr(verb.v->GetIDsOfNames(IID_NULL, &unknown, 1, LOCALE_USER_DEFAULT, &id),
            DISP_E_UNKNOWNNAME, "GetIDsOfNames of an unknown name");
}

// ---- the error result: GetInfinitive with no morphology server registered -------------

void TestErrorResult(const Verb& verb)
{
    Check(verb.MorphologyExists(), "MorphologyExists is true although no server is registered");
    Bstr form(L"hablo");
    BSTR out = reinterpret_cast<BSTR>(static_cast<intptr_t>(0x1234));
    SetErrorInfo(0, nullptr);
    const HRESULT hr = verb.v->get_GetInfinitive(form.Get(), 1, &out);
    CheckHr(hr, E_FAIL, "GetInfinitive without a server fails with the one failure code");
    Check(out == nullptr, "the out-string of a failed member is NULL");
    Ptr<ISupportErrorInfo> support;
    if (Check(SUCCEEDED(verb.v->QueryInterface(IID_ISupportErrorInfo,
                                               reinterpret_cast<void**>(support.Out()))),
              "ISupportErrorInfo")) {
        CheckHr(support->InterfaceSupportsErrorInfo(IID_Iverb), S_OK, "error info for Iverb");
        CheckHr(support->InterfaceSupportsErrorInfo(IID_IClassFactory), S_FALSE,
                "no error info for other interfaces");
    }
    Ptr<IErrorInfo> info;
    if (Check(GetErrorInfo(0, info.Out()) == S_OK && info, "the failure set the error object")) {
        Bstr description, source;
        GUID guid = GUID_NULL;
        info->GetDescription(description.Out());
        info->GetSource(source.Out());
        info->GetGUID(&guid);
        Check(description.Text().find(L"morphology") != std::wstring::npos,
              "error description names the morphology server: '" + Utf8(description.Text()) + "'");
        CheckEqual(source.Text(), L"Lanzor.verb", "error source");
        Check(guid == IID_Iverb, "error interface is Iverb");
    }

    // Through IDispatch the same failure is DISP_E_EXCEPTION with the description.
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO exception = {};
    VARIANT word;
    VariantInit(&word);
    V_VT(&word) = VT_BSTR;
    V_BSTR(&word) = SysAllocString(L"hablo");
    const HRESULT invoked = InvokeByName(verb.v, L"GetInfinitive", DISPATCH_PROPERTYGET,
                                         {word, Long(1)}, &result, &exception);
    CheckHr(invoked, DISP_E_EXCEPTION, "GetInfinitive through Invoke");
    if (exception.pfnDeferredFillIn)
        exception.pfnDeferredFillIn(&exception);
    CheckHr(exception.scode, E_FAIL, "EXCEPINFO.scode");
    Check(exception.bstrDescription &&
              std::wstring(exception.bstrDescription).find(L"morphology") != std::wstring::npos,
          "EXCEPINFO.bstrDescription holds the message");
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    VariantClear(&word);
    VariantClear(&result);
}

// ---- out-pointer rules -----------------------------------------------------------------

void TestOutPointers(const Verb& verb, const std::wstring& known, long lang)
{
    Bstr v(known);
    Iverb* i = verb.v;
    const std::pair<const char*, std::function<HRESULT()>> nulls[] = {
        {"GetInflectionW", [&] { return i->get_GetInflectionW(v.Get(), lang, 0, 0, nullptr); }},
        {"GetInfinitive", [&] { return i->get_GetInfinitive(v.Get(), lang, nullptr); }},
        {"VerbExists", [&] { return i->get_VerbExists(v.Get(), lang, nullptr); }},
        {"GetVerbType", [&] { return i->get_GetVerbType(v.Get(), lang, nullptr); }},
        {"GetPronoun", [&] { return i->get_GetPronoun(v.Get(), lang, 0, 0, nullptr); }},
        {"GetVerbsofsametype", [&] { return i->get_GetVerbsofsametype(lang, 1, 0, nullptr); }},
        {"GetFootnote", [&] { return i->get_GetFootnote(v.Get(), lang, nullptr); }},
        {"GetVerbCount", [&] { return i->get_GetVerbCount(lang, nullptr); }},
        {"GetVerb", [&] { return i->get_GetVerb(lang, 1, nullptr); }},
        {"GetLanguageName", [&] { return i->get_GetLanguageName(lang, nullptr); }},
        {"GetTranslation", [&] { return i->get_GetTranslation(lang, 2, v.Get(), nullptr); }},
        {"DataBaseisopen", [&] { return i->get_DataBaseisopen(nullptr); }},
        {"GetTenseNames", [&] { return i->get_GetTenseNames(lang, nullptr); }},
        {"MorphologyExists", [&] { return i->get_MorphologyExists(nullptr); }},
        {"GetInflection", [&] { return i->get_GetInflection(v.Get(), lang, 0, 0, nullptr); }},
    };
    for (const auto& [name, call] : nulls)
        CheckHr(call(), E_POINTER, std::string(name) + " with a NULL out pointer");

    // An out BSTR arrives undefined: it is overwritten, never freed (freeing this would crash).
    BSTR junk = reinterpret_cast<BSTR>(static_cast<intptr_t>(0x10));
    Check(SUCCEEDED(i->get_GetLanguageName(lang, &junk)) && junk != reinterpret_cast<BSTR>(0x10),
          "an undefined out BSTR is overwritten");
    SysFreeString(junk);
    junk = reinterpret_cast<BSTR>(static_cast<intptr_t>(0x10));
    Check(SUCCEEDED(i->get_GetLanguageName(99999, &junk)) && junk == nullptr,
          "an empty result is the NULL BSTR");

    // NULL BSTR arguments read as empty; lengths come from the BSTR, not from a terminator.
    Bstr empty(L""), out1, out2;
    i->get_GetInflectionW(nullptr, lang, 0, 0, out1.Out());
    i->get_GetInflectionW(empty.Get(), lang, 0, 0, out2.Out());
    CheckEqual(out1.Text(), out2.Text(), "a NULL verb reads as the empty verb");
    Check(!verb.ExistsBstr(nullptr, lang), "VerbExists of a NULL verb is false");
    Check(verb.Exists(known, lang), "VerbExists of a lexicon verb");
    std::wstring withNul = known;
    withNul += L'\0';
    withNul += L"x";
    Check(!verb.Exists(withNul, lang), "a verb with an embedded NUL is another verb");
}

// ---- members against the native engine -------------------------------------------------

void TestMembers(const Verb& verb, const std::vector<Expected>& expected)
{
    for (const Expected* e : OfKind(expected, "count"))
        Check(verb.Count(e->Number(1)) == e->Number(2), "GetVerbCount of " + e->Fields[1]);
    for (const Expected* e : OfKind(expected, "name"))
        CheckEqual(verb.Name(e->Number(1)), e->Result(), "GetLanguageName " + e->Fields[1]);
    for (const Expected* e : OfKind(expected, "tenses"))
        CheckEqual(verb.TenseNames(e->Number(1)), e->HexResult(), "GetTenseNames " + e->Fields[1]);
    CheckEqual(verb.TenseNames(19), L"", "GetTenseNames(19) is empty");
    for (const Expected* e : OfKind(expected, "verb")) {
        const long lang = e->Number(1), id = e->Number(2);
        CheckEqual(verb.VerbAt(lang, id), e->Result(), "GetVerb " + e->Fields[1] + " " + e->Fields[2]);
        CheckEqual(verb.VerbAt(lang, id + 65536), e->Result(), "GetVerb cuts the id to 16 bits");
        Check(verb.Exists(e->Result(), lang), "VerbExists of " + e->Fields[3]);
    }
    for (const Expected* e : OfKind(expected, "count")) {
        const long lang = e->Number(1), n = e->Number(2);
        CheckEqual(verb.VerbAt(lang, n + 1), L"", "GetVerb past the last verb is empty");
        CheckEqual(verb.VerbAt(lang, 0), L"", "GetVerb 0 is empty");
    }
    for (const Expected* e : OfKind(expected, "type"))
        Check(verb.Type(e->Wide(1), e->Number(2)) == e->Number(3), "GetVerbType of " + e->Fields[1]);
    for (const Expected* e : OfKind(expected, "footnote"))
        Check(verb.Footnote(e->Wide(1), e->Number(2)) == e->Number(3),
              "GetFootnote of " + e->Fields[1]);

    // Every inflection as the native engine gives it; person picks from the full list.
    int compared = 0;
    for (const Expected* e : OfKind(expected, "inflect")) {
        const std::wstring v = e->Wide(1);
        const long lang = e->Number(2), tense = e->Number(3);
        const std::string what = e->Fields[1] + " " + e->Fields[2] + " " + e->Fields[3];
        const std::wstring all = verb.Inflect(v, lang, tense, 0);
        compared += CheckEqual(all, e->Result(), "GetInflectionW " + what);
        if (all.empty())
            continue;
        Check(all.back() == L'/', "a full list ends with '/': " + what);
        const std::vector<std::wstring> items = Split(all, L'/');
        const long persons = static_cast<long>(items.size());
        for (long person : {1L, 2L, persons})
            if (person <= persons)
                CheckEqual(verb.Inflect(v, lang, tense, person), items[person - 1],
                           "GetInflectionW person " + std::to_string(person) + " " + what);
        CheckEqual(verb.Inflect(v, lang, tense, persons + 1), L"",
                   "GetInflectionW one past the last person " + what);
        CheckEqual(verb.Inflect(v, lang, tense, -1), all, "GetInflectionW person -1 " + what);
        if (lang == 1)
            CheckEqual(verb.InflectAnsi(v, lang, tense, 0), all,
                       "GetInflection equals GetInflectionW for Spanish under 1252: " + what);
    }
    Check(compared > 0, "some inflections are not empty");

    for (const Expected* e : OfKind(expected, "pronoun")) {
        const std::wstring v = e->Wide(1);
        const long lang = e->Number(2), tense = e->Number(3);
        const std::wstring all = verb.Pronoun(v, lang, tense, 0);
        CheckEqual(all, e->Result(), "GetPronoun " + e->Fields[1] + " " + e->Fields[3]);
        const std::vector<std::wstring> items = Split(all, L'/');
        if (items.size() >= 2)
            CheckEqual(verb.Pronoun(v, lang, tense, 2), items[1], "GetPronoun person 2");
        CheckEqual(verb.Pronoun(v, lang, tense, static_cast<long>(items.size()) + 1), L"",
                   "GetPronoun one past the last person");
    }
    for (const Expected* e : OfKind(expected, "translate"))
        CheckEqual(verb.Translation(e->Number(1), e->Number(2), e->Wide(3)), e->Result(),
                   "GetTranslation " + e->Fields[3] + " to " + e->Fields[2]);
    // The command-line client prints one candidate a line; the member ends each with CR LF.
    for (const Expected* e : OfKind(expected, "infinitive")) {
        const std::wstring got = verb.Infinitive(e->Wide(1), e->Number(2));
        Check(got.size() >= 2 && got.compare(got.size() - 2, 2, L"\r\n") == 0,
              "GetInfinitive entries end with CR LF: " + e->Fields[1]);
        std::wstring lines;
        for (wchar_t c : got)
            if (c != L'\r')
                lines += c;
        if (!lines.empty())
            lines.pop_back();
        CheckEqual(lines, e->HexResult(), "GetInfinitive " + e->Fields[1]);
    }
}

// Worked examples of the bundled Spanish lexicon through the server.
void TestSpanishForms(const Verb& a, const Verb& b)
{
    struct Case {
        long Tense, Person;
        const wchar_t* Forms;
    };
    const Case cases[] = {
        {0, 0, L"hablo/hablas/habla/hablamos/habl\u00E1is/hablan/"},
        {0, 2, L"hablas"},
        {2, 4, L"habl\u00E1bamos"},
        {4, 3, L"habl\u00F3"},
        {5, 6, L"hablar\u00E1n"},
        {8, 0, L"/habla/hable/hablemos/hablad/hablen/"},
        {0, 7, L""},
    };
    for (const Case& c : cases)
        CheckEqual(a.Inflect(L"hablar", 1, c.Tense, c.Person), c.Forms,
                   "hablar tense " + std::to_string(c.Tense) + " person " + std::to_string(c.Person));
    CheckEqual(a.Inflect(L"gru\u00F1ir", 1, 0, 0), L"gru\u00F1o/gru\u00F1es/gru\u00F1e/gru\u00F1imos/gru\u00F1\u00EDs/gru\u00F1en/",
               "gru\u00F1ir present");
    CheckEqual(a.InflectAnsi(L"gru\u00F1ir", 1, 0, 1), L"gru\u00F1o", "GetInflection of gru\u00F1ir");
    Check(a.Exists(L"hablar", 1) && !a.Exists(L"hablarx", 1), "VerbExists hablar, not hablarx");
    CheckEqual(a.Infinitive(L"hablo", 1), L"hablar[100%]\r\n", "GetInfinitive of hablo");
    CheckEqual(a.Translation(1, 3, L"hablar"), L"parler/", "hablar in French");
    CheckEqual(a.Name(1), L"Spanish", "language 1");

    // Options are module-wide: voseo set on one object changes the other's present.
    a.v->put_optLEsp_voseo(1);
    CheckEqual(b.Inflect(L"hablar", 1, 0, 2), L"habl\u00E1s", "voseo set on another object");
    a.v->put_optLEsp_voseo(0);
    CheckEqual(b.Inflect(L"hablar", 1, 0, 2), L"hablas", "voseo off again");
    a.v->put_optLEsp_pronoun(1);
    CheckEqual(b.Pronoun(L"hablar", 1, 0, 0), L"yo/t\u00FA/\u00E9l/nosotros/vosotros/ellos/",
               "pronouns with optLEsp_pronoun set on another object");
    a.v->put_optLEsp_pronoun(0);
}

// Turkish letters outside code page 1252 both ways: ı, ğ, ş typed by the client find the
// lexicon verb, and come back as themselves; a simple and a periphrastic tense.
void TestTurkishForms(const Verb& a)
{
    CheckEqual(a.Inflect(L"\u00E7al\u0131\u015Fmak", 31, 35, 0),
               L"\u00E7al\u0131\u015F\u0131yorum/\u00E7al\u0131\u015F\u0131yorsun/\u00E7al\u0131\u015F\u0131yor/"
               L"\u00E7al\u0131\u015F\u0131yoruz/\u00E7al\u0131\u015F\u0131yorsunuz/\u00E7al\u0131\u015F\u0131yorlar/",
               "calismak (Turkish letters) present continuous");
    CheckEqual(a.Inflect(L"gelmek", 31, 103, 1), L"gelmi\u015F olaca\u011F\u0131m", "gelmek future perfect");
    CheckEqual(a.Inflect(L"gitmek", 31, 39, 1), L"git+tim", "gitmek past");
    CheckEqual(a.Inflect(L"gelmek", 31, 147, 0), L"", "gelmek tense 147");
    // Members that answer with lexicon verbs give the same letters.
    CheckEqual(a.SameType(31, 20, 1), L"\u0131\u015F\u0131ldamak", "Turkish class 20 list");
    CheckEqual(a.Infinitive(L"\u0131\u015F\u0131ld\u0131yorum", 31), L"\u0131\u015F\u0131ldamak[100%]\r\n",
               "GetInfinitive of isildiyorum (Turkish letters)");
}

// Asturian: a simple and a compound tense through the server; Galician (no compound tenses):
// a reflexive present, whose enclitic forms carry their accents.
void TestIberoForms(const Verb& a)
{
    CheckEqual(a.Inflect(L"ense\u00F1ar", 16, 0, 0),
               L"ense\u00F1o/ense\u00F1es/ense\u00F1a/ense\u00F1amos/ense\u00F1\u00E1is/ense\u00F1en/",
               "ense\u00F1ar present");
    CheckEqual(a.Inflect(L"beber", 16, 10, 3), L"tien beb\u00EDo", "beber compound present");
    CheckEqual(a.Inflect(L"lavar-se", 6, 0, 0),
               L"l\u00E1vome/l\u00E1vaste/l\u00E1vase/lav\u00E1monos/lav\u00E1desvos/l\u00E1vanse/",
               "lavar-se present");
    CheckEqual(a.Inflect(L"saber", 6, 4, 1), L"s*ouben", "saber preterite");
}

// Welsh and Irish: seven persons, the last the impersonal or autonomous form.
void TestCelticForms(const Verb& a)
{
    CheckEqual(a.Inflect(L"canu", 29, 0, 0), L"cana(f)/cani/cana/canwn/canwch/canan(t)/canir/",
               "canu present");
    CheckEqual(a.Inflect(L"canu", 29, 0, 7), L"canir", "canu present impersonal");
    CheckEqual(a.Inflect(L"bod", 29, 4, 3), L"bu*", "bod past");
    CheckEqual(a.Inflect(L"mol", 30, 4, 0),
               L"mhol+ m\u00E9/mhol+ t\u00FA/mhol+ s\u00E9/mhol+amar/mhol+ sibh/mhol+ siad/moladh/",
               "mol past");
    CheckEqual(a.Inflect(L"d\u00E9an", 30, 5, 4), L"d\u00E9anfaimid", "d\u00E9an future");
}

// Esperanto letters outside code page 1252 both ways: the client's ĝ finds the verb that the
// engine spells with the x-notation, and comes back as itself.
void TestEsperantoForms(const Verb& a)
{
    CheckEqual(a.Inflect(L"man\u011Di", 14, 0, 1), L"man\u011Das", "mangxi present");
    CheckEqual(a.Inflect(L"\u015Dan\u011Di", 14, 22, 0),
               L"\u015Dan\u011Dinta/\u015Dan\u011Danta/\u015Dan\u011Donta/\u015Dan\u011Dita/"
               L"\u015Dan\u011Data/\u015Dan\u011Dota//",
               "sxangxi participles");
}

// Romanian ș and ț come back with the comma below, typed with the comma or the cedilla.
void TestRomanianForms(const Verb& a)
{
    const wchar_t* sti = L"\u0219*tiu/\u0219*tii/\u0219*tie/\u0219tim/\u0219ti\u021Bi/\u0219*tiu/";
    CheckEqual(a.Inflect(L"\u0219ti", 5, 0, 0), sti, "sti (comma below) present");
    CheckEqual(a.Inflect(L"\u015Fti", 5, 0, 0), sti, "sti (cedilla) present");
    CheckEqual(a.Inflect(L"\u00EEn\u0163elege", 5, 10, 1), L"am \u00EEn\u021Beles", "intelege perfect");
}

// Latin long vowels come back with the macron, the stress as a combining acute.
void TestLatinForms(const Verb& a)
{
    CheckEqual(a.Inflect(L"amo", 9, 0, 0),
               L"am\u014D/am\u0101s/amat/am\u0101\u0301mus/am\u0101\u0301tis/amant/", "amo present");
    CheckEqual(a.Inflect(L"amo", 9, 14, 1), L"am\u0101\u0301tus sum", "amo perfect passive");
    CheckEqual(a.Inflect(L"cantare", 44, 0, 3), L"canta(t)", "Vulgar Latin cantare present");
}

// Verb lists: count 0 lists all, count 3 the first three, no trailing ";".
void TestVerbLists(const Verb& verb, const std::vector<Expected>& expected)
{
    for (const Expected* e : OfKind(expected, "type")) {
        const long lang = e->Number(2), type = e->Number(3);
        if (type == 0)
            continue;
        const std::wstring all = verb.SameType(lang, type, 0);
        const std::vector<std::wstring> verbs = Split(all, L';');
        const std::string what = " of class " + e->Fields[3] + " in " + e->Fields[2];
        Check(!all.empty() && all.back() != L';', "verb list without a trailing ';'" + what);
        Check(std::find(verbs.begin(), verbs.end(), e->Wide(1)) != verbs.end(),
              "the verb is in the list of its class" + what);
        std::wstring three;
        for (std::size_t k = 0; k < verbs.size() && k < 3; ++k)
            three += (k ? L";" : L"") + verbs[k];
        CheckEqual(verb.SameType(lang, type, 3), three, "count 3 gives the first three" + what);
        CheckEqual(verb.SameType(lang, type, -1), all, "a negative count lists all" + what);
        for (const std::wstring& v : verbs)
            Check(verb.Exists(v, lang), "listed verbs exist" + what);
        CheckEqual(verb.SameType(lang, 30000, 0), L"", "a class no verb has gives the empty text");
        break;
    }
}

// Options are module-wide: set on one object, seen by another; and every put succeeds.
void TestOptions(const Verb& a, const Verb& b, const std::vector<Expected>& expected)
{
    for (const MemberRow& row : InterfaceRows()) {
        if (row.Kind != INVOKE_PROPERTYPUT)
            continue;
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO exception = {};
        CheckHr(InvokeByName(a.v, row.Name, DISPATCH_PROPERTYPUT, {Long(0)}, nullptr, &exception),
                S_OK, "put " + Utf8(row.Name));
    }
    bool changed = false;
    for (const Expected* e : OfKind(expected, "option")) {
        const std::wstring name = e->Wide(1), v = e->Wide(3);
        const long value = e->Number(2), lang = e->Number(4), tense = e->Number(5);
        const std::wstring before = b.Inflect(v, lang, tense, 0);
        EXCEPINFO exception = {};
        InvokeByName(a.v, name.c_str(), DISPATCH_PROPERTYPUT, {Long(value)}, nullptr, &exception);
        const std::wstring after = b.Inflect(v, lang, tense, 0);
        CheckEqual(after, e->Result(), e->Fields[1] + " set on one object, seen by another");
        changed = changed || after != before;
        InvokeByName(a.v, name.c_str(), DISPATCH_PROPERTYPUT, {Long(0)}, nullptr, &exception);
        CheckEqual(b.Inflect(v, lang, tense, 0), before, e->Fields[1] + " set back to 0");
    }
    if (!OfKind(expected, "option").empty())
        Check(changed, "some option changes a Spanish result");
}

// ---- the morphology server itself -----------------------------------------------------

void TestMorphologyServer(const std::vector<Expected>& expected)
{
    CLSID classId;
    Ptr<IDispatch> server;
    if (!Check(SUCCEEDED(CLSIDFromProgID(L"Paradigmer.Morphology", &classId)) &&
                   SUCCEEDED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                              reinterpret_cast<void**>(server.Out()))),
               "CreateObject Paradigmer.Morphology"))
        return;
    auto id = [&](const wchar_t* name) {
        LPOLESTR text = const_cast<LPOLESTR>(name);
        DISPID dispid = DISPID_UNKNOWN;
        const HRESULT hr = server->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &dispid);
        return SUCCEEDED(hr) ? dispid : DISPID_UNKNOWN;
    };
    auto invoke = [&](DISPID dispid, WORD flags, VARIANT* argument, VARIANT* result) {
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS params = {argument, argument ? &put : nullptr, argument ? 1u : 0u,
                             argument ? 1u : 0u};
        EXCEPINFO exception = {};
        UINT argError = 0;
        const HRESULT hr = server->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                          result, &exception, &argError);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrHelpFile);
        return hr;
    };
    const DISPID language = id(L"language"), word = id(L"InflectedForm"), analysis = id(L"analysis");
    Check(language != DISPID_UNKNOWN && word != DISPID_UNKNOWN && analysis != DISPID_UNKNOWN,
          "the three properties by name, in any case");
    Check(id(L"nothing") == DISPID_UNKNOWN, "an unknown name");

    VARIANT value = Long(1), result;
    VariantInit(&result);
    CheckHr(invoke(language, DISPATCH_PROPERTYPUT, &value, nullptr), S_OK, "put language");
    CheckHr(invoke(language, DISPATCH_PROPERTYGET, nullptr, &result), S_OK, "get language");
    Check(V_VT(&result) == VT_I4 && V_I4(&result) == 1, "language reads back");
    VariantClear(&result);
    VARIANT text;
    VariantInit(&text);
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"abc");
    CheckHr(invoke(language, DISPATCH_PROPERTYPUT, &text, nullptr), DISP_E_TYPEMISMATCH,
            "a language that is no number");
    CheckHr(invoke(analysis, DISPATCH_PROPERTYPUT, &text, nullptr), DISP_E_MEMBERNOTFOUND,
            "analysis is read-only");
    VariantClear(&text);

    for (const Expected* e : OfKind(expected, "infinitive")) {
        VARIANT form;
        VariantInit(&form);
        V_VT(&form) = VT_BSTR;
        V_BSTR(&form) = SysAllocString(e->Wide(1).c_str());
        CheckHr(invoke(word, DISPATCH_PROPERTYPUT, &form, nullptr), S_OK, "put inflectedform");
        VariantClear(&form);
        CheckHr(invoke(analysis, DISPATCH_PROPERTYGET, nullptr, &result), S_OK, "get analysis");
        const std::wstring items = V_VT(&result) == VT_BSTR && V_BSTR(&result) ? V_BSTR(&result) : L"";
        Check(items.find(L'{') != std::wstring::npos && items.back() == L'/',
              "analysis items of " + e->Fields[1] + ": '" + Utf8(items) + "'");
        VariantClear(&result);
        break;
    }
}

// ---- threads in their own apartments ----------------------------------------------------

struct Request {
    std::wstring Verb;
    long Lang, Tense;
    std::wstring Forms, Pronouns;
};

void TestApartments(const Verb& serial, const std::vector<Expected>& expected)
{
    std::vector<Request> requests;
    for (const Expected* e : OfKind(expected, "inflect")) {
        if (requests.size() >= 120)
            break;
        Request r{e->Wide(1), e->Number(2), e->Number(3), {}, {}};
        r.Forms = serial.Inflect(r.Verb, r.Lang, r.Tense, 0);
        r.Pronouns = serial.Pronoun(r.Verb, r.Lang, r.Tense, 0);
        requests.push_back(r);
    }
    std::vector<std::pair<std::wstring, std::wstring>> infinitives;
    for (const Expected* e : OfKind(expected, "infinitive"))
        infinitives.emplace_back(e->Wide(1), serial.Infinitive(e->Wide(1), e->Number(2)));

    constexpr int Threads = 4, Rounds = 15;
    std::atomic<int> mismatches{0}, failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
                ++failures;
                return;
            }
            {
                Ptr<Iverb> own;
                if (FAILED(NewVerb(own))) {
                    ++failures;
                } else {
                    for (int round = 0; round < Rounds; ++round)
                        for (std::size_t k = 0; k < requests.size(); ++k) {
                            const Request& r = requests[(k + static_cast<std::size_t>(t) * 7) % requests.size()];
                            Bstr v(r.Verb), forms, pronouns, name;
                            own->get_GetInflectionW(v.Get(), r.Lang, r.Tense, 0, forms.Out());
                            own->get_GetPronoun(v.Get(), r.Lang, r.Tense, 0, pronouns.Out());
                            if (forms.Text() != r.Forms || pronouns.Text() != r.Pronouns)
                                ++mismatches;
                        }
                    for (const auto& [form, result] : infinitives) {
                        Bstr in(form), out;
                        own->get_GetInfinitive(in.Get(), 1, out.Out());
                        if (out.Text() != result)
                            ++mismatches;
                    }
                }
            }
            CoUninitialize();
        });
    for (std::thread& thread : threads)
        thread.join();
    Check(failures == 0, "each apartment creates its own object");
    Check(mismatches == 0, std::to_string(Threads) + " apartments give the serial results (" +
                               std::to_string(mismatches.load()) + " differ)");
}

// ---- class factory, entry points and unloading -------------------------------------------

bool ServerLoaded()
{
    return GetModuleHandleW(L"Paradigmer.dll") != nullptr;
}

void TestFactoryAndUnloading(const std::vector<Expected>& expected)
{
    Ptr<IClassFactory> factory;
    if (!Check(SUCCEEDED(CoGetClassObject(CLSID_verb, CLSCTX_INPROC_SERVER, nullptr,
                                          IID_IClassFactory,
                                          reinterpret_cast<void**>(factory.Out()))),
               "class factory"))
        return;
    Ptr<IUnknown> object;
    CheckHr(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory.Get()), IID_IUnknown,
                                    reinterpret_cast<void**>(object.Out())),
            CLASS_E_NOAGGREGATION, "CreateInstance with an outer object");
    Ptr<Iverb> first, second;
    Check(SUCCEEDED(factory->CreateInstance(nullptr, IID_Iverb, reinterpret_cast<void**>(first.Out()))) &&
              SUCCEEDED(factory->CreateInstance(nullptr, IID_Iverb,
                                                reinterpret_cast<void**>(second.Out()))) &&
              first.Get() != second.Get(),
          "each request creates a new object");
    Ptr<IUnknown> noSuch;
    CheckHr(first->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(noSuch.Out())),
            E_NOINTERFACE, "QueryInterface of an interface verb lacks");

    // The module's own entry points.
    HMODULE module = LoadLibraryW(L"Paradigmer.dll");
    using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    using CanUnloadFunction = HRESULT(STDAPICALLTYPE*)();
    auto getClassObject = reinterpret_cast<GetClassObjectFunction>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
    auto canUnload = reinterpret_cast<CanUnloadFunction>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllCanUnloadNow")));
    if (Check(getClassObject && canUnload, "entry points exported by name")) {
        void* other = reinterpret_cast<void*>(1);
        CheckHr(getClassObject(IID_Iverb, IID_IClassFactory, &other), CLASS_E_CLASSNOTAVAILABLE,
                "DllGetClassObject of another class");
        Check(other == nullptr, "DllGetClassObject clears its out pointer");
        CheckHr(canUnload(), S_FALSE, "DllCanUnloadNow with live objects");
    }
    if (module)
        FreeLibrary(module);

    // Two objects: destroying the first leaves the second working.
    Verb a{first.Get()}, b{second.Get()};
    Check(a.DatabaseOpen() && b.DatabaseOpen(), "two objects both see the open lexicon");
    first.Reset();
    Check(b.DatabaseOpen() && !b.VerbAt(1, 1).empty(), "the second object lists verbs after the first is gone");

    // Options hold until the module unloads; a reloaded module starts at 0.
    const std::vector<const Expected*> options = OfKind(expected, "option");
    const Expected* option = nullptr;
    std::wstring baseline;
    for (const Expected* e : options) {
        const std::wstring before = b.Inflect(e->Wide(3), e->Number(4), e->Number(5), 0);
        if (before != e->Result()) {
            option = e;
            baseline = before;
            break;
        }
    }
    if (option) {
        EXCEPINFO exception = {};
        InvokeByName(b.v, option->Wide(1).c_str(), DISPATCH_PROPERTYPUT, {Long(option->Number(2))},
                     nullptr, &exception);
    }
    CheckHr(factory->LockServer(TRUE), S_OK, "LockServer");
    second.Reset();
    CoFreeUnusedLibrariesEx(0, 0);
    Check(ServerLoaded(), "a server lock keeps the module loaded");
    factory->LockServer(FALSE);
    CoFreeUnusedLibrariesEx(0, 0);
    Check(ServerLoaded(), "a held class factory keeps the module loaded");
    factory.Reset();
    CoFreeUnusedLibrariesEx(0, 0);
    Check(!ServerLoaded(), "with no objects, locks or factories the module unloads");

    Ptr<Iverb> fresh;
    if (Check(SUCCEEDED(NewVerb(fresh)), "a new object after unloading") && option) {
        Verb c{fresh.Get()};
        CheckEqual(c.Inflect(option->Wide(3), option->Number(4), option->Number(5), 0), baseline,
                   "options start at 0 in a reloaded module (" + option->Fields[1] + ")");
    }
}

// ---- code pages --------------------------------------------------------------------------

// Windows-1252 as the engine's portable build spells it: bytes 80 to 9F, the five unassigned
// ones as their C1 code points.
const wchar_t HighBytes1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void TestCodePage1252()
{
    Check(GetACP() == 1252, "the ANSI code page is 1252 (" + std::to_string(GetACP()) + ")");
    char bytes[256];
    for (int b = 0; b < 256; ++b)
        bytes[b] = static_cast<char>(b);
    wchar_t wide[256];
    Check(MultiByteToWideChar(1252, 0, bytes, 256, wide, 256) == 256, "256 bytes, 256 characters");
    int differ = 0;
    for (int b = 0; b < 256; ++b) {
        const wchar_t expected = b >= 0x80 && b < 0xA0 ? HighBytes1252[b - 0x80] : static_cast<wchar_t>(b);
        if (wide[b] != expected) {
            ++differ;
            std::printf("  byte %02X gives U+%04X\n", b, static_cast<unsigned>(wide[b]));
        }
    }
    Check(differ == 0, "code page 1252 as the portable table has it, unassigned bytes included");
    char back[256];
    BOOL lossy = FALSE;
    Check(WideCharToMultiByte(1252, 0, wide, 256, back, 256, nullptr, &lossy) == 256 && !lossy &&
              std::memcmp(back, bytes, 256) == 0,
          "all 256 bytes survive the round trip");
}

// Under another ANSI code page the ANSI members follow it: GetInflection is the 1252 bytes
// of GetInflectionW read in the system code page, and verbs read back find themselves.
void TestOtherCodePage(const Verb& verb, const std::vector<Expected>& expected)
{
    const UINT acp = GetACP();
    Check(acp != 1252, "the ANSI code page is not 1252 (" + std::to_string(acp) + ")");
    int compared = 0;
    for (const Expected* e : OfKind(expected, "inflect")) {
        if (e->Number(2) != 1 || compared >= 60)
            continue;
        const std::wstring wide = verb.Inflect(e->Wide(1), 1, e->Number(3), 0);
        if (wide.empty())
            continue;
        std::string bytes(wide.size() * 2, '\0');
        bytes.resize(static_cast<std::size_t>(WideCharToMultiByte(
            1252, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
            static_cast<int>(bytes.size()), nullptr, nullptr)));
        std::wstring expectedAnsi(bytes.size(), L'\0');
        expectedAnsi.resize(static_cast<std::size_t>(MultiByteToWideChar(
            acp, 0, bytes.data(), static_cast<int>(bytes.size()), expectedAnsi.data(),
            static_cast<int>(expectedAnsi.size()))));
        CheckEqual(verb.InflectAnsi(e->Wide(1), 1, e->Number(3), 0), expectedAnsi,
                   "GetInflection follows the system code page: " + e->Fields[1]);
        ++compared;
    }
    Check(compared > 0, "Spanish inflections compared");
    // Every Spanish verb read in this code page finds itself; those with 'ñ' (byte F1) read
    // as the code page's own letter for F1, and GetInflectionW still gives the 1252 letter.
    const long count = verb.Count(1);
    int lost = 0, other = 0;
    for (long id = 1; id <= count; ++id) {
        const std::wstring v = verb.VerbAt(1, id);
        if (v.empty() || !verb.Exists(v, 1))
            ++lost;
        char f1 = static_cast<char>(0xF1);
        wchar_t letter = 0;
        MultiByteToWideChar(acp, 0, &f1, 1, &letter, 1);
        if (v.find(letter) != std::wstring::npos) {
            ++other;
            const std::wstring infinitive = verb.Inflect(v, 1, 20, 1);
            Check(infinitive.find(L'\u00F1') != std::wstring::npos,
                  "GetInflectionW gives '\u00F1' whatever the code page: " + Utf8(infinitive));
        }
    }
    Check(count > 0 && lost == 0, "Spanish verbs read in code page " + std::to_string(acp) +
                                      " find themselves (" + std::to_string(lost) + " do not)");
    Check(other > 0, "verbs with byte F1 read as the code page's letter");
}

// ---- modes -------------------------------------------------------------------------------

int Finish()
{
    std::printf("%d passed, %d failed\n", Passed.load(), Failed.load());
    return Failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "full";
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        Check(false, "CoInitializeEx");
        return Finish();
    }
    if (mode == "unregistered") {
        CLSID classId;
        Check(FAILED(CLSIDFromProgID(L"Lanzor.verb", &classId)), "Lanzor.verb is gone");
        Ptr<Iverb> verb;
        CheckHr(CoCreateInstance(CLSID_verb, nullptr, CLSCTX_INPROC_SERVER, IID_Iverb,
                                 reinterpret_cast<void**>(verb.Out())),
                REGDB_E_CLASSNOTREG, "CoCreateInstance after unregistering");
        CoUninitialize();
        return Finish();
    }

    const std::vector<Expected> expected = LoadExpectations(ClientFolder());
    {
        Ptr<Iverb> one, two;
        if (!Check(SUCCEEDED(NewVerb(one)) && SUCCEEDED(NewVerb(two)), "CreateObject Lanzor.verb")) {
            CoUninitialize();
            return Finish();
        }
        const Verb a{one.Get()}, b{two.Get()};
        Check(a.DatabaseOpen() && b.DatabaseOpen(), "DataBaseisopen on both objects");
        if (mode == "no-morphology") {
            TestErrorResult(a);
        } else if (mode == "other-code-page") {
            TestOtherCodePage(a, expected);
        } else {
            Check(!expected.empty(), "expectations of the native engine");
            TestCodePage1252();
            Check(a.MorphologyExists(), "MorphologyExists");
            TestTypeLibrary(a.v);
            // A Spanish verb where the lexicon has one, else the first verb listed.
            const Expected* first = nullptr;
            for (const Expected* e : OfKind(expected, "verb"))
                if (!first || (e->Number(1) == 1 && first->Number(1) != 1))
                    first = e;
            if (Check(first != nullptr, "a lexicon verb to test with")) {
                TestDispatch(a, first->Number(1));
                TestOutPointers(a, first->Result(), first->Number(1));
            }
            TestMembers(a, expected);
            TestSpanishForms(a, b);
            TestTurkishForms(a);
            TestIberoForms(a);
            TestEsperantoForms(a);
            TestCelticForms(a);
            TestRomanianForms(a);
            TestLatinForms(a);
            TestVerbLists(a, expected);
            TestOptions(a, b, expected);
            TestMorphologyServer(expected);
            TestApartments(a, expected);
        }
    }
    if (mode == "full")
        TestFactoryAndUnloading(expected);
    CoUninitialize();
    return Finish();
}
