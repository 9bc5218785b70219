#include "playtest/events/Festival.h"

#include <set>

#include "app/data/DataManager.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "app/views/AlertManager.h"
#include "economy/festival/FestivalDisplay.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/PropID.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/GameData.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/events/SellingExhibits.h"
#include "playtest/level/LevelPlayer.h"

namespace Playtest {

using namespace Game;

namespace {

/// Every festival's unlock level lies below this.
constexpr int kPlayerLevel = 40;

/// Closes every pack, so that one festival's shows alone.
void CloseAll() {
    for (const Festival& festival : FestivalTable()) {
        FestivalGiftData& record = FestivalRecord(festival);
        record.IsInGiftTime = false;
        record.ResetFestivalData();
    }
}

/// The festival's pack open now, as its popup task opens it; bought, with its free packs waiting, if `bought`.
void Stage(const Festival& festival, bool bought) {
    CloseAll();
    FestivalGiftData& record = FestivalRecord(festival);
    record.OpenFestivalGift();
    if (bought) {
        record.MarkBought();
    }
    DataManager::SaveUserData();
}

void AddPopups(Exhibits& popups) {
    for (const Festival& festival : FestivalTable()) {
        const auto add = [&popups, &festival](std::string name, bool bought, const std::function<void(Driver&)>& open) {
            popups.push_back({.Name = std::move(name),
                              .Open =
                                  [&festival, bought, open](Driver& driver) {
                                      Stage(festival, bought);
                                      open(driver);
                                  },
                              .Level = kPlayerLevel,
                              .Prepare = &EventPlugins::SettleAll});
        };
        const auto pop = [&festival](Driver&) { PopFestivalGift(festival, festival.ButtonPayScene, {}); };
        // Named as the popup is, which some templates are not.
        const std::string popup(EnumName(festival.Popup));
        add(popup, false, pop);
        if (!festival.IsBuyAll()) {
            add(popup + "_Bought", true, pop);
        }
        // The shop with the festival's row, and the home screen with its button.
        if (festival.IsSoldInShop) {
            add(fmt::format("ShopView_{}", festival.Name), false,
                [](Driver&) { BuyFlows::OpenShop(TAPayScene::MainCoinStore); });
        }
        // Its popup greets the first visit; the button stays once it has gone.
        add(fmt::format("HomeView_{}", festival.Name), false, &SellingExhibits::ComeHome);
        if (festival.IsSoldInShop) {
            add(fmt::format("PlayOnView_{}", festival.Name), false, &SellingExhibits::RunOutOfMoves);
        }
    }
}

/// The free packs claimed so far, by festival, that `TakeDay` has reported.
std::map<std::string, std::vector<bool>>& Reported() {
    static std::map<std::string, std::vector<bool>> claims;
    return claims;
}

/// What the free packs claimed since the last day paid; a pack reported once is never reported again.
std::vector<int> TakePaid() {
    std::vector<int> paid;
    for (const Festival& festival : FestivalTable()) {
        const FestivalGiftData& record = FestivalRecord(festival);
        std::vector<bool>& reported = Reported()[festival.Name];
        reported.resize(festival.FreePacks(), false);
        for (int pack = 2; pack <= festival.FreePacks() + 1; ++pack) {
            if (!record.IsFreeClaimed(pack) || reported[pack - 2]) {
                continue;
            }
            reported[pack - 2] = true;
            const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(record.GetBuyProductId());
            const std::vector<int> goods = festival.Template == GiftTemplate::Gift1Add3Diff
                                               ? GiftAdd3Conf::Get().GetRewards(ToInt(record.GetBuyProductId()), pack)
                                           : row ? row->Rewards
                                                 : std::vector<int>{};
            if (row && festival.Template != GiftTemplate::Gift1Add3Diff) {
                paid.insert(paid.end(), {ToInt(PropID::Gold), row->Coins});
            }
            paid.insert(paid.end(), goods.begin(), goods.end());
        }
    }
    return paid;
}

}  // namespace

void RegisterFestivalPlugin() {
    EventPlugin plugin{.Name = "festival"};
    for (const Festival& festival : FestivalTable()) {
        // `event festival Easter 1` opens the Easter pack now, as its task does; 0 closes it; 2 also marks it bought.
        plugin.Counters[festival.Name] = [&festival](int64_t value) {
            if (value == 0) {
                CloseAll();
                DataManager::SaveUserData();
            } else {
                Stage(festival, value == 2);
            }
        };
    }
    AddPopups(plugin.Popups);
    // A festival of each template: the others differ from it only in their pictures and texts.
    std::set<GiftTemplate> templates;
    for (const Festival& festival : FestivalTable()) {
        if (templates.insert(festival.Template).second) {
            plugin.MainViews.emplace_back(EnumName(festival.Popup));
        }
    }
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        for (const Festival& festival : FestivalTable()) {
            const FestivalGiftData& record = FestivalRecord(festival);
            std::string claims;
            for (int pack = 2; pack <= festival.FreePacks() + 1; ++pack) {
                claims += record.IsFreeClaimed(pack) ? '1' : '0';
            }
            add(fmt::format("festival {}", festival.Name),
                fmt::format("open {} joined {} bought {} claimed {} tier {}", record.IsInGiftTime, record.IsJoin,
                            record.IsBought(), claims, record.GiftLevel));
        }
    };
    plugin.Poke = [](Driver&) {
        const Ref<HomeView> home = HomeView::Instance();
        if (!home || !home->HasHotButtons()) {
            return;
        }
        for (const Festival& festival : FestivalTable()) {
            if (FestivalRecord(festival).IsInGiftTime && home->HotButtons().GetHotButtonTF(festival.Button)) {
                home->HotButtons().OnHotButtonEvent(festival.Button);
                return;
            }
        }
    };
    // A player in a festival's window has seen its pack open; the flows that came before the festivals find home
    // free of it.
    plugin.Settle = [] {
        for (const Festival& festival : FestivalTable()) {
            FestivalGiftData& record = FestivalRecord(festival);
            if (!record.IsJoin && FestiveGiftHelper::IsInWindow(festival)) {
                record.IsJoin = true;
            }
            record.IsInGiftTime = false;
        }
        DataManager::SaveUserData();
    };
    // The tests of the other events start inside the New Year's window: skipping past its unlock level is having seen
    // it open. The festivals' own flows start afresh with `event festival fresh 1`.
    plugin.SettlesOnSkip = true;
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    plugin.Counters["fresh"] = [](int64_t) {
        CloseAll();
        DataManager::SaveUserData();
    };
    plugin.TakeDay = [] {
        bool ran = false;
        for (const Festival& festival : FestivalTable()) {
            ran = ran || FestivalRecord(festival).IsInGiftTime;
        }
        return EventPlugin::Day{.Ran = ran, .Paid = TakePaid()};
    };
    plugin.RecordSize = [] {
        size_t size = 0;
        for (const Festival& festival : FestivalTable()) {
            ZDEncoder coder;
            FestivalRecord(festival).EncodeWithCoder(coder);
            size += coder.Text().size();
        }
        return size;
    };
    EventPlugins::Add(std::move(plugin));
}

}  // namespace Playtest
