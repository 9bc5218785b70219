/*
 * Writes a mask interaction into two lists of sprites, and lets a parent do so for many children
 * at once. The methods are exposed by name for clips to call, so the strings in Expose must match
 * the names that the clips use. MaskReplayController passes a member function down to each child
 * that qualifies.
 */
#include "framework/widgets/behaviours/MaskInoutController.h"

namespace Zendal3D {

void MaskInoutController::MaskTurn(const Sprites& sprites, SpriteMaskInteraction maskInteraction) {
    // Each entry of the list must be set, as it is used without a test.
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->MaskInteraction = maskInteraction;
    }
}

void MaskInoutController::MaskTurnToNone() {
    MaskTurn(_toOutSprites, SpriteMaskInteraction::None);
    MaskTurn(_toInSprites, SpriteMaskInteraction::None);
}

void MaskInoutController::MaskTurnInOutSide() {
    // A sprite that is in both lists ends up visible inside the mask, because that call comes
    // last.
    MaskTurnToOutside();
    MaskTurnToInside();
}

void MaskInoutController::Expose(Fields& fields) {
    fields("outside", _toOutSprites);
    fields("inside", _toInSprites);
    fields.Method("MaskTurnToNone", Bind(this, &MaskInoutController::MaskTurnToNone));
    fields.Method("MaskTurnToInside", Bind(this, &MaskInoutController::MaskTurnToInside));
    fields.Method("MaskTurnToOutside", Bind(this, &MaskInoutController::MaskTurnToOutside));
    fields.Method("MaskTurnInOutSide", Bind(this, &MaskInoutController::MaskTurnInOutSide));
}

void MaskReplayController::ForNumberedChildren(void (MaskInoutController::*turn)()) {
    for (const auto& child : Node().ChildList()) {
        const Ref<MaskInoutController> controller = child->Get<MaskInoutController>();
        // The first digit must stand at index 0: "3_left" takes part, "left3" does not.
        if (controller && child->Name().find_first_of("0123456789") == 0) {
            (*controller.*turn)();
        }
    }
}

void MaskReplayController::Expose(Fields& fields) {
    fields.Method("ReplayTurnToNone", Bind(this, &MaskReplayController::ReplayTurnToNone));
    fields.Method("ReplayTurnInOutSide", Bind(this, &MaskReplayController::ReplayTurnInOutSide));
}

}  // namespace Zendal3D
