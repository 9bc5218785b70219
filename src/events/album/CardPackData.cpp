/*
 * Runs the card album through its seasons and rounds, from opening a window to closing it. A pack
 * goes through UnpackCardPack, which has GetCardsByCardPack draw the cards and then enters each
 * one in two books: by group, which decides whether it is new and when a group is finished, and by
 * grade, which turns repeats into stars. Finished groups are claimed one by one, then the final
 * prize, then NextRoundCardPackData starts the album afresh in the same season. The ledger
 * outlives rounds and seasons and keeps a prize from being paid twice for one window and round.
 */
#include "events/album/CardPackData.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/RandomHelper.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PropClassify.h"
#include "events/album/CardConfigs.h"
#include "framework/coding/Coding.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/DateTime.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/util/ZDRandom.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// A month that an earlier version closed by mistake, and that is opened once more.
constexpr int kReopenedMonth = 202509;
/// A season that would start with less than this left begins an hour late, in the next one.
constexpr int64_t kLateStart = 3600;
/// How often the weighted draw of one card may miss before the pack's row counts as broken.
constexpr int kDrawAttempts = 100;
// Grades run from 1 to this number; GetPityCard skips the values outside that range which its
// arithmetic on pack ids produces.
constexpr int kGradeCount = 5;

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

// Keeps a list free of repeats, so its size can be read as a count of distinct cards.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (!Contains(list, value)) {
        list.push_back(value);
    }
}

void Post(std::string_view name) {
    ZDEventCenter::Instance().PostEvent(name);
}

/// What the album has paid, for the driver's reports.
struct PaidJournal {
    // One flat list shared through Global and kept out of the save: PayRewards appends to it and
    // TakePaid empties it.
    std::vector<int> Pairs;
};

}  // namespace

// A repeat leaves the list unchanged, so the group finishes on distinct cards and not on the
// number of calls. IsFinish is only ever raised here, never lowered.
void CardGroupData::AddCard(int cardId) {
    AddOnce(MyCardList, cardId);
    if (static_cast<int>(MyCardList.size()) >= CardHelper::CardNumEachGroup) {
        IsFinish = true;
    }
}

bool CardGroupData::HasCard(int cardId) const {
    return Contains(MyCardList, cardId);
}

// Touches the list alone: IsFinish and IsClaimedReward keep their values, so a group that was
// finished still reads as finished.
void CardGroupData::RemoveCard(int cardId) {
    std::erase(MyCardList, cardId);
}

// Empties the group for reuse but keeps its GroupId.
void CardGroupData::ResetCardData() {
    MyCardList.clear();
    IsClaimedReward = false;
    IsFinish = false;
}

// The keys are the saved format. InitWithCoder reads the same ones, so a key must keep its meaning
// once players have saves with it.
void CardGroupData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", GroupId);
    coder.Encode("2", MyCardList);
    coder.Encode("3", IsClaimedReward);
    coder.Encode("4", IsFinish);
}

void CardGroupData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", GroupId);
    decoder.Decode("2", MyCardList);
    decoder.Decode("3", IsClaimedReward);
    decoder.Decode("4", IsFinish);
}

void CardStarData::AddCard(int cardId) {
    AddOnce(MyCardList, cardId);
}

bool CardStarData::HasCard(int cardId) const {
    return Contains(MyCardList, cardId);
}

void CardStarData::RemoveCard(int cardId) {
    std::erase(MyCardList, cardId);
}

void CardStarData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", StarId);
    coder.Encode("2", MyCardList);
}

void CardStarData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", StarId);
    decoder.Decode("2", MyCardList);
}

// Hands over the payments gathered since the last call and leaves the journal empty, so each
// payment is returned once.
std::vector<int> CardPackData::TakePaid() {
    return std::exchange(Global<PaidJournal>().Pairs, {});
}

// Seasons.

int CardPackData::GetMonthId(int64_t time) {
    // The year and month become one number that sorts by date: September 2025 gives 2025 * 100 + 9
    // = 202509.
    const DateTime date = DateTime::FromSeconds(time);
    return date.Year * 100 + date.Month;
}

