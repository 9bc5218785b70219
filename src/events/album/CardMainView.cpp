/*
 * Shows the album as a tile for each group, with total progress, final rewards, a countdown and
 * the star shop, and leads a new player through a two-step guide. StartInit builds the content
 * once; later openings refresh the existing tiles from OnEnable. Tiles and view both read the
 * current CardPackData and listen for events while enabled, so other screens can update them
 * without holding a reference. In the guide, ShowGuide1 points at the help button, closing the
 * help view leads to ShowGuide2, and a non-null `_guideView` means that a step is on screen.
 */
#include "events/album/CardMainView.h"

#include "app/data/DataConstant.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/album/CardArt.h"
#include "events/album/CardConfigs.h"
#include "events/album/CardPackData.h"
#include "events/album/CardPageView.h"
#include "events/album/CardStarShopView.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"

namespace Game {
namespace {

// Full width of a tile's progress fill; the album's own bar uses kProgressWidth.
constexpr float kTileProgressWidth = 272;
constexpr int kRewardTimeFont = 47;
/// Groups from this one on sit in the lower half of the list.
constexpr int kFirstLowerGroup = 7;
constexpr float kGuideStepSeconds = 0.1f;

CardPackData& Album() {
    return CardPackData::Current();
}

/// The icon of one of the album's rewards, as the prop views show it.
void ShowRewardIcon(const Ref<GameObject>& icon, int id, int count) {
    PropFactory::NewUIPropView(icon, static_cast<PropID>(id), count, false)->SetActive(true);
    // These nodes are optional parts of the icon prefab, switched on where they exist.
    for (const char* part : {"CardBg", "LimitBg"}) {
        if (const Ref<GameObject> node = icon->Find(part)) {
            node->SetActive(true);
        }
    }
    if (const Ref<Text> time = icon->Find<Text>("Limit/Time")) {
        time->SetFontSize(kRewardTimeFont);
    }
}

}  // namespace

// The tiles.

const CardRewardConf& CardGroupItem::GetCardRewardConf() {
    // Looked up on first use and then kept, so a tile stays with the theme it was built for.
    // CardFlows::ReleaseAlbumViews drops the kept album after a finished round, and the next one
    // gets new tiles.
    if (!_cardRewardConf) {
        _cardRewardConf = &CardRewardConf::Get(Album().CardType);
    }
    return *_cardRewardConf;
}

void CardGroupItem::OnEnable() {
    ZDEventCenter::Instance().AddListener(DataConstant::CardPackGroupItemHideNew,
                                          Bind(this, &CardGroupItem::HideNewTip));
}

// Must name the same event and method as OnEnable, so that a hidden tile no longer reacts.
void CardGroupItem::OnDisable() {
    ZDEventCenter::Instance().RemoveListener(DataConstant::CardPackGroupItemHideNew,
                                             Bind(this, &CardGroupItem::HideNewTip));
}

// Meant to run once per tile, since it adds a click handler: a second call would make one tap open
// the page twice. Later updates go through ReInvoke.
void CardGroupItem::InitCardGroupItem(int groupId) {
    _groupId = groupId;
    InitIcon();
    InitName();
    InitProgress();
    InitNewTip();
    if (const Ref<ZDButton> button = Find<ZDButton>(".")) {
        button->OnClickedEvent += Bind(this, &CardGroupItem::OnGroupItemClick);
    }
}

void CardGroupItem::ReInvoke() {
    // Group ids start at 1, so 0 marks a tile that has not been set up yet.
    if (_groupId == 0) {
        return;
    }
    InitProgress();
    InitNewTip();
    // The name is set again along with the progress and the new mark; the picture, outline and
    // background stay as InitCardGroupItem left them.
    Child<Text>("Name/Txt")->SetText(CardHelper::GetGroupZDLocalizedName(Album().CardType, _groupId));
}

void CardGroupItem::InitIcon() {
    const std::string atlas = CardHelper::GetCardMainAtlasName(Album().CardType);
    CardArt::Show(Child("GroupImg"), CardArt::CardSprite(atlas, GetCardRewardConf().GetGroupName(_groupId)));
}

void CardGroupItem::InitName() {
    const int ui = GetCardRewardConf().GetCardUIId(_groupId);
    const Ref<GameObject> name = Child("Name/Txt");
    CardArt::SetOutline(name, CardHelper::GetGroupNameOutLineStr(ui));
    const std::string text = CardHelper::GetGroupZDLocalizedName(Album().CardType, _groupId);
    const Ref<Text> label = name->Get<Text>();
    label->SetText(text);
    label->SetFontSize(CardArt::FontByLength(text, {{10, 40}, {12, 35}, {14, 30}}, 25));
    CardArt::ShowWebp(Find("Name/NameBg"), CardHelper::GetGroupNameBgStr(ui));
}

void CardGroupItem::InitProgress() {
    const int owned = Album().GetGroupNum(_groupId);
    // Progress and Completed exclude each other. With 4 cards the bar reads "4/9"; with 9 it is
    // hidden and its text and fill are not updated.
    const bool isFinished = owned >= CardHelper::CardNumEachGroup;
    Child("Progress")->SetActive(!isFinished);
    Child("Completed")->SetActive(isFinished);
    if (isFinished) {
        return;
    }
    Child<Text>("Progress/Text")->SetText(fmt::format("{}/{}", owned, CardHelper::CardNumEachGroup));
    CardArt::SetFill(Child("Progress/Handle"), owned, CardHelper::CardNumEachGroup, kTileProgressWidth);
    CardArt::ShowWebp(Child("Progress"), CardHelper::GetCardGroupProgressUIStr(Album().CardType));
}

void CardGroupItem::InitNewTip() {
    Child("New")->SetActive(Album().IsNewCardGroup(_groupId));
}

// The event reaches all enabled tiles and carries the group id, so a tile hides its mark when the
// id is its own.
void CardGroupItem::HideNewTip(const std::any& arg) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected argument is ignored.
    const int* groupId = std::any_cast<int>(&arg);
    if (_groupId != 0 && groupId && *groupId == _groupId) {
        Child("New")->SetActive(false);
    }
}

