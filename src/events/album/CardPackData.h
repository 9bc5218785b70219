#pragma once

#include "app/time/WindowLedger.h"

#include <array>
#include <optional>
#include <vector>

#include "app/data/FileRecord.h"
#include "economy/wallet/CardPackRewards.h"
#include "engine/core/OrderedMap.h"
#include "events/album/CardHelper.h"

namespace Game {

/// Where a pack came from; it only picks the counters that analytics reads.
enum class CardPackSource { None = 0, Match = 1, Merge = 2 };

/// One group of the album, from its first card on.
struct CardGroupData final : IZDCoding {
    int GroupId = 0;
    /// In the order obtained, without repeats.
    std::vector<int> MyCardList;
    bool IsClaimedReward = false;
    bool IsFinish = false;

    CardGroupData() = default;
    explicit CardGroupData(int groupId) : GroupId(groupId) {}

    void AddCard(int cardId);
    bool HasCard(int cardId) const;
    /// Leaves `IsFinish` as it is.
    void RemoveCard(int cardId);
    void ClaimReward() { IsClaimedReward = true; }
    void ResetCardData();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The owned cards of one star grade.
struct CardStarData final : IZDCoding {
    int StarId = 0;
    std::vector<int> MyCardList;

    CardStarData() = default;
    explicit CardStarData(int starId) : StarId(starId) {}

    void AddCard(int cardId);
    bool HasCard(int cardId) const;
    void RemoveCard(int cardId);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The card collection: the running season and its calendar, the album's cards, the stars of duplicates, the pity
/// counters, the new-card marks and the rewards. It saves itself after every change it makes.
///
/// Seasons open and close on server time only: before the server has answered in this run, the device clock may be
/// anything, and a season closed on it would be lost for good.
class CardPackData final : public FileRecord<CardPackData> {
public:
    static constexpr std::string_view FileStem = "cardpackdata";

    using Pairs = std::vector<int>;
    using PackCounters = std::array<int, CardHelper::CardPackTypeNum>;

    bool IsOpen = false;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    Game::CardType CardType = Game::CardType::Asia;
    int TriggerNum = 0;
    bool IsFinishGuide = false;
    int StarNum = 0;
    /// Pity counter of each pack, pack 1 first.
    std::vector<int> CardPackOpenNum = std::vector<int>(CardHelper::CardPackTypeNum);
    /// Cards obtained for the first time and not looked at yet, in the order obtained.
    std::vector<int> NewGetCardList;
    /// Year × 100 + month of each closed season.
    std::vector<int> FinishCardList;
    int RoundId = 0;
    bool IsClaimedFinalRewards = false;
    /// The seasons that have run, each named by its window's first second, and what each paid: a group's prize as
    /// the round × 100 + the group, the final prize as the round × 100 + `FinalPrize`.
    WindowLedger Ledger;
    static constexpr int FinalPrize = 99;
    bool IsClaimedNewCardPack = false;
    /// Packs opened in this round, by grade, from the match side and from the merge board.
    PackCounters TAMatchCardPackStar{};
    PackCounters TAMergeCardPackStar{};
    bool IsCheckReopen = false;
    /// End times of the closed seasons of the 28-day loop.
    std::vector<int64_t> FinishCardEndTimeList;

    /// What the album has paid since the last call, as (prop id, count) pairs.
    static std::vector<int> TakePaid();

    const OrderedMap<int, CardGroupData>& CardGroupDic() const { return _cardGroupDic; }
    const OrderedMap<int, CardStarData>& CardStarDic() const { return _cardStarDic; }

