/*
 * Shows the life artwork for limited or unlimited lives, then turns the two buttons into events
 * for the opener, with quitting held back while a tip can still be shown.
 */
#include "match3/popups/QuitLevelView.h"

#include "app/data/DataManager.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "match3/popups/DetainmentTip.h"

namespace Game {

void QuitLevelView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &QuitLevelView::OnCloseClicked));
    BindButton("Container/QuitBtn", Bind(this, &QuitLevelView::QuitAction));
    const bool unlimited = DataManager::Instance().GetDisPlayLifeData().IsDisplayInUnlimited();
    _container->Child(unlimited ? "ContentBg/UnlimiteLife" : "ContentBg/LoveImage")->SetActive(true);
    _container->Child(unlimited ? "TextRoot/UnlimitLifeTxt" : "TextRoot/Text1")->SetActive(true);
}

void QuitLevelView::OnCloseClicked() {
    // A tap during an animation is dropped, so the event does not run for it.
    if (!IsAnimating()) {
        OnQuitLevelDidPlayOn.Run();
        PlayDismissAnimaton();
    }
}

void QuitLevelView::QuitAction() {
    // A shown tip takes the place of the content and nothing is reported; the quit goes through on
    // a press for which TryShow returns false.
    if (_container->Child<DetainmentTip>("DetainmentTip")->TryShow()) {
        _container->Child("ContentBg")->SetActive(false);
        _container->Child("TextRoot")->SetActive(false);
        return;
    }
    OnDismissCompleted();
    OnQuitLevelDidQuit.Run();
}

}  // namespace Game
