/*
 * Draws one page of the album: a group's cards in their slots, its title, its progress and its
 * rewards. The page brings the group id into range, loads that group's atlas and then passes the
 * id to the cards, which take their pictures from that atlas, so loading must come before drawing.
 * What is collected or claimed comes from the current CardPackData, and names of pictures, star
 * counts and style ids come from CardRewardConf. Nodes are kept and the rewards button is bound on
 * first use; after that the same page is redrawn for other groups.
 */
#include "events/album/CardStyleView.h"

#include "app/data/DataConstant.h"
#include "assets/ResManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/album/CardArt.h"
#include "events/album/CardConfigs.h"
#include "events/album/CardPackData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {
namespace {

constexpr int kGrades = 5;
constexpr float kRewardScale = 0.8f;
constexpr int kRewardTimeFont = 47;

CardPackData& Album() {
    return CardPackData::Current();
}

std::string SlotPath(int index) {
    return fmt::format("Content/Item{}", index);
}

}  // namespace

// A card.

const CardRewardConf& CardCollectItem::GetCardRewardConf() {
    if (!_cardRewardConf || _cardRewardConf->GetCardType() != _cardType) {
        _cardRewardConf = &CardRewardConf::Get(_cardType);
    }
    return *_cardRewardConf;
}

void CardCollectItem::SetCardStyle(Game::CardType cardType, int groupId, int index) {
    _cardType = cardType;
    _groupId = groupId;
    _cardIndex = index;
    Init();
    InitCard();
}

// Only the group changes; the card type and the slot index stay as SetCardStyle left them, so that
// must have been called first.
void CardCollectItem::ChangeCardStyle(int groupId) {
    _groupId = groupId;
    Init();
    InitCard();
}

void CardCollectItem::Init() {
    // The exchange returns the old flag, so the lookups run on the first call and later calls
    // return here.
    if (std::exchange(_isInited, true)) {
        return;
    }
    _lockRootGo = Find("LockRoot");
    _normalRootGo = Find("NormalRoot");
    _cardImage = Find<Image>("NormalRoot/Icon");
}

bool CardCollectItem::IsCardCollected() const {
    return Album().IsCardCollected(CardId());
}

void CardCollectItem::InitNewCard() const {
    Child("NormalRoot/New")->SetActive(Album().IsNewCard(CardId()));
}

// The event is posted only when a mark was really removed, so repeated calls for the same card do
// not make listeners refresh again.
void CardCollectItem::JudgeRemoveNew() const {
    if (Album().IsNewCard(CardId())) {
        Album().RemoveNewCard(CardId());
        ZDEventCenter::Instance().PostEvent(DataConstant::CardPackSplashButtonRedPoint);
    }
}

void CardCollectItem::SetLockRootActive(bool active) const {
    if (_lockRootGo) {
        _lockRootGo->SetActive(active);
    }
}

void CardCollectItem::SetNormalRootActive(bool active) const {
    if (_normalRootGo) {
        _normalRootGo->SetActive(active);
    }
}

void CardCollectItem::SetCardImage(const std::string& cardName) {
    const SpritePtr sprite = CardArt::CardSprite(CardHelper::GetCardStyleAtlasName(_cardType, _groupId), cardName);
    // If the sprite or the image is not there, the previous picture stays.
    if (sprite && _cardImage) {
        _cardImage->SetSprite(sprite);
    }
}

void CardCollectItem::InitFrame() const {
    CardArt::Show(Find("NormalRoot/Frame"), CardArt::PageSprite("CardPageAtlas-cardcommon_bg_017"));
}

void CardCollectItem::InitUnlockBg() const {
    CardArt::Show(Find("LockRoot/Bg"), CardArt::PageSprite("CardPageAtlas-cardcommon_bg_022"));
}

