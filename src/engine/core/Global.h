#pragma once

namespace Engine {

namespace Detail {
template <class T>
inline T* globalInstance = nullptr;

void AtEndOfRun(void (*teardown)());
}  // namespace Detail

/// The run's one `T`, made on first use. All process-wide state lives here, so that a run can end and another begin.
template <class T>
T& Global() {
    if (!Detail::globalInstance<T>) [[unlikely]] {
        Detail::globalInstance<T> = new T();
        Detail::AtEndOfRun([] {
            T* instance = Detail::globalInstance<T>;
            Detail::globalInstance<T> = nullptr;
            delete instance;
        });
    }
    return *Detail::globalInstance<T>;
}

/// The run's `T` if it has been made. Null while its constructor or destructor runs.
template <class T>
T* FindGlobal() {
    return Detail::globalInstance<T>;
}

/// Destroys every global, the newest first.
void DestroyGlobals();

}  // namespace Engine
