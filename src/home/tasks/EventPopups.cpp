#include "home/tasks/EventPopups.h"

#include "home/scene/Popups.h"
#include "home/screen/HomeView.h"

namespace Game {

void EventPopups::ShowButton(HomeButtonType button) {
    if (const Ref<HomeView> home = HomeView::Instance();
        home && home->HasHotButtons() && button != HomeButtonType::None) {
        home->HotButtons().AddHotButton(button);
    }
}

Ref<BaseView> EventPopups::Pop(AlertType type, HomeButtonType button, Action<> complete) {
    ShowButton(button);
    return PopThen(type, Once(std::move(complete)));
}

Action<> EventPopups::Once(Action<> complete) {
    auto slot = std::make_shared<Action<>>(std::move(complete));
    return SelfContained([slot] { RunOnce(*slot); });
}

}  // namespace Game