// Clears the badges on both faces, because a reused slot may have shown another star count or the
// other face before. Badges missing from the layout are passed over.
void CardCollectItem::HideStar() const {
    for (int grade = 1; grade <= kGrades; ++grade) {
        for (const char* face : {"NormalRoot", "LockRoot"}) {
            if (const Ref<GameObject> badge = Find(fmt::format("{}/{}Star", face, grade))) {
                badge->SetActive(false);
            }
        }
    }
}

void CardCollectItem::SetStarNum(int starNum, bool isCollected) const {
    HideStar();
    // Five stars on a collected card turn on "NormalRoot/5Star"; on a card not yet collected,
    // "LockRoot/5Star".
    if (const Ref<GameObject> badge =
            Find(fmt::format("{}/{}Star", isCollected ? "NormalRoot" : "LockRoot", starNum))) {
        badge->SetActive(true);
    }
}

// The locked face gets plain text. The collected face also gets an outline and a name plate chosen
// by the group's style id, which is looked up from the group id and need not be equal to it.
void CardCollectItem::InitName(bool isCollected) {
    const std::string name = CardHelper::GetCardZDlocalizedName(_cardType, _groupId, _cardIndex);
    if (!isCollected) {
        Child<Text>("LockRoot/Name")->SetText(name);
        return;
    }
    const int ui = GetCardRewardConf().GetCardUIId(_groupId);
    CardArt::SetOutline(Child("NormalRoot/Name"), CardHelper::GetGroupNameOutLineStr(ui));
    Child<Text>("NormalRoot/Name")->SetText(name);
    CardArt::Show(Find("NormalRoot/NameBg"), CardArt::PageSprite(CardHelper::GetCardNameBgStr(ui)));
}

// Redraws the whole slot from the album's present state, so it can be called again after the group
// or the collection changes. The picture, the frame and the new mark are set for a collected card
// alone, since the locked face does not show them.
void CardCollectItem::InitCard() {
    const bool collected = IsCardCollected();
    SetLockRootActive(!collected);
    SetNormalRootActive(collected);
    if (collected) {
        SetCardImage(GetCardRewardConf().GetCardName(_groupId, _cardIndex));
        InitFrame();
        InitNewCard();
    } else {
        InitUnlockBg();
    }
    SetStarNum(GetCardRewardConf().GetCardStar(_groupId, _cardIndex), collected);
    InitName(collected);
}

// A page.

void CardStyleView::CheckGroupId(int groupId) {
    if (groupId < 1) {
        groupId += CardHelper::CardGroupNum;
    } else if (groupId > CardHelper::CardGroupNum) {
        groupId %= CardHelper::CardGroupNum;
    }
    _groupId = groupId;
}

void CardStyleView::SetCardStyle(Game::CardType cardType, int index) {
    _cardType = cardType;
    CheckGroupId(index);
    Log::Info("SetCardStyle: {} {}", ToInt(cardType), _groupId);
    // The atlas must be in before Init, which makes the cards look up their sprites.
    LoadAtlas();
    Init();
    UpdateStyleImage();
    InitTitle();
    InitProgress();
    InitRewards();
}

void CardStyleView::ChangeCardStyle(int offset) {
    // This has to come before the group id changes, because the atlas to release is named after
    // the current group.
    UnloadAtlas();
    // The remainder keeps the sign of the sum, so that a step of ±3 always lands in 1 to 12.
    const int moved = (offset + _groupId) % CardHelper::CardGroupNum;
    // With twelve groups, 11 + 3 gives 14 and then 2; 2 - 3 gives -1, which becomes 11 here; 9 + 3
    // gives 0, which becomes 12.
    CheckGroupId(moved);
    Log::Info("ChangeCardStyle: {} {}", ToInt(_cardType), _groupId);
    LoadAtlas();
    for (const Ref<CardCollectItem>& slot : _cardCollectItems) {
        // The slots are those collected by Init, so a page needs SetCardStyle once before it can
        // be moved on.
        slot->ChangeCardStyle(_groupId);
    }
    UpdateStyleImage();
    InitTitle();
    InitProgress();
    InitRewards();
}

