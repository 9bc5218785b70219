/*
 * Finds the reward rows of the current race round and lays out the bubbles that show them. The key
 * helpers turn round and place into a table row, `RaceRowRewards` reads it as a flat list of id
 * and count pairs, and the length of that list sets how far a bubble shifts. A tap runs through
 * `OnGiftBtnClick`, which gets the bubble from `GetRewardTipGo` and lifts its root to the top
 * layer; `HideGiftView` brings the root back. The button's enabled flag carries the state between
 * the two: disabled means the bubble is open.
 */
#include "events/race/RaceRewardTips.h"

#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/EventRewards.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceConf.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/BlankClick.h"

namespace Game {
namespace {

using RaceHome::Race;

/// The generic bubble's arrow heights, by its rows.
constexpr float UpTipYPos_1Row = -92.1f;
constexpr float UpTipYPos_2Row = -159.4f;
constexpr float DownTipYPos_1Row = 93.2f;
constexpr float DownTipYPos_2Row = 159.7f;
constexpr float kRowHeight = 67.2f;

/// The lane of the balloon race's leader: 1 and 2 lie left, 3 in the middle, 4 and 5 right.
int LeaderTrack() {
    const RaceRound* round = Race().GetRaceRound();
    return round ? round->Return1stTrackId() : 0;
}

// Track 0, the answer when there is no round or nobody ranks first, counts as left too.
bool LeaderLeft(int track) {
    return track <= 2;
}

}  // namespace

std::vector<int> RaceRowRewards(std::string_view key, bool withPacks) {
    const RaceConf& table = RaceAIHelp::Table();
    const std::string row(key);
    std::vector<int> rewards;
    // The row is copied, since card packs may be appended and the table must stay as loaded; a
    // missing row leaves the list empty.
    if (const std::vector<int>* props = table.GetArray(row)) {
        rewards = *props;
    }
    const EventRewards::CardPacks& packs = EventRewards::Instance().Packs;
    // `IsOpen` is a callback that may be unset, so it is tested before it is called.
    if (withPacks && packs.IsOpen && packs.IsOpen()) {
        if (const auto cards = table.GetCardReward(row); cards && !cards->empty()) {
            rewards.insert(rewards.end(), cards->begin(), cards->end());
        }
    }
    return rewards;
}

std::string AirShipRewardKey(int place) {
    const int round = Race().GetRound();
    // Each round has three rows, one per place: round 1, place 1 is 14 + 3 + 1 = 18, and round 5,
    // place 3 is 14 + 15 + 3 = 32. A round above the last stays on the last round's rows.
    return round < 1 ? "18" : std::to_string(14 + 3 * std::min(round, RaceModule::kLastRound) + place);
}

std::string BalloonRewardKey() {
    const int round = Race().GetRound();
    // Rounds 1 to 5 give rows 33 to 37, right after the air ship's last row, 32.
    return round < 1 ? "20" : std::to_string(32 + std::min(round, RaceModule::kLastRound));
}

namespace {

/// With no round yet a tip shows its row alone, without card packs.
std::vector<int> CurrentRoundRewards(const std::string& key) {
    return RaceRowRewards(key, Race().GetRound() >= 1);
}

}  // namespace

void BaseTipRoot::Start() {
    _tipRoot = Find("TipRoot");
    if (_tipRoot) {
        // Remembered because an open bubble hangs under the effect layer, and closing has to put
        // it back here.
        _parentTF = _tipRoot->Parent();
    }
    _giftBtn = Get<ZDButton>();
    if (_giftBtn) {
        _giftBtn->OnClickedEvent += Bind(this, &BaseTipRoot::OnGiftBtnClick);
    }
}

void BaseTipRoot::OnEnable() {
    ZDEventKeyboard::Instance().AddListener(this);
    _keyboardEnabled = true;
}

void BaseTipRoot::OnDisable() {
    // The flag pairs each removal with an earlier `OnEnable`, so a second disable does nothing.
    if (std::exchange(_keyboardEnabled, false)) {
        ZDEventKeyboard::TryRemoveListener(this);
    }
}

void BaseTipRoot::OnGiftBtnClick() {
    if (!_tipRoot) {
        return;
    }
    // A disabled button means the bubble is open, so this call closes it instead of opening.
    if (_giftBtn && !_giftBtn->IsEnabled()) {
        HideGiftView();
        return;
    }
    if (_tipRoot->IsActiveSelf()) {
        return;
    }
    // Fetched before the root is shown, so that a first tap builds the bubble while the root is
    // still hidden.
    const Ref<GameObject> tip = GetRewardTipGo();
    _tipRoot->SetActive(true);
    if (const Ref<BlankClick> blank = tip ? tip->Get<BlankClick>() : nullptr) {
        blank->Enable(true);
    }
    if (_giftBtn) {
        // Marks the bubble as open for the next call; the callback in `HideGiftView` turns the
        // button on again.
        _giftBtn->SetEnabled(false);
    }
    // Over every popup, where the player sees it.
    _tipRoot->SetParent(EffectMgr::GetTopTransform(), Keep::World);
    EffectMgr::PopViewEffect(_tipRoot);
}

// The back key calls this whether or not a bubble is open, so a hidden root has to be a plain
// no-op.
void BaseTipRoot::HideGiftView() {
    if (!_tipRoot || !_tipRoot->IsActiveSelf()) {
        return;
    }
    if (const Ref<BlankClick> blank = _rewardTipGo ? _rewardTipGo->Get<BlankClick>() : nullptr) {
        blank->Enable(false);
    }
    EffectMgr::CloseViewEffect(_tipRoot, Bind(this, [this] {
                                   // The parent comes first: an anchored position is relative to
                                   // the parent, so `ResetTipRootPos` has to run after the root is
                                   // home again.
                                   _tipRoot->SetParent(_parentTF, Keep::World);
                                   ResetTipRootPos();
                                   if (_giftBtn) {
                                       _giftBtn->SetEnabled(true);
                                   }
                                   _tipRoot->SetActive(false);
                               }));
}

bool BaseTipRoot::OnGiftBlankClicked() {
    // With the bubble open the button is disabled, so this ends in `HideGiftView`.
    OnGiftBtnClick();
    return true;
}

void BaseTipRoot::ShowFinishRewards(const Ref<GameObject>& root) {
    PropFactory::ShowTipGiftListWithBand(root, GetRewards(), false);
}

int BaseTipRoot::GetFinishRewardsCount() const {
    return RewardCount();
}

bool BaseTipRoot::OnKeyBackClicked() {
    HideGiftView();
    return false;
}

Vec3 BaseTipRoot::GetRewardTipPos() const {
    const int entries = static_cast<int>(GetRewards().size());
    // Two entries make one reward, so fewer than 8 entries means at most three rewards. From four
    // on the bubble moves 80 left per reward: four give 130 - 320 = -190.
    return {entries < 8 ? -110.0f : 130.0f - 80.0f * static_cast<float>(RewardCount()), 20, 0};
}

Ref<GameObject> BaseTipRoot::GetRewardTipGo() {
    return _rewardTipGo ? _rewardTipGo : BuildTip();
}

// The anchor and arrow side are worked out once, here, while count and content are callbacks that
// ask `GetRewards` again. A bubble that must change sides therefore has to be built anew.
Ref<GameObject> BaseTipRoot::BuildTip() {
    // The first tap anywhere closes the bubble.
    _rewardTipGo =
        RewardsTip::Make(TemplateKey(), _tipRoot, GetRewardTipPos(), TipType(),
                         {.Count = Bind(this, [this] { return GetFinishRewardsCount(); }),
                          .Fill = Bind(this, [this](const Ref<GameObject>& root) { ShowFinishRewards(root); }),
                          .Tapped = Bind(this, [this] { return OnGiftBlankClicked(); })});
    return _rewardTipGo;
}

void BaseTipRoot::PlaceTipRoot(Vec2 anchored) const {
    if (const Ref<RectTransform> place = _tipRoot ? _tipRoot->Get<RectTransform>() : nullptr) {
        place->SetAnchoredPosition(anchored);
    }
}

std::vector<int> AirShipRewardTip::GetRewards() const {
    return CurrentRoundRewards(AirShipRewardKey(_place));
}

Vec3 AirShipRewardTip::GetRewardTipPos() const {
    static constexpr std::array<float, 6> kByCount = {-100, -160, -240, -305, -380, -445};
    const int n = RewardCount();
    // One to six rewards use the table, and the range check keeps the index inside it; seven give
    // 30 - 560 = -530.
    return {n >= 1 && n <= 6 ? kByCount[n - 1] : 30.0f - 80.0f * static_cast<float>(n), 0, 0};
}

Ref<GameObject> BalloonMedalRewardsTip::GetRewardTipGo() {
    // A new leader moves the bubble to the other side.
    if (_rewardTipGo && LeaderTrack() != _trackId) {
        // Dropping the reference as well makes the code below build a new bubble, with anchor and
        // arrow for the new lane.
        _rewardTipGo->Destroy();
        _rewardTipGo = nullptr;
    }
    if (_rewardTipGo) {
        return _rewardTipGo;
    }
    // Stored with the build, so the next tap can tell whether the leader's lane has changed since.
    _trackId = LeaderTrack();
    return BuildTip();
}

std::vector<int> BalloonMedalRewardsTip::GetRewards() const {
    return CurrentRoundRewards(BalloonRewardKey());
}

PropTipType BalloonMedalRewardsTip::TipType() const {
    const int track = LeaderTrack();
    // The lanes split as in `GetRewardTipPos`; the two must agree, or the arrow points away from
    // the medal.
    return LeaderLeft(track) ? PropTipType::Left : track == 3 ? PropTipType::Middle : PropTipType::Right;
}

Vec3 BalloonMedalRewardsTip::GetRewardTipPos() const {
    const int track = LeaderTrack();
    const auto n = static_cast<float>(RewardCount());
    if (LeaderLeft(track)) {
        // The formula meets the fixed value at three rewards, 270 - 65 = 205, so the bubble
        // doesn't jump; four give 295. The right side mirrors this with -155 and -245.
        return {n < 4 ? 205.0f : 90.0f * n - 65.0f, 50, 0};
    }
    if (track == 3) {
        return {0, 50, 0};
    }
    return {n < 4 ? -155.0f : 115.0f - 90.0f * n, 50, 0};
}

std::vector<int> BalloonBoxRewardsTip::GetRewards() const {
    return CurrentRoundRewards(BalloonRewardKey());
}

std::vector<int> BalloonHelpRewardTip::GetRewards() const {
    // Rows 33 to 35, by the tip's own round. Card packs are included by default here, even before
    // the race has a round.
    return RaceRowRewards(std::to_string(32 + _round));
}

Vec3 BalloonHelpRewardTip::GetRewardTipPos() const {
    // Only the third prize shifts sideways, in line with its right-hand bubble type.
    if (_round != 3) {
        return {};
    }
    const int n = RewardCount();
    return {n <= 4 ? -135.0f : n == 5 ? -335.0f : -370.0f, 0, 0};
}

std::vector<int> UIPropTipView_AirShipReward::GetRewards() const {
    return CurrentRoundRewards(AirShipRewardKey(_place));
}

Vec3 UIPropTipView_AirShipReward::GetRewardTipPos() const {
    const auto e = static_cast<float>(GetEachRowCount());
    // Each entry in a row beyond three moves the bubble 86.7 left, and `GetRewardTipImgPos` moves
    // the image as far right: the two x values add up to 30.3 whatever the count.
    return {-240.0f - 86.7f * (e - 3), 0, 0};
}

Vec3 UIPropTipView_AirShipReward::GetRewardTipImgPos() const {
    const auto e = static_cast<float>(GetEachRowCount());
    return {270.3f + 86.7f * (e - 3), 9.8f, 0};
}

std::vector<int> UIPropTipView_BalloonMedal::GetRewards() const {
    return CurrentRoundRewards(BalloonRewardKey());
}

Vec3 UIPropTipView_BalloonMedal::GetRewardTipPos() const {
    const int track = LeaderTrack();
    const auto e = static_cast<float>(GetEachRowCount());
    // Each further row lifts the bubble by one row height: 50 for one row, 117.2 for two.
    const float y = 50 + kRowHeight * static_cast<float>(RowCount() - 1);
    if (LeaderLeft(track)) {
        return {e < 4 ? 185.0f : 90.0f * e - 85.0f, y, 0};
    }
    if (track == 3) {
        return {0, y, 0};
    }
    return {e < 4 ? -155.0f : 115.0f - 90.0f * e, y, 0};
}

Vec3 UIPropTipView_BalloonMedal::GetRewardTipImgPos() const {
    const int track = LeaderTrack();
    const auto e = static_cast<float>(GetEachRowCount());
    const float y = RowCount() == 1 ? UpTipYPos_1Row : UpTipYPos_2Row;
    if (LeaderLeft(track)) {
        // Undoes the bubble's own shift: with four in a row the bubble is at 275 and the image at
        // -274, and with three at 185 and -184. On the right the sum stays at 2 in the same way.
        return {e < 4 ? -184.0f : 86.0f - 90.0f * e, y, 0};
    }
    if (track == 3) {
        return {0, y, 0};
    }
    return {e < 4 ? 157.0f : 90.0f * e - 113.0f, y, 0};
}

std::vector<int> UIPropTipView_BalloonBox::GetRewards() const {
    return CurrentRoundRewards(BalloonRewardKey());
}

Vec3 UIPropTipView_BalloonBox::GetRewardTipPos() const {
    // This bubble opens downwards, so further rows push it down: -80 for one row, -147.2 for two.
    return {0, -80.0f - kRowHeight * static_cast<float>(RowCount() - 1), 0};
}

Vec3 UIPropTipView_BalloonBox::GetRewardTipImgPos() const {
    return {0, RowCount() == 1 ? DownTipYPos_1Row : DownTipYPos_2Row, 0};
}

std::vector<int> UIPropTipView_BalloonHelp::GetRewards() const {
    return RaceRowRewards(std::to_string(32 + _round));
}

Vec3 UIPropTipView_BalloonHelp::GetRewardTipPos() const {
    const float y = kRowHeight * static_cast<float>(RowCount() - 1);
    // The first two prizes stay centred and lack the extra 50 of height that the third one gets.
    if (_round != 3) {
        return {0, y, 0};
    }
    const auto e = static_cast<float>(GetEachRowCount());
    return {e < 4 ? -155.0f : 115.0f - 90.0f * e, 50 + y, 0};
}

Vec3 UIPropTipView_BalloonHelp::GetRewardTipImgPos() const {
    const float y = RowCount() == 1 ? UpTipYPos_1Row : UpTipYPos_2Row;
    if (_round != 3) {
        return {0, y, 0};
    }
    const auto e = static_cast<float>(GetEachRowCount());
    // Follows the third prize's shift: four in a row put the bubble at -245 and the image at 247.
    return {e < 4 ? 157.0f : 90.0f * e - 113.0f, y, 0};
}

}  // namespace Game