void CardGroupItem::OnGroupItemClick() {
    // The page view is shared by all groups, so it is told the theme and group after it opens.
    if (const Ref<CardPageView> pages = AlertManager::Instance().PopView<CardPageView>(AlertType::CardPageView)) {
        pages->SetCardStyle(Album().CardType, _groupId);
    }
}

// The album.

void CardMainView::StartInit() {
    BaseView::StartInit();
    // Both roots are needed by InitReward and InitCardGroup below, which put their prefabs under
    // them.
    _rewardRoot = Child("Container/TopRoot/RewardBg/RewardRoot");
    _cardGroupRoot = Child("Container/CardScrollRect/Viewport/Content");
    BindButton("Container/ButtonRoot/HelpBtn", Bind(this, &CardMainView::OnHelpBtnClick));
    BindButton("Container/ButtonRoot/Close", Bind(this, &CardMainView::OnCloseClicked));
    BindButton("Container/StarShopBtn/Button", Bind(this, &CardMainView::OnStarShopBtnClick));
    BindButton("Container/TopRoot/RewardBg/RewardRoot", Bind(this, &CardMainView::OnRewardClick));
    // The clock gets a function instead of a number, so the remaining time can be read afresh from
    // the current data.
    _clock.Bind(*this, "Container/Time", [] { return CardPackData::Current().GetShownSecondsLeft(); });
    InitReward();
    InitProgress();
    InitCardGroup();
    // Set last: from here on OnEnable may refresh, because the tiles exist.
    _isStarted = true;
}

