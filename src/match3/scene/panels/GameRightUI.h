#pragma once

#include "economy/wallet/PropID.h"
#include "match3/scene/panels/BaseUIPanel.h"
#include "match3/scene/panels/GameSettings.h"

namespace Game {

class BoosterButton;
class GameData;

/// The panel under the board: the four boosters and the settings button.
class GameRightUI final : public BaseUIPanel {
public:
    Event<const Ref<BoosterButton>&> OnClickBooster;
    Event<> OnGameSettingsDidQuit;
    /// Answers whether the board is still moving pieces.
    Callback<bool()> IsPlayRepairingFunc;

    static Ref<GameRightUI> Create(const GameData& gameData, const Ref<GameObject>& parent);
    using BaseUIPanel::Init;
    void Init(std::shared_ptr<const GameData> gameData);

    bool IsBoosterGuide(PropID booster) const;
    bool IsBoosterLocked(PropID booster) const;
    Ref<BoosterButton> GetBoosterButton(PropID booster) const;
    const Ref<GameObject>& RightPanel() const { return _rightPanel; }
    Ref<GameObject> SettingsButtonTF() const { return Child("SettingsButton"); }
    /// Where a prop that was bought lands: on its own button, or else on the settings button.
    Ref<GameObject> GetPropFlyTF(PropID prop) const;

    /// As if the booster's button had been tapped.
    void OnBoosterClicked(PropID booster) { BoosterButtonAction(GetBoosterButton(booster)); }
    void DismissGameSettings();
    void OnClickSettingsEvent(GameSettings::ButtonTag tag);

private:
    void BoosterButtonAction(const Ref<BoosterButton>& button);
    void SettingsAction();

    std::shared_ptr<const GameData> _gameData;
    std::vector<Ref<BoosterButton>> _boosterButtons;
    Ref<GameObject> _rightPanel;
    Ref<GameSettings> _gameSettings;
};

}  // namespace Game
