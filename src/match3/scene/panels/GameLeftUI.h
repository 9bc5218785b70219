#pragma once

#include "match3/model/Vocabulary.h"
#include "match3/scene/panels/BaseUIPanel.h"

namespace Engine {
class Text;
}

namespace Game {

class GameData;
class GoalNode;
class GoalsNode;

/// The panel over the board: the goals or the coins earned, the moves left, and the character.
class GameLeftUI final : public BaseUIPanel {
public:
    static Ref<GameLeftUI> Create(const GameData& gameData, const Ref<GameObject>& parent);
    using BaseUIPanel::Init;
    void Init(std::shared_ptr<GameData> gameData);

    void UpdateMovesLabel();
    void UpdateMovesLabel(float delayTime);

    /// Turns the goals into a counter of coins.
    void ShowBonusCoinsInfo(int coins);
    void AddBonusCoins(int coins);

    /// A collected piece has reached its icon.
    void DidCollectGoal(GoalType goalType, int count, bool animated);
    void UpdateGoal(GoalType goalType) { RefreshGoal(goalType, false); }
    Ref<GoalNode> GetGoalNode(GoalType goalType) const;

    // Where flights aim, in the world.
    Vec2 GetGoalPosition(GoalType goalType) const;
    Vec3 GetCoinsIconPosition() const { return _bonusCoinsIcon->Position(); }
    Vec2 GetMoveLabelPosition() const { return GetMoveLabelTF()->Position(); }
    Ref<GameObject> GetMoveLabelTF() const;

    const Ref<GameObject>& GoalsPanel() const { return _goalsPanel; }
    const Ref<GameObject>& GoalsBg() const { return _goalsBg; }

private:
    void RefreshGoal(GoalType goalType, bool animated);

    std::shared_ptr<GameData> _gameData;
    Ref<Text> _moveLabel;
    Ref<GameObject> _goalsPanel;
    Ref<GameObject> _goalsBg;
    Ref<GoalsNode> _goalsNode;
    Ref<GameObject> _bonusCoinsIcon;
    Ref<Text> _bonusCoinsLabel;
    int _bonusCoinsCount = 0;
};

}  // namespace Game