// Takes midnight on the first of the next month and steps back one second, which spares it the
// lengths of months. December has to roll over to January of the next year, as there is no month
// 13.
int64_t CardPackData::GetEndOfMonth(int64_t time) {
    const DateTime date = DateTime::FromSeconds(time);
    const DateTime next = date.Month == 12 ? DateTime{date.Year + 1, 1, 1} : DateTime{date.Year, date.Month + 1, 1};
    return next.ToSeconds() - 1;
}

// Seasons follow calendar months until the loop's start time and the helper's windows from then
// on. Callers pass the time a season begins, so a season that began under the calendar keeps its
// calendar end.
int64_t CardPackData::GetSeasonEnd(int64_t time) {
    return time < CardHelper::CardPackLoopStartTime ? GetEndOfMonth(time) : CardHelper::GetCurCardPackEndTime(time);
}

// One season may run at a time, and a window already in the finished lists is refused. Each era
// has its own list: month numbers before the loop's start, end times after it. Without an updated
// online date the answer is no, since the device clock could point to the wrong window.
bool CardPackData::CouldOpenCardPack() const {
    if (IsOpen || !ZDDateOnline::IsUpdated()) {
        return false;
    }
    const int64_t now = UtcTimeUtil::Now();
    if (now < CardHelper::CardPackLoopStartTime) {
        return !Contains(FinishCardList, GetMonthId(now));
    }
    return !Contains(FinishCardEndTimeList, CardHelper::GetCurCardPackEndTime(now));
}

void CardPackData::OpenCardPack() {
    const int64_t now = UtcTimeUtil::Now();
    int64_t end = GetSeasonEnd(now);
    int64_t begin = now;
    // With 600 seconds left, begin becomes now + 3600, which is 3000 seconds past the old end. The
    // end is then worked out again from begin, so the season gets the whole next window instead of
    // the last minutes of this one.
    if (end - now < kLateStart) {
        begin = now + kLateStart;
        end = GetSeasonEnd(begin);
    }
    // A window that has had a season, and that the lists of windows played have lost, may run one again: it pays
    // nothing that the window has paid.
    Ledger.Run(WindowOf(begin, end));
    IsOpen = true;
    BeginDate = begin;
    EndDate = end;
    // Raised before GetCardType reads it, because the parity of the new number picks the album: 1
    // gives Asia, 2 gives Europe.
    ++TriggerNum;
    CardType = GetCardType(TriggerNum, now);
    // Clears what the last season left behind, since CloseCardPack does not. It leaves RoundId
    // alone, so the round is set separately.
    InitCardPackData();
    RoundId = 1;
    TAManager::CardCollectionStart(TriggerNum, RoundId);
    Save();
}

// Christmas wins over the alternation. TriggerNum still counts that season, so the turn of Asia
// and Europe moves on underneath it.
Game::CardType CardPackData::GetCardType(int triggerNum, int64_t now) {
    if (CardHelper::IsInChristmasCardPack(now)) {
        return CardType::Christmas;
    }
    return triggerNum % 2 == 1 ? CardType::Asia : CardType::Europe;
}

bool CardPackData::CouldCloseCardPack() const {
    // The device clock alone never ends a season: set forward, it would lose the album for good.
    return IsOpen && ZDDateOnline::IsUpdated() && EndDate < UtcTimeUtil::Now();
}

int64_t CardPackData::GetShownSecondsLeft() const {
    // A season that opens late has its window and up to an hour before it: the hour reads as the window's days.
    const int64_t length =
        BeginDate < CardHelper::CardPackLoopStartTime ? SeasonWindow::MonthLength : CardHelper::CardPackDuration;
    return SeasonWindow::Left(EndDate, length, UtcTimeUtil::Now());
}

// Works the end out again from BeginDate and corrects a stored end that differs. BeginDate is used
// rather than the present time because a season that opened late has its begin already inside the
// window it plays. Returns true only when the end was changed and saved.
bool CardPackData::TakeBackItsOwnEnd() {
    if (!IsOpen) {
        return false;
    }
    const int64_t end = SeasonWindow::OwnEnd(BeginDate, EndDate, GetSeasonEnd(BeginDate));
    if (end == EndDate) {
        return false;
    }
    Log::Info("CardPackData season from {0}: its end {1} is its own {2} again", BeginDate, EndDate, end);
    EndDate = end;
    Save();
    return true;
}

