/*
 * Shows a batch of rewards as a grid under a title, waits for the player, then sends the items
 * flying. PlayManyRewards builds the panel and OpenContinuePrompt makes it closable; a tap or the
 * back key then closes it and hands its data to FlyManyRewards. _panelData is set while a panel is
 * open and is swapped for null before the flight, so one batch can't fly twice. FlayManyRewards
 * skips the panel and flies from views the caller already has. Effects are recorded before the
 * flight, because FlyManyRewards starts coins, lives and energy by those records.
 */
#include <utility>

#include "economy/presentation/RewardHome.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/RewardResult.h"
#include "framework/widgets/animation/AnimationClipController.h"

namespace Game {
namespace {

using namespace Stagecraft;

/// Keeps the presentation open until its flights have begun.
constexpr std::string_view kOnShow = "onShow";
// CreatePropFlyLight gives the glow this name, and FlyManyRewards finds it by the same name to
// hide it.
constexpr std::string_view kGlowName = "PropFlyLight";
constexpr int kColumns = 3;
// Limits how far the top of the grid climbs; rows beyond the sixth are added at the bottom and
// reached by scrolling.
constexpr int kMostShownRows = 6;
// Counted in pairs, while the reward list is flat with an id and a number per reward. Twelve
// pairs, 24 entries, still fit the plain panel; 13 pairs scroll.
constexpr size_t kFewestPairsThatScroll = 13;
constexpr int kCoinsOfThePanel = 6;
constexpr float kRowInterval = 0.2f;

int RowsOf(int count) {
    // Rounds up: 6 items make 2 rows, 7 make 3, and none make 0.
    return (count + kColumns - 1) / kColumns;
}

/// A short last row is centred.
Vec2 CellPosition(int cell, int count) {
    constexpr float kColumnWidth = 300;
    // From 16 items on, the rows move closer together. Five rows at 250 and six at 200 both put
    // the top row at 480.
    const float rowHeight = count < 16 ? 250 : 200;
    const int row = cell / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    const float top = -20 + static_cast<float>(std::min(RowsOf(count), kMostShownRows) - 1) * rowHeight / 2;
    // A full row stands at -300, 0 and 300, two items at -150 and 150, and a single one at 0. With
    // 5 items the rows lie at 105 and -145.
    return {static_cast<float>(2 * (cell % kColumns) - inRow + 1) * kColumnWidth / 2,
            top - static_cast<float>(row) * rowHeight};
}

/// Lets the content reach as far down as the grid does, and scrolls to its top.
Ref<GameObject> FitContent(const GameObject& scrollView, int count) {
    constexpr float kBelowLastRow = 130;
    const Ref<GameObject> content = scrollView.Child("Viewport/Content");
    const float halfView = scrollView.GetRectTransform()->Height() / 2;
    // The content reaches at least to the bottom of the view. With 21 items the last row is at
    // -720, so the depth is 850 if half the view is less than that.
    const float depth = std::max(halfView, kBelowLastRow - CellPosition(count - 1, count).y);
    content->GetRectTransform()->SetHeight(halfView + depth);
    // The pivot leaves half a view above the origin and depth below it, so cell positions mean the
    // same here as on the plain panel. For a half view of 600 and a depth of 850 it is 850 / 1450,
    // about 0.59.
    content->GetRectTransform()->SetPivot({0.5f, depth / (halfView + depth)});
    content->SetLocalY(0);
    return content;
}

Ref<GameObject> NewItem(PropID id, int num, std::string name, const Ref<GameObject>& parent) {
    const Ref<GameObject> item = PropFactory::NewRewardProp(id, parent);
    item->SetName(std::move(name));
    const auto view = PropFactory::NewUIPropView(item, id, num);
    view->SetActive(true);
    view->ShowShadow();
    return item;
}

void CreatePropFlyLight(const Ref<GameObject>& item, bool isMask) {
    const Ref<GameObject> glow = Spawn(isMask ? "Other/Eff_UI_PropFlyLight_UIMask" : "Other/Eff_UI_PropFlyLight", item);
    glow->SetName(std::string(kGlowName));
    glow->SetLocalScale(1.2f);
    // First among the siblings means drawn first, which puts the glow behind the item.
    glow->SetAsFirstSibling();
}

void PlayDismissAnimaton(const Ref<GameObject>& item) {
    // The item lives on for 0.3 s while it shrinks, so its position can still be read right after
    // this call, as the merge energy flight does.
    Tween::Scale(item, 0, 0.3f).Ease(Ease::InOutQuad).OnComplete(SelfContained([item] { item->Destroy(); }));
}

/// Answers how long it takes.
float OpenTitle(const GameObject& title) {
    constexpr float kWithoutTitle = 0.3f;
    const Ref<Animation> opening = title.Find<Animation>("Titleroot");
    if (!opening) {
        // The result delays the rows, so a title without an animation still gives them a short
        // pause.
        return kWithoutTitle;
    }
    opening->Node().SetActive(true);
    opening->Play();
    return opening->Length(opening->CurrentName());
}

}  // namespace

void RewardsEffect::PlayManyRewards(const std::vector<int>& rewards, std::string_view txtPrefabName,
                                    Action<> callBack) {
    // A panel that is still open would otherwise never fly, nor call back.
    if (const PlayRewardPtr earlier = std::exchange(_panelData, nullptr)) {
        ClosePanel();
        FlyManyRewards(earlier);
    }
    Log::Info("PlayManyRewards rewards: {}", rewards.size());
    // Decided from the raw list before it is classified: 24 entries don't scroll, 26 do.
    const bool scrolls = rewards.size() >= 2 * kFewestPairsThatScroll - 1;
    const PlayRewardPtr playData = _panelData = BeginPresentation(kOnShow);
    playData->Rewards = PropClassify(rewards);
    // Card packs among the rewards were drawn when they were granted; their opening follows the panel.
    playData->OnPlayFinished +=
        SelfContained([callBack = std::move(callBack)] { EventRewards::ShowCardPacks(callBack); });
    if (scrolls) {
        // The scroll view stays until the last reward has landed, unless a later panel has it.
        playData->OnPlayFinished += Bind(this, [this] {
            if (!_panelData) {
                RewardScrollView()->SetActive(false);
            }
        });
    }
    // Blocks OnKeyBackClicked until the prompt opens. It must be set after an earlier panel has
    // been closed, because ClosePanel clears it.
    _isShowProp = true;
    BlackMask()->SetActive(true);
    RewardScrollView()->SetActive(scrolls);
    _textRoot = Spawn(txtPrefabName, Panel());
    _textRoot->SetName("TextRoot");
    const float interval = OpenTitle(*_textRoot);

    const int count = playData->Rewards.GetRewardCount();
    const auto items = LayOutManyRewards(playData, scrolls ? FitContent(*RewardScrollView(), count) : Panel());
    const Tween steps = Tween::Sequence(_textRoot);
    for (int cell = 0; const Ref<GameObject>& item : items) {
        CreatePropFlyLight(item, scrolls);
        // Hidden until the turn of its row. Cells 0 to 2 appear together five frames before the
        // title ends, cells 3 to 5 follow 0.2 s later, and so on.
        item->SetActive(false);
        // NOLINTNEXTLINE(bugprone-integer-division): the row of the cell.
        steps.InsertCallback(interval - Frames(5) + kRowInterval * static_cast<float>(cell++ / kColumns),
                             SelfContained([item] {
                                 item->SetActive(true);
                                 PlayClip(*item, ".");
                             }));
    }
    // The prompt waits for the last row: with 7 items it opens 0.4 s and 28 frames after the
    // title.
    const auto laterRows = static_cast<float>(RowsOf(static_cast<int>(items.size())) - 1);
    steps.InsertCallback(interval + kRowInterval * laterRows + Frames(28),
                         Bind(this, &RewardsEffect::OpenContinuePrompt));
}

void RewardsEffect::PlayManyRewardsAndCardPackOpen(const RewardResult& rewardResult, std::string_view txtPrefabName,
                                                   Action<> callBack) {
    // An empty reward list answers the caller directly, without the panel or the card pack step.
    if (rewardResult.Rewards.empty()) {
        callBack();
        return;
    }
    PlayManyRewards(rewardResult.Rewards, txtPrefabName,
                    SelfContained([packs = rewardResult.CardPackRewardsList, callBack = std::move(callBack)]() mutable {
                        EventRewards::ShowCardPackOpen(std::move(packs), callBack);
                    }));
}

std::vector<Ref<GameObject>> RewardsEffect::LayOutManyRewards(const PlayRewardPtr& playData,
                                                              const Ref<GameObject>& parent) {
    const PropClassify& rewards = playData->Rewards;
    std::vector<Ref<GameObject>> items;
    // The next free cell is the number of items placed so far, so the order of the calls below is
    // the order on screen. Centring the last row relies on GetRewardCount matching the number of
    // items added.
    const auto add = [&](std::string_view effectName, const Ref<GameObject>& item) {
        playData->RecordEffect(effectName);
        item->SetLocalPosition(CellPosition(static_cast<int>(items.size()), rewards.GetRewardCount()));
        return items.emplace_back(item);
    };
    // The index into Props is kept for both the record and the object, whatever cell the item
    // gets, so that the flight can match them up.
    const auto addProp = [&](int index) {
        const Prop& prop = rewards.Props[index];
        playData->SetPropObject(index, add(PlayRewardData::PropEffect(index),
                                           NewItem(prop.Id, prop.Num, fmt::format("P{}", index), parent)));
    };

    // A leading frame goes ahead of coins, energy and lives. The loop at the end skips frames, so
    // it isn't laid out twice.
    if (rewards.HasProp(0) && rewards.Props[0].Id == PropID::Frame) {
        addProp(0);
    }
    Log::Info("HasCoins: {}", rewards.CoinsCount);
    if (rewards.HasCoins()) {
        playData->CoinStackTF =
            add(PlayRewardData::Record_Coin, NewItem(PropID::CoinStack, rewards.CoinsCount, "Coins", parent));
    }
    if (rewards.HasMergeEnergy()) {
        playData->MergeEnergyTF = add(PlayRewardData::Record_MergeEnergy,
                                      NewItem(PropID::MergeEnergy, rewards.MergeEnergy, "MergeEnergy", parent));
    }
    if (rewards.HasUnlimitedLife()) {
        playData->LiveTF =
            add(PlayRewardData::Record_Life, NewLife("Other/RewardLife200", parent, rewards.UnlimitedLifeTime));
        Log::Info("propClassify.UnlimitedLifeTime: {}", rewards.UnlimitedLifeTime);
    }
    for (int index = 0; rewards.HasProp(index); ++index) {
        if (rewards.Props[index].Id != PropID::None && rewards.Props[index].Id != PropID::Frame) {
            addProp(index);
        }
    }
    return items;
}

void RewardsEffect::OpenContinuePrompt() {
    if (const auto prompt = _textRoot->Find<AnimationClipController>("Continueroot")) {
        prompt->Node().SetActive(true);
        prompt->Play("Ani_Continue_Open", Bind(prompt, [prompt] { prompt->Play("Ani_Continue_Standby"); }));
    }
    // From here on the panel can be closed: the back key is listened to, and clearing the flag
    // lets taps through as well.
    ZDEventKeyboard::Instance().AddListener(this);
    _isShowProp = false;
}

bool RewardsEffect::OnKeyBackClicked() {
    // Presses before the prompt, or after the panel has been handed on, change nothing.
    if (_isShowProp || !_panelData) {
        return true;
    }
    ClosePanel();
    // _noResetRoot holds for one closing. The exchange comes first in the condition, so the flag
    // is used up even when there is no home.
    if (const Ref<RewardHome> home = RewardHome::Current(); !std::exchange(_noResetRoot, false) && home) {
        SetRoot(home->RewardRoot());
    }
    // Cleared before the flight starts, so a second tap finds nothing to fly and the finish
    // handler knows that no later panel needs the scroll view.
    FlyManyRewards(std::exchange(_panelData, nullptr));
    return true;
}

void RewardsEffect::OnAnyClicked() {
    if (!_panelData) {
        Log::Warning("FlyManyRewards: _playingData.Count == 0");
        return;
    }
    // As the player's tap on the mask: a mask left up over rewards already in the air would take no more taps.
    OnKeyBackClicked();
}

// Leaves _panelData alone; both callers take it out themselves and fly it afterwards.
void RewardsEffect::ClosePanel() {
    _isShowProp = false;
    BlackMask()->SetActive(false);
    if (_textRoot) {
        _textRoot->DestroyNow();
    }
    ZDEventKeyboard::TryRemoveListener(this);
}

void RewardsEffect::FlayManyRewards(const UIPropViews& propViewList, const std::vector<int>& rewards,
                                    Action<> callBack) {
    const PlayRewardPtr playData = BeginPresentation(kOnShow);
    playData->Rewards = PropClassify(rewards);
    playData->OnPlayFinished += std::move(callBack);
    int index = 0;
    for (const auto& view : propViewList) {
        // The first view of a kind takes the slot, and further views of that kind are not flown. A
        // view without an object records nothing, so no effect is left waiting for it.
        const auto take = [&](std::string_view effectName, Ref<GameObject>& slot) {
            if (view->Go() && !slot) {
                playData->RecordEffect(effectName);
                slot = view->Go();
            }
        };
        if (!view) {
            continue;
        }
        switch (view->Id()) {
            case PropID::MergeEnergy: take(PlayRewardData::Record_MergeEnergy, playData->MergeEnergyTF); break;
            case PropID::InfiniteLife: take(PlayRewardData::Record_Life, playData->LiveTF); break;
            case PropID::Gold: take(PlayRewardData::Record_Coin, playData->CoinStackTF); break;
            default:
                if (playData->Rewards.HasProp(index)) {
                    take(PlayRewardData::PropEffect(index), playData->PropObjects[index]);
                }
                // Counts the views that aren't energy, life or gold, even if nothing was taken, to
                // keep step with Props. For gold, A, B the prop indices are 0 for A and 1 for B.
                ++index;
        }
    }
    FlyManyRewards(playData);
}

void RewardsEffect::FlyManyRewards(const PlayRewardPtr& playData) {
    std::vector<Ref<GameObject>> items{playData->CoinStackTF, playData->LiveTF, playData->MergeEnergyTF};
    std::ranges::copy(playData->PropObjects | std::views::values, std::back_inserter(items));
    for (const Ref<GameObject>& item : items) {
        if (item) {
            Show(*item, kGlowName, false);
            // Moving the item to the panel takes it out of the scroll view's content, and keeping
            // its world position stops it from jumping on screen.
            item->SetParent(Panel(), Keep::World);
            // A new panel can cut in before the later rows have appeared, so some items may still
            // be hidden.
            item->SetActive(true);
        }
    }

    if (playData->IsRunning(PlayRewardData::Record_Coin)) {
        // The start has to be set before PlayCoinFly runs. The stack on the panel shrinks away
        // while the coins leave from its place.
        SetFlyCoinStart(PositionOf(playData->CoinStackTF));
        PlayDismissAnimaton(playData->CoinStackTF);
        PlayCoinFly(playData->Rewards.CoinsCount, playData, kCoinsOfThePanel);
    }
    if (playData->IsRunning(PlayRewardData::Record_Life)) {
        PlayLifePropFly(playData, Frames(8), 1.1f, &RefreshLives);
    }
    if (playData->IsRunning(PlayRewardData::Record_MergeEnergy)) {
        PlayDismissAnimaton(playData->MergeEnergyTF);
        PlayMergePropFlyTopLayer(PropID::MergeEnergy, PositionOf(playData->MergeEnergyTF), GetEnergyBar()->IconGo(),
                                 playData->Rewards.MergeEnergy,
                                 Bind(this, [=, this] { Finish(playData, PlayRewardData::Record_MergeEnergy); }));
    }
    StartFlyReverse(playData);
    // Finishing the mark through a sequence of its own, and not right here, puts it after the
    // flights started above. Otherwise the presentation could end before they had begun.
    Schedule().OnComplete(Bind(this, [=, this] { Finish(playData, kOnShow); }));
}

}  // namespace Game
