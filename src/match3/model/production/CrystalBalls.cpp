/*
 * Charges crystal balls with the hits they take and has a full ball launch three purple pieces.
 * ClearCrystalBall adds up the hits, Charge hands them to the ball after the delay, and the ball's
 * callbacks lead on to OnLaunch and OnActionFinish. A full ball is listed as waiting until it
 * launches, and cells where new pieces would enter are held back meanwhile. _remainTies falls by
 * three with each launch, and once it is used up the balls are closed.
 */
#include "match3/model/production/CrystalBalls.h"

#include "match3/model/elements/ElementFactory.h"
#include "match3/model/production/Production.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/producers/ElementCrystalBallNode.h"

namespace Game {
namespace {

constexpr int kBatch = 3;
constexpr ElementColor kBowtieColor = ElementColor::Purple;
constexpr GoalType kBowtieGoal = GoalType::Normal_5;

}  // namespace

void CrystalBalls::Init() {
    Handle(ElementType::CrystalBall, &CrystalBalls::ClearCrystalBall);
    _remainTies = GetGoalEmitterCount();
}

int CrystalBalls::GetGoalEmitterCount() const {
    int count = Play().Goals.GetGoalItemCount(kBowtieGoal);
    for (const auto& curtain : Page().CurtainDatas()) {
        // Curtains that ask for the same goal add their items: a goal of 10 and such a curtain of
        // 5 give 15. Other curtains add nothing, and a huge total stays at its limit instead of
        // overflowing.
        count = SaturatingAdd(count, curtain->Item.Type == kBowtieGoal ? curtain->Item.Count() : 0);
    }
    return count;
}

void CrystalBalls::ClearCrystalBall(const Ball& ball) {
    if (Play().Status == GameStatus::BonusEffect || _remainTies <= 0) {
        // The hit is dropped, but the ball still has to be released. An exploding ball is left
        // alone, as OnActionFinish releases it.
        if (!ball->IsExploding()) {
            Clearing().Release(ball);
        }
        return;
    }
    int charges = 0;
    for (const auto& [type, hit] : ball->Match().MatchCountByType) {
        charges += hit.ExplodeCount;
    }
    // The hits are summed already; left in place, they would be counted again with the next group.
    ball->Match().ClearMatchCount();
    Clearing().TakeUp(ball, MatchStatus::Actioning);
    After(ball->Match().MatchDelayTime, [=, this] { Charge(ball, charges); });
}

void CrystalBalls::Charge(const Ball& ball, int charges) {
    // Several delayed charges may be on their way to one ball, and those that arrive after it is
    // full are dropped.
    if (ball->IsFull()) {
        return;
    }
    BoardFeedback::Play(SoundEffect::ElementBowtieBoxMatch);
    ball->OnExplodeCrystalBall = Bind(this, [this, ball] { OnLaunch(ball); });
    ball->OnActionFinish = Bind(this, [this, ball] { OnActionFinish(ball); });
    // The end of an earlier hit may have released the ball during the delay, so it is taken up
    // again.
    Clearing().TakeUp(ball, MatchStatus::Actioning);
    // When Explode answers false, the finish is called here by hand.
    if (!ball->Explode(charges)) {
        OnActionFinish(ball);
    } else if (ball->IsFull()) {
        _waitingCrystals.push_back(ball);
    }
}

void CrystalBalls::OnLaunch(const Ball& ball) {
    // The launch picks its cells before the ball leaves the waiting list, so the held refills
    // cannot start ahead of it.
    CreateBowtie3(ball);
    std::erase(_waitingCrystals, ball);
    if (_waitingCrystals.empty()) {
        OnExitCrystalsWaiting();
    }
}

void CrystalBalls::OnActionFinish(const Ball& ball) {
    Clearing().Release(ball);
    Clearing().RepairElementAt(ball->Cell());
}

bool CrystalBalls::OnCellFreed(TilePos cell) {
    // Only cells that would bring in a new piece are held; other freed cells are repaired as
    // usual.
    const bool hasToWait = !_waitingCrystals.empty() && Board().Repair().IsEnterRepairAt(cell);
    if (hasToWait && std::ranges::count(_waitingRepairPoints, cell) == 0) {
        _waitingRepairPoints.push_back(cell);
    }
    return hasToWait;
}

void CrystalBalls::OnExitCrystalsWaiting() {
    // The list is emptied before the loop, so a repair that leads back to OnCellFreed can add
    // cells without disturbing the iteration.
    for (const TilePos cell : std::exchange(_waitingRepairPoints, {})) {
        Clearing().RepairElementAt(cell);
    }
}

void CrystalBalls::CreateBowtie3(const Ball& ball) {
    constexpr float kCloseDelay = 0.5f;
    if (_remainTies < 1) {
        return;
    }
    // The last launch of a goal that is no multiple of three still sends a whole batch.
    if (_remainTies < kBatch) {
        Log::Warning("CreateBowtie3 _remainTies = {0}", _remainTies);
    }
    // With 4 left, the first launch leaves 1 and the second leaves -2; that one also starts the
    // closing, and later launches create nothing.
    _remainTies -= kBatch;
    if (_remainTies <= 0) {
        After(kCloseDelay, [this] { CheckEmitterFinished(); });
    }
    const std::vector<TilePos> cells = GetBowtieTargets();
    CollectBowtie(ball, kBatch - static_cast<int>(cells.size()));
    for (const TilePos cell : cells) {
        CreateBowtie(ball, cell);
    }
}

std::vector<TilePos> CrystalBalls::GetBowtieTargets() const {
    return Board().Family<Production>().GetIdleTiles(kBatch, kBowtieColor, true);
}

void CrystalBalls::CreateBowtie(const Ball& ball, TilePos cell) {
    constexpr Vec2 kMouth{0, 0.9f};
    constexpr float kBornScale = 0.35f;
    constexpr float kGatherSeconds = 0.3f;
    auto& production = Board().Family<Production>();
    const Ref<ElementNode> bowtie = production.CreateElementAt(ElementFactory::CreateNormal(cell, kBowtieColor),
                                                               ball->Node().ToWorld(kMouth), kBornScale);
    const auto gather = [=, this] {
        _waitingActionElements.push_back(bowtie);
        // Each landing starts its own timer, and the first to run out takes all that have landed.
        // For landings at 0 and 0.1 s, both join at 0.3 s and the timer at 0.4 s finds an empty
        // list.
        After(kGatherSeconds,
              [this] { Clearing().ActionDidDoneWithElements(std::exchange(_waitingActionElements, {})); });
    };
    production.Place(bowtie, MatchStatus::Borning);
    production.JumpToPoint(bowtie, {.Seconds = 0.6f,
                                    .PeakScale = 1,
                                    .RiseSeconds = 2 / 15.f,
                                    .Pause = 1 / 12.f,
                                    .PopsIn = true,
                                    .OnSettled = Bind(this, gather)});
}

/// Those that found no cell fly straight to the goal.
void CrystalBalls::CollectBowtie(const Ball& ball, int count) const {
    constexpr float kGapSeconds = 0.25f;
    // The index goes on from the pieces that found a cell: with two placed, the third is collected
    // with a delay of 0.5 s.
    for (int index = kBatch - count; index < kBatch; ++index) {
        Board().Family<Production>().ExceptionCollectNormal(kBowtieColor, ball->WorldPosition(),
                                                            kGapSeconds * static_cast<float>(index));
    }
}

void CrystalBalls::CheckEmitterFinished() {
    Play().EmitterFinished = true;
    for (const Ref<ElementNode>& node : Elements().ElementNodes()) {
        if (const Ball ball = node.As<ElementCrystalBallNode>()) {
            ball->CloseElement();
            Clearing().CheckRefly(ball);
        }
    }
}

}  // namespace Game
