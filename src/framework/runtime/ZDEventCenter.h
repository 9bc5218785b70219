#pragma once

#include <any>
#include <map>

#include "framework/runtime/Singleton.h"
#include "framework/runtime/ZDEvent.h"

namespace Zendal3D {

/// The event bus. A listener takes nothing or a `const std::any&`, and hears only the posts of its own kind.
class ZDEventCenter : public Singleton<ZDEventCenter> {
public:
    template <class Listener>
    void AddListener(std::string_view name, Listener listener) {
        Edit(name, [&](ZDEventListener& entry) { entry.ListFor<Listener>().AddListener(std::move(listener)); });
    }

    template <class Listener>
    void RemoveListener(std::string_view name, Listener listener) {
        Edit(name, [&](ZDEventListener& entry) { entry.ListFor<Listener>().RemoveListener(std::move(listener)); });
    }

    /// Removes all of an owner's listeners, lambdas included.
    void RemoveListeners(const Trackable& owner);

    /// Without a delay the listeners run inside this call. A delay is in real time.
    void PostEvent(std::string_view name, float delay = 0);
    void PostEvent(std::string_view name, const std::any& param, float delay);

private:
    struct ZDEventListener {
        ZDEvent<> Plain;
        ZDEvent<const std::any&> WithParam;

        bool IsEmpty() const { return Plain.IsEmpty() && WithParam.IsEmpty(); }

        template <class Listener>
        auto& ListFor() {
            if constexpr (std::convertible_to<Listener, Action<>>) {
                return Plain;
            } else {
                return WithParam;
            }
        }
    };

    /// A name has an entry only while someone listens to it.
    void Edit(std::string_view name, const std::function<void(ZDEventListener&)>& change);

    std::map<std::string, ZDEventListener, std::less<>> _listeners;
};

}  // namespace Zendal3D
