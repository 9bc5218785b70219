#include "tools/testscene/TestTime.h"

#include "app/time/UtcTimeUtil.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {

void TestTime::Start() {
    _timeText = Node().Find<Text>("ShowUtcTime");
    for (const auto& [name, action] :
         {std::pair{"ResetUtcTime", &TestTime::ResetUtcTime}, std::pair{"AddOneDayTime", &TestTime::AddOneDayTime},
          std::pair{"SubOneDayTime", &TestTime::SubOneDayTime}, std::pair{"SynUtcTime", &TestTime::SynUtcTime},
          std::pair{"PostEvent", &TestTime::PostEventEditorEvent}}) {
        if (const auto button = Node().Find<ZDButton>(name)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
}

void TestTime::Update() {
    _timer += Time::Delta();
    if (_timer >= _updateInterval) {
        UpdateServerTime();
        _timer = 0;
    }
}

void TestTime::UpdateServerTime() {
    if (!_timeText) {
        return;
    }
    if (!ZDDateOnline::IsUpdated()) {
        _timeText->SetText(TestText("NoServerTime"));
        return;
    }
    const DateTime local = ZDDate::DateLocalFromTimestamp(static_cast<double>(Game::UtcTimeUtil::Now()));
    _timeText->SetText(Strings::Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", local.Year, local.Month, local.Day,
                                       local.Hour, local.Minute, local.Second));
}

void TestTime::PostEventEditorEvent() {
    ZDEventCenter::Instance().PostEvent("EditorEvent_UpdateMissionInfo");
}

}  // namespace Game::Tests
