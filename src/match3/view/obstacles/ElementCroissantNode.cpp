/*
 * Opens and closes the croissant's lid at the end of rounds, where Lv2 is closed and Lv1 is open.
 * One that is always open opens even without having seen a round start, and is not closed again.
 */
#include "match3/view/obstacles/ElementCroissantNode.h"

#include "match3/model/elements/StagedElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

void ElementCroissantNode::InitElementNode() {
    _round = 0;
    UpdateElementSprite();
    PlayClip(Data().Level == ElementLevel::Lv1 ? "Ani_Default_Open" : "Ani_Default_Close");
}

void ElementCroissantNode::OnRoundEnd(int) {
    const ElementCroissant* croissant = Data().As<ElementCroissant>();
    // Only an unbroken croissant with no match under way may change its lid.
    if (!croissant || croissant->Level == ElementLevel::None || Status() != MatchStatus::None) {
        return;
    }
    if (croissant->Level > ElementLevel::Lv1) {
        if (_round != 0 || croissant->IsAlwaysOpen) {
            Open();
        }
    } else if (_round != 0 && !croissant->IsAlwaysOpen) {
        Close();
    }
}

// It cannot be hit until the lid is well off.
void ElementCroissantNode::Open() {
    constexpr float kOpenSeconds = 0.2f;
    PlayClip("Ani_Croissant_Open");
    BoardFeedback::Play(SoundEffect::CroissantClose);
    After(kOpenSeconds, [this] {
        // The level drops only after 0.2 seconds, and the minimum keeps a level that has fallen
        // lower meanwhile from being raised.
        Data().Level = std::min<int>(Data().Level, ElementLevel::Lv1);
        UpdateElementSprite();
    });
    ShowPicture("Elements-Croissant-1");
}

void ElementCroissantNode::Close() {
    Data().Level = ElementLevel::Lv2;
    PlayClip("Ani_Croissant_Close");
    BoardFeedback::Play(SoundEffect::CroissantClose);
}

}  // namespace Game
