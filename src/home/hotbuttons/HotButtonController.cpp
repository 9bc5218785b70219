/*
 * Builds the event buttons of the home screen's two columns from a shared registry and removes
 * them as their events finish. Taps go out through _onClicked, and the owner may answer by calling
 * OnHotButtonEvent, which opens the event's popup. _buttons maps a type to its node, and the other
 * methods look there to learn whether a button stands. Each change to the set ends in Arrange,
 * which restores the order and has the columns measure themselves again.
 */
#include "home/hotbuttons/HotButtonController.h"

#include "app/data/DataConstant.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/HotButtonCtrl.h"
#include "home/hotbuttons/LRNodeAdaptive.h"

namespace Game {

HotButtonController::HotButtonController(const GameObject& homeView, Action<HomeButtonType> onClicked)
    : _columns{homeView.Child<LRNodeAdaptive>("TopLeftMaskNode"), homeView.Child<LRNodeAdaptive>("TopRightMaskNode")},
      _onClicked(std::move(onClicked)) {
    // The buttons' icons upload their atlas pages together, once every button is made.
    const DynamicAtlasDispose batchedUploads;
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::UpdateHotButton, Bind(this, &HotButtonController::OnUpdateHotButton));
    for (const HotButton& button : Registry()) {
        AddHotButton(button.Type);
        // Registered for buttons that are not made now as well, since AddHotButton may put them in
        // later.
        bus.AddListener(button.FinishEvent, Bind(this, [this, type = button.Type] { DisableHotButton(type); }));
    }
    // Lays the columns out even when no event is running and AddHotButton has therefore arranged
    // nothing.
    Arrange();
}

HotButtonController::~HotButtonController() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

const HotButton* HotButtonController::Find(HomeButtonType type) {
    const auto found = std::ranges::find(Registry(), type, &HotButton::Type);
    return found == Registry().end() ? nullptr : &*found;
}

Ref<GameObject> HotButtonController::GetHotButtonTF(HomeButtonType type) const {
    const auto found = _buttons.find(type);
    return found == _buttons.end() ? nullptr : found->second;
}

void HotButtonController::AddHotButton(HomeButtonType type) {
    const HotButton* button = Find(type);
    // Does nothing for an unregistered type, a button that already stands or an event that is not
    // running, so repeated calls add no duplicates.
    if (!button || GetHotButtonTF(type) || !button->IsEnable()) {
        return;
    }
    // The side's number is the index into _columns, so the enum and the constructor must both keep
    // left before right.
    if (const auto node = Instantiate(button->AddressableKey(), _columns[ToInt(button->Side)]->ContentTF())) {
        _buttons[type] = node;
        Action<> onClicked = Bind(this, [this, type] { _onClicked(type); });
        // The weekend gift answers every tap, even one that comes right after another button's.
        if (const Ref<ZDButton> zdButton = node->Child<ZDButton>(".");
            type == HomeButtonType::WeekendGift && zdButton) {
            zdButton->OnClickedEvent.Add(std::move(onClicked));
        } else {
            ButtonManager::AddListener(zdButton, std::move(onClicked));
        }
        Arrange();
    }
}

void HotButtonController::DisableHotButton(HomeButtonType type) {
    if (const auto node = GetHotButtonTF(type)) {
        node->DestroyNow();
        Arrange();
    }
}

void HotButtonController::Arrange() const {
    std::vector<const HotButton*> order;
    for (const HotButton& button : Registry()) {
        order.push_back(&button);
    }
    // A run of listed buttons follows the list; the others keep the registry's order.
    for (auto run = order.begin(); run != order.end();) {
        // With places 3, 1, none, 2 for A, B, C, D, the first run sorts to B, A, then C is stepped
        // over and D forms its own run: B, A, C, D. No button crosses one without a place.
        const auto end = std::find_if(run, order.end(), [](const HotButton* button) { return !button->ListPlace; });
        std::ranges::stable_sort(run, end, {}, [](const HotButton* button) { return button->ListPlace(); });
        run = end == order.end() ? end : end + 1;
    }
    for (const HotButton* button : order) {
        if (const auto node = GetHotButtonTF(button->Type)) {
            // Moving each node to the end in turn leaves them in list order. A node moves only
            // among its own column's children, so one list serves both columns.
            node->SetAsLastSibling();
        }
    }
    for (const Ref<LRNodeAdaptive>& column : _columns) {
        column->CheckScrollView();
    }
}

void HotButtonController::OnHotButtonEvent(HomeButtonType type, Action<> closed) const {
    Log::Info("HotButtonController OnHotButtonEvent {0}", EnumName(type));
    if (GetHotButtonTF(type)) {
        // Find cannot come back empty here, because AddHotButton makes nodes for registered types
        // only.
        Find(type)->OnClick(std::move(closed));
    } else {
        closed();
    }
}

void HotButtonController::OnUpdateHotButton(const std::any& param) {
    // The event must carry exactly a HomeButtonType; any other content makes the cast throw.
    const auto type = std::any_cast<HomeButtonType>(param);
    const Ref<GameObject> node = GetHotButtonTF(type);
    // An event that has ended loses its button, and one that still runs has its look refreshed. A
    // button that is not there is not made here.
    if (node && !Find(type)->IsEnable()) {
        DisableHotButton(type);
    } else if (const auto look = node ? node->Get<HotButtonCtrl>() : nullptr) {
        look->UpdateHotButton();
    }
}

void HotButtonController::SetScrollEnable(bool enabled) const {
    for (const Ref<LRNodeAdaptive>& column : _columns) {
        column->SetScrollEnable(enabled);
    }
}

}  // namespace Game
