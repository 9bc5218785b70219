/*
 * Binds a panel of offer settings to the developer hooks of the offers' data classes. A table
 * describes the number fields, whose current values are kept in _values under their node paths.
 * BindHooks then ties buttons to calls on the offer data, and a hook that needs a number fetches
 * it through Value. The weekend deal's type button stands apart, because it also has a label to
 * keep up to date.
 */
#include "tools/testscene/PiggyBankTestLayer.h"

#include "economy/festival/WinterSaleData.h"
#include "economy/offers/coupon/CouponData.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "economy/purchases/IAPHelper.h"
#include "events/poolparty/PoolPartyData.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/testscene/TestFields.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {

void PiggyBankTestLayer::Awake() {
    _container = Child("Container/Viewport/Content");
    // The field paths, the hook paths and the weekend button are all relative to this node, so it
    // has to be found before anything is bound.
    _systemContainer = _container->Child("System");
    // A tier starts at 1 and goes up to the offer's highest; a finish is a number of seconds.
    const TestFields::NumberField fields[] = {
        {"SetPiggyLevel/Count", 1, 1, 4},
        {"AddPiggyGold/Count", 100, 1, 100000},
        {"SetSpecialPackLevel/Count", 1, 1, 5},
        {"SetHalloweenLevel/Count", 1, 1, 4},
        {"SetWinterSaleLevel/Count", 1, 1, 4},
        {"SetChristmasLevel/Count", 1, 1, 4},
        {"SetGoldChristmasLevel/Count", 1, 1, 7},
        {"SetNewYearGiftLevel/Count", 1, 1, 2},
        {"SetFinishNewYearIn15s/Count", 1, 1, 1000000},
        {"SetLunarNYGiftLevel/Count", 1, 1, 4},
        {"SetFinishLunarNY/Count", 1, 1, 1000000},
        {"SetValentineGiftLevel/Count", 1, 1, 2},
        {"SetFinishValentine/Count", 1, 1, 1000000},
        {"SetNormalGiftLevel/Count", 1, 1, 5},
        {"SetLowPriceGiftLevel/Count", 1, 1, 3},
        {"SetWeekendUIType/Count", 1, 1, 4},
        {"CloseWeekendInxTime/Count", 15, 1, 1000},
        {"SetPatrickGiftLevel/Count", 1, 1, 7},
        {"SetFinishPatrick/Count", 1, 1, 1000000},
        {"SetSpringGiftLevel/Count", 1, 1, 5},
        {"SetFinishSpring/Count", 1, 1, 1000000},
        {"SetEasterGiftLevel/Count", 1, 1, 7},
        {"SetFinishEaster/Count", 1, 1, 1000000},
        {"SetCouponLevel/Count", 1, 1, 4},
        {"SetFinishCoupon/Count", 1, 1, 1000000},
        {"SetMotherFestivalGiftLevel/Count", 1, 1, 7},
        {"SetFinishMotherFestival/Count", 1, 1, 1000000},
        {"SetAnniversaryGiftLevel/Count", 1, 1, 2},
        {"SetFinishAnniversary/Count", 1, 1, 1000000},
        {"SetFatherFestivalGiftLevel/Count", 1, 1, 7},
        {"SetFinishFatherFestival/Count", 1, 1, 1000000},
        {"SetPoolPartyLevel/Count", 1, 1, PoolPartyHelper::PoolPartyMaxLv},
        {"SetPoolPartyFinishTime/Count", 15, 1, 100},
        {"SetJulyGiftLevel/Count", 1, 1, 7},
        {"SetFinishJulyGift/Count", 1, 1, 1000000},
        {"SetSurfSeasonGiftLevel/Count", 1, 1, 5},
        {"SetFinishSurfSeasonGift/Count", 1, 1, 1000000},
        {"SetMusicSeasonGiftLevel/Count", 1, 1, 4},
        {"SetFinishMusicSeason/Count", 1, 1, 1000000},
        {"SetSummerParkGiftLevel/Count", 1, 1, 4},
        {"SetFinishSummerPark/Count", 1, 1, 1000000},
        {"SetAutumnGiftLevel/Count", 1, 1, 5},
        {"SetFinishAutumn/Count", 1, 1, 1000000},
        {"SetHarvestGiftLevel/Count", 1, 1, 7},
        {"SetFinishHarvestGift/Count", 1, 1, 1000000},
        {"SetCampingGiftLevel/Count", 1, 1, 7},
        {"SetFinishCampingGift/Count", 1, 1, 1000000},
        {"SetHalloweenGift25Level/Count", 1, 1, 7},
        {"SetFinishHalloweenGift25/Count", 1, 1, 1000000},
        {"SetBlackFridayGiftLevel/Count", 1, 1, 7},
        {"SetFinishBlackFriday/Count", 1, 1, 1000000},
        {"SetChristmasGiftLevel/Count", 1, 1, 7},
        {"SetFinishChristmasGift/Count", 1, 1, 1000000},
        {"SetWinterSaleGiftLevel/Count", 1, 1, 7},
        {"SetFinishWinterSaleGift/Count", 1, 1, 1000000},
    };
    // The map's keys are the full paths from the table, with /Count at the end, and Value relies
    // on that ending. A new field needs only a table row to be bound, but it has an effect only
    // once a hook reads it, as the coupon's level and finish are read.
    TestFields::BindNumbers(*this, _systemContainer, fields, _values);
    BindHooks();
    // The deal is fetched at the press, not at binding, so the handler works on the data that is
    // current then.
    ButtonManager::AddListener(_systemContainer->Child<ZDButton>("Weekend/NormalType"), Bind(this, [this] {
                                   WeekendGiftData& deal = WeekendGiftData::Current();
                                   // Switches between ids 1 and 2. Anything other than 1 becomes
                                   // 1, so a deal with neither id gets 1 on the first press and 2
                                   // on the second.
                                   deal.TestSetNormalGiftId(deal.NormalWeekGiftId == 1 ? 2 : 1);
                                   // Runs after the id has been set, because the label is made
                                   // from the id stored in the deal.
                                   WeekendUpdateNormalType();
                                   // Also has to follow the change of id, so that the purchase
                                   // side is updated with the new type in place.
                                   IAPHelper::UpdateWeekendConfig();
                               }));
    // Shows the type the deal has already, before the first press.
    WeekendUpdateNormalType();
}

