/*
 * Throws one chip of debris: Play puts it back at its parent's origin, picks a picture, a size and
 * a turn at random, and hands the motion to the rigid body. It can be run again on the same
 * object, since it sets all of these anew. Expose offers the settings and Play itself by name.
 */
#include "match3/view/specials/ElementFragment.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void ElementFragment::Play() {
    constexpr int kShapes = 4;
    Random& random = Random::Decor();
    Node().SetLocalPosition(Vec2(0));
    if (const Ref<SpriteRenderer> renderer = Node().Get<SpriteRenderer>()) {
        const bool hasDebris = Type == ElementType::Normal && IsRealColor(Color);
        // A piece that is not a normal one of a real colour gets no picture, which also takes away
        // the one left from an earlier run.
        renderer->SetSprite(hasDebris
                                ? Pictures::Get(fmt::format("{}Debris_{}", EnumName(Color), random.Between(1, kShapes)))
                                : nullptr);
    }
    // The two parts of _startSize are the least and the greatest scale, not a width and a height.
    Node().SetLocalScale(random.Range(_startSize.x, _startSize.y));
    Node().SetLocalRotation(random.Range(0.f, 360.f));
    if (const Ref<Rigidbody2D> body = Node().Get<Rigidbody2D>()) {
        const float way = random.Range(0.f, 360.f) * kRadiansPerDegree;
        body->GravityScale = _gravityScale;
        body->LinearDrag = _gravityDrag;
        body->AngularVelocity = _angularVelocity;
        body->AngularDrag = _angularDrag;
        // The direction has length 1, so the chip starts at a speed of ExplodeForce whichever way
        // it goes: at 90 degrees and a force of 3, the velocity is (0, 3).
        body->Velocity = Vec2(std::cos(way), std::sin(way)) * ExplodeForce;
    }
}

void ElementFragment::Expose(Fields& fields) {
    // The keys "kind" and "piece" stand for Type and Color, so look for those names in the data,
    // not for the members'.
    fields("kind", Type);
    fields("piece", Color);
    fields("explodeForce", ExplodeForce);
    fields("gravityScale", _gravityScale);
    fields("gravityDrag", _gravityDrag);
    fields("angularVelocity", _angularVelocity);
    fields("angularDrag", _angularDrag);
    fields("startSize", _startSize);
    fields.Method("Play", Bind(this, &ElementFragment::Play));
}

}  // namespace Game
