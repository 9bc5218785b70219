/*
 * Runs the opening of packs as a chain of timed steps. `InitCardPackRewardsData` stores the list,
 * and `PresentFirst` builds hidden card rows for its front entry and starts the reveal. A tap then
 * reaches `ShowNextCardPack`, which sends the cards off and either closes the view or clears the
 * rows and moves on through `NextCardPack`. The front entry stays in the list while its cards are
 * on screen, so the list's size counts the current pack too. `_isInShowAni` is set during the
 * reveal and the leaving, and holds off taps until each is over.
 */
#include "events/album/CardPackOpenView.h"

#include <algorithm>

#include "assets/Device.h"
#include "assets/ResManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/album/CardArt.h"
#include "events/album/CardConfigs.h"
#include "events/album/CardRowLayout.h"
#include "framework/widgets/animation/AnimationClipController.h"

namespace Game {
namespace {

constexpr float kNewLeaveSeconds = 1.0f;
constexpr float kStarFlightSeconds = 1.1f;
constexpr float kStarFlightDelay = 1.0f / 6;
constexpr float kAfterNewSeconds = 0.5f;
// Added to the longest leaving time as soon as one card of the pack is a duplicate; a pack of new
// cards alone waits `kAfterNewSeconds` instead.
constexpr float kAfterDuplicateSeconds = 0.2f;
constexpr float kNextPackSeconds = 1.0f / 60;
constexpr float kShopButtonCloseSeconds = 0.5f;
// From this many cards on, a low-end device plays the lighter clip in the summary.
constexpr int kFewSummaryCards = 10;
constexpr const char* kRows = "Container/CardCollectScrollRect/Viewport/Content";
constexpr const char* kSummaryRows = "Container/AllCardScrollRect/Viewport/Content";

CardPackData& Album() {
    return CardPackData::Current();
}

// Accepts a null node, so the result of `Find` can be passed straight in.
void SetShown(const Ref<GameObject>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

}  // namespace

// A card.

namespace CardViews {

// Keeps a pointer to the table and fetches it again only when the card type has changed since, so
// `_cardType` must be set before the call.
const CardRewardConf& CardRewardItem::GetCardRewardConf() {
    if (!_cardRewardConf || _cardRewardConf->GetCardType() != _cardType) {
        _cardRewardConf = &CardRewardConf::Get(_cardType);
    }
    return *_cardRewardConf;
}

// Fills a fresh row. Nothing set for an earlier card is undone here: the grade's star node is only
// switched on, so a row used again for another grade would show both.
void CardRewardItem::InitCardRewardItem(int cardId) {
    _cardId = cardId;
    _groupId = CardHelper::GetGroupByCardId(cardId);
    _cardType = Album().CardType;
    const CardRewardConf& table = GetCardRewardConf();
    if (_cardId >= 1) {
        const std::string atlasName = CardHelper::GetCardStyleAtlasName(_cardType, _groupId);
        const std::string name = table.GetCardName(cardId);
        // Only a picture that was found holds its atlas, and only then does the row let go of it.
        if (const SpritePtr sprite = CardArt::CardSprite(atlasName, name)) {
            _atlasName = atlasName;
            _spriteName = atlasName + "-" + name;
            CardArt::Show(Find("Root/Icon"), sprite);
        }
    }
    const int ui = table.GetCardUIId(_groupId);
    CardArt::SetOutline(Child("Root/Name"), CardHelper::GetGroupNameOutLineStr(ui));
    Child<Text>("Root/Name")->SetText(CardHelper::GetCardZDlocalizedName(_cardType, _cardId));
    CardArt::Show(Find("Root/NameBg"), CardArt::PageSprite(CardHelper::GetCardNameBgStr(ui)));
    // Each grade has a node of its own; a card of grade 3 switches on `Root/3Star`.
    SetShown(Find(fmt::format("Root/{}Star", table.GetCardStar(cardId))), true);
    CardArt::Show(Find("Root/Frame"), CardArt::PageSprite("CardPageAtlas-cardcommon_bg_017"));
}

void CardRewardItem::InitIsNewCard(bool isNew) {
    _isNew = isNew;
    InitNewTip();
}

void CardRewardItem::InitNewTip() const {
    SetShown(Find("Root/New"), _isNew);
}

void CardRewardItem::PlayClip(std::string_view clip) const {
    if (const Ref<Animation> animation = Find<Animation>(".")) {
        animation->Play(clip);
    }
}

void CardRewardItem::PlayShowAnimation() const {
    PlayClip(_isNew ? "ani_CardRewardItem_Open" : "ani_CardRewardItem_Open_Old");
}

void CardRewardItem::PlayShowAnimationLow() const {
    PlayClip("ani_CardRewardItem_Open_Old");
}

// Starts the leaving clip and answers how long the row must live. A new card needs 1 second; a
// duplicate needs the delay and the flight, 1/6 + 1.1, about 1.27 seconds.
float CardRewardItem::PlayClaimAnimation() {
    const int star = GetCardRewardConf().GetCardStar(_cardId);
    PlayClip(_isNew ? "ani_CardRewardItem_Close_New" : "ani_CardRewardItem_Close");
    if (_isNew) {
        return kNewLeaveSeconds;
    }
    // The grade is captured by value; the flight sets out a sixth of a second after the leaving
    // clip has started.
    Tween::Sequence(this).AppendInterval(kStarFlightDelay).AppendCallback(Bind(this, [this, star] {
        FlyStarToShop(star, kStarFlightSeconds);
    }));
    return kStarFlightSeconds + kStarFlightDelay;
}

// Sends the stars from the row's own position to the shop button, both turned into the reward
// layer's coordinates. Without a button the flight ends at the point converted from zero.
void CardRewardItem::FlyStarToShop(int starNum, float totalTime) {
    const Vec3 start = Node().Position();
    const Ref<GameObject> target = GetFlyEndTF ? GetFlyEndTF() : nullptr;
    const Vec3 end = target ? target->Position() : Vec3(0);
    // The button is brought up before the stars set out, and the layer is handed `HideFlyEndTF` to
    // put it away again.
    ShowFlyEndTF();
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.FlyStarToShop(starNum, layer.GetRewardPanelLocalPos(start), layer.GetRewardPanelLocalPos(end), target,
                        totalTime, Bind(this, &CardRewardItem::HideFlyEndTF));
}

void CardRewardItem::ShowFlyEndTF() const {
    const Ref<GameObject> target = GetFlyEndTF ? GetFlyEndTF() : nullptr;
    if (!target) {
        return;
    }
    if (const Ref<Animation> animation = target->Get<Animation>()) {
        animation->Play("ani_CardPackOpenView_ShopBtn_Open");
    }
    target->SetActive(true);
}

void CardRewardItem::HideFlyEndTF() {
    const Ref<GameObject> target = GetFlyEndTF ? GetFlyEndTF() : nullptr;
    if (!target) {
        return;
    }
    const Ref<Animation> animation = target->Get<Animation>();
    // Without an Animation there is no closing clip to wait for, so the button goes at once.
    if (!animation) {
        target->SetActive(false);
        return;
    }
    animation->Play("ani_CardPackOpenView_ShopBtn_Close");
    _delayCloseSeq = Tween::After(kShopButtonCloseSeconds, SelfContained([target] { SetShown(target, false); }));
}

// The names are emptied after the release, so disabling the row a second time does not give back a
// reference it no longer holds.
void CardRewardItem::OnDisable() {
    if (!_atlasName.empty()) {
        WebpAtlasManager::Instance().ReleaseAtlasRef(_atlasName);
    }
    _atlasName.clear();
    _spriteName.clear();
}

}  // namespace CardViews

// The view.

std::function<Ref<GameObject>()> CardPackOpenView::FlyEnd() const {
    // Looks the button up at each call instead of keeping the node, and answers null when there is
    // none, which the rows take as having no target.
    return [view = Ref<const CardPackOpenView>(this)] { return view ? view->GetCardFlyEndTF() : nullptr; };
}

void CardPackOpenView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/SkipBtn", Bind(this, &CardPackOpenView::OnSkipBtnClicked));
}

void CardPackOpenView::OnEnable() {
    BaseView::OnEnable();
    // Paired with the release in `OnDisable`; the frames and name plates of the rows come from
    // this atlas.
    WebpAtlasManager::Instance().InitAtlas(CardArt::kPageAtlas);
}

void CardPackOpenView::OnDisable() {
    BaseView::OnDisable();
    WebpAtlasManager::Instance().ReleaseAtlasRef(CardArt::kPageAtlas, true);
}

int CardPackOpenView::GetCardStar(int cardId) const {
    return CardRewardConf::Get(Album().CardType).GetCardStar(cardId);
}

// Takes over the whole list. An empty one presents nothing and starts no timeline.
void CardPackOpenView::InitCardPackRewardsData(std::vector<CardPackRewards> cardPackRewardsList) {
    _cardPackRewardsList = std::move(cardPackRewardsList);
    if (_cardPackRewardsList.empty()) {
        return;
    }
    PresentFirst();
    CardArt::ShowWebp(Find("ShopBtnRoot/StarShopBtn/Root"), CardHelper::GetCardShopBgUIStr(Album().CardType));
}

// Needs a list that is not empty. The entry is copied and not removed, because the skip summary
// and `PacksLeft` must still count the pack on screen.
void CardPackOpenView::PresentFirst() {
    const CardPackRewards& pack = _cardPackRewardsList.front();
    _curCardPackId = pack.CardPackId;
    _cardItemDataList = pack.CardItemDataList;
    // The picture follows the pack id: pack 2 loads `card_icon02.bytes`. When it is not found, the
    // node keeps the picture it had.
    if (const SpritePtr icon =
            ResManager::GetWebpSprite(fmt::format("CardCollection/CardCommon/card_icon0{}.bytes", _curCardPackId))) {
        CardArt::Show(Find("Container/CardPack"), icon);
    }
    InitCardRewards();
    ShowOpenCardPack();
}

// Drops the pack whose cards have just left and presents the one behind it, if there is one.
void CardPackOpenView::NextCardPack() {
    if (_cardPackRewardsList.empty()) {
        return;
    }
    SetShown(Find("Container/VFX_Cardbag_Boom_UI_01"), false);
    _cardPackRewardsList.erase(_cardPackRewardsList.begin());
    if (!_cardPackRewardsList.empty()) {
        PresentFirst();
    }
}

// Only adds rows, so those of the pack before must be gone from the container by now;
// `ShowNextCardPack` destroys them first.
void CardPackOpenView::InitCardRewards() {
    _cardRewardItemList.clear();
    const Ref<GameObject> rows = Child(kRows);
    std::vector<int> shownNew;
    for (const CardItemData& card : _cardItemDataList) {
        const Ref<GameObject> row = ResManager::PrefabInstantiate("Card/CardRewardItem", rows);
        const Ref<CardViews::CardRewardItem> item = row ? row->Get<CardViews::CardRewardItem>() : nullptr;
        if (!item) {
            continue;
        }
        // Hidden before its card is set, since disabling a row releases its atlas; done after
        // `InitCardRewardItem`, it would let go of the picture just taken.
        row->SetActive(false);
        item->GetFlyEndTF = FlyEnd();
        item->InitCardRewardItem(card.CardId);
        // A card drawn twice in one pack is new the first time only.
        const bool isNew = card.IsNew && std::ranges::find(shownNew, card.CardId) == shownNew.end();
        if (isNew) {
            shownNew.push_back(card.CardId);
        }
        item->InitIsNewCard(isNew);
        _cardRewardItemList.push_back(item);
    }
    if (const Ref<CardRowLayout> layout = rows->Get<CardRowLayout>()) {
        layout->Layout();
    }
}

// The cards appear 1.1 seconds after the start and the prompt at 1.6, when taps begin to count.
// The first pack plays the full opening clip, later ones the other.
void CardPackOpenView::ShowOpenCardPack() {
    _isInShowAni = true;
    // Ends a timeline still running from an earlier pack, so its callbacks cannot act on the new
    // rows.
    _showCardPackCor.Kill();
    if (const Ref<Animation> animation = Find<Animation>(".")) {
        animation->Play(_showCardPackAniNum == 0 ? "ani_CardPackOpenView" : "ani_CardPackOpenViewAg");
    }
    ++_showCardPackAniNum;
    _showCardPackCor =
        Tween::Sequence(this)
            .AppendInterval(kRevealCardsSeconds)
            .AppendCallback(Bind(this,
                                 [this] {
                                     for (const Ref<CardViews::CardRewardItem>& item : _cardRewardItemList) {
                                         item->Node().SetActive(true);
                                         item->PlayShowAnimation();
                                     }
                                 }))
            .AppendInterval(kRevealEndSeconds - kRevealCardsSeconds)
            .AppendCallback(Bind(this, [this] {
                _isInShowAni = false;
                ShowContinue();
                // The list still holds the pack on screen, so a size of 2 means one more is
                // waiting; with a single pack there is nothing to skip.
                SetShown(Find("Container/SkipBtn"), _cardPackRewardsList.size() > 1);
            }));
}

void CardPackOpenView::ShowContinue() {
    const Ref<GameObject> prompt = Find("Container/Continueroot");
    if (prompt) {
        prompt->SetActive(true);
        if (const Ref<AnimationClipController> clips = prompt->Get<AnimationClipController>()) {
            clips->Play("Ani_Continue_Open", Bind(this, [clips] { clips->Play("Ani_Continue_Standby"); }));
        }
    }
    // Set even when the prompt node is missing, or the back key would stay blocked. It is not
    // reset for later packs; there `_isInShowAni` keeps early taps out.
    _isOutSideClose = true;
}

// Until the first prompt is up, the key is answered here and goes no further.
bool CardPackOpenView::OnKeyBackClicked() {
    return _isOutSideClose ? BaseView::OnKeyBackClicked() : true;
}

// A tap closes the view directly only after a skip. Otherwise even the last pack goes through
// `ShowNextCardPack`, so that its cards still play their leaving.
void CardPackOpenView::OnCloseClicked() {
    if (_isInShowAni || IsAnimating()) {
        return;
    }
    if (_isSkip) {
        BaseView::OnCloseClicked();
        return;
    }
    ShowNextCardPack();
}

void CardPackOpenView::ShowNextCardPack() {
    if (_isInShowAni || IsAnimating()) {
        return;
    }
    if (const Ref<GameObject> prompt = Find("Container/Continueroot")) {
        prompt->SetActive(false);
        if (const Ref<AnimationClipController> clips = prompt->Get<AnimationClipController>()) {
            clips->Play("Ani_Continue_Push");
        }
    }
    SetShown(Find("Container/SkipBtn"), false);
    // Set before the cards start to leave, so a second tap cannot send them off twice.
    _isInShowAni = true;
    bool allNew = true;
    float longest = 0;
    for (const Ref<CardViews::CardRewardItem>& item : _cardRewardItemList) {
        allNew = allNew && item->IsNewCard();
        longest = std::max(longest, item->PlayClaimAnimation());
    }
    const size_t packs = _cardPackRewardsList.size();
    // One new card and one duplicate give a longest time of about 1.27 seconds and a wait of about
    // 1.47. New cards alone, or no rows at all, wait half a second.
    const float wait = allNew ? kAfterNewSeconds : longest + kAfterDuplicateSeconds;
    Tween::Sequence(this).AppendInterval(wait).AppendCallback(Bind(this, [this, packs] {
        if (packs < 2) {
            _isInShowAni = false;
            // Calls the base directly, because this class's own `OnCloseClicked` would start the
            // leaving again.
            BaseView::OnCloseClicked();
            return;
        }
        for (const Ref<GameObject>& row : Child(kRows)->Children()) {
            row->Destroy();
        }
        // The next rows are built a moment after the old ones were destroyed, not within the same
        // callback.
        Tween::Sequence(this).AppendInterval(kNextPackSeconds).AppendCallback(Bind(this, [this] {
            _isInShowAni = false;
            NextCardPack();
        }));
    }));
}

// Does not test `_isInShowAni` but clears it, so the tap that closes the summary gets through.
void CardPackOpenView::OnSkipBtnClicked() {
    if (IsAnimating()) {
        return;
    }
    _isInShowAni = false;
    _isSkip = true;
    // Otherwise the reveal's later steps could still show the pack's cards and bring the skip
    // button back.
    _showCardPackCor.Kill();
    if (const Ref<Animation> animation = Find<Animation>(".")) {
        animation->Play("ani_CardPackOpenViewTitle");
    }
    ShowContinue();
    SetShown(Find("Container/SkipBtn"), false);
    for (const char* path : {"ShopBtnRoot", "Container/CardPack", "Container/CardCollectScrollRect"}) {
        SetShown(Find(path), false);
    }
    SetShown(Find("Container/AllCardScrollRect"), true);
    // The list has not been touched, so the summary holds the pack on screen and those behind it,
    // but not the ones already dismissed.
    ShowAllCard();
}

void CardPackOpenView::ShowAllCard() {
    std::vector<CardItemData> cards;
    for (const CardPackRewards& pack : _cardPackRewardsList) {
        cards.insert(cards.end(), pack.CardItemDataList.begin(), pack.CardItemDataList.end());
    }
    // New cards come first, then higher grades, then lower ids: a new card of grade 2 stands
    // before a duplicate of grade 5. Equal entries keep the order in which they were drawn.
    std::ranges::stable_sort(cards, [this](const CardItemData& a, const CardItemData& b) {
        if (a.IsNew != b.IsNew) {
            return a.IsNew;
        }
        const int starA = GetCardStar(a.CardId);
        const int starB = GetCardStar(b.CardId);
        return starA != starB ? starA > starB : a.CardId < b.CardId;
    });
    const Ref<GameObject> rows = Child(kSummaryRows);
    const bool isLight = cards.size() >= kFewSummaryCards && Device::ISLow();
    for (const CardItemData& card : cards) {
        const Ref<GameObject> row = ResManager::PrefabInstantiate("Card/CardRewardItem_Mask", rows);
        const Ref<CardViews::CardRewardItem> item = row ? row->Get<CardViews::CardRewardItem>() : nullptr;
        if (!item) {
            continue;
        }
        item->GetFlyEndTF = FlyEnd();
        item->InitCardRewardItem(card.CardId);
        item->InitIsNewCard(card.IsNew);
        row->SetActive(true);
        // The lighter clip changes only the movement; a new card still shows its mark, which
        // `InitIsNewCard` has already set.
        isLight ? item->PlayShowAnimationLow() : item->PlayShowAnimation();
    }
    constexpr float kOneRow = 500;
    constexpr float kTwoRows = 850;
    constexpr float kThreeRows = 1200;
    // Three cards to a row, rounded up: 4 cards give (4 + 2) / 3 = 2 rows and a height of 850.
    // From 7 cards on the height stays at 1200. Every child of the container counts, so it should
    // hold nothing but cards.
    const int rowCount = (rows->ChildCount() + 2) / 3;
    const float height = rowCount <= 1 ? kOneRow : rowCount == 2 ? kTwoRows : kThreeRows;
    if (const Ref<RectTransform> scroll = Find<RectTransform>("Container/AllCardScrollRect")) {
        scroll->SetHeight(height);
    }
}

}  // namespace Game
