#include "playtest/events/Album.h"

#include <numeric>

#include "app/views/AlertManager.h"
#include "events/album/CardConfigs.h"
#include "events/album/CardFlows.h"
#include "events/album/CardGroupFinishView.h"
#include "events/album/CardPackData.h"
#include "events/album/CardPackOpenView.h"
#include "events/album/CardPageView.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "playtest/HomeScreen.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {

using namespace Game;

namespace {

CardPackData& Album() {
    return CardPackData::Current();
}

/// A card in its set and among the cards of its grade, as a pack would leave it, so that a later duplicate of it pays
/// its stars.
void Own(int cardId) {
    if (Album().AddGroupCardData(cardId)) {
        Album().AddStarCardData(cardId);
    }
}

/// Packs opened in this round, from the match side and the merge board.
int PacksOpened() {
    const CardPackData& album = Album();
    return std::accumulate(album.TAMatchCardPackStar.begin(), album.TAMatchCardPackStar.end(), 0) +
           std::accumulate(album.TAMergeCardPackStar.begin(), album.TAMergeCardPackStar.end(), 0);
}

/// The pack that a player who saves for what the album lacks buys now, or 0: the dearest that the stars pay for and
/// whose pity reaches a missing card, so that once only cards of four and five stars are missing, the stars wait for
/// the 5-star pack.
int PackToBuy() {
    const CardPackData& album = Album();
    int lowestMissing = CardHelper::CardPackTypeNum + 1;
    for (int group = 1; group <= CardHelper::CardGroupNum; ++group) {
        for (int index = 1; index <= CardHelper::CardNumEachGroup; ++index) {
            if (const int card = CardHelper::GetCardIdByGroupAndIndex(group, index); !album.IsCardCollected(card)) {
                lowestMissing = std::min(lowestMissing, CardRewardConf::Get(album.CardType).GetCardStar(card));
            }
        }
    }
    constexpr std::pair<int, int> kPacks[] = {{5, CardHelper::FiveStarCardPackPrice},
                                              {4, CardHelper::FourStarCardPackPrice},
                                              {3, CardHelper::ThreeStarCardPackPrice}};
    for (const auto& [pack, price] : kPacks) {
        if (pack >= lowestMissing && album.StarNum >= price) {
            return pack;
        }
    }
    return 0;
}

/// Where the album stood at the end of the last day of `year`.
struct DayFigures {
    int Season = 0;
    int Round = 0;
    int Packs = 0;
    int Cards = 0;
};

constexpr std::pair<CardType, const char*> kThemes[] = {
    {CardType::Asia, "Asia"}, {CardType::Europe, "Europe"}, {CardType::Christmas, "Christmas"}};

/// A season of this theme, open now, with a few cards, some of them new, and stars for the shop.
void StageAlbum(CardType theme) {
    CardPackData& album = Album();
    if (!album.IsOpen) {
        album.FinishCardEndTimeList.clear();
        album.OpenCardPack();
    }
    album.CardType = theme;
    album.IsFinishGuide = true;
    for (const int card : {1, 2, 3, 5, 8, 12, 13, 20, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40, 55, 64, 90, 100}) {
        album.AddGroupCardData(card);
        album.AddStarCardData(card);
    }
    album.AddStarNum(260);
    album.Save();
}

/// Some cards of the pack, one of them new and one a duplicate of each grade.
std::vector<CardPackRewards> StagedPacks(int count) {
    std::vector<CardPackRewards> packs;
    packs.reserve(count);
    for (int pack = 0; pack < count; ++pack) {
        packs.emplace_back(3 + pack % 3,
                           std::vector<CardItemData>{{14 + pack, true}, {2, false}, {9, false}, {45 + pack * 9, true}});
    }
    return packs;
}

void AddPopups(Exhibits& popups) {
    for (const auto& [theme, name] : kThemes) {
        const auto stage = [theme](Driver&) { StageAlbum(theme); };
        const auto add = [&](AlertType type, const std::function<void(Driver&)>& open) {
            popups.push_back({EnumName(type), [stage, open](Driver& driver) {
                                  stage(driver);
                                  open(driver);
                              }});
        };
        for (const AlertType type : {CardHelper::GetCardStartAlertType(theme), CardHelper::GetCardEndAlertType(theme),
                                     CardHelper::GetCardHelpAlertType(theme), CardHelper::GetCardMainAlertType(theme),
                                     CardHelper::GetCardStarShopAlertType(theme)}) {
            add(type, [type](Driver&) { AlertManager::Instance().PopView(type); });
        }
        const std::string suffix = std::string("_") + name;
        // The views that every theme shares go by their own name in Asia's look, which any other theme falls back to,
        // so that the gallery does not also open them bare.
        const std::string shared = theme == CardType::Asia ? "" : suffix;
        popups.push_back({"CardMainView_Guide" + suffix, [stage, theme](Driver& driver) {
                              stage(driver);
                              Album().IsFinishGuide = false;
                              AlertManager::Instance().PopView(CardHelper::GetCardMainAlertType(theme));
                          }});
        // The first visit's second step, after the help: the arrow over the new set, in the upper rows and the lower.
        for (const auto& [group, place] : {std::pair{5, "Upper"}, std::pair{8, "Lower"}}) {
            popups.push_back(
                {fmt::format("CardMainView_NewSetGuide_{}{}", place, suffix), [stage, theme, group](Driver& driver) {
                     stage(driver);
                     Album().IsFinishGuide = false;
                     Album().ClearNewCardList();
                     Album().AddNewCard(CardHelper::GetCardIdByGroupAndIndex(group, 1));
                     AlertManager::Instance().PopView(CardHelper::GetCardMainAlertType(theme));
                     driver.UntilView("GuideMainView");
                     driver.Wait(1);
                     driver.Tap("ButtonRoot/HelpBtn");
                     driver.Wait(1);
                     driver.Back();
                     driver.Until("the help to close", [] { return Inspector::ActiveOfClass("HelpCardView").empty(); });
                 }});
        }
        popups.push_back({"CardPageView" + shared, [stage, theme](Driver& driver) {
                              stage(driver);
                              const auto pages =
                                  AlertManager::Instance().PopView<CardPageView>(AlertType::CardPageView);
                              pages->SetCardStyle(theme, 4);
                          }});
        popups.push_back(
            {"CardGroupFinishView" + shared,
             [stage, theme](Driver& driver) {
                 stage(driver);
                 AlertManager::Instance().PopView<CardGroupFinishView>(AlertType::CardGroupFinishView)->Init(4, theme);
             },
             24, 3.5f});
        popups.push_back({"CardPackOpenView" + shared, [stage](Driver& driver) {
                              stage(driver);
                              AlertManager::Instance()
                                  .PopView<CardPackOpenView>(AlertType::CardPackOpenView)
                                  ->InitCardPackRewardsData(StagedPacks(3));
                          }});
        popups.push_back({"CardPackOpenView_Summary" + suffix, [stage](Driver& driver) {
                              stage(driver);
                              const auto view =
                                  AlertManager::Instance().PopView<CardPackOpenView>(AlertType::CardPackOpenView);
                              view->InitCardPackRewardsData(StagedPacks(3));
                              driver.Wait(2);
                              view->OnSkipBtnClicked();
                          }});
    }
    popups.push_back({EnumName(AlertType::CardPackInformationView),
                      [](Driver&) { AlertManager::Instance().PopView(AlertType::CardPackInformationView); }});
    popups.push_back({EnumName(AlertType::CardCollectView),
                      [](Driver&) { AlertManager::Instance().PopView(AlertType::CardCollectView); }});
}

}  // namespace

