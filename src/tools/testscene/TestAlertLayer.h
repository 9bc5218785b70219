#pragma once

#include <memory>

#include "app/views/AlertType.h"
#include "economy/wallet/PropID.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "match3/model/Vocabulary.h"

namespace Game {
class GameData;
}

namespace Game::Tests {

/// One button of the alerts panel: the view it opens, and that view's title.
class TestAlertButton final : public ZDButton {
public:
    Game::AlertType AlertType() const { return _alertType; }
    void SetAlertType(Game::AlertType type);
    Ref<Text> TitleText();
    std::string TestAlertName() const;

private:
    Game::AlertType _alertType{};
    Ref<Text> _titleText;
};

/// Opens the game's popups one by one, outside the moments that open them, with made-up data where a view needs
/// the state of a level: a growing count of continues, a cycling booster and a cycling element topic.
class TestAlertLayer final : public ZDNode {
public:
    /// The alert types with a button, in their order.
    static const std::vector<int>& Listed();

    void Reload();
    void OnTestAlertButtonPressed(Game::AlertType alertType);
    /// The state of a level being played, on a copy of a random level (as the editor opens it) at that difficulty.
    static std::shared_ptr<GameData> CreateTestGameData(LevelDifficulty difficulty);

    PropID testPropId = PropID::RowCol;
    ElementGuideType testGuildType = ElementGuideType::Box;
    int PlayOnNum() const { return _playOnNum; }
    int OpenTimes() const { return _openTimes; }

private:
    void Awake() override;
    std::shared_ptr<GameData> ContinueTestData() const;
    void NextPlayOn();
    void OpenElementGuide();

    Ref<GameObject> _testButtonsContainer;
    Ref<TestAlertButton> _testAlertButton;
    int _playOnNum = 0;
    int _openTimes = 0;
    int _energyAssistTimes = 0;
};

}  // namespace Game::Tests