void CardPackData::CloseCardPack() {
    IsOpen = false;
    // Both lists are filled whichever era the season belongs to, and CouldOpenCardPack reads the
    // one that applies. The month comes from BeginDate, so a season that opened late marks the
    // month it played and not the one it was opened in.
    AddOnce(FinishCardList, GetMonthId(BeginDate));
    AddOnce(FinishCardEndTimeList, EndDate);
    RemovePacksFromMergeBoard();
    // The event takes the counts of packs opened per source. They are still there because closing
    // does not clear the album; the next OpenCardPack does.
    TAEventCard event(TriggerNum, RoundId, TAActivityStatus::Expired);
    event.SetMatchStar(TAMatchCardPackStar);
    event.SetMergeStar(TAMergeCardPackStar);
    TAManager::CardCollectionEnd(TriggerNum, RoundId, event);
    Save();
}

// Starts the album again within the same season: cards, stars, pity counters and claim flags go,
// while the dates, the album type and TriggerNum stay. ClaimFinalRewards has to report before this
// runs, since the pack counts it sends are zeroed here.
void CardPackData::NextRoundCardPackData() {
    const int round = RoundId + 1;
    InitCardPackData();
    RoundId = round;
    RemovePacksFromMergeBoard();
    Post(DataConstant::MergeEvent_SplashTopRewards);
    Save();
    GameStats& stats = DataManager::Instance().GetGameStats();
    stats.AddCardCompleted();
    stats.Save();
    TAManager::CardCollectionStart(TriggerNum, RoundId);
}

// Returns an open Christmas album to the one its season number would have had, by the same parity
// as GetCardType.
void CardPackData::ResetCardType() {
    if (IsOpen && CardType == CardType::Christmas) {
        CardType = TriggerNum % 2 == 1 ? CardType::Asia : CardType::Europe;
    }
}

// Resets what belongs to one round. The ledger, the finished windows, the guide flag and the
// season's number and dates are left alone because they must outlast it.
void CardPackData::InitCardPackData() {
    _cardGroupDic.clear();
    _cardStarDic.clear();
    StarNum = 0;
    CardPackOpenNum.assign(CardHelper::CardPackTypeNum, 0);
    NewGetCardList.clear();
    TAMatchCardPackStar = {};
    TAMergeCardPackStar = {};
    IsClaimedFinalRewards = false;
    IsClaimedNewCardPack = false;
}

// The merge board is saved apart from the album, so it needs its own save here.
void CardPackData::RemovePacksFromMergeBoard() {
    MergeData::Current().ClearCardPackReward();
    DataManager::SaveMergeData();
}

// New cards.

void CardPackData::AddNewCard(int cardId) {
    if (!Contains(NewGetCardList, cardId)) {
        NewGetCardList.push_back(cardId);
        Save();
    }
}

bool CardPackData::IsNewCard(int cardId) const {
    return Contains(NewGetCardList, cardId);
}

// Saves only when the card was marked, so calling it for a card already seen costs no write.
void CardPackData::RemoveNewCard(int cardId) {
    if (Contains(NewGetCardList, cardId)) {
        std::erase(NewGetCardList, cardId);
        Save();
    }
}

void CardPackData::ClearNewCardList() {
    NewGetCardList.clear();
    Save();
}

bool CardPackData::IsNewCardGroup(int groupId) const {
    return std::ranges::any_of(NewGetCardList,
                               [groupId](int card) { return CardHelper::GetGroupByCardId(card) == groupId; });
}

// Gives the lowest group id among the new cards, or 0 when there is none: new cards in groups 7, 3
// and 5 give 3. Cards whose group id is below 1 are passed over.
int CardPackData::GetNewCardGroup() const {
    int smallest = 0;
    for (const int card : NewGetCardList) {
        const int group = CardHelper::GetGroupByCardId(card);
        if (group >= 1 && (smallest == 0 || group < smallest)) {
            smallest = group;
        }
    }
    return smallest;
}

