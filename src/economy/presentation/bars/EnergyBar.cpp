/*
 * Draws the display copy of the merge energy and keeps it current. Enabling the bar settles the
 * real energy, draws once and then subscribes to the second clock and two events, one of which
 * redraws at once while the other counts to the new amount. Each redraw also decides whether the
 * timer or the offline note is visible. Disabling it ends the subscriptions.
 */
#include "economy/presentation/bars/EnergyBar.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"

namespace Game {
namespace {

using namespace Stagecraft;

DisPlayMergeEnergyData& Shown() {
    return DataManager::Instance().GetDisPlayMergeEnergyData();
}

void SettleRegeneration() {
    DataManager::CurrentUser().GetMergeEnergyData().UpdateEnergyReal();
}

}  // namespace

void EnergyBar::OnEnable() {
    SettleRegeneration();
    UpdateEnergy();
    EnableEvent();
}

void EnergyBar::EnableEvent() {
    // The flag makes repeated calls harmless: this method is public and also runs from OnEnable,
    // and a second subscription would handle each tick twice.
    if (!std::exchange(_isEventInited, true)) {
        SecClock::AddListener(Bind(this, &EnergyBar::OnClolkUpdate));
        ZDEventCenter::Instance().AddListener(DataConstant::UpdateEnergyBar, Bind(this, &EnergyBar::UpdateEnergy));
        ZDEventCenter::Instance().AddListener(DataConstant::UpdateEnergyBarAni,
                                              Bind(this, [this] { DigitalAnimation({}); }));
    }
}

void EnergyBar::DisableEvent() {
    if (std::exchange(_isEventInited, false)) {
        // The clock keeps its own listeners, which the event centre's removal does not reach.
        SecClock::RemoveListener(Bind(this, &EnergyBar::OnClolkUpdate));
        ZDEventCenter::Instance().RemoveListeners(*this);
    }
}

void EnergyBar::OnClolkUpdate() {
    // A full bar has no timer to advance. It starts ticking again once an event has redrawn it
    // below full.
    if (!_isFull) {
        UpdateEnergy();
    }
}

void EnergyBar::UpdateEnergy() {
    const bool isOnline = ZDDateOnline::IsUpdated();
    // When the countdown has run out, the real energy is settled before the display catches up
    // with it. Without the server's time neither step is taken.
    if (isOnline && !Shown().IsDisplayFull() && Shown().GetDisplayNextEnergyTime() <= 0) {
        SettleRegeneration();
        Shown().UpdateDisplayEnergy();
    }
    _isFull = Shown().IsDisplayFull();
    ShowEnergyText(Shown().DisPlayMergeEnergy);
    Write(Node(), "Time/Txt", TimeUtil::SecStringFormat(Shown().GetDisplayNextEnergyTime()));
    // Show answers whether the template has the note at all. Offline without an "Offline" child,
    // showsNote is false and the timer stays visible unless the energy is full.
    const bool showsNote = Show(Node(), "Offline", !isOnline) && !isOnline;
    Show(Node(), "Time", !_isFull && !showsNote);
}

void EnergyBar::ShowEnergyText(int energy) {
    constexpr int kByLengthFromFour[] = {40, 33, 33, 31, 27};
    const std::string text = std::to_string(energy);
    Write(Node(), "Number", text);
    // Up to 4 digits get size 40, 5 and 6 get 33, 7 get 31, and 8 or more get 27.
    SetFontSize(Node(), "Number", kByLengthFromFour[std::clamp<size_t>(text.size(), 4, 8) - 4]);
}

void EnergyBar::DigitalAnimation(const Action<>& callback) {
    // Read before the update, which moves the display on to the new amount.
    const int from = Shown().DisPlayMergeEnergy;
    Shown().UpdateDisplayEnergy();
    // While it counts, the number keeps a type of its own, larger for the middling lengths.
    Count(this, from, Shown().DisPlayMergeEnergy, [this](int energy) {
        constexpr int kByLengthFromSix[] = {40, 34, 31};
        const std::string text = std::to_string(energy);
        Write(Node(), "Number", text);
        // Up to 6 digits get size 40 here, so 12345 counts at 40 and drops to 33 when the closing
        // UpdateEnergy redraws it.
        SetFontSize(Node(), "Number", kByLengthFromSix[std::clamp<size_t>(text.size(), 6, 8) - 6]);
    }).OnComplete(Bind(this, [=, this] {
        UpdateEnergy();
        callback();
    }));
}

}  // namespace Game
