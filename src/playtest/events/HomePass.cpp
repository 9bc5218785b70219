/*
 * Puts the pass into chosen states for the driver, opens its views in each look, and reports what
 * the player holds. Every popup first rebuilds the season through StagePass and then opens its
 * view, so popups can run in any order. The counters work differently: they add medals to the
 * season as it stands, and do nothing while it is not active. All of it acts on the one current
 * PassData, so whatever a popup stages stays there for the callbacks that run after it.
 */
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "economy/shop/BuyFlows.h"
#include "events/homepass/HomePassConf.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassMainView.h"
#include "events/homepass/PassViews.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/events/SellingExhibits.h"

namespace Playtest {

using namespace Game;

namespace {

PassData& Pass() {
    return PassData::Current();
}

/// Where the pass is offered from.
constexpr int kOpenLevel = 40;
// The suffix ends the name of each popup staged in that look, which keeps the names of the two
// looks apart.
constexpr std::pair<PassUIType, const char*> kLooks[] = {{PassUIType::Normal, ""},
                                                         {PassUIType::Christmas, "_Christmas"}};

/// A season of this look, open now, at a level with its medals, shown as it stands.
void StagePass(PassUIType look, int level, bool bought) {
    PassData& pass = Pass();
    // Closed first so that PassOpen starts a season even when one is already open. The look is set
    // after the opening, so the requested one stands whatever the opening chose.
    pass.IsOpen = false;
    pass.PassOpen();
    pass.UIType = look;
    pass.IsFinishGuide = true;
    Cache::Instance().IsShowPassGuide = false;
    PassRound& round = *pass.Round;
    // Keeps only the dates of the round just opened. Everything else starts afresh, so claims and
    // medals of an earlier popup do not leak into this one.
    round = PassRound(round.BeginDate, round.EndDate);
    round.PassLevel = level;
    // The medals that the level needs in all, plus three, so that the bar stands a little way into
    // the next level. Without a table the count is 0.
    round.PassMedalNum = HomePassHelper::Table() ? HomePassHelper::Table()->GetAllNeedMedalNum(level) + 3 : 0;
    round.IsBuyPass = bought;
    // Claims at most the first four rewards of both tracks: level 3 claims 0, 1 and 2, level 45
    // claims 0 to 3, level 0 none. Higher levels so show claimed rows as well as rows still to
    // collect.
    for (int claimed = 0; claimed < std::min(level, 4); ++claimed) {
        round.ClaimFreeReward(claimed);
        round.ClaimPaidReward(claimed);
    }
    // Comes after the round is filled in, so that the sync and the save both see the finished
    // state.
    round.SynPassData();
    DataManager::SaveUserData();
}

void AddPopups(Exhibits& popups) {
    for (const auto& [look, suffix] : kLooks) {
        // Covers the popups that need only a stage and a view. The values are captured by copy
        // because Open runs after this loop has moved on; `popups` is used by reference only while
        // the list is being built.
        const auto add = [&popups, look](std::string name, int level, bool bought, const std::function<void()>& open) {
            popups.push_back({.Name = std::move(name),
                              .Open =
                                  [look, level, bought, open](Driver&) {
                                      StagePass(look, level, bought);
                                      open();
                                  },
                              .Level = kOpenLevel});
        };
        // A std::string, since two plain literals cannot be joined with +.
        const std::string tail = suffix;
        // Works in two stages: the alert type is chosen now, while the list is built, and the view
        // is popped only when the returned function runs.
        const auto pop = [](AlertType type) { return [type] { AlertManager::Instance().PopView(type); }; };
        add("PassStartView" + tail, 0, false, pop(HomePassHelper::GetPassStartAlertType(look)));
        add("PassEndView" + tail, 12, true, pop(HomePassHelper::GetPassEndAlertType(look)));
        add("HelpPassView" + tail, 3, false, pop(HomePassHelper::GetPassHelpAlertType(look)));
        add("BuyPassView" + tail, 6, false, pop(HomePassHelper::GetPassBuyAlertType(look)));
        add("BuyPassInEndView" + tail, 18, false, [look] {
            const auto view =
                AlertManager::Instance().PopView<BuyPassInEndView>(HomePassHelper::GetPassBuyInEndAlertType(look));
            // The rewards are read when the popup opens, after StagePass has run, so they belong
            // to the staged level 18 and leave out the paid ones claimed there.
            view->InitRewards(PassHelper::SortPassRewardsList(Pass().GetAllRemainPaidRewardsInEndTime()));
        });
        add("PassMainView" + tail, 6, false, pop(HomePassHelper::GetPassMainAlertType(look)));
        add("PassMainView_Bought" + tail, 12, true, pop(HomePassHelper::GetPassMainAlertType(look)));
        add("PassMainView_Bank" + tail, 45, true, pop(HomePassHelper::GetPassMainAlertType(look)));
        // The shop with the pass's row.
        add("ShopView_Pass" + tail, 6, false, [] { BuyFlows::OpenShop(TAPayScene::MainCoinStore); });
        // The first season's guide, from the list's end scrolling up to its first row.
        popups.push_back({.Name = "PassMainView_Guide" + tail,
                          .Open =
                              [look](Driver&) {
                                  StagePass(look, 0, false);
                                  // Has to follow StagePass, which turns this flag off.
                                  Cache::Instance().IsShowPassGuide = true;
                                  AlertManager::Instance().PopView(HomePassHelper::GetPassMainAlertType(look));
                              },
                          .Level = kOpenLevel,
                          .SettleSeconds = 6});
        // The continue offer of a level that ran out of moves, with the pass's panel in its strip.
        popups.push_back({.Name = "PlayOnView_Pass" + tail,
                          .Open =
                              [look](Driver& driver) {
                                  // The season is staged before the level runs out of moves, so
                                  // the offer finds the pass already open.
                                  StagePass(look, 6, false);
                                  SellingExhibits::RunOutOfMoves(driver);
                              },
                          .Level = kOpenLevel});
        // Medals won since the last visit play into the bar and the rows.
        popups.push_back({.Name = "PassMainView_Progress" + tail,
                          .Open =
                              [look](Driver&) {
                                  StagePass(look, 4, true);
                                  // Added after staging, because StagePass replaces the round and
                                  // would wipe them. The total then stands 29 above what level 4
                                  // needs: the 3 from staging and these 26.
                                  Pass().AddPassMedalNum(26);
                                  AlertManager::Instance().PopView(HomePassHelper::GetPassMainAlertType(look));
                              },
                          .Level = kOpenLevel,
                          .SettleSeconds = 8});
    }
    // This popup and the next are staged once, in the normal look, and so stand outside the loop
    // and carry no suffix.
    popups.push_back({.Name = "PassBonusBankView",
                      .Open =
                          [](Driver&) {
                              StagePass(PassUIType::Normal, 45, true);
                              AlertManager::Instance().PopView(AlertType::PassBonusBankView);
                          },
                      .Level = kOpenLevel});
    popups.push_back({.Name = "PassSpecialRewardView",
                      .Open =
                          [](Driver&) {
                              StagePass(PassUIType::Normal, 2, true);
                              AlertManager::Instance()
                                  .PopView<PassSpecialRewardView>(AlertType::PassSpecialRewardView)
                                  ->Init(Pass().GetDisplaySpecialRewardsList());
                          },
                      .Level = kOpenLevel});
}

}  // namespace

EventPlugin HomePassPlugin() {
    EventPlugin plugin{.Name = "pass"};
    plugin.Counters = {
        {"medals",
         [](int64_t value) {
             if (Pass().PassIsOpenAndActive()) {
                 Pass().AddPassMedalNum(static_cast<int>(value));
                 DataManager::SaveUserData();
             }
         }},
        // Brings the season to this level, as medals would.
        {"level",
         [](int64_t value) {
             const HomePassConf* table = HomePassHelper::Table();
             if (Pass().PassIsOpenAndActive() && table) {
                 // Adds only the medals still missing. If the level needs 100 in all and the
                 // player holds 70, 30 are added; if they hold 130, the difference of -30 becomes
                 // 0, so a season is never taken back to a lower level.
                 const int need = table->GetAllNeedMedalNum(static_cast<int>(value)) - Pass().GetRealPassMedalNum();
                 Pass().AddPassMedalNum(std::max(0, need));
                 DataManager::SaveUserData();
             }
         }},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"PassMainView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const PassData& pass = Pass();
        add("pass open", std::to_string(pass.IsOpen));
        add("pass level", std::to_string(pass.GetRealPassLevel()));
        add("pass medals", std::to_string(pass.GetRealPassMedalNum()));
        add("pass bought", std::to_string(pass.IsBuyPass()));
        // Packs two counts into one number, free claims in the hundreds and paid claims below:
        // four of each read as 404. The two stay readable while there are fewer than 100 paid
        // claims. Without a round it is 0.
        add("pass claims",
            std::to_string(
                pass.Round ? pass.Round->ClaimedFreeRewards.size() * 100 + pass.Round->ClaimedPaidRewards.size() : 0));
        add("pass seasons", std::to_string(pass.FinishPassEndTimeList.size() + pass.FinishPassList.size()));
    };
    plugin.Poke = [](Driver&) {
        // Raises the home button's event directly rather than tapping a point on the screen. Away
        // from home, before the hot buttons exist or with the pass closed, it does nothing.
        if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons() && Pass().IsOpen) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::Pass);
        }
    };
    // A player past the unlock level has seen the season open and its guide.
    plugin.Settle = [] {
        PassData& pass = Pass();
        // Below the unlock level the record is left untouched, with no season opened and no guide
        // marked as seen.
        if (DataManager::CurrentUser().CurrentLevelID() < HomePassHelper::GetPassOpenLevel()) {
            return;
        }
        // Before the home screen, the server's time may not be known yet, which the season's own opening waits for.
        if (!pass.IsOpen) {
            // A season already running is not opened again, so its level and claims are kept.
            pass.PassOpen();
        }
        pass.SetFinishGuide(true);
        Cache::Instance().IsShowPassGuide = false;
        DataManager::SaveUserData();
    };
    // Copies Settle as it is at this moment, so it must stay below the assignment above; later
    // changes to Settle do not reach this counter.
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    // Ran tells whether the season is open when the day is taken, so one that closed earlier that
    // day does not count.
    plugin.TakeDay = [] {
        return EventPlugin::Day{.Ran = Pass().IsOpen, .Paid = PassPaid::Take(PassPaid::Pass::Home)};
    };
    // Encodes the record into a fresh encoder and measures the text, without saving anything.
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Pass().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