// Queries.

int CardPackData::GetGroupNum(int groupId) const {
    const CardGroupData* group = GetCardGroupData(groupId);
    return group ? static_cast<int>(group->MyCardList.size()) : 0;
}

bool CardPackData::IsCardCollected(int cardId) const {
    const int groupId = CardHelper::GetGroupByCardId(cardId);
    const CardGroupData* group = groupId >= 1 ? GetCardGroupData(groupId) : nullptr;
    return group && group->HasCard(cardId);
}

// Adds up the groups' lists, which hold no repeats, so the sum is the number of distinct cards
// owned.
int CardPackData::GetCurAllCardNum() const {
    int count = 0;
    for (const auto& [id, group] : _cardGroupDic) {
        count += static_cast<int>(group.MyCardList.size());
    }
    return count;
}

std::vector<int> CardPackData::GetOwnedCardsByStar(int star) const {
    const CardStarData* grade = GetCardStarData(star);
    return grade ? grade->MyCardList : std::vector<int>();
}

bool CardPackData::IsClaimedRewardCardGroup(int groupId) const {
    const CardGroupData* group = GetCardGroupData(groupId);
    return group && group->IsClaimedReward;
}

void CardPackData::SetFinishGuide() {
    IsFinishGuide = true;
    Save();
}

void CardPackData::ClaimNewCardPack() {
    IsClaimedNewCardPack = true;
    Save();
}

// Packs.

void CardPackData::AddCardPackOpenNum(int cardPackId) {
    // Pack ids start at 1 and the list at 0, hence the shift by one. An id outside the list is
    // ignored here and in ClearCardPackOpenNum, and counts as 0 in GetCardPackOpenNum.
    if (cardPackId >= 1 && cardPackId <= static_cast<int>(CardPackOpenNum.size())) {
        ++CardPackOpenNum[cardPackId - 1];
    }
}

void CardPackData::ClearCardPackOpenNum(int cardPackId) {
    if (cardPackId >= 1 && cardPackId <= static_cast<int>(CardPackOpenNum.size())) {
        CardPackOpenNum[cardPackId - 1] = 0;
    }
}

int CardPackData::GetCardPackOpenNum(int cardPackId) const {
    const bool known = cardPackId >= 1 && cardPackId <= static_cast<int>(CardPackOpenNum.size());
    return known ? CardPackOpenNum[cardPackId - 1] : 0;
}

std::optional<std::vector<CardItemData>> CardPackData::UnpackCardPack(int cardPackId, CardPackSource source) {
    // Counted before the draw, so the pity check sees this opening too: with a cycle of 5 and no
    // new card in four openings, the fifth is the one that triggers it.
    AddCardPackOpenNum(cardPackId);
    const std::optional<std::vector<int>> cards = GetCardsByCardPack(cardPackId);
    if (!cards || cards->empty()) {
        return std::nullopt;
    }
    std::vector<CardItemData> drawn;
    for (const int card : *cards) {
        // Cards are entered one at a time, so two copies of an unowned card in one pack count as
        // one new card and one repeat that pays stars.
        const bool isNew = AddGroupCardData(card);
        AddStarCardData(card);
        drawn.emplace_back(card, isNew);
    }
    // The counter measures openings in a row without a new card, so a lucky draw restarts it just
    // as a pity draw does.
    if (std::ranges::any_of(drawn, &CardItemData::IsNew)) {
        ClearCardPackOpenNum(cardPackId);
    }
    if (cardPackId >= 1 && cardPackId <= CardHelper::CardPackTypeNum) {
        if (source == CardPackSource::Merge) {
            ++TAMergeCardPackStar[cardPackId - 1];
        } else if (source == CardPackSource::Match) {
            ++TAMatchCardPackStar[cardPackId - 1];
        }
    }
    // The opening counters and the counts per source do not save themselves; this one save covers
    // them all.
    Save();
    Log::Info("收集卡牌: {}", drawn.size());
    WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::CollectCard,
                                           static_cast<int>(drawn.size()));
    Post(DataConstant::CardPackSplashButtonRedPoint);
    return drawn;
}

