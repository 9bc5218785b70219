/*
 * Keeps three displayed counters in step with the bag, which holds the real amounts. Property
 * events make a counter jump to the bag's count, while the DisplayAdd methods raise it by one
 * share at a time; both then post an event that the number changed. The table below ties each
 * property to its counter and events, so the catching up is written once.
 */
#include "app/data/RuntimeData.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

namespace {

struct Counter {
    PropID Prop;
    // A pointer to member, so the constant table can name a counter before any RuntimeData exists.
    int RuntimeData::* Shown;
    const char* Changed;
    const char* ChangedWithAnimation;
};

constexpr Counter kCounters[] = {
    {PropID::Gold, &RuntimeData::DisplayCoins, DataConstant::CustomEvent_DisplayCoins,
     DataConstant::CustomEvent_ShowCoinUp},
    {PropID::BuildGold, &RuntimeData::DisplayBuildCoins, DataConstant::CustomEvent_DisplayBuildCoins,
     DataConstant::CustomEvent_ShowBuildCoinUp},
    {PropID::MagicStick, &RuntimeData::DisPlayMagicStick, DataConstant::CustomEvent_DisplayMagicStick,
     DataConstant::CustomEvent_ShowMagicStickUp},
};

// The caller picks which of the row's two events to post, as a pointer to the Counter field.
void CatchUp(RuntimeData& data, const std::any& changed, const char* Counter::* event) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such an
    // event changes nothing.
    const auto* prop = std::any_cast<PropID>(&changed);
    for (const Counter& counter : kCounters) {
        if (prop && *prop == counter.Prop) {
            data.*counter.Shown = DataManager::GetBagData().GetPropCount(counter.Prop);
            ZDEventCenter::Instance().PostEvent(counter.*event);
        }
    }
}

}  // namespace

RuntimeData::RuntimeData() {
    // The counters start at the bag's amounts without posting events, so the bag data must be
    // available by now.
    for (const Counter& counter : kCounters) {
        this->*counter.Shown = DataManager::GetBagData().GetPropCount(counter.Prop);
    }
    ZDEventCenter::Instance().AddListener(DataConstant::Event_PropUpdate, Bind(this, &RuntimeData::OnUpdatedProps));
    ZDEventCenter::Instance().AddListener(DataConstant::Event_TopBarUpdateAni,
                                          Bind(this, &RuntimeData::OnUpdatedPropsAni));
}

// A landing share never carries a counter past the bag: where the counter already caught up with a grant that is still
// to fly (the last presentation's landing brings it to the bag), the flight only shows.
void RuntimeData::DisplayAddCoins(int value) {
    // With 90 shown, a share of 20 and 100 in the bag, the counter stops at 100. If the bag has
    // fallen below the counter, this lowers it.
    DisplayCoins = std::min(SaturatingAdd(DisplayCoins, value), DataManager::GetBagData().GetPropCount(PropID::Gold));
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_DisplayCoins);
}

void RuntimeData::DisPlayAddMagic(int value) {
    DisPlayMagicStick =
        std::min(SaturatingAdd(DisPlayMagicStick, value), DataManager::GetBagData().GetPropCount(PropID::MagicStick));
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_DisplayMagicStick);
}

void RuntimeData::UpdateDisplayCoins() {
    // The PropID is wrapped in a std::any, so a direct call takes the same path as the bag's
    // event.
    OnUpdatedProps(PropID::Gold);
}

void RuntimeData::UpdateDisPlayBuildCoins() {
    OnUpdatedProps(PropID::BuildGold);
}

void RuntimeData::UpdateDisplayMagicStick() {
    OnUpdatedProps(PropID::MagicStick);
}

void RuntimeData::OnUpdatedProps(const std::any& prop) {
    CatchUp(*this, prop, &Counter::Changed);
}

void RuntimeData::OnUpdatedPropsAni(const std::any& prop) {
    CatchUp(*this, prop, &Counter::ChangedWithAnimation);
}

}  // namespace Game
