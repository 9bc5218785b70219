/*
 * Sets up the booster bar, marks which boosters the level locks or introduces, and decides whether
 * a tap may go through. `Init` stores the level data before anything else, since the lock and
 * guide checks read it, and then ties each button to a lookup by its prop. Taps on a booster or on
 * the settings button are dropped while the board is still moving. What passes leaves through the
 * two events, for the owner of the panel to act on.
 */
#include "match3/scene/panels/GameRightUI.h"

#include "app/views/AlertManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "framework/platform/ZDHapticFeedback.h"
#include "match3/popups/PasueView.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/panels/BoosterButton.h"

namespace Game {

Ref<GameRightUI> GameRightUI::Create(const GameData& gameData, const Ref<GameObject>& parent) {
    return Instantiate<GameRightUI>(
        ByDifficulty(gameData, "GameScene/SkillUI", "GameScene/SkillUIHard", "GameScene/SkillUISuperHard"), parent);
}

void GameRightUI::Init(std::shared_ptr<const GameData> gameData) {
    _gameData = std::move(gameData);
    Init();
    _rightPanel = Child("RightPanel");
    _boosterButtons = _rightPanel->GetAllInChildren<BoosterButton>();
    for (const Ref<BoosterButton>& button : _boosterButtons) {
        const PropID booster = button->BoosterPropID;
        button->Init();
        button->UpdatedBooster(IsBoosterGuide(booster), IsBoosterLocked(booster));
        // The prop is captured by value because the local lives for one pass of the loop only. A
        // tap then takes the same path as an outside call to `OnBoosterClicked`.
        button->OnClickedEvent += Bind(this, [this, booster] { OnBoosterClicked(booster); });
    }
    Child<ZDButton>("SettingsButton")->OnClickedEvent += Bind(this, &GameRightUI::SettingsAction);
}

// With an unlock level of 10, main level 9 counts as locked, 10 as the guide and 11 as neither.
// Off the main levels both checks answer false, so no booster is locked there.
bool GameRightUI::IsBoosterGuide(PropID booster) const {
    return _gameData->IsMainLevel() && _gameData->LevelID() == BoosterButton::GetUnlockLevel(booster);
}

bool GameRightUI::IsBoosterLocked(PropID booster) const {
    return _gameData->IsMainLevel() && _gameData->LevelID() < BoosterButton::GetUnlockLevel(booster);
}

Ref<BoosterButton> GameRightUI::GetBoosterButton(PropID booster) const {
    const auto found = std::ranges::find(_boosterButtons, booster, &BoosterButton::BoosterPropID);
    return found == _boosterButtons.end() ? nullptr : *found;
}

Ref<GameObject> GameRightUI::GetPropFlyTF(PropID prop) const {
    const Ref<BoosterButton> button = GetBoosterButton(prop);
    return button ? Ref<GameObject>(button->Node()) : SettingsButtonTF();
}

void GameRightUI::BoosterButtonAction(const Ref<BoosterButton>& button) {
    // `GetBoosterButton` gives null for a prop that has no button on this panel, and such a call
    // ends here.
    if (!button || IsPlayRepairingFunc()) {
        return;
    }
    DismissGameSettings();
    // A locked booster gets this far, but raises no event.
    if (!button->IsLocked()) {
        OnClickBooster.Run(button);
    }
}

void GameRightUI::SettingsAction() {
    if (RewardsEffect::IsBusy() || IsPlayRepairingFunc()) {
        return;
    }
    using enum AlertType;
    const AlertType type = ZDHapticFeedback::IsAvailable()
                               ? ByDifficulty(*_gameData, Pasue3View, Pasue3ViewHard, Pasue3ViewSuperHard)
                               : ByDifficulty(*_gameData, PasueView, PasueViewHard, PasueViewSuperHard);
    // The quit handler goes on the view just opened, so without a view there is nothing to bind.
    if (const auto view = AlertManager::Instance().PopView<Game::PasueView>(type)) {
        view->OnClickedQuit += Bind(this, [this] { OnGameSettingsDidQuit.Run(); });
    }
}

void GameRightUI::DismissGameSettings() {
    if (const Ref<GameSettings> settings = std::exchange(_gameSettings, nullptr)) {
        settings->Dismiss();
        SettingsButtonTF()->SetActive(true);
    }
}

void GameRightUI::OnClickSettingsEvent(GameSettings::ButtonTag tag) {
    if (tag == GameSettings::ButtonTag::Quit) {
        OnGameSettingsDidQuit.Run();
    }
    DismissGameSettings();
}

}  // namespace Game
