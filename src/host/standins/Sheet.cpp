/*
 * Puts blocking sheets and passing toasts over the game, both as Sheet components on persistent
 * template instances. Show stops game time and counts the sheet; a button or the end of a
 * countdown leads to Close, which restores the time scale, destroys the node and then answers. A
 * toast is not counted, has no answer and removes itself.
 */
#include "host/standins/Sheet.h"

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Host {

using namespace Engine;

namespace {

struct ShownSheets {
    int count = 0;
};

}  // namespace

Ref<Sheet> Sheet::Show(std::string_view name, Answer answer) {
    const Ref<GameObject> root = Instantiate(fmt::format("StandIns/{}", name));
    root->MakePersistent();
    const Ref<Sheet> sheet = root->Add<Sheet>();
    sheet->_answer = std::move(answer);
    // Must be read before the scale becomes 0 below, since Close puts this value back.
    sheet->_gameTimeScale = Time::Scale();
    sheet->_standsOver = true;
    ++Global<ShownSheets>().count;
    Time::SetScale(0);
    for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
        button->OnClick.Add(Bind(sheet, [sheet = sheet.Get(), name = button->Node().Name()] { sheet->Close(name); }));
    }
    return sheet;
}

void Sheet::Toast(std::string_view message, std::string_view name, float seconds) {
    const Ref<GameObject> root = Instantiate(name);
    root->MakePersistent();
    const Ref<Sheet> toast = root->Add<Sheet>();
    toast->SetText("Text", message);
    toast->StartRoutine(toast->Linger(seconds));
}

Routine Sheet::Linger(float seconds) {
    co_await RealSeconds(seconds);
    Node().Destroy();
}

bool Sheet::IsShowing() {
    return Global<ShownSheets>().count > 0;
}

void Sheet::OnDestroy() {
    // Only sheets from Show carry the flag, so a destroyed toast leaves the count alone.
    if (std::exchange(_standsOver, false)) {
        --Global<ShownSheets>().count;
    }
}

void Sheet::SetText(std::string_view label, std::string_view text) const {
    Child("Container")->Child<Text>(label)->SetText(text);
}

Routine Sheet::CountDown(int seconds) {
    for (; seconds > 0; --seconds) {
        SetText("Countdown", std::to_string(seconds));
        // Real seconds, because Show has stopped game time. From 3 the label reads 3, 2, 1, and
        // Close follows a second later.
        co_await RealSeconds(1);
    }
    Close({});
}

void Sheet::Close(const std::string& button) {
    // Taking the answer out makes Close work once: a countdown that ends after a press finds none
    // and does nothing.
    if (const Answer answer = std::exchange(_answer, nullptr)) {
        Time::SetScale(_gameTimeScale);
        Node().Destroy();
        answer(button);
    }
}

}  // namespace Host
