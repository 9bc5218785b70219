/*
 * Numbers the rounds, one running at a time, and decides when the running one is over. A move
 * picks a match type and a time limit, `AddRound` announces the round, and `EndRound` closes it
 * when the limit runs out or the last awaited explosion has been reported, whichever comes first.
 * Timers carry the number of their round, so one that fires late finds another number, or 0, in
 * `_runningRound` and does nothing. Once a round has ended, the elements act, and the board stays
 * busy until `StopWaiting` releases it.
 */
#include "match3/model/rounds/Rounds.h"

#include "app/data/DataConstant.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/model/elements/StagedElements.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/specials/ElementPlaneNode.h"

namespace Game {
namespace {

using AnimationConstant::TimeElementClear;

/// The longest that the round of a special piece lasts.
struct SpecialRound {
    EffectType Effect;
    float Seconds;
    MatchType Type;
};

// `EffectAddRound` uses the row it finds here without a further test, so an effect that can start
// a round by itself needs a row.
constexpr SpecialRound kSpecialRounds[] = {
    {EffectType::Single, 3, MatchType::SinglePlane},  {EffectType::Row, 0.7f, MatchType::Effect},
    {EffectType::Col, 0.8f, MatchType::Effect},       {EffectType::Bomb, 0.5f, MatchType::Effect},
    {EffectType::Rainbow, 5, MatchType::SuperEffect},
};

// These two kinds keep the board busy through `_isWaitingRound`. Targets also act at the end of a
// round but do not hold the board.
bool IsRoundElements(ElementType type) {
    return type == ElementType::Croissant || type == ElementType::Octopus;
}

bool Is(const Ref<ElementNode>& node, ElementType type) {
    return node && node->Data().Type == type;
}

}  // namespace

void Rounds::Init() {
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(DataConstant::GameEvent_GameMoveRemain2, Bind(this, [this] { SetCroissantAlwaysOpen(true); }));
    events.AddListener(DataConstant::GameEvent_PlayOn, Bind(this, [this] { SetCroissantAlwaysOpen(false); }));
}

// The pair of specials is tested first, so the second branch knows that exactly one piece is
// special. A move with neither a special nor a normal piece starts no round.
void Rounds::OnMoveStarting(const Ref<ElementNode>& node, const Ref<ElementNode>& partner) {
    if (_runningRound != 0) {
        return;
    }
    if (Is(node, ElementType::Effect) && Is(partner, ElementType::Effect)) {
        DoubleEffectRound(node, partner);
    } else if (Is(node, ElementType::Effect) || Is(partner, ElementType::Effect)) {
        EffectAddRound(Is(node, ElementType::Effect) ? node : partner);
    } else if (Is(node, ElementType::Normal) || Is(partner, ElementType::Normal)) {
        AddRound(TimeElementClear, MatchType::Normal);
    }
}

void Rounds::EffectAddRound(const Ref<ElementNode>& special) {
    const SpecialRound& round = *std::ranges::find(kSpecialRounds, special->Data().Effect, &SpecialRound::Effect);
    const Ref<ElementRainbowNode> rainbow = special.As<ElementRainbowNode>();
    if (rainbow) {
        // A plane gets its listener in `AddRoundNode`, but a rainbow must be hooked up here, or
        // its explosion would never take it off the waiting list.
        rainbow->OnRainbowExplode += Bind(this, [this, special] { RemoveRoundNode(special); });
    }
    // Rockets and bombs pass null and so add nothing to wait for. A lone row rocket's round, for
    // example, has its limit at 0.7 seconds.
    AddRound(round.Seconds, round.Type, rainbow || special->Data().IsEffectSingle() ? special : nullptr);
}

// The branches go by rank: rainbow, two bombs, plane, then the rest. A rainbow with a bomb
// therefore stops at the second branch and gets 10 seconds, although a bomb is present.
void Rounds::DoubleEffectRound(const Ref<ElementNode>& first, const Ref<ElementNode>& second) {
    constexpr float kRainbowEffectSeconds = 10;
    constexpr float kSuperBombAftermath = 0.45f;
    constexpr float kPlaneSeconds = 5;
    constexpr float kCrossSeconds = 3;
    // Adds two yes-or-no answers, so the result is 0, 1 or 2.
    const auto count = [&](EffectType effect) {
        return first->Data().IsEffect(effect) + second->Data().IsEffect(effect);
    };
    if (count(EffectType::Rainbow) == 2) {
        AddRound(AnimationConstant::TimeExplodeSuperRainbow + TimeElementClear, MatchType::SuperRainbow);
    } else if (count(EffectType::Rainbow) == 1) {
        AddRound(kRainbowEffectSeconds, MatchType::RainbowEffect);
    } else if (count(EffectType::Bomb) == 2) {
        AddRound(AnimationConstant::GetSuperBombPrepareTime() + kSuperBombAftermath, MatchType::SuperBomb);
    } else if (count(EffectType::Single) > 0) {
        AddRound(kPlaneSeconds, MatchType::SinglePlane);
    } else {
        // What is left is a bomb with a rocket, or two rockets. The awaited piece is the one that
        // `MatchMatrixEffect::Mix` has flagged as the main one; without the flag on `first`, it is
        // `second`.
        AddRound(kCrossSeconds, count(EffectType::Bomb) > 0 ? MatchType::SuperBomb : MatchType::Cross,
                 first->Match().IsMainMixedEffect ? first : second);
    }
}

void Rounds::AddRound(float delayTime, MatchType matchType, const Ref<ElementNode>& explodeNode) {
    constexpr float kFrameSeconds = 1 / 60.f;
    const RoundParams round{++Round, matchType};
    // Set before anyone is told, so that a move begun by one of the listeners is already turned
    // away by `OnMoveStarting`.
    _runningRound = Round;
    StartRoundElements(round);
    Board().Tell(&BoardFamily::OnRoundStart, round);
    ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_RoundStart, round, 0);
    AddRoundNode(explodeNode);
    // The number is captured by value because `Round` may have gone up by the time the timer
    // fires.
    After(delayTime, [this, number = Round] {
        if (_runningRound == number && _delayRoundFrame > 0) {
            // The frames are used up as they are read, so they count once: 30 of them add 30 / 60
            // = 0.5 seconds.
            After(kFrameSeconds * static_cast<float>(std::exchange(_delayRoundFrame, 0)),
                  [this, number] { EndRound(number); });
        } else {
            EndRound(number);
        }
    });
}