// Picks one card of the grade at random, owned or not, so repeats are possible. The result is
// empty when the table has no list for the grade.
std::optional<int> CardPackData::PickOfGrade(int star) const {
    const std::optional<std::vector<int>> cards = CardRewardConf::Get(CardType).GetCardStars(star);
    if (!cards) {
        return std::nullopt;
    }
    return (*cards)[ZDRandom::RandomInt(static_cast<int>(cards->size()) - 1)];
}

// Fills the pack in up to three steps: a missing card if pity is due, one card of the pack's
// guaranteed grade, then weighted draws up to the quantity. For quantity 3 and guaranteed grade 3,
// a pity card of grade 2 is followed by a sure grade 3 and one weighted draw; a pity card of grade
// 3 already meets the guarantee, so two weighted draws follow. Gaps in the tables can end it early
// with fewer cards.
std::optional<std::vector<int>> CardPackData::GetCardsByCardPack(int cardPackId) {
    const CardPackConf& packs = CardPackConf::Get();
    const CardRewardConf& table = CardRewardConf::Get(CardType);
    if (packs.DicItems().empty() || table.DicItems().empty()) {
        return std::nullopt;
    }
    const int cycle = packs.GetPityCycleNum(cardPackId);
    const int pity = packs.GetPityStar(cardPackId);
    const int quantity = packs.GetCardPackQuantity(cardPackId);
    int count = 0;
    int pityGrade = 0;
    std::vector<int> result;
    if (GetCardPackOpenNum(cardPackId) >= cycle) {
        int card = GetPityCard(cardPackId);
        // -1 means that no card is missing in the grades this pack searches. A random card of the
        // guaranteed grade stands in, or card 1 if that grade has no list.
        if (card == -1) {
            card = PickOfGrade(pity).value_or(1);
        }
        result.push_back(card);
        Log::Info("cardId: {}", card);
        pityGrade = table.GetCardStar(card);
        // Cleared even if the card turns out to be a repeat, so the next pity is a full cycle
        // away.
        ClearCardPackOpenNum(cardPackId);
        Log::Info("触发新卡保底: 卡包等级: {} 星级: {} 卡牌id: {}", cardPackId, pityGrade, card);
        count = 1;
    }
    // pityGrade is still 0 when no pity card was drawn. A pack of one card that has just given its
    // pity card is already full and skips this step.
    if (count < quantity && pityGrade != pity) {
        const std::optional<int> sure = PickOfGrade(pity);
        if (!sure) {
            return result;
        }
        result.push_back(*sure);
        ++count;
    }
    if (count >= quantity) {
        return result;
    }
    const std::vector<int>* types = packs.GetCardStarType(cardPackId);
    const std::vector<int>* weights = packs.GetCardPackWeight(cardPackId);
    if (!types || !weights) {
        return result;
    }
    // A row whose weights reach only bad indexes or empty grades would draw for ever: each card gets so many tries.
    for (int misses = 0; count < quantity;) {
        // Empty weights give -1, which fails the range check below and counts as a miss, so such a
        // row ends through the same limit.
        const int index = weights->empty() ? -1 : RandomHelper::RandomByArray(*weights);
        const std::optional<int> card =
            index >= 0 && index < static_cast<int>(types->size()) ? PickOfGrade((*types)[index]) : std::nullopt;
        if (!card) {
            if (++misses >= kDrawAttempts) {
                Log::ContentError("CardPackConf: pack {} draws no card from its grades and weights", cardPackId);
                break;
            }
            continue;
        }
        // Only misses in a row count, so a row that merely misses now and then still fills the
        // pack.
        misses = 0;
        result.push_back(*card);
        ++count;
    }
    return result;
}

