/*
 * Flings pooled objects about under a simple gravity of their own. The controller takes items from
 * its pool and activates them; each item picks a random velocity on enabling, moves in fixed
 * steps, and after DestorySelfTime deactivates itself and returns to the pool.
 */
#include "framework/widgets/behaviours/CustomGravity.h"

#include "engine/tween/Tween.h"

namespace Zendal3D {

void CustomGravity::OnEnable() {
    constexpr float kFastest = 5;
    Random& random = Random::Decor();
    const float speed = random.Range(1.0f, kFastest);
    _velocity = Vec2{random.Range(-1.0f, 1.0f), random.Value()} * speed;
    const auto park = [this] {
        Node().SetActive(false);
        if (const Ref<CustomGravityCtrl> controller = CustomGravityCtrl::Instance()) {
            controller->RecycleItem(Node());
        }
    };
    Tween::Sequence(this).AppendInterval(DestorySelfTime).OnComplete(Bind(this, park));
}

void CustomGravity::FixedUpdate() {
    _velocity.y -= GravityStrength * Time::kFixedStep;
    Node().SetPosition(Vec2(Node().Position()) + _velocity * Time::kFixedStep);
}

void CustomGravityCtrl::ShowCustomGravity() {
    constexpr int kBurst = 500;
    const Ref<GameObject> root = Child("BottomNode/TestRoot");
    for (int i = 0; i < kBurst; ++i) {
        // Clones only when the pool is dry: a first burst makes 500 items, and later ones reuse
        // those that have come back.
        if (_testList.empty()) {
            _testList.emplace_back(Img->Clone())->Add<CustomGravity>();
        }
        const Ref<GameObject> item = _testList.back();
        _testList.pop_back();
        item->SetParent(root);
        item->SetLocalPosition(Vec3(0));
        // Comes after the placing, so that a parked item starts its new flight from the root.
        item->SetActive(true);
    }
}

}  // namespace Zendal3D
