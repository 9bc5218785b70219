/*
 * Connects the controls of four GM panels as each one starts. Every Start hands its own number
 * rows and name-to-method pairs to one shared helper, so the panels differ mainly in those lists.
 * The one thing written to the screen here is an on/off label, which is read from a stored flag.
 */
#include "tools/testscene/TestSmallEvents.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MonoHelper.h"
#include "tools/testscene/TestEditButton.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

/// Listens to each number button with a handler that keeps nothing, and binds the action buttons that are there.
template <class Panel>
void Wire(Panel& panel, std::initializer_list<const char*> numbers,
          std::initializer_list<std::pair<const char*, void (Panel::*)()>> actions) {
    for (const char* row : numbers) {
        // The row is used without a null test, so each listed name must exist in the panel and
        // carry a TestEditButton.
        panel.Node().template Child<TestEditButton>(row)->OnEditValueChanged += Bind(&panel, [](int) {});
    }
    for (const auto& [name, action] : actions) {
        MonoHelper::TryBindZDBtnEvent(Ref<GameObject>(&panel.Node()), name, Bind(&panel, action));
    }
}

}  // namespace

void TestAirDrop::Start() {
    // The helper's panel type comes from the first argument, so each paired method must belong to
    // this class, take nothing and return void.
    Wire(*this, {"SetLevel", "SetEndTime", "SetLast7DaysPowerCost", "SetCurDayPowerCost", "AddGasolineNum"},
         {{"OpenAirDrop", &TestAirDrop::OpenAirDrop},
          {"ResetAllData", &TestAirDrop::OnResetAllData},
          {"ResetFinishGuide", &TestAirDrop::OnResetFinishGuide}});
}

void TestHairy::Start() {
    Wire(*this, {"SetLevel", "SetEndTime"},
         {{"OpenHairy", &TestHairy::OpenHairy},
          {"ResetAllData", &TestHairy::OnResetAllData},
          {"CheckAddHairyOrderItem", &TestHairy::CheckAddHairyOrderItem}});
}

void TestInfiniteGift::Start() {
    Wire(*this, {"SetCurLevel", "SetGiftType", "SetEndTime"},
         {{"InfiniteGiftOpen", &TestInfiniteGift::InfiniteGiftOpen},
          {"InfiniteGiftResetAllData", &TestInfiniteGift::InfiniteGiftResetAllData}});
}

void TestSuperLightBall::Start() {
    Wire(*this, {"AddProgress"},
         {{"CleanData", &TestSuperLightBall::CleanData},
          {"CleanDataAndGuide", &TestSuperLightBall::CleanDataAndGuide},
          {"SetEndTime", &TestSuperLightBall::SetEndDate}});
    UpdateOnOffBtn();
}

void TestSuperLightBall::UpdateOnOffBtn() {
    if (const Ref<Text> label = Node().Find<Text>("SetEndTime/Text")) {
        // The flag says "closed", so its sense is inverted: 1 shows the Off text and any other
        // value the On text.
        label->SetText(TestText(PlayerPrefs::GetInt(kCloseFlag) == 1 ? "SuperLightBall.Off" : "SuperLightBall.On"));
    }
}

}  // namespace Game::Tests
