#pragma once

#include "app/util/Cache.h"
#include "match3/scene/GameScene.h"

namespace Game {

class HelpGameSelectUI;

/// The scripted level that a new player meets first: a boy falls through the ice, the player picks a tool, gathers it
/// on a small board, and sees him freed.
class HelpGameScene final : public GameScene {
public:
    void TransitionDidFinish() override {}

protected:
    void AwakeWithData(const SceneParamPtr& param) override;
    void OnEnable() override {}

    std::shared_ptr<LevelCfg> GetDefaultLevel() override;
    void LoadResources() override {}
    void InitGoalPanel() override;
    void InitSkillPanel() override {}
    Vec2 OnGetGoalPosition(GoalType) override { return _goalIcon->Position(); }
    void OnUpdateCollectGoal(GoalType goalType, int count, bool animated) override;
    void LevelCompleted() override;

private:
    Routine PlayWind();
    Routine PlayOpening();
    /// Asks for a tool, while the boy calls for help for as long as the scene lasts.
    Routine PlayHelp();
    void OnSelectTool(HelpTool tool);
    Tween FillProgress(float share);
    Routine FinishHelp();

    Ref<GameObject> _helpSadfishing;
    Ref<HelpGameSelectUI> _helpGameSelectUI;
    Ref<GameObject> _goalIcon;
    Tween _progress;
    bool _isFinished = false;
};

}  // namespace Game
