#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/runtime/Singleton.h"

namespace Zendal3D {

/// Something that answers the back key.
class IKeyboardEvent {
public:
    /// True when the key is consumed, so that no older listener sees it.
    virtual bool OnKeyBackClicked() = 0;

protected:
    ~IKeyboardEvent() = default;
};

/// Offers the back key to its listeners, the newest first.
class ZDEventKeyboard final : public Component, public PersistentSingleton<ZDEventKeyboard> {
public:
    /// A listener is a component, and is forgotten when it is destroyed.
    void AddListener(IKeyboardEvent* listener);
    void RemoveListener(IKeyboardEvent* listener);
    /// Never creates the instance.
    static void TryRemoveListener(IKeyboardEvent* listener);

protected:
    void Update() override;

private:
    struct Listener {
        IKeyboardEvent* handler = nullptr;
        Ref<Component> owner;
    };

    bool Holds(const IKeyboardEvent* listener) const;

    std::vector<Listener> _listeners;
};

}  // namespace Zendal3D