// Searches grade by grade and returns a random missing card from the first grade that has one, or
// -1 if none does. The order starts two grades below the pack id, climbs to it, then goes down
// from three below: pack 5 tries 3, 4, 5, 2, 1, while pack 1 is left with grade 1 alone.
int CardPackData::GetPityCard(int cardPackId) const {
    if (CardPackConf::Get().DicItems().empty()) {
        return -1;
    }
    const CardRewardConf& table = CardRewardConf::Get(CardType);
    if (table.DicItems().empty()) {
        return -1;
    }
    std::vector<int> grades;
    for (int grade = cardPackId - 2; grade <= cardPackId; ++grade) {
        grades.push_back(grade);
    }
    for (int grade = cardPackId - 3; grade >= 1; --grade) {
        grades.push_back(grade);
    }
    for (const int grade : grades) {
        if (grade < 1 || grade > kGradeCount) {
            continue;
        }
        const std::optional<std::vector<int>> cards = table.GetCardStars(grade);
        if (!cards) {
            continue;
        }
        const std::vector<int> owned = GetOwnedCardsByStar(grade);
        std::vector<int> missing;
        std::ranges::copy_if(*cards, std::back_inserter(missing),
                             [&owned](int card) { return !Contains(owned, card); });
        if (!missing.empty()) {
            return missing[ZDRandom::RandomInt(static_cast<int>(missing.size()) - 1)];
        }
    }
    return -1;
}

// Returns true only for a card the album did not have, which is also marked as new. A card with no
// valid group is not stored here and counts as not new.
bool CardPackData::AddGroupCardData(int cardId) {
    const int groupId = CardHelper::GetGroupByCardId(cardId);
    if (groupId < 1) {
        return false;
    }
    CardGroupData* group = _cardGroupDic.Find(groupId);
    if (group && group->HasCard(cardId)) {
        return false;
    }
    if (!group) {
        group = &_cardGroupDic.emplace(groupId, CardGroupData(groupId)).first->second;
    }
    group->AddCard(cardId);
    AddNewCard(cardId);
    return true;
}

void CardPackData::AddStarCardData(int cardId) {
    const int grade = CardRewardConf::Get(CardType).GetCardStar(cardId);
    // The first copy is entered under its grade and pays nothing. Later copies pay as many stars
    // as the grade, so a repeat of grade 3 adds 3.
    CardStarData* owned = _cardStarDic.Find(grade);
    if (owned && owned->HasCard(cardId)) {
        AddStarNum(grade);
        return;
    }
    if (!owned) {
        owned = &_cardStarDic.emplace(grade, CardStarData(grade)).first->second;
    }
    owned->AddCard(cardId);
}

void CardPackData::AddStarNum(int starNum) {
    StarNum += starNum;
    Save();
    // Posted after the balance has changed, so listeners that read it get the new number.
    // BuyCardPack keeps the same order.
    Post(DataConstant::CardPackSplashShopRedPoint);
}

void CardPackData::RemoveGroupCardData(int cardId) {
    if (CardGroupData* group = _cardGroupDic.Find(CardHelper::GetGroupByCardId(cardId))) {
        group->RemoveCard(cardId);
    }
}

void CardPackData::RemoveStarCardData(int cardId) {
    if (CardStarData* grade = _cardStarDic.Find(CardRewardConf::Get(CardType).GetCardStar(cardId))) {
        grade->RemoveCard(cardId);
    }
}

// Takes the stars only if they cover the price; an exact match leaves 0. It gives no sign of a
// refusal, so the caller must compare the balance before handing over a pack.
void CardPackData::BuyCardPack(int starPrice) {
    if (StarNum >= starPrice) {
        StarNum -= starPrice;
        Save();
        Post(DataConstant::CardPackSplashShopRedPoint);
    }
}

// Rewards.

CardPackData::Pairs CardPackData::GetGroupRewards(int groupId) const {
    return CardRewardConf::Get(CardType).GetGroupRewards(groupId);
}

// The first round has its own final prize; every later round shares the second one.
CardPackData::Pairs CardPackData::GetFinalRewards() const {
    return CardRewardConf::Get(CardType).GetFinalRewards(RoundId == 1 ? 1 : 2);
}

std::vector<int> CardPackData::GetWaitClaimRewardCardGroupList() const {
    std::vector<int> waiting;
    for (const auto& [id, group] : _cardGroupDic) {
        if (group.IsFinish && !group.IsClaimedReward) {
            waiting.push_back(id);
        }
    }
    return waiting;
}

