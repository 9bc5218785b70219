/*
 * Turns plain pieces on the board into special ones and sets the special pieces off. The two timed
 * entrances reserve random pieces first, then schedule sounds, throws, replacements and flashes on
 * one running delay, which the caller gets back advanced. Each replacement ends in the same
 * guarded step that bonus effects use directly, and that step gives up quietly if the cell no
 * longer holds a free plain piece. Reserved pieces stay busy until their replacement releases
 * them, so reservation has to come before scheduling.
 */
#include "match3/view/boosters/GiftedEffects.h"

#include "app/util/Cache.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/specials/ElementEffectNode.h"

namespace Game {

namespace {

constexpr float PreBoosterEffectInterval = 0.15f;
constexpr float kThrowSeconds = 0.5f;
/// From a piece's sound to its flash.
constexpr float kFlashDelay = 0.2f;
constexpr float kBeginBoosterSeconds = 0.7f;

}  // namespace

// All pieces are reserved before anything is scheduled, so a failed reservation leaves the board
// and the delay as they were. An effect of None takes no time: starting at 0 with a None between
// two real effects, the pieces begin at 0 and 0.15 and the delay is left at 0.30.
bool GiftedEffects::CreatePreBoosterEffect(const std::vector<EffectType>& effects, float& delayTime) {
    constexpr float kReplaceDelay = 0.18f;
    const auto pieces = ReservePieces(effects);
    for (size_t i = 0; pieces && i < effects.size(); ++i) {
        if (const Ref<ElementNode>& piece = (*pieces)[i]) {
            BoardFeedback::Play(SoundEffect::UsePreBooster, delayTime);
            // The piece changes 0.18 s after its sound and the flash follows at 0.2 s, so the
            // special piece is already there when the flash starts.
            After(delayTime + kReplaceDelay, [this, piece, effect = effects[i]] { Replace(piece, effect, true); });
            Flash(piece->Cell(), delayTime + kFlashDelay);
            delayTime += PreBoosterEffectInterval;
        }
    }
    return pieces.has_value();
}

// The chest opens, throws one gift per real effect, then closes. With two effects starting at 0,
// the throws begin at about 1.08 and 1.23, the chest's closing at 1.73 and the delay is left at
// about 2.57.
bool GiftedEffects::CreateWinStreakBoosterEffect(const Ref<GameObject>& magicBox,
                                                 const std::vector<EffectType>& effects, float& delayTime) {
    constexpr float kOpening = 65.f / 60;
    // Together with the 0.15 interval added after the last throw this makes 0.5 s, the length of a
    // throw, so the closing starts just as the last gift lands. Changing any of the three breaks
    // that match.
    constexpr float kLastLanding = 0.35f;
    constexpr float kClosing = 50.f / 60;
    const auto pieces = ReservePieces(effects);
    if (!pieces) {
        return false;
    }
    const Ref<GameObject> gifts = magicBox->Child(fmt::format("root/{}Rewards", Cache::Instance().WinStreakNum));
    After(delayTime, [magicBox, gifts] {
        BoardFeedback::Play(SoundEffect::MagicBoxFlyIn);
        magicBox->SetActive(true);
        if (gifts) {
            gifts->SetActive(true);
        }
        magicBox->Get<Animation>()->Play("Ani_Magicbox_Start");
    });
    delayTime += kOpening;
    for (size_t i = 0; i < effects.size(); ++i) {
        if (const Ref<ElementNode>& piece = (*pieces)[i]) {
            // Props are numbered by the effect's place in the list, so a None leaves its prop
            // unthrown and does not shift the later ones.
            const Ref<GameObject> prop = gifts->Child(fmt::format("Prop{}", i));
            After(delayTime, [this, prop, cell = piece->Cell()] { Throw(prop, cell); });
            After(delayTime + kThrowSeconds, [this, piece, effect = effects[i]] {
                BoardFeedback::Play(SoundEffect::UsePreBooster);
                Replace(piece, effect, false);
            });
            Flash(piece->Cell(), delayTime + kThrowSeconds + kFlashDelay);
            delayTime += PreBoosterEffectInterval;
        }
    }
    delayTime += kLastLanding;
    After(delayTime, [magicBox, gifts] {
        gifts->SetActive(false);
        magicBox->Get<Animation>()->Play("Ani_Magicbox_End");
    });
    delayTime += kClosing;
    return true;
}

// The crest lies halfway across and 2.5 above the target's height. The prop swells to 1.4 times
// its size in the first 0.2 s and shrinks back in the next 0.2 s. Its sprite is hidden at 0.55 s,
// just after landing, while the trail stays until 0.9 s so that it can fade out.
void GiftedEffects::Throw(const Ref<GameObject>& prop, TilePos cell) {
    constexpr float kArcHeight = 2.5f;
    const Vec3 target(Board().GetTilePositionToWorldSpace(cell), 0);
    const Vec3 crest((prop->Position().x + target.x) / 2, target.y + kArcHeight, 0);
    const float size = prop->LocalScale().x;
    BoardFeedback::Play(SoundEffect::MagicBoxBooster);
    Sequence()
        .Append(Tween::Path(prop, {target, Vec3(0), crest}, kThrowSeconds, PathModeType).Ease(MagicBoxEase))
        .Join(Tween::Rotate(prop, 0, kThrowSeconds))
        .Join(Tween::Scale(prop, 1.4f * size, 0.2f))
        .Insert(0.2f, Tween::Scale(prop, size, 0.2f))
        .InsertCallback(0.55f, Bind(prop, [prop] { prop->Get<SpriteRenderer>()->Enable(false); }))
        .InsertCallback(0.9f, Bind(prop, [prop] { prop->Child("Eff_Trail03")->SetActive(false); }));
}

std::optional<std::vector<Ref<ElementNode>>> GiftedEffects::ReservePieces(const std::vector<EffectType>& effects) {
    std::vector<Ref<ElementNode>> candidates = Elements().GetNormalElementNodes();
    // None entries count here too, so a list of five with two None needs five candidates although
    // only three are taken.
    if (candidates.size() < effects.size()) {
        return std::nullopt;
    }
    Random::Rules().Shuffle(candidates);
    // The stable partition keeps the shuffled order inside both groups, so the choice stays random
    // while pieces with a configured colour move to the back.
    std::ranges::stable_partition(candidates, [](const auto& node) { return !node->Data().InitialCfgColor; });

    std::vector<Ref<ElementNode>> pieces;
    auto next = candidates.begin();
    for (const EffectType effect : effects) {
        // The result has the same length as the effects, with null standing for None, so callers
        // can use one index for both lists.
        pieces.push_back(effect == EffectType::None ? nullptr : *next++);
        if (pieces.back()) {
            Clearing().TakeUp(pieces.back(), MatchStatus::Actioning);
        }
    }
    return pieces;
}

// The cell is read first because the piece is recycled on the way. Release has to precede the
// replacement, which refuses a piece whose status is not matchable, and the reservation had marked
// it Actioning. Repair comes last, when the cell has its final occupant.
void GiftedEffects::Replace(const Ref<ElementNode>& piece, EffectType effect, bool isBooster) {
    const TilePos cell = piece->Cell();
    Clearing().CheckElementCollect(piece);
    Clearing().Release(piece);
    CreateNewEffectAtElementNode(cell, effect, isBooster);
    Clearing().RepairElementAt(cell);
}

void GiftedEffects::Flash(TilePos cell, float delay) {
    After(delay, [this, cell] {
        BoardFeedback::Pulse();
        Animations().PlayExplode(cell, NodeType::BeginBooster, AnimationOrder::Elements, kBeginBoosterSeconds);
    });
}

void GiftedEffects::CreateNewEffectAtElementNode(TilePos cell, EffectType effect, bool isBooster) {
    const Ref<ElementNode> piece = Elements().GetElementNodeAt(cell);
    if (!piece) {
        return;
    }
    // Time may have passed since the caller chose the cell, so the piece found there now is tested
    // again.
    if (const ElementData& data = piece->Data();
        !data.IsStatusMatchable(true) || !data.IsNormal() || data.IsLocked() || data.IsCovered()) {
        return;
    }
    constexpr float kAppearSeconds = 0.5f;
    const auto special = Clearing().ReplaceWithEffect(piece, effect).As<ElementEffectNode>();
    ElementPools::Instance().Recycle(piece);
    // It appears over the pieces and covers around it, then joins the others.
    Animations().AddNodeInLayer(special->Node(), AnimationOrder::BoosterAppar, Keep::World);
    isBooster ? special->PlayBoosterAdd() : special->PlayCreate();
    const GameObject* appearing = Animations().Container(AnimationOrder::BoosterAppar).Get();
    After(kAppearSeconds, [this, special, appearing, data = special->SharedData()] {
        // Unless it has fallen, swapped or gone off meanwhile, which took it elsewhere.
        if (special && special->SharedData() == data && special->Node().Parent() == appearing) {
            Elements().AddElementInLayer(special);
        }
    });
}

void GiftedEffects::CreateBonusEffect(TilePos cell, Vec2 startPosition) {
    constexpr float kTrailSeconds = 0.25f;
    constexpr float kTurnDelay = 0.278f;
    constexpr std::array kKinds = {EffectType::Row, EffectType::Col, EffectType::Bomb};
    const GameObject& layer = Board().Goals().Node();
    Board().Flights().PlayBonusEffectTrail(layer.ToLocal(startPosition),
                                           layer.ToLocal(Board().GetTilePositionToWorldSpace(cell)), kTrailSeconds);
    // The kind is drawn when the trail starts, not when the piece turns, so the random sequence
    // follows the order of calls. The turn comes just after the 0.25 s trail arrives.
    After(kTurnDelay, [this, cell, kind = Random::Rules().Pick(kKinds)] {
        CreateNewEffectAtElementNode(cell, kind, false);
        Animations().PlayAnimationBonusEffectParticle(cell);
    });
}

bool GiftedEffects::ClearEffectElementNodes() {
    std::vector<Ref<ElementNode>> specials = Elements().GetEffectElementNodes();
    const auto isRainbow = [](const Ref<ElementNode>& node) { return node->Data().Effect == EffectType::Rainbow; };
    // With two rockets and a rainbow, only the rockets are queued; a later call that finds nothing
    // but rainbows queues those. The filter leaves at least one piece, so an empty list means the
    // board had no special pieces.
    if (!std::ranges::all_of(specials, isRainbow)) {
        std::erase_if(specials, isRainbow);
    }
    for (const Ref<ElementNode>& special : specials) {
        special->SetStatus(MatchStatus::DelayExplode);
        Board().AddDelayExplodeElement(special);
    }
    return !specials.empty();
}

}  // namespace Game