// May be called again for the same round without harm, as the first `EndRound` resets
// `_runningRound` and later ones return early.
void Rounds::RoundEnd(float delayTime) {
    After(delayTime + TimeElementClear, [this, number = Round] { EndRound(number); });
}

void Rounds::EndRound(int round) {
    // 0 means that no round is running, so without the first test a call with 0 between rounds
    // would pass as a match.
    if (round == 0 || _runningRound != round) {
        return;
    }
    // The state is cleared before the news goes out. Explosions reported later find nothing to
    // erase and ask for no second end, and `StopWaiting` needs the 0 to release the board.
    _runningRound = 0;
    _roundExplodeNodes.clear();
    _rainbowEffectCells.clear();
    Board().Tell(&BoardFamily::OnRoundEnd, round);
    ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_RoundEnd, round, 0);
    EndRoundElements(round);
}

void Rounds::AddRoundNode(const Ref<ElementNode>& node) {
    if (!node) {
        return;
    }
    _roundExplodeNodes.push_back(node);
    if (const Ref<ElementPlaneNode> plane = node.As<ElementPlaneNode>()) {
        // A rocket that the plane has carried still has to cross the board.
        const EffectType carried = plane->GetEffectType();
        // The delay is fixed when the plane is registered, so what it carries must be known by
        // then.
        const float delay = carried == EffectType::Row ? 0.25f : carried == EffectType::Col ? 0.3f : 0;
        plane->OnUFOExplode += Bind(this, [this, node, delay] { RemoveRoundNode(node, delay); });
    }
}

