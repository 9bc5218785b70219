#include "home/tasks/EventPopups.h"

#include "economy/shop/SellingView.h"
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
    const Action<> once = Once(std::move(complete));
    const Ref<BaseView> view = PopThen(type, once);
    // A popup that sells lets its opener go when a purchase is made, and the purchase shows what it brought: the task
    // ends once that has gone too.
    if (auto* selling = dynamic_cast<SellingView*>(view.Get())) {
        selling->OnPurchaseCompleted += SelfContained([once](const IAPTransactionPtr&) { AfterPopups(once); });
    }
    return view;
}

void EventPopups::AfterPopups(Action<> then) {
    constexpr float kLookSeconds = 0.5f;
    Tween::After(kLookSeconds, SelfContained([then = std::move(then)] {
                     if (AlertManager::Instance().IsHavePopView()) {
                         AfterPopups(then);
                     } else {
                         then();
                     }
                 }))
        .Unscaled();
}

Action<> EventPopups::Once(Action<> complete) {
    auto slot = std::make_shared<Action<>>(std::move(complete));
    return SelfContained([slot] { RunOnce(*slot); });
}

}  // namespace Game
