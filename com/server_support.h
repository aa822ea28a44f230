// What both in-process servers (Paradigmer.dll and the morphology server) share: the module's
// lifetime count, a class factory, registry entries and the BSTR glue.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <atomic>
#include <new>
#include <string>
#include <string_view>

namespace ComServer {

// DllMain's work: keeps the module handle, from which the module directory is taken.
BOOL ModuleMain(HINSTANCE instance, DWORD reason);

// One count of live objects, class factory references and server locks; DllCanUnloadNow
// answers from it.
void AddModuleReference();
void ReleaseModuleReference();
HRESULT CanUnloadNow();

using CreateFunction = HRESULT (*)(REFIID riid, void** object);

// The class factory of one class: each request creates a new object.
template <CreateFunction Create>
class ClassFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (riid != IID_IUnknown && riid != IID_IClassFactory)
            return E_NOINTERFACE;
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    // The factory is static; its references keep the module loaded.
    STDMETHODIMP_(ULONG) AddRef() override
    {
        AddModuleReference();
        return 2;
    }
    STDMETHODIMP_(ULONG) Release() override
    {
        ReleaseModuleReference();
        return 1;
    }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return Create(riid, object);
    }
    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            AddModuleReference();
        else
            ReleaseModuleReference();
        return S_OK;
    }
};

template <CreateFunction Create>
HRESULT GetClassObject(REFCLSID requested, REFCLSID served, REFIID riid, void** object)
{
    static ClassFactory<Create> factory;
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (requested != served)
        return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(riid, object);
}

// IUnknown's counting for an object made with new, implementing the given interfaces; the
// module stays loaded while it lives. The class adds QueryInterface and `HRESULT Initialize()`.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    Object() { AddModuleReference(); }
    virtual ~Object() { ReleaseModuleReference(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<ULONG> references_{1};
};

// A new T asked for the interface riid: the body of a class factory's CreateInstance.
template <class T>
HRESULT CreateObject(REFIID riid, void** object)
{
    T* instance = nullptr;
    try {
        instance = new T;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    HRESULT hr = instance->Initialize();
    if (SUCCEEDED(hr))
        hr = instance->QueryInterface(riid, object);
    instance->Release();
    return hr;
}

// Full path of this DLL.
std::wstring ModulePath();
std::wstring GuidText(REFGUID guid);

// Registry entries of an in-process server with apartment threading: the class with its
// server path, threading model, ProgID and (if given) type library, and the ProgID's key.
HRESULT RegisterServerClass(REFCLSID classId, const wchar_t* progId, const wchar_t* description,
                      const GUID* typeLib);
// Removes what RegisterServerClass wrote; succeeds when the entries are already gone.
HRESULT UnregisterServerClass(REFCLSID classId, const wchar_t* progId);

// Sets the thread's error object (description and interface) and returns the one failure code.
HRESULT ErrorResult(REFIID iid, const wchar_t* source, std::string_view message);

// A BSTR argument as text: NULL is the empty text, the length is the BSTR's own.
inline std::u16string_view TextOf(BSTR text)
{
    if (!text)
        return {};
    return {reinterpret_cast<const char16_t*>(text), SysStringLen(text)};
}
// Stores a text result; the empty text is the NULL BSTR.
HRESULT StoreText(std::u16string_view text, BSTR* result);

} // namespace ComServer
