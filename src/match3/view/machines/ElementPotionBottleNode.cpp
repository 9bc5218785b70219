/*
 * Breaks one bottle of the rack for each hit that TakeHit accepts. The bottle follows from the
 * colour of the hit on a rack of mixed colours, and from the level otherwise. Listeners then get
 * the cell and the splash, and the hit ends after the given delay.
 */
#include "match3/view/machines/ElementPotionBottleNode.h"

#include "engine/render/Pictures.h"
#include "match3/model/elements/ColorKeyedElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

constexpr const char* kPlaces[] = {"UpLeft", "UpRight", "DownLeft", "DownRight"};
constexpr int kBottles = std::size(kPlaces);

}  // namespace

Ref<GameObject> ElementPotionBottleNode::Bottle(int index) const {
    return Part("Body/Bottles")->Child(kPlaces[index]);
}

void ElementPotionBottleNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    for (int index = 0; index < kBottles; ++index) {
        Bottle(index)->Get<SpriteRenderer>()->SetSprite(
            Pictures::Get(fmt::format("Elements-PotionBottle-{0}", DyeNumber(ColorOf(index)))));
    }
}

void ElementPotionBottleNode::DoExplode(ElementColor explodeColor, float delayTime) {
    // Worked out before TakeHit, because the level must be the one before the hit: level 4 breaks
    // index 0, level 1 index 3. On a mixed rack, colour number 3 breaks index 2.
    const int index = Data().IsRandomColor() ? ToInt(explodeColor) - 1 : kBottles - Data().Level;
    if (!TakeHit()) {
        return;
    }
    if (Data().IsRandomColor()) {
        Data().As<ElementPotionBottle>()->SubExplodeColor(explodeColor);
    }
    if (IsExplodeFinish()) {
        BoardFeedback::Play(SoundEffect::PotionBottleExplode);
        PlayExplode();
    } else {
        RunBreakAction();
    }
    // A colour that has no bottle of its own breaks none, and splashes over the rack's own cell.
    const bool hasBottle = index >= 0 && index < kBottles;
    if (hasBottle) {
        Bottle(index)->SetActive(false);
    }
    // Index 2 lies one row down in the first column, since 2 / 2 is 1 and 2 % 2 is 0.
    OnPlayBottleExplode.Run(hasBottle ? GetExplodeRowCol(index) : Cell(),
                            GetNodeTypeByColor(hasBottle ? ColorOf(index) : explodeColor));
    FinishHitAfter(delayTime);
}

}  // namespace Game
