#pragma once
#include "C_CmModuleLoader.h"
#include "CmResult.h"

namespace orlith::common {

// Holder of one loaded component module and the component it created
// (interface I, identifier I::kIid). Not itself a component. It owns the
// library and the object's first reference; Destroy (also run by the
// destructor) releases the object before unloading its library, because the
// object's code lives there. Not copyable.
template <class I>
class C_CmComponent {
public:
    C_CmComponent() = default;
    ~C_CmComponent() { Destroy(); }
    C_CmComponent(const C_CmComponent&) = delete;
    C_CmComponent& operator=(const C_CmComponent&) = delete;

    // Resolves the module name to a path (see C_CmModuleLoader) and Loads it.
    CmResult Create(const wchar_t* moduleName)
    {
        const std::wstring path = C_CmModuleLoader::ResolveModulePath(moduleName);
        return Load(path.c_str());
    }

    // Loads the library if none is held, then creates the component if none
    // is held. S_OK or E_FAIL; a failure has shown its message and leaves the
    // holder without an object (and without a library unless one was held).
    // On S_OK the object may still be null (a factory that ran out of memory
    // without raising): callers test Object().
    CmResult Load(const wchar_t* path)
    {
        if (m_module == nullptr) {
            m_module = C_CmModuleLoader::OpenLibrary(path);
            if (m_module == nullptr)
                return E_FAIL;
        }
        if (m_object != nullptr)
            return S_OK;
        void* object = nullptr;
        if (C_CmModuleLoader::CreateInstance(m_module, path, I::kIid, &object) != S_OK) {
            m_module = nullptr;
            return E_FAIL;
        }
        m_object = static_cast<I*>(object);
        return S_OK;
    }

    void Destroy()
    {
        if (m_object != nullptr) {
            m_object->Release();
            m_object = nullptr;
        }
        if (m_module != nullptr) {
            C_CmModuleLoader::CloseLibrary(m_module);
            m_module = nullptr;
        }
    }

    // The component (borrowed from the holder), or null.
    I* Object() const { return m_object; }
    I* operator->() const { return m_object; }
    // The library handle, or null.
    void* Module() const { return m_module; }

private:
    void* m_module = nullptr;
    I* m_object = nullptr;
};

} // namespace orlith::common
