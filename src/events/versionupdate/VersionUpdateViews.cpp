/*
 * Drives the reward popup, the reminder popup and the reminder's button. Both popups play an
 * opening and a closing clip and report completion to BaseView through PlayClip. The button runs a
 * repeating icon animation with a red point until it is tapped, then stores the time from which it
 * may start again in VersionUpdateData, which JudgeShowAni reads on start and on each later
 * enable.
 */
#include "events/versionupdate/VersionUpdateViews.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/data/DataManager.h"
#include "app/startup/ApplicationHelper.h"
#include "app/time/TimeUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/animation/Animation.h"
#include "events/versionupdate/VersionUpdateData.h"
#include "framework/language/LocalizedFileTag.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

namespace {

// Makes sure the view's state moves on: `then` is handed to the clip, or runs at once when there
// is no Animation or the clip does not start. In that second case it runs before PlayClip returns,
// so callers set their state flags first.
void PlayClip(const Component& view, std::string_view clip, const Action<>& then) {
    if (const Ref<Animation> animation = view.Get<Animation>(); animation && animation->Play(clip, then)) {
        return;
    }
    then();
}

}  // namespace

// ---- The reward ----

void VersionUpdateRewardView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Renewroot/BtnPivot/Btn", Bind(this, &VersionUpdateRewardView::OnCloseClicked));
    const std::vector<int> rewards =
        ConfigManager::GetConfig<GlobalConf>().GetArray(GlobalConfig::VersionUpdateRewards);
    // The amount is the second element of the configured array; with fewer than two elements the
    // text is left empty.
    Stagecraft::Write(Node(), "Container/Renewroot/RenewMask/Renew/Coins/Text",
                      rewards.size() >= 2 ? std::to_string(rewards[1]) : std::string());
}

void VersionUpdateRewardView::PlayPopupAnimation() {
    _isShowing = true;
    PlayClip(*this, "Ani_VersionUpdate_Open", Bind(this, &VersionUpdateRewardView::OnShowCompleted));
}

void VersionUpdateRewardView::PlayDismissAnimaton() {
    _isDismissing = true;
    PlayClip(*this, "Ani_VersionUpdate_Close", Bind(this, &VersionUpdateRewardView::OnDismissCompleted));
}

void VersionUpdateRewardView::OnCloseClicked() {
    // Taps during the opening or closing clip are ignored, so a second tap while the popup closes
    // cannot claim again.
    if (IsShowing() || IsDismissing()) {
        return;
    }
    // The event is copied before the dismissal starts, because OnRecycle clears the member and the
    // dismissal can complete inside the next call when no clip plays.
    const Event<> claim = OnClaimRewardsEvent;
    PlayDismissAnimaton();
    claim.Run();
}

// ---- The reminder ----

void VersionUpdateTipView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Renewroot/BtnPivot/Btn", Bind(this, &VersionUpdateTipView::OnUpdateVersionClick));
    BindButton("Container/Renewroot/RenewMask/Renew/Close", Bind(this, &VersionUpdateTipView::OnCloseClicked));
    InitUpdateText();
}

void VersionUpdateTipView::InitUpdateText() {
    if (const Ref<ZDLocalizedText> text = Child<ZDLocalizedText>("Container/Renewroot/RenewMask/Renew/RenewText")) {
        text->SetLocalized("UpdateRemind.UpdateNow", LocalizedFileTag::VersionUpdate);
    }
}

void VersionUpdateTipView::OnUpdateVersionClick() {
    ApplicationHelper::ShowStore();
    OnCloseClicked();
}

void VersionUpdateTipView::PlayPopupAnimation() {
    _isShowing = true;
    PlayClip(*this, "Ani_VersionUpdate_Open", Bind(this, &VersionUpdateTipView::OnShowCompleted));
}

void VersionUpdateTipView::PlayDismissAnimaton() {
    _isDismissing = true;
    PlayClip(*this, "Ani_VersionUpdate_Close", Bind(this, &VersionUpdateTipView::OnDismissCompleted));
}

// ---- The reminder's button ----

void VersionUpdateButton::Start() {
    _redPoint = Child("GameObject/RedPointTip");
    _iconAni = Get<Animation>();
    if (const Ref<ZDButton> button = Get<ZDButton>()) {
        button->OnClickedEvent += Bind(this, &VersionUpdateButton::StopAniPlay);
    }
    // The first check has to wait until the red point and the animation are looked up. OnEnable
    // comes before Start on a new component, so _isStarted keeps it from checking too early and
    // leaves it to handle later enables.
    JudgeShowAni();
    _isStarted = true;
}

void VersionUpdateButton::OnEnable() {
    if (_isStarted) {
        JudgeShowAni();
    }
}

void VersionUpdateButton::JudgeShowAni() {
    // A new record holds 0, so the button animates at once. Before the stored time nothing is
    // touched, and the red point keeps the state it already has.
    if (TimeUtil::Now() < VersionUpdateData::Current().UpdateIconTipTime) {
        return;
    }
    if (_redPoint) {
        _redPoint->SetActive(true);
    }
    _isStop = false;
    ShowIconAni();
}

void VersionUpdateButton::StopAniPlay() {
    // Only the first tap after a check that started the animation stores a new time and saves;
    // JudgeShowAni clears the flag.
    if (_isStop) {
        return;
    }
    _isStop = true;
    if (_redPoint) {
        _redPoint->SetActive(false);
    }
    StopIconAni();
    VersionUpdateData::Current().SetUpdateIconTipTime(TimeUtil::Tomorrow());
    DataManager::SaveUserData();
}

void VersionUpdateButton::ShowIconAni() {
    // Stopping the previous routine first keeps a repeated call from leaving two loops running
    // side by side.
    StopIconAni();
    if (Node().IsActive()) {
        _iconAniIE = StartRoutine(DelayShowIconAni());
    }
}

void VersionUpdateButton::ShowRedPointAni() {
    const Ref<Animation> point = _redPoint ? _redPoint->Get<Animation>() : nullptr;
    if (!_redPoint || !_redPoint->IsActiveSelf()) {
        Log::Info("RedPoint Is No Active!!!");
        return;
    }
    if (point) {
        point->Play("RedPointOnce");
    }
}

Routine VersionUpdateButton::DelayShowIconAni() {
    constexpr float kMost = 3;
    while (true) {
        // The random wait spreads out the repeats. With the red point active, a draw of 2 seconds
        // puts 4 seconds between icon clips: one after the icon, one after the point, then the 2.
        co_await Seconds(Random::Decor().Range(0.f, kMost));
        // The flag can change during the wait, so it is checked again before anything plays.
        if (_isStop) {
            co_return;
        }
        if (_iconAni) {
            _iconAni->Play("VersionUpdateButton");
        }
        co_await Seconds(1);
        if (_redPoint && _redPoint->IsActiveSelf()) {
            ShowRedPointAni();
            co_await Seconds(1);
        }
    }
}

}  // namespace Game