void CardMainView::OnEnable() {
    BaseView::OnEnable();
    // The reference is counted by hand for as long as the view is enabled; OnDisable gives it back
    // under the name of the album's theme.
    const std::string atlas = CardHelper::GetCardMainAtlasName(Album().CardType);
    if (const Ref<WebpAtlas> main = WebpAtlasManager::Instance().GetAtlas(atlas)) {
        ++main->RefCount;
    }
    // Skipped until StartInit has built the content, which shows current values anyway. On later
    // openings cards may have been added, so tiles and progress are read again.
    if (_isStarted) {
        ReInvokeCardGroup();
    }
    // Set directly as well as by event, because changes made while the view was disabled were not
    // heard.
    ShowShopRedPoint();
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(DataConstant::CardPackSplashShopRedPoint, Bind(this, &CardMainView::ShowShopRedPoint));
    events.AddListener(DataConstant::CardPackMainViewSplash, Bind(this, &CardMainView::OnCardPackMainViewSplash));
}

void CardMainView::OnDisable() {
    BaseView::OnDisable();
    WebpAtlasManager::Instance().ReleaseAtlasRef(CardHelper::GetCardMainAtlasName(Album().CardType));
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.RemoveListener(DataConstant::CardPackSplashShopRedPoint, Bind(this, &CardMainView::ShowShopRedPoint));
    events.RemoveListener(DataConstant::CardPackMainViewSplash, Bind(this, &CardMainView::OnCardPackMainViewSplash));
}

void CardMainView::InitReward() {
    const std::vector<int> rewards = PropFactory::GoldToPileOfGold(Album().GetFinalRewards());
    // Ids and counts alternate, and each pair makes one icon; an unpaired last value is ignored.
    for (size_t pair = 0; pair + 1 < rewards.size(); pair += 2) {
        ShowRewardIcon(ResManager::PrefabInstantiate("Other/ImageProp_Card", _rewardRoot), rewards[pair],
                       rewards[pair + 1]);
    }
}

void CardMainView::InitProgress() {
    // 9 cards in 12 groups make 108, so 27 owned cards read "27/108".
    constexpr int kTotal = CardHelper::CardNumEachGroup * CardHelper::CardGroupNum;
    const int owned = Album().GetCurAllCardNum();
    Child<Text>("Container/TopRoot/Progress/Text")->SetText(fmt::format("{}/{}", owned, kTotal));
    CardArt::SetFill(Child("Container/TopRoot/Progress/Handle"), owned, kTotal, kProgressWidth);
}

void CardMainView::InitCardGroup() {
    for (int group = 1; group <= CardHelper::CardGroupNum; ++group) {
        const Ref<GameObject> tile = ResManager::PrefabInstantiate("Card/CardGroupItem", _cardGroupRoot);
        const Ref<CardGroupItem> item = tile ? tile->Get<CardGroupItem>() : nullptr;
        // A tile that cannot be created is left out, so a position in the list does not have to
        // match its group id; GetCardGroupItem therefore searches by id.
        if (item) {
            item->InitCardGroupItem(group);
            _cardGroupItemList.push_back(item);
        }
    }
}

void CardMainView::ReInvokeCardGroup() {
    for (const Ref<CardGroupItem>& item : _cardGroupItemList) {
        item->ReInvoke();
    }
    // The total is refreshed together with the tiles, so both show the same card counts.
    InitProgress();
}

Ref<CardGroupItem> CardMainView::GetCardGroupItem(int groupId) const {
    for (const Ref<CardGroupItem>& item : _cardGroupItemList) {
        if (item && item->GroupId() == groupId) {
            return item;
        }
    }
    return nullptr;
}

void CardMainView::ShowShopRedPoint() {
    Child("Container/StarShopBtn/GameObject/RedPoint")->SetActive(Album().IsCouldBuyAnyCardPack());
}

void CardMainView::OnHelpBtnClick() {
    // The help view opens with or without a guide; what follows matters while the guide's first
    // step is on screen.
    const Ref<BaseView> help = AlertManager::Instance().PopView(CardHelper::GetCardHelpAlertType(Album().CardType));
    if (!_guideView) {
        return;
    }
    _guideView->EndGuide(true);
    // Cleared right after the end, because the pointer also decides whether the back key is
    // blocked and whether GuideOverlay makes a new overlay.
    _guideView = nullptr;
    if (help) {
        // The second step waits until the help view is gone. If that view could not open, the step
        // starts at once, so the guide does not stop halfway.
        help->OnAlertDidDismiss += Bind(this, [this](BaseView*) { ShowGuide2(); });
    } else {
        ShowGuide2();
    }
}

