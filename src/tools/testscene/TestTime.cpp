/*
 * Drives the clock text of a time panel and supplies the date formatting behind it. Frame time is
 * added up until an interval has passed, then the text is rebuilt from the corrected clock, or
 * from a notice while no server time has come. The buttons are bound by name when the panel
 * starts, and one of them posts an event.
 */
#include "tools/testscene/TestTime.h"

#include "app/time/UtcTimeUtil.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/testscene/TestEditButton.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {

void TestTime::Start() {
    _timeText = Node().Find<Text>("ShowUtcTime");
    // The day field and its apply button move no clock; the quest panel's clock row has none.
    if (const auto days = Node().Find<TestEditButton>("AddUtcDayTime")) {
        days->OnEditValueChanged += Bind(this, [](int) {});
    }
    for (const auto& [name, action] :
         {std::pair{"ResetUtcTime", &TestTime::ResetUtcTime}, std::pair{"AddOneDayTime", &TestTime::AddOneDayTime},
          std::pair{"SubOneDayTime", &TestTime::SubOneDayTime}, std::pair{"SynUtcTime", &TestTime::SynUtcTime},
          std::pair{"PostEvent", &TestTime::PostEventEditorEvent}}) {
        // Find is tested here, so a panel that has only some of these buttons still works.
        if (const auto button = Node().Find<ZDButton>(name)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
}

void TestTime::Update() {
    _timer += Time::Delta();
    if (_timer >= _updateInterval) {
        UpdateServerTime();
        // Starting again from zero drops the overshoot: with frames of 0.4 s the text changes at
        // 1.2 s, then 1.2 s later.
        _timer = 0;
    }
}

void TestTime::UpdateServerTime() {
    if (!_timeText) {
        return;
    }
    _timeText->SetText(ServerClockText());
}

std::string TestTime::ServerClockText() {
    if (!ZDDateOnline::IsUpdated()) {
        return TestText("NoServerTime");
    }
    return FormatDate(ZDDate::DateLocalFromTimestamp(static_cast<double>(Game::UtcTimeUtil::Now())), kClockFormat);
}

std::string TestTime::FormatDate(const DateTime& date, std::string_view pattern) {
    struct Field {
        std::string_view token;
        int value;
    };
    const std::array fields{Field{"yyyy", date.Year}, Field{"MM", date.Month},  Field{"dd", date.Day},
                            Field{"HH", date.Hour},   Field{"mm", date.Minute}, Field{"ss", date.Second}};
    std::string text;
    while (!pattern.empty()) {
        // Tokens are matched at the front of what is left and case matters: "MM" is the month,
        // "mm" the minute.
        const auto* const field =
            std::ranges::find_if(fields, [&](const Field& f) { return pattern.starts_with(f.token); });
        if (field == fields.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        std::string digits = std::to_string(field->value);
        // Pads to the token's width, so month 3 under "MM" gives "03". The size test keeps the
        // unsigned subtraction from wrapping when the number is longer than its token.
        digits.insert(0, field->token.size() > digits.size() ? field->token.size() - digits.size() : 0, '0');
        text += digits;
        pattern.remove_prefix(field->token.size());
    }
    return text;
}

void TestTime::PostEventEditorEvent() {
    // The name must stay equal to TestWeeklyMissionInfo::kUpdateEvent, which the listener
    // registers under.
    ZDEventCenter::Instance().PostEvent("EditorEvent_UpdateMissionInfo");
}

}  // namespace Game::Tests
