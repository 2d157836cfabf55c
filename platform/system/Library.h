#pragma once

#include <string_view>

/// An export is declared as `RW_EXPORT void RW_STDCALL Name(...)`.
#ifdef _WIN32
#define RW_STDCALL __stdcall
#define RW_EXPORT extern "C" __declspec(dllexport)
#else
#define RW_STDCALL
#define RW_EXPORT extern "C" __attribute__((visibility("default")))
#endif

/// A shared library, loaded for as long as the object lives.
class TLibrary {
public:
    /// The file's name ignores case. Raises with the system's reason when it cannot be loaded.
    explicit TLibrary(std::string_view path);
    ~TLibrary();
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;

    void* Handle() const { return FHandle; }
    /// Leaves it loaded for the life of the process, as one must that has windows of its own.
    void KeepLoaded() { FKept = true; }

    /// The export of that name, or null: `library.Find<void RW_STDCALL(int)>("Name")`.
    template <class TFunction>
    TFunction* Find(const char* name) const {
        return reinterpret_cast<TFunction*>(Address(name));
    }

private:
    void* Address(const char* name) const;

    void* FHandle;
    bool FKept = false;
};