// Items for the merge board are queued there and what QueueMergeItems returns goes into the bag,
// so both the user data and the merge data are saved. The journal is written last and gets the
// rewards as they were given, before that split.
void CardPackData::PayRewards(const Pairs& rewards) {
    if (rewards.empty()) {
        return;
    }
    DataManager::GetBagData().Add(MergeHelper::QueueMergeItems(rewards), 1, false);
    DataManager::SaveUserData();
    DataManager::SaveMergeData();
    std::vector<int>& paid = Global<PaidJournal>().Pairs;
    paid.insert(paid.end(), rewards.begin(), rewards.end());
}

void CardPackData::ReportCoins(const Pairs& rewards) {
    if (const int coins = PropClassify(rewards).CoinsCount; coins > 0) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::CardPack, coins));
    }
}

// Does not check that the group is finished, so callers should take ids from
// GetWaitClaimRewardCardGroupList.
void CardPackData::ClaimCardGroupReward(int groupId) {
    CardGroupData* group = _cardGroupDic.Find(groupId);
    if (!group) {
        return;
    }
    // The claim is entered even when the ledger then refuses to pay. Otherwise a group already
    // paid would keep waiting, and IsFinishAllCardGroup would never let the round end.
    group->ClaimReward();
    // A group's prize is paid once in its season's round, whatever brought it back.
    const Pairs rewards =
        Ledger.Pay(WindowOf(BeginDate, EndDate), RoundId * 100 + groupId) ? GetGroupRewards(groupId) : Pairs{};
    Log::Info("ClaimCardGroupReward: {}", rewards.size());
    PayRewards(rewards);
    TAManager::CardCollectionFinish(TriggerNum, RoundId, groupId, TAActivityStatus::Completed);
    ReportCoins(rewards);
    Save();
}

// The final prize depends on claimed groups as well as finished ones. The size check is a quick
// way out; the loop then confirms that the ids are exactly 1 to CardGroupNum.
bool CardPackData::IsFinishAllCardGroup() const {
    if (static_cast<int>(_cardGroupDic.size()) < CardHelper::CardGroupNum) {
        return false;
    }
    for (int groupId = 1; groupId <= CardHelper::CardGroupNum; ++groupId) {
        const CardGroupData* group = GetCardGroupData(groupId);
        if (!group || !group->IsFinish || !group->IsClaimedReward) {
            return false;
        }
    }
    return true;
}

void CardPackData::ClaimFinalRewards() {
    if (IsClaimedFinalRewards) {
        return;
    }
    // Ledger keys are the round times 100 plus the prize, so group 7 in round 2 is 207. Group ids
    // must stay below 100, or round 1 with 101 would meet round 2 with 1, and FinalPrize must
    // differ from every group id.
    const Pairs rewards =
        Ledger.Pay(WindowOf(BeginDate, EndDate), RoundId * 100 + FinalPrize) ? GetFinalRewards() : Pairs{};
    Log::Info("ClaimFinalRewards: {}", rewards.size());
    PayRewards(rewards);
    IsClaimedFinalRewards = true;
    TAEventCard event(TriggerNum, RoundId, TAActivityStatus::Completed);
    event.SetMatchStar(TAMatchCardPackStar);
    event.SetMergeStar(TAMergeCardPackStar);
    TAManager::CardCollectionEnd(TriggerNum, RoundId, event);
    ReportCoins(rewards);
    Save();
}

// Names a window by its start, worked out from the season's end. A season may begin anywhere
// inside its window, so BeginDate would give one window several names and the ledger would pay it
// again. BeginDate only decides which era's rule applies.
int64_t CardPackData::WindowOf(int64_t begin, int64_t end) {
    if (begin < CardHelper::CardPackLoopStartTime) {
        const DateTime last = DateTime::FromSeconds(end);
        return DateTime{last.Year, last.Month}.ToSeconds();
    }
    return end - CardHelper::CardPackDuration;
}

