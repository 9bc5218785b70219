/*
 * Drives the quest's home button from DungeonQuestData: one label at a time, a countdown and a
 * progress ring. OnEnable sets it up once, redraws it and joins the seconds clock; after that
 * UpdataTimeTxt rewrites the time each tick, and redraws the whole button when the time runs out.
 * The button also moves the quest on, since it begins a new window when it finds the old one or
 * the cool time over, and saves the user data afterwards.
 */
#include "events/dungeon/DungeonQuestButton.h"

#include <cmath>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "engine/ui/Image.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

namespace {

constexpr float kLeastFill = 0.2f;
constexpr float kMostFill = 0.8f;

DungeonQuestData& Quest() {
    return DungeonQuestData::Current();
}

}  // namespace

// Only the ends are bent: 0.05 becomes 0.2 and 0.9 becomes 0.8, while 0, 0.5 and 1 stay as they
// are. A full ring therefore means a finished round.
float DungeonQuestButton::ProgressFill(float value) {
    if (value <= 0) {
        return value;
    }
    if (value < kLeastFill) {
        return kLeastFill;
    }
    if (value > kMostFill && value < 1) {
        return kMostFill;
    }
    return value;
}

void DungeonQuestButton::Init() {
    _isInited = true;
    _startTF = Child("ShowText");
    _showTimeTF = Child("ShowTime");
    _showCdTF = Child("ShowCdTime");
    _showFinishTF = Child("ShowFinish");
    _timeTxt = _showTimeTF->Child<Text>("Time");
    ZDEventCenter::Instance().AddListener(DataConstant::DungeonQuestBtnUpdate,
                                          Bind(this, &DungeonQuestButton::UpdateDungeonQuestBtn));
    DungeonQuestData& quest = Quest();
    // Only a day window with no live round is renewed here. A cool time that has ended is left to
    // UpdateDungeonQuestBtn, which OnEnable calls next.
    if (!quest.IsOpenAndInCoolTime() && !quest.IsOpenAndActive() && quest.IsExpired()) {
        quest.CheckResetQuest();
        DataManager::SaveUserData();
    }
}

void DungeonQuestButton::OnEnable() {
    if (!_isInited) {
        Init();
    }
    // The label comes first, as it decides which text the countdown is written to.
    UpdateDungeonQuestBtn();
    UpdataTimeTxt();
    AddSecListener();
}

void DungeonQuestButton::OnDisable() {
    RemoveSecListener();
}

void DungeonQuestButton::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void DungeonQuestButton::AddSecListener() {
    // OnEnable and ShowLabel can both ask for the clock; the flag keeps it to one listener.
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &DungeonQuestButton::UpdataTimeTxt));
    }
}

void DungeonQuestButton::RemoveSecListener() {
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &DungeonQuestButton::UpdataTimeTxt));
    }
}

void DungeonQuestButton::ShowLabel(const Ref<GameObject>& label, bool timed) {
    _showTxtGroup.Show(label);
    if (timed) {
        // Each timed label has its own "Time" text, so the countdown moves to the one now on show.
        _timeTxt = label->Child<Text>("Time");
        AddSecListener();
    }
}

void DungeonQuestButton::UpdateDungeonQuestBtn() {
    if (!_isInited) {
        return;
    }
    DungeonQuestData& quest = Quest();
    const bool cooling = quest.IsOpenAndInCoolTime();
    if (!cooling) {
        const bool active = quest.IsOpenAndActive();
        const bool expired = quest.IsExpired();
        // Expired is tested before active because a won round can be both, and then shows as
        // finished without a countdown.
        ShowLabel(expired ? _showFinishTF : active ? _showTimeTF : _startTF, active && !expired);
        const DungeonQuestRound* round = quest.GetQuestRound();
        // The ring stays empty unless a round is active; the casts keep the fraction of the levels
        // passed.
        ShowProgress(active && round ? static_cast<float>(round->GetLevelPassed()) /
                                           static_cast<float>(DungeonQuestHelp::TotalLevelNum)
                                     : 0);
        return;
    }
    // The cool time is over: finishing it begins a new window, which is saved at once.
    if (quest.IsExpired()) {
        ShowLabel(_startTF, false);
        quest.CheckCoolTimeFinish();
        DataManager::SaveUserData();
    } else {
        ShowLabel(_showCdTF, true);
    }
    ShowProgress(0);
}

void DungeonQuestButton::ShowProgress(float value) {
    if (const Ref<Image> ring = Find<Image>("Progress")) {
        ring->FillAmount = ProgressFill(value);
    }
}

void DungeonQuestButton::ShowFireMask(bool flag) {
    if (!_fireTF) {
        _fireTF = Find("Fire");
    }
    if (!_fireMaskTF) {
        _fireMaskTF = Find("FireMask");
    }
    // Either flame may be absent from the layout, and is then skipped.
    if (_fireTF) {
        _fireTF->SetActive(!flag);
    }
    if (_fireMaskTF) {
        _fireMaskTF->SetActive(flag);
    }
}

void DungeonQuestButton::UpdataTimeTxt() {
    DungeonQuestData& quest = Quest();
    // A closed quest reports -1 seconds, which would otherwise be taken below for a countdown that
    // has just ended.
    if (!quest.IsOpen() || !_timeTxt) {
        return;
    }
    const int64_t remaining = quest.ShownSecondsLeft();
    // Zero is still written as a time; the end is handled from -1 on.
    if (remaining >= 0) {
        _timeTxt->SetText(TimeUtil::SecStringFormat_Activity(remaining));
        return;
    }
    Log::Info("UpdataTimeTxt!!!!");
    if (quest.IsOpenAndInCoolTime()) {
        quest.CheckCoolTimeFinish();
        DataManager::SaveUserData();
    }
    UpdateDungeonQuestBtn();
    // The ticking rests until a timed label or the next OnEnable starts it again.
    RemoveSecListener();
}

}  // namespace Game
