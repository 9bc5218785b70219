#pragma once

#include <any>

#include "framework/Prelude.h"
#include "home/screen/HomeButtonType.h"

namespace Game {

class LRNodeAdaptive;

/// A live event's button in one of the home screen's columns.
struct HotButton {
    enum class Column { Left, Right };

    HomeButtonType Type = HomeButtonType::None;
    Column Side = Column::Right;
    std::function<bool()> IsEnable;
    /// The key of its template.
    std::function<std::string()> AddressableKey;
    /// Opens the event's popup, and calls back when that has gone.
    std::function<void(Action<> closed)> OnClick;
    /// The bus event on which the button goes away, if any.
    std::string FinishEvent;
    /// For buttons that stand in the order of the player's own list: their place in it. Neighbours in the registry
    /// that both have one are arranged by it.
    std::function<int()> ListPlace;
};

/// Fills the two columns with the buttons of the events that are running, and keeps them up to date.
class HotButtonController : public Trackable {
public:
    /// From the top of each column down.
    static Ordered<HotButton>& Registry() { return Global<Ordered<HotButton>>(); }

    /// Clicks go to `onClicked`, which decides whether they come back to `OnHotButtonEvent`.
    HotButtonController(const GameObject& homeView, Action<HomeButtonType> onClicked);
    ~HotButtonController();

    /// Empty for a button that is not there.
    Ref<GameObject> GetHotButtonTF(HomeButtonType type) const;
    /// For an event that has begun since the screen opened.
    void AddHotButton(HomeButtonType type);
    void DisableHotButton(HomeButtonType type);
    /// Calls back at once when there is no such button.
    void OnHotButtonEvent(HomeButtonType type, Action<> closed = {}) const;
    void SetScrollEnable(bool enabled) const;

private:
    static const HotButton* Find(HomeButtonType type);
    void OnUpdateHotButton(const std::any& param);
    void Arrange() const;

    std::array<Ref<LRNodeAdaptive>, 2> _columns;
    std::map<HomeButtonType, Ref<GameObject>> _buttons;
    Action<HomeButtonType> _onClicked;
};

}  // namespace Game