void Rounds::RemoveRoundNode(const Ref<ElementNode>& node, float delayTime) {
    // Something must really have been erased: an unknown node, or one reported twice, must not end
    // the round just because the list is empty.
    if (std::erase(_roundExplodeNodes, node) > 0 && _roundExplodeNodes.empty()) {
        RoundEnd(delayTime);
    }
}

void Rounds::RemoveRainbowEffect(TilePos cell) {
    if (_rainbowEffectCells.erase(cell) > 0 && _rainbowEffectCells.empty()) {
        RoundEnd(0);
    }
}

// The cell is captured now because the plane may be elsewhere when it explodes. It must match a
// cell given to `AddEffectByRainbow`, or the removal has no effect.
void Rounds::AddPlaneByRainbow(const Ref<ElementPlaneNode>& plane) {
    plane->OnUFOExplode += Bind(this, [this, cell = plane->Cell()] { RemoveRainbowEffect(cell); });
}

void Rounds::StartRoundElements(const RoundParams& round) {
    for (const Ref<ElementNode>& node : Elements().ElementNodes()) {
        if (!Page().IsTileActive(node->Cell())) {
            continue;
        }
        // Stays set once any active croissant or octopus is found, and makes `IsBusy` true until
        // `StopWaiting`.
        _isWaitingRound |= IsRoundElements(node->Data().Type);
        if (auto* actor = dynamic_cast<IRoundElements*>(node.Get())) {
            actor->OnRoundStart(round);
        }
    }
}

void Rounds::EndRoundElements(int round) {
    constexpr float kOctopusSeconds = 0.3f;
    bool didOctopusAct = false;
    // A copy, so that it can be reversed, and so that the loop stays valid if an element's action
    // changes the layer's nodes.
    std::vector<Ref<ElementNode>> nodes = Elements().ElementNodes();
    std::ranges::reverse(nodes);
    for (const Ref<ElementNode>& node : nodes) {
        const ElementType type = node->Data().Type;
        if (!TakesPartInRoundEnd(node->Data())) {
            continue;
        }
        didOctopusAct |= type == ElementType::Octopus;
        if (const auto handler = _endHandlers.find(type); handler != _endHandlers.end()) {
            handler->second(node, round);
        } else if (auto* actor = dynamic_cast<IRoundElements*>(node.Get())) {
            actor->OnRoundEnd(round);
        }
    }
    // An octopus that took part holds the board for another 0.3 seconds. One that was covered does
    // not count.
    if (didOctopusAct) {
        After(kOctopusSeconds, [this] { StopWaiting(); });
    } else {
        StopWaiting();
    }
}

void Rounds::StopWaiting() {
    // A new round may have begun during the octopus delay. The first test then fails before the
    // exchange, so the flag survives and that round's end will clear it.
    if (_runningRound == 0 && std::exchange(_isWaitingRound, false)) {
        Board().CheckDidRepairElements();
    }
}

// Kinds other than croissant, octopus and target pass without a look at their tile. The exception
// for the last move overrides all four tile checks.
bool Rounds::TakesPartInRoundEnd(const ElementData& element) const {
    const TilePos cell = element.Pos;
    if (!IsRoundElements(element.Type) && element.Type != ElementType::Target) {
        return true;
    }
    const bool isForbidden = !Page().IsTileActive(cell) || Page().CheckTileForbid(cell) ||
                             Page().IsTileCoveredHay(cell) || Page().IsTileCoveredWall(cell);
    // For the last move every croissant opens, covered or not.
    return !isForbidden || (element.Type == ElementType::Croissant && Play().Moves <= 1);
}

void Rounds::SetCroissantAlwaysOpen(bool isOpen) {
    for (const ElementPtr& element : Page().Elements()) {
        if (auto* croissant = element->As<ElementCroissant>()) {
            croissant->IsAlwaysOpen = isOpen;
        }
    }
}

}  // namespace Game
