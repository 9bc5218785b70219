#include "app/data/DataManager.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/offers/infinite/InfiniteGiftData.h"
#include "economy/offers/infinite/InfiniteGiftViews.h"
#include "economy/shop/BuyFlows.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/GameData.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/events/SellingExhibits.h"

namespace Playtest {

using namespace Game;

namespace {

/// Past the chain's unlock level.
constexpr int kPlayerLevel = 90;
/// A year: a flow written before the chain never meets it.
constexpr int64_t kSettledSeconds = 366 * UtcTimeUtil::DaySecond;

InfiniteGiftData& Record() {
    return InfiniteGiftData::Current();
}

struct Look {
    const char* Name;
    InfiniteGiftType Type;
    InfiniteGiftUIType Dress;
};

/// As `event infinite open` numbers them.
constexpr Look kLooks[] = {{"FilmWeek", InfiniteGiftType::FilmWeek, InfiniteGiftUIType::Normal},
                           {"Donut", InfiniteGiftType::Donut, InfiniteGiftUIType::Normal},
                           {"FilmWeek_Christmas", InfiniteGiftType::FilmWeek, InfiniteGiftUIType::Christmas},
                           {"Donut_Christmas", InfiniteGiftType::Donut, InfiniteGiftUIType::Christmas}};

void Close() {
    InfiniteGiftData& record = Record();
    record.IsOpen = false;
    record.EndDate = std::max(record.EndDate, UtcTimeUtil::Now() + kSettledSeconds);
    record.Save();
}

/// A run of that look open now, as the start task opens it: its popup not yet shown.
void Open(const Look& look) {
    InfiniteGiftData& record = Record();
    record.IsOpen = false;
    record.EndDate = 0;
    // The looks take turns by the number of runs.
    record.JoinNum = look.Type == InfiniteGiftType::FilmWeek ? 0 : 1;
    record.OpenInfiniteGift();
    record.UIType = look.Dress;
    record.Save();
}

/// The run at `level`, every level before it taken.
void TakeUpTo(int level) {
    InfiniteGiftData& record = Record();
    record.ClaimRewardLevelList.clear();
    for (int taken = 1; taken < level; ++taken) {
        record.ClaimRewardLevelList.push_back(taken);
    }
    record.CurLevel = level;
    record.Save();
}

void AddPopups(Exhibits& popups) {
    for (const Look& look : kLooks) {
        const AlertType popup = InfiniteGiftHelper::GetInfiniteGiftAlertType(look.Type, look.Dress);
        // At `level`, or that far below the top when it is not above 0.
        const auto add = [&popups, look](std::string name, int level, const std::function<void(Driver&)>& show) {
            popups.push_back({.Name = std::move(name),
                              .Open =
                                  [look, level, show](Driver& driver) {
                                      Open(look);
                                      const int top = InfiniteGiftHelper::GetInfiniteGiftMaxLevel(look.Type);
                                      TakeUpTo(level > 0 ? level : top + level);
                                      Record().PopView();
                                      show(driver);
                                  },
                              .Level = kPlayerLevel,
                              .Prepare = &EventPlugins::SettleAll});
        };
        const auto open = [popup](Driver&) {
            BuyFlows::OpenOffer(popup, {InfiniteGiftLook::Of(Record().CurType).PayScene, *GameData::ForCurrentLevel()});
        };
        add(EnumName(popup), 1, open);
        // The last levels: taken ones marked, the current one golden.
        add(fmt::format("{}_Last", EnumName(popup)), -1, open);
        add(fmt::format("HomeView_InfiniteGift_{}", look.Name), 1, &SellingExhibits::ComeHome);
    }
}

}  // namespace

EventPlugin InfiniteGiftPlugin() {
    EventPlugin plugin{.Name = "infinite"};
    // `event infinite open 1` to `4` opens a run now (film week, donut, and each at Christmas), whose popup the start
    // task shows at the next home visit; 0 closes it, and no run opens for a year.
    plugin.Counters["open"] = [](int64_t value) {
        value >= 1 && value <= std::ssize(kLooks) ? Open(kLooks[value - 1]) : Close();
    };
    // `event infinite level 20`: every level before 20 taken.
    plugin.Counters["level"] = [](int64_t value) { TakeUpTo(static_cast<int>(value)); };
    // `event infinite paid 1`: the player has bought a level before.
    plugin.Counters["paid"] = [](int64_t value) {
        Record().IsPaid = value != 0;
        Record().Save();
    };
    // `event infinite ends 60`: the run ends in that many seconds.
    plugin.Counters["ends"] = [](int64_t value) {
        Record().EndDate = UtcTimeUtil::Now() + value;
        Record().Save();
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"InfiniteGiftView_FilmWeek", "InfiniteGiftView_Donut"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const InfiniteGiftData& record = Record();
        add("infinite gift", fmt::format("open {} type {} level {} taken {} paid {} runs {}", record.IsOpen,
                                         static_cast<int>(record.CurType), record.CurLevel,
                                         record.ClaimRewardLevelList.size(), record.IsPaid, record.JoinNum));
    };
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance();
            home && home->HasHotButtons() && home->HotButtons().GetHotButtonTF(HomeButtonType::InfiniteGift)) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::InfiniteGift);
        }
    };
    // The flows written before the chain find home free of it.
    plugin.Settle = &Close;
    plugin.SettlesOnSkip = true;
    plugin.Counters["seen"] = [](int64_t) { Close(); };
    // `event infinite fresh 1`: a player who has never met the chain, whose first run opens at the next home visit.
    plugin.Counters["fresh"] = [](int64_t) {
        Record() = InfiniteGiftData();
        Record().Save();
    };
    plugin.TakeDay = [] { return EventPlugin::Day{.Ran = Record().IsOpen}; };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Record().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
