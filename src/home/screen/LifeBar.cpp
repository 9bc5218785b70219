/*
 * Draws the bar from the displayed lives, which are kept apart from the real ones in LivesData.
 * UpdateLife redraws everything on each tick of SecClock and on two events, so it holds no state
 * between calls. When a countdown runs out, it also brings the real and the displayed lives up to
 * date.
 */
#include "home/screen/LifeBar.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/LivesData.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeView.h"

namespace Game {

void LifeBar::OnEnable() {
    DataManager::CurrentUser().GetLivesData().UpdateLivesReal();
    UpdateLife();
    EnableEvent();
}

void LifeBar::EnableEvent() {
    // Dropping the old listeners first keeps a repeated call from registering UpdateLife twice.
    DisableEvent();
    SecClock::AddListener(Bind(this, &LifeBar::UpdateLife));
    ZDEventCenter::Instance().AddListener(DataConstant::UpdateLifeBar, Bind(this, &LifeBar::UpdateLife));
    ZDEventCenter::Instance().AddListener(DataConstant::MaxLifeChange, Bind(this, &LifeBar::UpdateLife));
}

void LifeBar::DisableEvent() {
    SecClock::RemoveListener(Bind(this, &LifeBar::UpdateLife));
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void LifeBar::UpdateLife() {
    DisPlayLifeData& shown = DataManager::Instance().GetDisPlayLifeData();
    // Unlimited play wins over a full bar, so at most one of the two flags is set, and the
    // countdown follows the same choice.
    const bool isUnlimited = shown.IsDisplayInUnlimited();
    const bool isFull = !isUnlimited && shown.IsDisplayFull();
    const int64_t seconds = isUnlimited ? shown.GetDisplayUnlimitedTime() : shown.GetDisplayNextLivesTime();

    Child("Life/AddIcon")->SetActive(!isUnlimited && !isFull && !_isView);
    Child("Life/Infinite")->SetActive(isUnlimited);
    Child("Life/NumText")->SetActive(!isUnlimited);
    Child("FullText")->SetActive(isFull);
    Child("Number")->SetActive(!isFull);
    Child<Text>("Life/NumText")->SetText(std::to_string(isFull ? LivesData::MaxLives() : shown.DisPlayLife));
    // A countdown of hours takes a smaller type, to stay inside the bar.
    constexpr int kLongText = 8;
    constexpr int kLongSize = 31;
    constexpr int kShortSize = 40;
    const Ref<Text> countdown = Child<Text>("Number");
    countdown->SetText(TimeUtil::SecStringFormat(seconds));
    // A text such as "10:00:00" has eight characters and takes size 31; "59:59" has five and takes
    // 40. The size is set just when it differs, as this runs each second.
    if (const int size = Strings::Utf16Length(countdown->GetText()) >= kLongText ? kLongSize : kShortSize;
        countdown->FontSize() != size) {
        countdown->SetFontSize(size);
    }

    // The real lives are settled before the displayed ones are refreshed. The labels above are
    // already written, so a later call draws the new count.
    if (!isFull && seconds <= 0) {
        DataManager::CurrentUser().GetLivesData().UpdateLivesReal();
        shown.UpdateDisplayLife();
        if (const auto home = HomeView::Instance(); home && home->IsInited()) {
            home->UpdateLifeBarTip();
        }
    }
}

}  // namespace Game
