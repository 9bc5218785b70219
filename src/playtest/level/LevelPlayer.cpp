#include "playtest/level/LevelPlayer.h"

#include <fmt/format.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "engine/render/Camera.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/MagicBoxConfig.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "match3/scene/panels/BoosterButton.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/view/board/TilePageLayer.h"
#include "playtest/GuideAnswer.h"

namespace Playtest {
using namespace Game;

GameScene& LevelPlayer::Scene() {
    const Ref<GameObject> node = World::Find("GameScene");
    const Ref<GameScene> scene = node ? node->Get<GameScene>() : nullptr;
    if (!scene || !scene->GetTilePageLayer()) {
        throw std::runtime_error("no level is open");
    }
    return *scene;
}

Vec2 LevelPlayer::PointOf(TilePos cell) {
    return Camera::Main()->WorldToScreenPoint(Vec3(Scene().GetTilePageLayer()->GetTilePositionToWorldSpace(cell), 0));
}

bool LevelPlayer::IsOver() {
    return Scene().GetGameData().Status >= GameStatus::Completed;
}

bool LevelPlayer::IsMyTurn() {
    return Scene().IsTakingTouches() && !Scene().GetTilePageLayer()->IsRepairingElements();
}

void LevelPlayer::Enter() {
    // A help page lets go once its clip has said its piece.
    constexpr float kHelpClipSeconds = 1.5f;
    _driver.Tap("HomeView/LevelBtn");
    _driver.Until("the start view", [] { return Driver::Find("PlayBtn") || Driver::Find("PlayBtn1"); });
    _driver.Wait(1);
    // The first start view that shows the super light ball points at it: a tap on it ends the guide and opens its
    // help. That guide comes before any other of the view's.
    const bool ballGuided = Driver::Find("GuideArrow") && Driver::Find("SuperLightBallPanel");
    if (ballGuided) {
        _driver.Tap("SuperLightBallPanel");
        _driver.Until("the ball's guide to end", [] { return !Driver::Find("GuideArrow"); });
        _driver.UntilView("HelpSuperLightBallView");
        _driver.Wait(kHelpClipSeconds);
        _driver.Back();
        _driver.Until("the ball's help to close", [] { return !Driver::Find("HelpSuperLightBallView"); });
    }
    // The first start view after the win streak opens shows it under a guide, which a tap on the streak ends.
    if (!ballGuided && WinStreakHelper::IsOpenWinStreak() && !DataManager::CurrentUser().IsFinishMagicBoxGuide) {
        _driver.Until("the streak's guide", [] { return Driver::Find("GuideArrow") != nullptr; });
        _driver.Wait(1);
        _driver.Tap("WinStreakInLevelVeiw/Bg");
        _driver.Until("the streak's guide to end", [] { return !Driver::Find("GuideArrow"); });
        // The tap also opened the streak's help, which lets go once its clip has played.
        _driver.UntilView("HelpWinStreak");
        _driver.Wait(kHelpClipSeconds);
        _driver.Back();
        _driver.Until("the streak's help to close", [] { return !Driver::Find("HelpWinStreakView"); });
    }
    _driver.Tap(Driver::Find("PlayBtn") ? "PlayBtn" : "PlayBtn1");
    _driver.UntilScene(SceneType::Puzzle);
}

void LevelPlayer::FollowGuide() {
    constexpr int kMostSteps = 100;
    for (int step = 0; step < kMostSteps; ++step) {
        if (IsOver() || IsMyTurn()) {
            return;
        }
        if (BeforeEachStep) {
            BeforeEachStep();
        }
        FollowGuideStep();
        _driver.Wait(0.5f);
    }
    throw std::runtime_error("the level does not start");
}

void LevelPlayer::FollowGuideStep() {
    const Ref<LevelGuideLayer>& guide = Scene().GetGuideLayer();
    const GuideStepCfg* step = guide ? guide->ShownStep() : nullptr;
    // Each answer counts only once the lesson has moved on; one that stays as it was holds the player.
    if (!step) {
        if (Driver::Find("ElementGuideView")) {
            // The popup takes no tap until it has opened.
            _driver.UntilView("ElementGuideView");
            AnswerGuide(_driver, "tapped the board", [this] { TapCell({0, 0}); });
        }
    } else if (guide->TouchTiles().size() > 1) {
        // The player follows the cells that the lesson lights.
        const TilePos from = guide->TouchTiles()[0];
        const TilePos to = guide->TouchTiles()[1];
        AnswerGuide(_driver, fmt::format("swapped {},{} with {},{}", from.Row, from.Col, to.Row, to.Col),
                    [&] { _driver.Drag(PointOf(from), PointOf(to)); });
    } else if (guide->TouchTiles().size() == 1) {
        const TilePos cell = guide->TouchTiles()[0];
        AnswerGuide(_driver, fmt::format("tapped {},{}", cell.Row, cell.Col), [&] { TapCell(cell); });
    } else if (step->MaskBooster != PropID::None) {
        const Ref<BoosterButton> button = Scene().GetGameRightUI()->GetBoosterButton(step->MaskBooster);
        AnswerGuide(_driver, "tapped the booster it raised",
                    [&] { _driver.Tap(Camera::Main()->WorldToScreenPoint(button->Node().Position())); });
    } else {
        AnswerGuide(_driver, "tapped the board", [this] { TapCell({0, 0}); });
    }
}

void LevelPlayer::Move() {
    _driver.Until("the player's turn", IsMyTurn);
    TilePage& page = Scene().GetTilePageLayer()->Page();
    page.CheckMovable();
    const MatchHint* hint = page.GetMatchHint();
    if (!hint) {
        throw std::runtime_error("the board has no move");
    }
    if (hint->ExchangeElement) {
        _driver.Drag(PointOf(hint->MatchElement->Pos), PointOf(hint->ExchangeElement->Pos));
    } else {
        TapCell(hint->MatchElement->Pos);
    }
    _driver.Until("the board to settle", [] { return IsOver() || IsMyTurn(); });
}

void LevelPlayer::PlayOut() {
    constexpr int kMostMoves = 200;
    for (int move = 0; !IsOver(); ++move) {
        if (move == kMostMoves) {
            throw std::runtime_error("the level does not end");
        }
        Move();
    }
}

void LevelPlayer::SetMoves(int moves) {
    Scene().GetGameData().Moves = moves;
    Scene().GetGameLeftUI()->UpdateMovesLabel();
}

void LevelPlayer::MeetGoals() {
    Goal& goals = Scene().GetGameData().Goals;
    for (const GoalItem& goal : goals.GoalItems()) {
        GoalItem& item = *goals.GetGoalItem(goal.Type);
        item.Collect(item.Count());
        Scene().GetGameLeftUI()->DidCollectGoal(goal.Type, item.DisplayCount(), false);
    }
}

void LevelPlayer::Expect(const std::string& what, int count) {
    UserData& user = DataManager::CurrentUser();
    // Won and Moves are of the level on screen, which a try-out of the editor plays too.
    const auto level = []() -> const GameData& { return Scene().GetGameData(); };
    const int actual = what == "Lives"   ? user.GetLivesData().RealLive()
                       : what == "Level" ? user.CurrentLevelID()
                       : what == "Won"   ? static_cast<int>(level().Goals.IsCompleted())
                       : what == "Moves" ? level().Moves
                                         : user.GetBagData().GetPropCount(ParseEnum<PropID>(what).value());
    if (actual != count) {
        throw std::runtime_error(fmt::format("it is {}", actual));
    }
}

}  // namespace Playtest
