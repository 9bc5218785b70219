#include "events/album/CardSeasonViews.h"

#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/widgets/ClockController.h"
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

void CardSeasonClock::Bind(Component& view) {
    _timeClockTF = view.Child("Container/Time");
    _timeTxtTF = _timeClockTF->Child("Text");
    _timeText = _timeTxtTF->Get<Text>();
    _finishedTF = _timeClockTF->Child("FinishedTxt");
    _clockController = _timeClockTF->Get<ClockController>();
    if (_clockController) {
        _clockController->OnReload = _clockController->OnSecTickCallback = Game::Bind(&view, [this] { Update(); });
    }
    Update();
}

void CardSeasonClock::Update() const {
    const int64_t left = CardPackData::Current().EndDate - UtcTimeUtil::Now();
    if (left < 0) {
        _timeTxtTF->SetActive(false);
        _finishedTF->SetActive(true);
        if (_clockController) {
            _clockController->ResetClock();
        }
    }
    _timeText->SetText(TimeUtil::SecStringFormat_Activity(left));
}

void CardStartView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &CardStartView::OnPlayBtnClicked));
    _clock.Bind(*this);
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
    Tween::Sequence(this).AppendInterval(kInformationShowSeconds).OnComplete(Bind(this, [this] { OnShowCompleted(); }));
}

void CardPackInformationView::OnClickInfo() {
    ZDAppHelper::OpenUrl(Ports::GetSettings().Text("album.info_url", kInformationUrl), true);
}

}  // namespace Game