void RegisterAlbumPlugin() {
    EventPlugin plugin{.Name = "album"};
    plugin.Counters = {
        // A season running in that round, its start and free pack behind the player: one who has played through
        // the season's popups, as any player well past the unlock level has.
        {"round",
         [](int64_t value) {
             CardPackData& album = Album();
             if (!album.IsOpen) {
                 album.OpenCardPack();
             }
             while (album.RoundId < value) {
                 album.NextRoundCardPackData();
             }
             album.IsFinishGuide = true;
             album.ClaimNewCardPack();
         }},
        {"stars",
         [](int64_t value) {
             Album().StarNum = static_cast<int>(value);
             Album().Save();
         }},
        // Owns every card of that group, whose reward the next visit home pays.
        {"group",
         [](int64_t value) {
             for (int index = 1; index <= CardHelper::CardNumEachGroup; ++index) {
                 Own(CardHelper::GetCardIdByGroupAndIndex(static_cast<int>(value), index));
             }
             Album().Save();
         }},
        // Owns every card of the album but the last one of each group up to that one.
        {"almost",
         [](int64_t value) {
             for (int group = 1; group <= static_cast<int>(value); ++group) {
                 for (int index = 1; index < CardHelper::CardNumEachGroup; ++index) {
                     Own(CardHelper::GetCardIdByGroupAndIndex(group, index));
                 }
             }
             Album().Save();
         }},
        {"pity",
         [](int64_t value) {
             Album().CardPackOpenNum.assign(CardHelper::CardPackTypeNum, static_cast<int>(value));
             Album().Save();
         }},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {std::string(EnumName(CardHelper::GetCardMainAlertType(CardType::Asia))), "CardPageView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const CardPackData& album = Album();
        add("album open", std::to_string(album.IsOpen));
        add("album season", std::to_string(album.TriggerNum) + "/" + std::to_string(album.RoundId));
        add("album cards", std::to_string(album.GetCurAllCardNum()));
        add("album stars", std::to_string(album.StarNum));
        add("album new", std::to_string(album.GetNewCardNum()));
        std::string pity;
        for (const int count : album.CardPackOpenNum) {
            pity += std::to_string(count) + " ";
        }
        add("album pity", pity);
        add("album packs opened", std::to_string(PacksOpened()));
        const MergeData& merge = MergeData::Current();
        add("album packs waiting",
            std::to_string(std::ranges::count_if(merge.TopRewardsListTop, &MergeHelper::IsCardPackChessId) +
                           std::ranges::count_if(merge.TopRewardsListA, &MergeHelper::IsCardPackChessId)));
        add("album groups paid", std::to_string(std::ranges::count_if(album.CardGroupDic(), [](const auto& entry) {
                return entry.second.IsClaimedReward;
            })));
    };
    // A pack drawn (in the frame that draws it, before its files are written), its opening, and a finished set's view.
    plugin.Step = [opened = std::make_shared<std::optional<int>>()] {
        const int now = PacksOpened();
        const bool hasDrawn = opened->has_value() && now > **opened;
        *opened = now;
        if (hasDrawn) {
            return std::string("album draw");
        }
        if (!Inspector::ActiveOfClass("CardGroupFinishView").empty()) {
            return std::string("album set paid");
        }
        return std::string(Inspector::ActiveOfClass("CardPackOpenView").empty() ? "" : "album opening");
    };
    // Opens the album from its button and buys a pack in the star shop, when the stars pay for one worth having.
    plugin.Visit = [](Driver& driver) {
        const Ref<HomeView> home = HomeView::Instance();
        const int pack = PackToBuy();
        if (!home || !home->HasHotButtons() || AlertManager::Instance().IsHavePopView() || !Album().IsOpen ||
            pack == 0) {
            return;
        }
        if (!HomeScreen::OpenFromColumn(driver, HomeButtonType::Card, "CardMainView")) {
            return;
        }
        driver.Tap("StarShopBtn/Button");
        driver.UntilView("CardStarShopView");
        driver.Tap(fmt::format("BuyRoot{}/BuyButton", pack - 2));
        driver.UntilView("CardPackOpenView");
    };
    // A player past the album's unlock has had the first season's start popup and its free pack, whatever the online
    // clock has said yet: the season is open. Nothing is drawn, so that the rules' generator runs as it did before.
    plugin.Settle = [] {
        CardPackData& album = Album();
        if (CardHelper::IsConfigOpen() && !album.IsOpen && album.TriggerNum == 0) {
            album.OpenCardPack();
            album.ClaimNewCardPack();
        }
    };
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance(); home && Album().IsOpen) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::Card);
        }
    };
    // Ran on the days that the player had the album: a season open and the player past its unlock level.
    plugin.TakeDay = [day = std::make_shared<DayFigures>()] {
        const CardPackData& album = Album();
        const DayFigures now{album.TriggerNum, album.RoundId, PacksOpened(), album.GetCurAllCardNum()};
        const bool isSameRound = now.Season == day->Season && now.Round == day->Round;
        const int packs = isSameRound ? now.Packs - day->Packs : now.Packs;
        const int cards = isSameRound ? now.Cards - day->Cards : now.Cards;
        *day = now;
        return EventPlugin::Day{.Ran = album.IsOpen && CardHelper::IsConfigOpen(),
                                .Paid = CardPackData::TakePaid(),
                                .Figures = {{"packs", packs}, {"new_cards", cards}, {"stars", album.StarNum}}};
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Album().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    EventPlugins::Add(std::move(plugin));
}

}  // namespace Playtest