void CardStyleView::LoadAtlas() const {
    WebpAtlasManager::Instance().InitAtlas(CardHelper::GetCardStyleAtlasName(_cardType, _groupId),
                                           AtlasGroupType::Card);
}

void CardStyleView::UnloadAtlas() const {
    // Group ids start at 1, so a page whose id is still zero has no atlas to release.
    if (_groupId > 0) {
        WebpAtlasManager::Instance().ReleaseAtlasRef(CardHelper::GetCardStyleAtlasName(_cardType, _groupId), true);
    }
}

// The first call finds the nodes and binds the button; later calls only refresh the cards. Without
// the flag, each call would add another handler to the rewards button.
void CardStyleView::Init() {
    if (std::exchange(_isInited, true)) {
        SplashCardItem();
        return;
    }
    _cardCollectItems.clear();
    for (int index = 0; index < CardHelper::CardNumEachGroup; ++index) {
        // A slot missing from the layout is skipped, while the others keep the card index given by
        // their node's name.
        if (const Ref<CardCollectItem> slot = Find<CardCollectItem>(SlotPath(index))) {
            slot->SetCardStyle(_cardType, _groupId, index);
            _cardCollectItems.push_back(slot);
        }
    }
    _bgImage = Find<Image>("Bg");
    _bg1Image = Find<Image>("Bg1");
    _title1Image = Find<Image>("Title");
    _title2Image = Find<Image>("Title/Image1");
    _title3Image = Find<Image>("Title/Image2");
    if (const Ref<ZDButton> rewards = Find<ZDButton>("Rewards")) {
        rewards->OnClickedEvent += Bind(this, &CardStyleView::OnRewardClick);
    }
}

void CardStyleView::SplashCardItem() const {
    for (int index = 0; index < CardHelper::CardNumEachGroup; ++index) {
        if (const Ref<CardCollectItem> slot = Find<CardCollectItem>(SlotPath(index))) {
            slot->SetCardStyle(_cardType, _groupId, index);
        }
    }
}

void CardStyleView::UpdateStyleImage() const {
    const CardRewardConf& table = CardRewardConf::Get(_cardType);
    // Without table entries there is no style id to go by, so the images stay as they are.
    if (table.DicItems().empty()) {
        return;
    }
    const int ui = table.GetCardUIId(_groupId);
    const auto show = [](const Ref<Image>& image, const std::string& sprite) {
        // Both the image node and the sprite must exist; otherwise the old picture is kept.
        if (const SpritePtr found = CardArt::PageSprite(sprite); image && found) {
            image->SetSprite(found);
        }
    };
    show(_bgImage, CardHelper::GetCollectCardViewBg(ui));
    show(_bg1Image, "CardPageAtlas-cardcommon_bg_002");
    show(_title1Image, "CardPageAtlas-cardcommon_bg_007");
    show(_title2Image, "CardPageAtlas-cardcommon_bg_007");
    show(_title3Image, CardHelper::GetCollectCardTitleBg(ui));
}

void CardStyleView::InitTitle() const {
    const CardRewardConf& table = CardRewardConf::Get(_cardType);
    if (table.DicItems().empty()) {
        return;
    }
    const Ref<GameObject> name = Child("Title/Name");
    CardArt::SetOutline(name, CardHelper::GetGroupNameOutLineStr(table.GetCardUIId(_groupId)), true);
    const std::string text = CardHelper::GetGroupZDLocalizedName(_cardType, _groupId);
    const Ref<Text> label = name->Get<Text>();
    label->SetText(text);
    label->SetFontSize(CardArt::FontByLength(text, {{13, 90}, {14, 80}, {16, 70}, {19, 60}}, 50));
}