// Rebuilds the ledger from the claim flags for a save that has none. In round 3 it marks every
// prize of rounds 1 and 2, then only those of round 3 that are flagged as claimed. Pay is called
// just to make the entry; nothing is handed out. An EndDate of 0 means there is no season to
// record.
void CardPackData::SeedLedger() {
    if (EndDate == 0) {
        return;
    }
    const int64_t window = WindowOf(BeginDate, EndDate);
    Ledger.Run(window);
    // The rounds before this one were finished and paid whole.
    for (int round = 1; round <= RoundId; ++round) {
        for (int groupId = 1; groupId <= CardHelper::CardGroupNum; ++groupId) {
            const CardGroupData* group = GetCardGroupData(groupId);
            if (round < RoundId || (group && group->IsClaimedReward)) {
                Ledger.Pay(window, round * 100 + groupId);
            }
        }
        if (round < RoundId || IsClaimedFinalRewards) {
            Ledger.Pay(window, round * 100 + FinalPrize);
        }
    }
}

// Saving.

void CardPackData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", IsOpen);
    coder.Encode("2", BeginDate);
    coder.Encode("3", EndDate);
    coder.Encode("4", CardType);
    coder.Encode("5", TriggerNum);
    coder.Encode("6", IsFinishGuide);
    coder.Encode("7", _cardGroupDic);
    coder.Encode("8", _cardStarDic);
    coder.Encode("9", StarNum);
    coder.Encode("10", CardPackOpenNum);
    coder.Encode("11", NewGetCardList);
    coder.Encode("12", FinishCardList);
    coder.Encode("13", RoundId);
    coder.Encode("14", IsClaimedFinalRewards);
    coder.Encode("15", IsClaimedNewCardPack);
    // Keys 16 to 20 for the match side, then 21 to 25 for the merge board.
    for (int grade = 0; grade < CardHelper::CardPackTypeNum; ++grade) {
        coder.Encode(std::to_string(16 + grade), TAMatchCardPackStar[grade]);
    }
    // The two ranges touch: with one more pack type, key 21 would be written by both loops, so new
    // types need keys of their own.
    for (int grade = 0; grade < CardHelper::CardPackTypeNum; ++grade) {
        coder.Encode(std::to_string(21 + grade), TAMergeCardPackStar[grade]);
    }
    coder.Encode("27", FinishCardEndTimeList);
    if (IsCheckReopen) {
        coder.Encode("26", IsCheckReopen);
    }
    // Left out while empty; InitWithCoder takes an empty ledger as the sign to build it from the
    // claim flags.
    if (!Ledger.IsEmpty()) {
        coder.Encode("28", Ledger);
    }
}

void CardPackData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", IsOpen);
    decoder.Decode("2", BeginDate);
    decoder.Decode("3", EndDate);
    decoder.Decode("4", CardType);
    decoder.Decode("5", TriggerNum);
    decoder.Decode("6", IsFinishGuide);
    decoder.Decode("7", _cardGroupDic);
    decoder.Decode("8", _cardStarDic);
    decoder.Decode("9", StarNum);
    decoder.Decode("10", CardPackOpenNum);
    decoder.Decode("11", NewGetCardList);
    decoder.Decode("12", FinishCardList);
    decoder.Decode("13", RoundId);
    decoder.Decode("14", IsClaimedFinalRewards);
    decoder.Decode("15", IsClaimedNewCardPack);
    for (int grade = 0; grade < CardHelper::CardPackTypeNum; ++grade) {
        decoder.Decode(std::to_string(16 + grade), TAMatchCardPackStar[grade]);
        decoder.Decode(std::to_string(21 + grade), TAMergeCardPackStar[grade]);
    }
    decoder.Decode("26", IsCheckReopen);
    decoder.Decode("27", FinishCardEndTimeList);
    decoder.Decode("28", Ledger);
    // Must come after the dates, the round, the groups and the final flag are decoded, because
    // SeedLedger reads all of them.
    if (Ledger.IsEmpty()) {
        SeedLedger();
    }
    // A list of another length would misplace the pity counters of the packs.
    CardPackOpenNum.resize(CardHelper::CardPackTypeNum);
    // Runs once per save: the month leaves the finished list, and the flag, written under key 26
    // at the next save, stops later loads from removing it again after it has been played.
    if (!IsCheckReopen) {
        std::erase(FinishCardList, kReopenedMonth);
        IsCheckReopen = true;
    }
}

}  // namespace Game
