/*
 * Sets up the popups that open and close a season and the one that explains a pack. They bind
 * their buttons by node path when initialised, and the information popup also runs its own opening
 * clip in place of a popup style set here.
 */
#include "events/album/CardSeasonViews.h"

#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "engine/animation/Animation.h"
#include "engine/ports/Ports.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "events/album/CardPackData.h"
#include "framework/platform/ZDAppHelper.h"

namespace Game {
namespace {

/// How long the information popup's clip keeps it from being closed.
constexpr float kInformationShowSeconds = 2.25f;
/// The page that tells how the album works, a setting with this default.
constexpr const char* kInformationUrl = "https://parlow.invalid/album";

}  // namespace

void CardStartView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &CardStartView::OnPlayBtnClicked));
    // The clock is given a function, not a number, so the seconds left come from whichever album
    // data is current when it is called.
    _clock.Bind(*this, "Container/Time", [] { return CardPackData::Current().GetShownSecondsLeft(); });
    _popupStyle = PopupStyle::Bounce;
}

void CardEndView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &CardEndView::OnCloseClicked));
    _popupStyle = PopupStyle::Bounce;
}

void CardPackInformationView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/ShowTxt/Text", Bind(this, &CardPackInformationView::OnClickInfo));
}

void CardPackInformationView::PlayPopupAnimation() {
    _isShowing = true;
    if (const Ref<Animation> animation = Find<Animation>(".")) {
        animation->Play("ani_CardPackInformationView");
    }
    // The wait is a fixed time, not the clip's own length, so the constant must change along with
    // the clip. It also runs when no Animation is found, so the popup still reaches
    // OnShowCompleted.
    Tween::Sequence(this).AppendInterval(kInformationShowSeconds).OnComplete(Bind(this, [this] { OnShowCompleted(); }));
}

void CardPackInformationView::OnClickInfo() {
    ZDAppHelper::OpenUrl(Ports::GetSettings().Text("album.info_url", kInformationUrl), true);
}

}  // namespace Game