    // Seasons.
    bool CouldOpenCardPack() const;
    void OpenCardPack();
    bool CouldCloseCardPack() const;
    void CloseCardPack();
    /// Gives an open season saved by an earlier version with an end that a clock set back had moved (before its
    /// begin) its own end back, and saves; answers whether it did. No clock moves `EndDate`: it is fixed at opening.
    bool TakeBackItsOwnEnd();
    /// The seconds that the season's countdowns show: what is left, but never more than a season lasts, however far
    /// back the clock was set; below zero once it is over.
    int64_t GetShownSecondsLeft() const;
    void NextRoundCardPackData();
    /// Turns a Christmas theme back into the alternation, for records of old versions.
    void ResetCardType();
    /// Year × 100 + month.
    static int GetMonthId(int64_t time);
    /// The last second of the time's month, in UTC.
    static int64_t GetEndOfMonth(int64_t time);
    /// The end of the season that holds `time`, by calendar month or by the loop.
    static int64_t GetSeasonEnd(int64_t time);

    // New cards.
    void AddNewCard(int cardId);
    bool IsNewCard(int cardId) const;
    void RemoveNewCard(int cardId);
    int GetNewCardNum() const { return static_cast<int>(NewGetCardList.size()); }
    void ClearNewCardList();
    bool IsNewCardGroup(int groupId) const;
    int GetNewCardGroup() const;

    // Queries.
    const CardGroupData* GetCardGroupData(int groupId) const { return _cardGroupDic.Find(groupId); }
    const CardStarData* GetCardStarData(int starId) const { return _cardStarDic.Find(starId); }
    int GetGroupNum(int groupId) const;
    bool IsCardCollected(int cardId) const;
    int GetCurAllCardNum() const;
    std::vector<int> GetOwnedCardsByStar(int star) const;
    int GetCardStarNum() const { return StarNum; }
    bool IsCouldBuyAnyCardPack() const { return StarNum >= CardHelper::ThreeStarCardPackPrice; }
    bool IsClaimedRewardCardGroup(int groupId) const;
    void SetFinishGuide();
    void ClaimNewCardPack();

    // Packs.
    /// Opens one pack into the album; null when it gave no card.
    std::optional<std::vector<CardItemData>> UnpackCardPack(int cardPackId, CardPackSource source);
    /// The draw alone; null without tables.
    std::optional<std::vector<int>> GetCardsByCardPack(int cardPackId);
    /// A card missing from the album that the pack's pity may give, or -1.
    int GetPityCard(int cardPackId) const;
    void AddCardPackOpenNum(int cardPackId);
    void ClearCardPackOpenNum(int cardPackId);
    int GetCardPackOpenNum(int cardPackId) const;
    /// True when the card is new to its group.
    bool AddGroupCardData(int cardId);
    /// A duplicate pays its grade in stars.
    void AddStarCardData(int cardId);
    void AddStarNum(int starNum);
    void RemoveGroupCardData(int cardId);
    void RemoveStarCardData(int cardId);
    /// Takes the stars, when there are enough. The shop opens the pack.
    void BuyCardPack(int starPrice);

    // Rewards.
    Pairs GetGroupRewards(int groupId) const;
    Pairs GetFinalRewards() const;
    /// Finished and not paid, in the order the groups got their first card.
    std::vector<int> GetWaitClaimRewardCardGroupList() const;
    void ClaimCardGroupReward(int groupId);
    bool IsFinishAllCardGroup() const;
    void ClaimFinalRewards();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// A fresh album for a new season or round.
    void InitCardPackData();
    static Game::CardType GetCardType(int triggerNum, int64_t now);
    static void PayRewards(const Pairs& rewards);
    /// The first second of the window of a season from `begin` to `end`: the loop's 28 days, or the UTC month before
    /// the loop.
    static int64_t WindowOf(int64_t begin, int64_t end);
    /// Records what a record written before the ledger was kept shows run and paid.
    void SeedLedger();
    static void ReportCoins(const Pairs& rewards);
    static void RemovePacksFromMergeBoard();
    /// A uniform pick of the grade's cards, or null when it has none.
    std::optional<int> PickOfGrade(int star) const;

    OrderedMap<int, CardGroupData> _cardGroupDic;
    OrderedMap<int, CardStarData> _cardStarDic;
};

}  // namespace Game
