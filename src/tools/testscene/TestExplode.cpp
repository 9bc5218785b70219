/*
 * Clones each fragment sprite at a random point near this node and throws the copy away from the
 * centre, so that the pieces fly apart. The fragments serve as templates and stay where they are,
 * so a further press of the trigger makes a further set of copies.
 */
#include "tools/testscene/TestExplode.h"

#include "engine/physics/Rigidbody2D.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace Game::Tests {
namespace {

constexpr float kLinearDrag = 0.1f;
constexpr int kWholeTurn = 360;

}  // namespace

void TestExplode::Start() {
    if (trigger) {
        ButtonManager::AddListener(trigger, Bind(this, &TestExplode::PlayExplode));
    }
}

void TestExplode::Explode() {
    Random& random = Random::Decor();
    const Vec3 origin = Node().Position();
    for (const Ref<SpriteRenderer>& fragment : fragments) {
        if (!fragment) {
            continue;
        }
        // The offset is used twice: it places the copy, and its direction becomes the direction of
        // flight.
        const Vec2 offset = random.InsideUnitCircle<Vec2>() * explodeRadius;
        const Ref<GameObject> copy = fragment->Node().Clone();
        copy->SetPosition(Vec3(Vec2(origin) + offset, 0));
        copy->SetRotation(Vec3(0, 0, static_cast<float>(random.Range(0, kWholeTurn))));
        const float size = random.Range(_startSize.x, _startSize.y);
        copy->SetLocalScale(Vec3(size, size, 1));
        copy->SetActive(true);
        const auto body = copy->Add<Rigidbody2D>();
        body->GravityScale = 1;
        body->LinearDrag = kLinearDrag;
        body->AngularVelocity = _angularVelocity;
        body->AngularDrag = _angularDrag;
        const float length = glm::length(offset);
        // Dividing by the length makes the speed equal to explodeForce at whatever distance the
        // copy starts: an offset of (0, 0.005) becomes (0, 1) before the multiplication. A zero
        // offset has no direction, so that copy gets no velocity instead of a division by zero.
        body->Velocity = (length > 0 ? offset / length : Vec2(0)) * explodeForce;
        Log::Info("rb.velocity: {} {} {}", fmt::format("{},{}", copy->Position().x, copy->Position().y),
                  fmt::format("{},{}", origin.x, origin.y), fmt::format("{},{}", body->Velocity.x, body->Velocity.y));
    }
}

void TestExplode::Expose(Fields& fields) {
    Component::Expose(fields);
    fields("fragments", fragments);
    fields("trigger", trigger);
    fields("explodeForce", explodeForce);
    fields("explodeRadius", explodeRadius);
    fields("angularVelocity", _angularVelocity);
    fields("angularDrag", _angularDrag);
    fields("startSize", _startSize);
}

}  // namespace Game::Tests
