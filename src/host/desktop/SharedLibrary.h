#pragma once

#include <dlfcn.h>

namespace Host {

/// A library that the host loads itself, when it needs it rather than before the game starts. It stays loaded for
/// the run, and its calls are bound at once, so that no call is looked up later on the thread that makes it.
class SharedLibrary {
public:
    /// Empty when the library cannot be found or loaded.
    explicit SharedLibrary(const char* name) : _handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    explicit operator bool() const { return _handle != nullptr; }

    /// Points `call` at the library's function of that name; false when it has none.
    template <class F>
    bool Find(F*& call, const char* name) const {
        call = _handle ? reinterpret_cast<F*>(dlsym(_handle, name)) : nullptr;
        return call != nullptr;
    }

private:
    void* _handle;
};

}  // namespace Host
