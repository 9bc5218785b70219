/*
 * Shows a level's goals, remaining moves and, on coin levels, the coins won. Init has to come
 * first, since it finds the parts and takes the shared game data that the other methods read. A
 * collected goal is counted in that data and then redrawn from it, while the coin total is kept in
 * the panel itself.
 */
#include "match3/scene/panels/GameLeftUI.h"

#include "app/util/CommonUtil.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/ui/Text.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/panels/GoalsNode.h"
#include "match3/scene/panels/RoleMood.h"

namespace Game {

Ref<GameLeftUI> GameLeftUI::Create(const GameData& gameData, const Ref<GameObject>& parent) {
    // The three layouts must hold the same named parts, because Init looks them up by one set of
    // paths; only the role may be absent.
    return Instantiate<GameLeftUI>(
        ByDifficulty(gameData, "GameScene/GoalsUI", "GameScene/GoalsUIHard", "GameScene/GoalsUISuperHard"), parent);
}

void GameLeftUI::Init(std::shared_ptr<GameData> gameData) {
    _gameData = std::move(gameData);
    Init();
    _goalsPanel = Child("GoalsPanel");
    _goalsBg = _goalsPanel->Child("GoalBg");
    _goalsNode = _goalsBg->Child<GoalsNode>("Goals");
    _bonusCoinsIcon = _goalsBg->Child("BonusCoins/Icon");
    _bonusCoinsLabel = _goalsBg->Child<Text>("BonusCoins/Coins");
    _moveLabel = _goalsPanel->Child<Text>("Moves");

    ShowLevelNumber(*_goalsPanel->Child("Level"), *_gameData);
    if (_gameData->GetLevelType() == LevelType::TreasureChallenge) {
        // The music hall's levels are counted as its rounds.
        const auto level = _goalsPanel->Child<ZDLocalizedText>("Level");
        level->Param1 = std::to_string(_gameData->Level.DisplayLevelID());
        level->SetLocalized("TreasureText.Round", LocalizedFileTag::Treasure);
    }
    UpdateMovesLabel();
    // A coin level has no goals to fill in, so the goals' node is left without Init and hidden.
    if (_gameData->Goals.IsCoinLevel) {
        ShowBonusCoinsInfo(0);
    } else {
        _goalsNode->Init(_gameData->Goals);
    }
    if (const Ref<GameObject> role = _goalsPanel->Find("Role")) {
        role->Add<RoleMood>()->Init(_gameData);
    }
}

void GameLeftUI::UpdateMovesLabel() {
    if (_moveLabel) {
        // Returned moves are held back until they have been presented: with 12 moves, 3 of them
        // returned, the label reads 9 and then 12. It does not go below 0.
        const int held = _gameData->ReturnMovesShown ? 0 : _gameData->ReturnMoves;
        _moveLabel->SetText(std::to_string(std::max(0, _gameData->Moves - held)));
    }
}

void GameLeftUI::UpdateMovesLabel(float delayTime) {
    // The number is read when the delay ends, so it takes in moves spent in the meantime.
    Tween::After(delayTime, Bind(this, [this] { UpdateMovesLabel(); }));
}

void GameLeftUI::ShowBonusCoinsInfo(int coins) {
    // Sets the total, whereas AddBonusCoins adds to it.
    _bonusCoinsCount = coins;
    _goalsNode->Node().SetActive(false);
    _bonusCoinsIcon->Parent()->SetActive(true);
    _bonusCoinsLabel->SetText(CommonUtil::NumberFormatting(coins));
}

void GameLeftUI::AddBonusCoins(int coins) {
    _bonusCoinsCount += coins;
    _bonusCoinsLabel->SetText(CommonUtil::NumberFormatting(_bonusCoinsCount));
    EffectMgr::PlayHitSpacks(_bonusCoinsIcon, NodeType::GoalGetSparks, nullptr);
}

void GameLeftUI::DidCollectGoal(GoalType goalType, int count, bool animated) {
    // A goal the level lacks, or one already done on display, is not counted, though the refresh
    // still runs.
    if (GoalItem* item = _gameData->Goals.GetGoalItem(goalType); item && !item->IsDisplayDone()) {
        item->DidCollect(count);
    }
    RefreshGoal(goalType, animated);
}

void GameLeftUI::RefreshGoal(GoalType goalType, bool animated) {
    const Ref<GoalNode> node = GetGoalNode(goalType);
    if (!node) {
        return;
    }
    // Needs an item for each goal that has a node, as the pointer is used without a test.
    const GoalItem& item = *_gameData->Goals.GetGoalItem(goalType);
    node->UpdatedCount(item, animated);
    if (item.IsDisplayCompleted()) {
        node->ShowCompleted(true);
    } else {
        node->HiddenCompleted();
    }
}

Ref<GoalNode> GameLeftUI::GetGoalNode(GoalType goalType) const {
    // Gives null before Init and for a goal that has no node.
    return _goalsNode ? _goalsNode->GetGoalNode(goalType) : nullptr;
}

Vec2 GameLeftUI::GetGoalPosition(GoalType goalType) const {
    // Coins have no goal node, so their icon stands in; another goal without a node gives the
    // origin.
    if (goalType == GoalType::Coin) {
        return GetCoinsIconPosition();
    }
    const Ref<GoalNode> node = GetGoalNode(goalType);
    return node ? Vec2(node->Node().Position()) : Vec2(0);
}

Ref<GameObject> GameLeftUI::GetMoveLabelTF() const {
    return _moveLabel->Node();
}

}  // namespace Game