// A group whose reward is claimed has its bar hidden. The bar is switched on explicitly otherwise,
// because the page may have shown a claimed group before.
void CardStyleView::InitProgress() const {
    const Ref<GameObject> bar = Child("Rewards/Progress");
    if (Album().IsClaimedRewardCardGroup(_groupId)) {
        bar->SetActive(false);
        return;
    }
    bar->SetActive(true);
    const int owned = Album().GetGroupNum(_groupId);
    Child<Text>("Rewards/Progress/Text")->SetText(fmt::format("{}/{}", owned, CardHelper::CardNumEachGroup));
    CardArt::SetFill(Child("Rewards/Progress/Handle"), owned, CardHelper::CardNumEachGroup, kProgressWidth);
    const CardRewardConf& table = CardRewardConf::Get(_cardType);
    const std::optional<Color> color =
        CardArt::ParseColor(CardHelper::GetGroupNameOutLineStr(table.GetCardUIId(_groupId)));
    // The bar takes the colour of the group's title outline, and keeps its own when that text
    // cannot be parsed as a colour.
    if (!table.DicItems().empty() && color) {
        bar->Get<Image>()->SetColor(*color);
    }
}

// Shows either the completed mark or the reward icons, setting both nodes in each case so that
// nothing remains from the group shown before.
void CardStyleView::InitRewards() const {
    Log::Info("InitRewards: {} {}", ToInt(_cardType), _groupId);
    const Ref<GameObject> root = Child("Rewards/RewardsRoot");
    const Ref<GameObject> completed = Child("Rewards/Completed");
    if (Album().IsClaimedRewardCardGroup(_groupId)) {
        completed->SetActive(true);
        root->SetActive(false);
        return;
    }
    // Icons are reused between groups. They are hidden first, so that a group with two rewards
    // does not show the third icon of the last one.
    for (const Ref<GameObject>& icon : root->Children()) {
        icon->SetActive(false);
    }
    completed->SetActive(false);
    root->SetActive(true);
    const std::vector<int> rewards = PropFactory::GoldToPileOfGold(Album().GetGroupRewards(_groupId));
    // The list is flat, with a prop id followed by its amount. Four numbers fill icons 0 and 1,
    // and an odd number at the end is ignored.
    for (size_t pair = 0; pair + 1 < rewards.size(); pair += 2) {
        Ref<GameObject> icon = root->ChildAt(static_cast<int>(pair / 2));
        // Icons are added only when the root has too few children. The scale is set at creation,
        // so later groups find it already in place.
        if (!icon) {
            icon = ResManager::PrefabInstantiate("Other/ImageProp_Card", root);
            icon->SetLocalScale(Vec3(kRewardScale, kRewardScale, 1));
        }
        PropFactory::NewUIPropView(icon, static_cast<PropID>(rewards[pair]), rewards[pair + 1], false)->SetActive(true);
        for (const char* part : {"CardBg", "LimitBg"}) {
            if (const Ref<GameObject> node = icon->Find(part)) {
                node->SetActive(true);
            }
        }
        if (const Ref<Text> time = icon->Find<Text>("Limit/Time")) {
            time->SetFontSize(kRewardTimeFont);
        }
    }
}

void CardStyleView::OnCardLeaveMiddle() const {
    for (const Ref<CardCollectItem>& slot : _cardCollectItems) {
        slot->OnCardLeaveMiddle();
    }
}

// Takes the new mark off every card of the shown group. Before the first Init the slots have no
// group to ask about, so nothing is done.
void CardStyleView::JudgeRemoveCardItemNew() const {
    if (!_isInited) {
        return;
    }
    for (int index = 0; index < CardHelper::CardNumEachGroup; ++index) {
        if (const Ref<CardCollectItem> slot = Find<CardCollectItem>(SlotPath(index))) {
            slot->JudgeRemoveNew();
        }
    }
}

// Tapping the rewards of an unclaimed group shows a short fading text and claims nothing; a
// claimed group does not react.
void CardStyleView::OnRewardClick() const {
    if (Album().IsClaimedRewardCardGroup(_groupId)) {
        return;
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.CreateFadeTxt(ZDLocalizedString::Localized("AsiaTravel.remind1", "AsiaTravelText/AsiaTravelText.xml"));
}

}  // namespace Game
