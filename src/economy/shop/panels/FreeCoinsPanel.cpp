/*
 * Shows the coins a video pays and passes the panel's show and dismiss actions on to its button,
 * whose title fades its own edges.
 */
#include "economy/shop/panels/FreeCoinsPanel.h"

#include "app/config/DataConfig.h"
#include "framework/widgets/MonoHelper.h"
#include "framework/widgets/text/ZDUILabel.h"
#include "match3/model/GameCfg.h"

namespace Game {

void FreeCoinsVideoButton::ShowVideoReminder() {
    MonoHelper::SetObjectActive(Find("Reminder"), true);
}

void FreeCoinsVideoButton::HiddenVideoReminder() {
    MonoHelper::SetObjectActive(Find("Reminder"), false);
}

void FreeCoinsPanel::Init() {
    // Init has to run before any show or dismiss action, since those reach SetEnabled, which uses
    // _freeButton unchecked.
    _freeButton = Child<FreeCoinsVideoButton>("FreeButton");
    Child<ZDUILabel>("Coins")->SetText(fmt::format("$ {}", DataConfig::GetGameCfg().VideoFreeCoins));
}

void FreeCoinsPanel::RunShowAction(float delay) {
    CoinShopPanel::RunShowAction(delay);
    _freeButton->RunShowAction(delay);
}

void FreeCoinsPanel::RunDismissAction(float delay) {
    CoinShopPanel::RunDismissAction(delay);
    _freeButton->RunDismissAction(delay);
}

}  // namespace Game
