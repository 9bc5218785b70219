/*
 * Answers, from one table, what a plain obstacle counts for, how it sounds, which effect a hit
 * sets off and whether it flies to be collected. Each getter looks up the row for the element's
 * type anew, so nothing is cached in the node. Subclasses override only where a kind departs from
 * its row. Pictures follow the level up to the highest one with its own look, and a hit moves the
 * obstacle only while some level is left.
 */
#include "match3/view/obstacles/ElementObstacleNode.h"

#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"

namespace Game {
namespace {

enum Counted { InPlace, ByFlight };

// One row of the table, with the behaviour shared by every element of a type.
struct Obstacle {
    ElementType Type;
    GoalType Goal;
    /// The highest level that has a look of its own.
    int Looks;
    // ByFlight is what makes IsPlayCollectFly answer true.
    Counted Collection;
    SoundEffect Sound;
    /// By the level that the hit has left. A single one serves for every level.
    std::vector<NodeType> Effects;
};

// The table is built on the first call and kept, so the reference returned stays valid.
const Obstacle& ObstacleOf(ElementType type) {
    using enum NodeType;
    using Sound = SoundEffect;
    using Type = ElementType;
    using Goal = GoalType;
    // clang-format off
    static const Obstacle kObstacles[] = {
        {Type::None,       Goal::None,       1, InPlace,  Sound::None,   {}},
        {Type::Box,        Goal::Box,        4, InPlace,  Sound::ElementBox,          {BoxExplode_1, BoxExplode_2, BoxExplode_3, BoxExplode_4}},
        {Type::ColoredBox, Goal::ColoredBox, 3, InPlace,  Sound::ElementBox,          {}},
        {Type::Statue,     Goal::Statue,     5, InPlace,  Sound::ElementStone,        {Statue}},
        {Type::Safe,       Goal::Safe,       5, InPlace,  Sound::ElementSafeMatch,    {SafeExplode_1, SafeExplode_2, SafeExplode_3, SafeExplode_4, SafeExplode_5}},
        {Type::Walnut,     Goal::Walnut,     4, InPlace,  Sound::ElementWalnutMatch,  {WalnutExplode_1, WalnutExplode_2, WalnutExplode_3, WalnutExplode_4}},
        {Type::GemBox,     Goal::Gem,        3, ByFlight, Sound::GemMatch,            {ExplodeGemBoxBreak, NodeType::None, ExplodeGemBoxHit, ExplodeGemBoxHit}},
        {Type::Cup,        Goal::Cup,        1, InPlace,  Sound::ElementCup,          {CupExplode}},
        {Type::Bone,       Goal::Bone,       1, ByFlight, Sound::ElementDogFoodMatch, {ExplodeBone}},
        {Type::GoldCoin,   Goal::GoldCoin,   1, ByFlight, Sound::ElementCoin,         {}},
        {Type::Coin,       Goal::None,       1, InPlace,  Sound::ElementCoin,         {}},
        {Type::Vase,       Goal::Vase,       3, InPlace,  Sound::ElementVaseExplode,  {ExplodeVase}},
        {Type::Candle,     Goal::None,       2, InPlace,  Sound::None,   {}},
        {Type::Croissant,  Goal::Croissant,  2, ByFlight, Sound::CroissantExplode,    {ExplodeCroissantBreak}},
        {Type::Bush,       Goal::None,       5, InPlace,  Sound::ElementBushMatch,    {Bush_1, Bush_2_3, Bush_2_3, Bush_4, Bush_5}},
        {Type::Hydrangea,  Goal::Hydrangea,  2, InPlace,  Sound::HydrangeaMatch,      {ExplodeHydrangeaBreak, ExplodeHydrangeaHit}},
        {Type::Jigsaw,     Goal::None,       2, InPlace,  Sound::ElementPuzzleMatch,  {ExplodeJigsawPiece_1, ExplodeJigsawPiece_2}},
        {Type::Chocolate,  Goal::Chocolate,  5, InPlace,  Sound::ElementChocolateMatch, {ChocolateHit}},
        {Type::Shelf,      Goal::Plate,      2, InPlace,  Sound::ShelfMatch,          {ExplodeShelfBreak, ExplodeShelfPlateHit}},
    };
    // clang-format on
    const Obstacle* found = std::ranges::find(kObstacles, type, &Obstacle::Type);
    // A type without a row gets the first one, with no goal, sound or effect, so the None row must
    // stay at the top.
    return found == std::end(kObstacles) ? kObstacles[0] : *found;
}

}  // namespace

SoundEffect ElementObstacleNode::GetSoundEffect() const {
    return ObstacleOf(Data().Type).Sound;
}

NodeType ElementObstacleNode::GetNodeType() const {
    const std::vector<NodeType>& effects = ObstacleOf(Data().Type).Effects;
    // A box left at level 2 takes the third entry, BoxExplode_3; at level 4 it is past the end of
    // four entries and gets None. A statue, with one entry, uses it at every level. A negative
    // level turns into a huge index and also gives None.
    const size_t index = effects.size() == 1 ? 0 : Data().Level;
    return index < effects.size() ? effects[index] : NodeType::None;
}

GoalType ElementObstacleNode::GetGoalType() const {
    return ObstacleOf(Data().Type).Goal;
}

bool ElementObstacleNode::IsPlayCollectFly() const {
    return ObstacleOf(Data().Type).Collection == ByFlight;
}

void ElementObstacleNode::UpdateElementSprite() {
    // The clamp works on a copy, so the real level still counts every hit: a box of level 6 is
    // drawn as level 4 but stays at 6.
    ElementBase look = static_cast<const ElementBase&>(Data());
    look.Level = std::min(look.Level, ObstacleOf(look.Type).Looks);
    ShowPicture(ElementRes::GetElementAlatsName(look));
}

// Expects the level to have been lowered already. The base part runs for the last hit too, which
// gets no movement.
void ElementObstacleNode::PlayExplode() {
    if (Data().Level > ElementLevel::None) {
        PlayExplodeAction();
    }
    ElementNode::PlayExplode();
}

void ElementObstacleNode::PlayClip(std::string_view clip) const {
    // The container must carry an Animation, as the result is used directly.
    Container().Get<Animation>()->Play(clip);
}

void ElementObstacleNode::ShowPicture(const std::string& name) const {
    _elementSprite->SetSprite(Pictures::Get(name));
}

}  // namespace Game