void CardMainView::OnStarShopBtnClick() {
    const AlertType type = CardHelper::GetCardStarShopAlertType(Album().CardType);
    if (const Ref<CardStarShopView> shop = AlertManager::Instance().PopView<CardStarShopView>(type)) {
        // Lets the shop close the album underneath it as well.
        shop->OnCloseCardMainView += Bind(this, [this] { OnCloseClicked(); });
    }
}

void CardMainView::OnRewardClick() {
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    // The message comes from the Asia table whatever the theme of the album is.
    layer.CreateFadeTxt(ZDLocalizedString::Localized("AsiaTravel.remind2", "AsiaTravelText/AsiaTravelText.xml"));
}

bool CardMainView::OnKeyBackClicked() {
    // While a guide step is shown the back key does not reach BaseView, so it cannot close the
    // album under the overlay.
    return _guideView ? true : BaseView::OnKeyBackClicked();
}

void CardMainView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    if (!Album().IsFinishGuide) {
        // Saved first, so that a guide cut short does not come back.
        Album().SetFinishGuide();
        ShowGuide1();
    }
}

void CardMainView::OnDismissCompleted() {
    BaseView::OnDismissCompleted();
    // The new marks last for one visit to the album. They are cleared before the event is posted,
    // so listeners that read the list see it empty.
    Album().ClearNewCardList();
    ZDEventCenter::Instance().PostEvent(DataConstant::CardPackSplashButtonRedPoint);
}

GuideMainView& CardMainView::GuideOverlay() {
    // An overlay that is still up is reused; after EndGuide the pointer is null and a new one is
    // made.
    if (!_guideView) {
        _guideView = UIMgr::AddGuideView(EffectMgr::GetTopTransform());
    }
    _guideView->Node().SetActive(true);
    return *_guideView;
}

void CardMainView::ShowGuide1() {
    constexpr Vec2 kArrowOffset{250, 0};
    GuideMainView& guide = GuideOverlay();
    guide.SetBlackBg();
    guide.SetGuideBtnWithArrow(Child("Container/ButtonRoot/HelpBtn"), kArrowOffset);
}

void CardMainView::ShowGuide2() {
    constexpr Vec2 kArrowOffset{0, 350};
    // The second step points at a group with a new card. Without one, or if its tile is missing,
    // the guide ends here.
    const int group = Album().GetNewCardGroup();
    const Ref<CardGroupItem> tile = group > 0 ? GetCardGroupItem(group) : nullptr;
    if (!tile) {
        GuideFinish();
        return;
    }
    GuideMainView& guide = GuideOverlay();
    // Scrolled before the arrow is placed, so that the tile is in view: groups 1 to 6 need the top
    // (1), groups 7 to 12 the bottom (0).
    Child<ScrollRect>("Container/CardScrollRect")->SetVerticalNormalizedPosition(group < kFirstLowerGroup ? 1.f : 0.f);
    guide.SetBlackBg();
    guide.SetGuideBtnWithArrow(&tile->Node(), kArrowOffset);
    // The step's end is set after a moment, and a tap may end it a moment later.
    Tween::Sequence(this).AppendInterval(2 * kGuideStepSeconds).AppendCallback(Bind(this, [this] {
        // The guide may have ended during the 0.2 s wait, so the pointer is checked again.
        if (_guideView) {
            _guideView->SetTouchToNextStep(Bind(this, &CardMainView::GuideFinish));
        }
    }));
}

void CardMainView::GuideFinish() {
    // Can be called when no step is shown, as ShowGuide2 does when it finds no tile after the
    // first overlay was closed.
    if (_guideView) {
        _guideView->EndGuide(true);
        _guideView = nullptr;
    }
}

}  // namespace Game