// Takes the row's name without the ending: Value("SetCouponLevel") looks up SetCouponLevel/Count,
// which starts at 1 and may go up to 4.
int PiggyBankTestLayer::Value(const std::string& path) const {
    const auto found = _values.find(path + "/Count");
    // An unknown path gives 0 and raises no error. The fields' lowest value is 1, so a 0 reaching
    // a hook points to a name that does not match the table.
    return found == _values.end() ? 0 : found->second;
}

// Pairs button paths with calls on the offers' data. The number is read inside the lambda, so a
// hook uses what the field holds at the press and not what it held when the panel opened. With 3
// in SetCouponLevel, for example, the Coupon/CouponSetLevel button calls TestSetLevel(3).
void PiggyBankTestLayer::BindHooks() {
    // The offers' developer hooks; every other button of the panel does nothing.
    const std::pair<const char*, std::function<void()>> hooks[] = {
        {"SpecialPack/SpecialPackSetLevel",
         [this] { SpecialOfferData::Current().GmSetSpecialPackLevel(Value("SetSpecialPackLevel")); }},
        {"SpecialPack/SpecialPackClose", [] { SpecialOfferData::Current().GmCloseSpecialPack(); }},
        {"SpecialPack/SpecialPackReset", [] { SpecialOfferData::Current().GmResetSpecialPack(); }},
        {"Energy/EnergyOpen", [] { EnergyGiftData::Current().GmSetCanOpen(); }},
        {"Energy/EnergyGiftSubNextTime", [] { EnergyGiftData::Current().GmSubNextPopTime(); }},
        {"WinterSale/WinterSaleSetLevel",
         [this] { WinterSaleData::Current().GmSetWinterSaleLevel(Value("SetWinterSaleLevel")); }},
        {"Weekend/WeekendGiftOpenNormal", [] { WeekendGiftData::Current().TestOpenNormalWeekendGift(); }},
        {"Weekend/WeekendGiftOpenLowPrice", [] { WeekendGiftData::Current().TestOpenLowPriceGift(); }},
        {"Weekend/WeekendGiftSetNormalLevel",
         [this] { WeekendGiftData::Current().TestSetNormalGiftLevel(Value("SetNormalGiftLevel")); }},
        {"Weekend/WeekendGiftSetLowPriceLevel",
         [this] { WeekendGiftData::Current().TestSetLowPriceGiftLevel(Value("SetLowPriceGiftLevel")); }},
        {"Weekend/WeekendGiftSetUIType",
         [this] { WeekendGiftData::Current().TestSetWeekendUIType(Value("SetWeekendUIType")); }},
        {"Weekend/WeekendGiftResetData", [] { WeekendGiftData::Current().TestResetWeekendGift(); }},
        {"Coupon/CouponOpen", [] { CouponData::Current().TestOpenCoupon(); }},
        {"Coupon/CouponClose", [] { CouponData::Current().TestCloseCoupon(); }},
        {"Coupon/CouponSetLevel", [this] { CouponData::Current().TestSetLevel(Value("SetCouponLevel")); }},
        {"Coupon/CouponClearAllData", [] { CouponData::Current().TestResetAllData(); }},
        {"Coupon/CouponCloseIn15s", [this] { CouponData::Current().TestSetEndTime(Value("SetFinishCoupon")); }},
        {"Weekend/WeekendCloseInxTime",
         [this] { WeekendGiftData::Current().TestCloseWeekendGiftInXTime(Value("CloseWeekendInxTime")); }},
    };
    // Button paths have the offer's group first, as in Coupon/CouponOpen, while the number rows
    // sit directly under System. The name passed to Value is therefore not the button's own path.
    for (const auto& [path, hook] : hooks) {
        ButtonManager::AddListener(_systemContainer->Child<ZDButton>(path), Bind(this, hook));
    }
}

// Only displays the type: it reads the id from the current deal and changes nothing there, so it
// can be called again at no cost to the deal's state.
void PiggyBankTestLayer::WeekendUpdateNormalType() {
    const int id = WeekendGiftData::Current().NormalWeekGiftId;
    // Id 1 is shown as the single-prop deal and id 2 as the many-props deal; another id counts as
    // not open.
    _systemContainer->Child<Text>("Weekend/NormalType/Text")
        ->SetText(TestText(id == 1   ? "WeekendSingleProp"
                           : id == 2 ? "WeekendManyProps"
                                     : "WeekendNotOpen"));
}

}  // namespace Game::Tests
