/*
 * Fills a popup with one booster's picture, count, name and description, the texts coming from
 * keys in BuyPropConfig. The claim button is bound to OnCloseClicked, so claiming and closing take
 * the same path.
 */
#include "economy/presentation/popups/UnlockPropView.h"

#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/shop/BuyPropConfig.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

using namespace Stagecraft;

void UnlockPropView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/ClaimBtn", Bind(this, &UnlockPropView::OnCloseClicked));
}

void UnlockPropView::Init(PropID propId, int num) {
    Paint(Node(), "Container/PropImgroot/PropImg", PropFactory::GetPropWebpSprite(propId));
    Write(Node(), "Container/PropImgroot/NumText", fmt::format("x{}", num));
    Child<ZDLocalizedText>("Container/Text")
        ->SetLocalized(BuyPropConfig::GetLanuageByBuyProp(propId), LocalizedFileTag::Prop);
    Child<ZDLocalizedText>("Container/PropName")
        ->SetLocalized(BuyPropConfig::GetBuyPropName(propId), LocalizedFileTag::Prop);
}

void UnlockPropView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    // The continue hint waits until the popup has finished showing.
    Show(Node(), "Container/Continue");
}

void UnlockPropView::PlayDismissAnimaton() {
    // A dismissal asked for while the view is animating is dropped, so the closing clip cannot
    // start over a running one.
    if (!IsAnimating()) {
        BaseView::PlayDismissAnimaton();
        PlayClip(Node(), ".", "Ani_UnlockPropView_Close");
    }
}

}  // namespace Game
