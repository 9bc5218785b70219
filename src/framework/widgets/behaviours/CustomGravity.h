#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// Throws its object up and lets it fall, then hands it back to the controller.
class CustomGravity final : public Component {
public:
    float GravityStrength = 9.8f;
    float DestorySelfTime = 2;

protected:
    void OnEnable() override;

private:
    void FixedUpdate() override;

    Vec2 _velocity{};
};

/// Lets off a burst of falling copies of an object.
class CustomGravityCtrl final : public Component {
public:
    Ref<GameObject> Img;

    /// The one made last.
    static Ref<CustomGravityCtrl> Instance() { return Global<Ref<CustomGravityCtrl>>(); }

    void ShowCustomGravity();
    void RecycleItem(const Ref<GameObject>& item) { _testList.push_back(item); }
    void Expose(Fields& fields) override { fields("image", Img); }

protected:
    void Awake() override { Global<Ref<CustomGravityCtrl>>() = this; }

private:
    std::vector<Ref<GameObject>> _testList;
};

}  // namespace Zendal3D
