#include <gtest/gtest.h>

#include <algorithm>

#include "events/album/CardConfigs.h"
#include "events/album/CardPackData.h"
#include "events/album/CardStarShopView.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using namespace Game;

/// A day of an hour's play, half of it on the merge board: the orders it delivers and their power.
struct Day {
    int Orders = 14;
    int LowestPower = 40;
    int HighestPower = 400;
};

constexpr int kSeasonDays = 28;
constexpr int kAlbumCards = CardHelper::CardGroupNum * CardHelper::CardNumEachGroup;
constexpr int kSeasons = 30;

bool OnlyRareMissing(const CardPackData& album) {
    constexpr int kRare = 4;
    const CardRewardConf& table = CardRewardConf::Get(album.CardType);
    for (int card = 1; card <= kAlbumCards; ++card) {
        if (!album.IsCardCollected(card) && table.GetCardStar(card) < kRare) {
            return false;
        }
    }
    return true;
}

/// Plays one season on the shipped tables, and answers the day on which the album was full, or 0.
int DaysToFill(CardType theme, const Day& day) {
    CardPackData& album = CardPackData::Current();
    album.FinishCardEndTimeList.clear();
    album.IsOpen = false;
    album.OpenCardPack();
    album.CardType = theme;
    album.UnpackCardPack(2, CardPackSource::Match);
    const MergeOrderCardPackConf& orders = MergeOrderCardPackConf::Get();
    for (int today = 1; today <= kSeasonDays; ++today) {
        for (int order = 0; order < day.Orders; ++order) {
            const int power = Random::Rules().Between(day.LowestPower, day.HighestPower);
            if (const int pack = orders.GetCardPackType(power); pack > 0) {
                album.UnpackCardPack(pack, CardPackSource::Merge);
            }
        }
        // The stars go on the dearest pack they buy, and are saved for a 5-star pack once only cards of four and
        // five stars are missing, since only its pity reaches them.
        for (int offer = CardStarShopView::kOffers; offer >= 1; --offer) {
            const bool isSaving = offer < CardStarShopView::kOffers && OnlyRareMissing(album);
            while (!isSaving && album.StarNum >= CardStarShopView::GetBuyCardPackPrice(offer)) {
                album.BuyCardPack(CardStarShopView::GetBuyCardPackPrice(offer));
                album.UnpackCardPack(CardStarShopView::GetBuyCardPackId(offer), CardPackSource::Match);
            }
        }
        if (album.GetCurAllCardNum() >= kAlbumCards) {
            return today;
        }
    }
    return 0;
}

// The shipped pack tables fill an album within its season for a player who plays about an hour a day, delivering
// some fourteen merge orders of middling power; docs/album.md quotes these figures.
TEST(AlbumSeason, AnHourADayFillsTheAlbumInItsSeason) {
    const Driver game;
    for (const CardType theme : {CardType::Asia, CardType::Europe, CardType::Christmas}) {
        std::vector<int> days;
        for (int season = 0; season < kSeasons; ++season) {
            const int filled = DaysToFill(theme, Day{});
            days.push_back(filled == 0 ? kSeasonDays + 1 : filled);
        }
        std::ranges::sort(days);
        const int median = days[days.size() / 2];
        const int slow = days[days.size() * 9 / 10];
        std::printf("%s: median %d days, nine in ten by day %d, slowest %d\n", EnumName(theme).c_str(), median, slow,
                    days.back());
        EXPECT_LE(slow, kSeasonDays) << EnumName(theme);
        // Not so fast that the album is over in its first week.
        EXPECT_GT(days.front(), 7) << EnumName(theme);
    }
}

}  // namespace
}  // namespace Playtest
