/*
 * Plays by posting touches, at most one a frame. A swipe only fills the queue; Update empties it
 * first, then counts down the rest, closes popups, and only then picks the next act. Two flags
 * carry a booster's use across frames: one that it may be in hand, one that its tap may have
 * opened something.
 */
#include "playtest/level/LevelBot.h"

#include "engine/render/Camera.h"
#include "match3/model/matching/MatrixPoint.h"
#include "match3/scene/panels/BoosterButton.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/view/board/TilePageLayer.h"
#include "playtest/Inspector.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr int kFinger = 0;
/// Long enough for a swap to have begun, and for a booster's overlay to have come or gone.
constexpr int kFramesAfterMove = 2;
constexpr int kFramesAfterBooster = 30;
// Drawn on each frame that the board is unsettled, so about one such frame in 25 brings an act.
constexpr float kMischiefPerFrame = 0.04f;
constexpr float kBoosterChance = 0.12f;
constexpr float kBlindChance = 0.3f;

}  // namespace

void LevelBot::Update() {
    if (!_touches.empty()) {
        Input::PostTouch(kFinger, _touches.front().Phase, _touches.front().Point);
        _touches.pop_front();
        return;
    }
    // The count starts once the queue is empty, and a rest of N skips N - 1 frames: with 2, one
    // frame is skipped and the next one acts.
    if (--_restFrames > 0) {
        return;
    }
    // A booster that has run out offers to buy more, and that can lead on into the shop.
    if (_mayHaveOpenedPopup) {
        // The flag stays up while there is something to close, so stacked popups go one by one,
        // with a rest between. This runs even while the scene takes no touches.
        _mayHaveOpenedPopup = CloseTopPopup();
        if (_mayHaveOpenedPopup) {
            return;
        }
    }
    if (!_scene->IsTakingTouches()) {
        return;
    }
    const bool isSettled = _scene->GetTilePageLayer()->IsSettled();
    // A lesson can put a booster in the bot's hand, too.
    if (_holdsBooster || IsBoosterSelected()) {
        AimBooster();
    } else if (_style == BotStyle::Chaos && (isSettled || _dice.Chance(kMischiefPerFrame))) {
        MakeMischief();
    } else if (isSettled) {
        MakeMove();
    }
}

void LevelBot::MakeMove() {
    std::vector<Move> moves = MoveFinder(_scene->GetGameData()).Find();
    _dice.Shuffle(moves);
    // The shuffle settles ties, since the first of equal moves wins, and makes the front a random
    // pick for the other styles. With no moves both give the end.
    const auto move = _style == BotStyle::Greedy ? std::ranges::max_element(moves, {}, &Move::Worth) : moves.begin();
    if (move != moves.end()) {
        Swipe(move->From, move->To);
    }
    _restFrames = kFramesAfterMove;
}

void LevelBot::MakeMischief() {
    // The throws are nested: 12% try a booster, 30% of the other 88% (about 26%) swipe blindly,
    // and some 62% make a proper move.
    if (_dice.Chance(kBoosterChance)) {
        PickBooster();
    } else if (_dice.Chance(kBlindChance)) {
        const TilePos cell = AnyCell();
        Swipe(cell, cell.Step(_dice.Pick(MatrixPoint::RoundingDirections)));
    } else {
        MakeMove();
    }
}

void LevelBot::PickBooster() {
    const Ref<BoosterButton> button = _scene->GetGameRightUI()->GetBoosterButton(_dice.Pick(kBoosters));
    // With no button to tap, nothing is queued and no rest is set, so the next frame may choose
    // anew.
    if (const std::optional<Vec2> point =
            button && !button->IsLocked() ? Inspector::TapPoint(button->Node()) : std::nullopt) {
        Swipe(*point, *point);
        _holdsBooster = _mayHaveOpenedPopup = true;
        _restFrames = kFramesAfterBooster;
    }
}

bool LevelBot::CloseTopPopup() {
    for (const Ref<GameObject>& close : Inspector::Matching("Close")) {
        if (const std::optional<Vec2> point = Inspector::TapPoint(*close)) {
            Swipe(*point, *point);
            _restFrames = kFramesAfterBooster;
            return true;
        }
    }
    return false;
}

bool LevelBot::IsBoosterSelected() const {
    const auto& panel = _scene->GetGameRightUI();
    const auto isSelected = [&](PropID booster) {
        const Ref<BoosterButton> button = panel ? panel->GetBoosterButton(booster) : nullptr;
        return button && button->IsSelectedBooster();
    };
    return std::ranges::any_of(kBoosters, isSelected);
}

void LevelBot::AimBooster() {
    // The panel has the last word: if the tap selected nothing, the flag drops here and play goes
    // on from the next frame.
    _holdsBooster = IsBoosterSelected();
    if (!_holdsBooster) {
        return;
    }
    const auto windmills = Inspector::Matching("Shuffles");
    if (const std::optional<Vec2> point = windmills.empty() ? std::nullopt : Inspector::TapPoint(*windmills.front())) {
        Swipe(*point, *point);
    } else {
        const TilePos cell = AnyCell();
        Swipe(cell, cell);
    }
    _restFrames = kFramesAfterBooster;
}

TilePos LevelBot::AnyCell() {
    const TileRange& window = _scene->GetTilePageLayer()->Page().Window();
    // Braces evaluate from left to right, so the row takes the first throw and a seed gives the
    // same cells.
    return {_dice.Between(window.First.Row, window.Last.Row), _dice.Between(window.First.Col, window.Last.Col)};
}

void LevelBot::Swipe(TilePos from, TilePos to) {
    const auto onScreen = [this](TilePos cell) {
        return Vec2(
            Camera::Main()->WorldToScreenPoint({_scene->GetTilePageLayer()->GetTilePositionToWorldSpace(cell), 0}));
    };
    Swipe(onScreen(from), onScreen(to));
}

void LevelBot::Swipe(Vec2 from, Vec2 to) {
    // This replaces the queue, which loses nothing because Update acts only when it is empty.
    // Equal ends make a tap.
    _touches = {{TouchPhase::Began, from}, {TouchPhase::Moved, to}, {TouchPhase::Ended, to}};
}

}  // namespace Playtest
