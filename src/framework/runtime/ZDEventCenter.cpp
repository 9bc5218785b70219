/*
 * Keeps callbacks under event names and runs those that a post asks for. Adding and removing go
 * through Edit, which finds or makes the entry, changes it and tidies up. Delayed posts wait in
 * ZDThread and come back as immediate ones.
 */
#include "framework/runtime/ZDEventCenter.h"

#include "framework/runtime/ZDThread.h"
#include "framework/util/ZDMath.h"

namespace Zendal3D {

namespace {

/// A delay that is no more than rounding dust is no delay.
bool IsDelayed(float delay) {
    return delay > 0 && !ZDMath::NearlyEqual(delay, 0.0f);
}

}  // namespace

void ZDEventCenter::Edit(std::string_view name, const std::function<void(ZDEventListener&)>& change) {
    // Removing from an unknown name also makes an entry here, which the check below erases again.
    const auto entry = _listeners.try_emplace(std::string(name)).first;
    change(entry->second);
    if (name.empty() || entry->second.IsEmpty()) {
        _listeners.erase(entry);
    }
}

void ZDEventCenter::RemoveListeners(const Trackable& owner) {
    for (auto& [name, entry] : _listeners) {
        entry.Plain.RemoveOwnedBy(owner);
        entry.WithParam.RemoveOwnedBy(owner);
    }
    // Erasing waits until the loop is over, as erasing the current entry inside it would
    // invalidate the iterator.
    std::erase_if(_listeners, [](const auto& entry) { return entry.second.IsEmpty(); });
}

void ZDEventCenter::PostEvent(std::string_view name, float delay) {
    if (IsDelayed(delay)) {
        // The name is copied because the view may not outlive this call. Listeners are looked up
        // when the delay ends, so ones added meanwhile hear the post too.
        ZDThread::RunOnMainThread(Bind(this, [this, kept = std::string(name)] { PostEvent(kept); }), delay);
    } else if (const auto entry = _listeners.find(name); entry != _listeners.end()) {
        entry->second.Plain.Run();
    }
}

void ZDEventCenter::PostEvent(std::string_view name, const std::any& param, float delay) {
    if (IsDelayed(delay)) {
        ZDThread::RunOnMainThread(Bind(this, [this, kept = std::string(name), param] { PostEvent(kept, param, 0); }),
                                  delay);
    } else if (const auto entry = _listeners.find(name); entry != _listeners.end()) {
        entry->second.WithParam.Run(param);
    }
}

}  // namespace Zendal3D
