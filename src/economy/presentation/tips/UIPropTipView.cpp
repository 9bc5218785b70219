/*
 * Builds a gift's bubble once, lays its rewards out in one or two centred rows, and opens and
 * closes it. Opening moves "TipRoot" from the gift to the top layer; closing has to bring it back,
 * and `CheckCloseTipView` is the one place that does so. An animated close runs through
 * `HideGiftView`, which calls it when the effect ends, while `ClearTip` calls it directly. The
 * bubble's `BlankClick` doubles as state: while it is enabled, the bubble is open and not yet
 * closing.
 */
#include "economy/presentation/tips/UIPropTipView.h"

#include "app/util/CommonUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/BlankClick.h"

namespace Game {
namespace {

using namespace Stagecraft;

constexpr float REWARD_ITEM_WIDTH = 134.4f;
constexpr float ADD_ITEM_WIDTH = 39;
constexpr float REWARD_LEFT_PAD = 34;

/// Prop ids in the order that they are listed; all others come after.
constexpr int kListingOrder[] = {205,  204,  203,  202,  201,  602,  1,    40,   41,   1002, 101,  3,    102,  103,
                                 104,  105,  11,   12,   13,   14,   21,   22,   23,   24,   1214, 1213, 1212, 1211,
                                 1210, 1209, 1216, 1215, 1207, 1202, 1201, 1205, 1204, 1203, 1208, 1206};

void ShowOnBand(const GameObject& item, std::string_view band, std::string_view textName, std::string_view text) {
    Show(item, "LimitBg");
    Show(item, band);
    Write(item, fmt::format("{}/{}", band, textName), text);
}

void FillReward(const GameObject& item, const Prop& prop) {
    const PropInfo& info = PropFactory::GetPropInfo(prop.Id, prop.Num);
    Paint(item, "Icon", info.Sprite);
    // Gold has a text of its own, so it leaves before the switch on the type, which would put it
    // on a band.
    if (prop.Id == PropID::Gold) {
        Write(item, "GoldNum", std::to_string(prop.Num));
        return;
    }
    switch (info.Type) {
        case PropType::Infinitelife: return ShowOnBand(item, "Band", "Num", StringUtil::NumToString(prop.Num));
        case PropType::InfiniteProp: return ShowOnBand(item, "Limit", "Time", StringUtil::NumToString(prop.Num));
        case PropType::Gold: return ShowOnBand(item, "Band", "Num", std::to_string(prop.Num));
        case PropType::CardPack:
            return ShowOnBand(item, "BandTxt", "Num",
                              UIPropTipView::GetCardPackTxt(ToInt(prop.Id) - ToInt(PropID::CardPack_1) + 1));
        default: Write(item, "Num", fmt::format("x{}", prop.Num));
    }
}

}  // namespace

void UIPropTipView::Awake() {
    _tipRoot = Find("TipRoot");
    _tipRootPos = _tipRoot ? _tipRoot->LocalPosition() : Vec3();
    if (const Ref<ZDButton> button = Get<ZDButton>(); button && IsClickShowTip()) {
        button->OnClickedEvent += Bind(this, &UIPropTipView::OnGiftBtnClick);
    }
}

void UIPropTipView::OnEnable() {
    ZDEventKeyboard::Instance().AddListener(this);
}

void UIPropTipView::OnDisable() {
    ZDEventKeyboard::TryRemoveListener(this);
}

void UIPropTipView::OnDestroy() {
    // An open bubble hangs under the top layer, and would outlive its gift.
    if (_tipRoot) {
        _tipRoot->Destroy();
    }
}

std::string UIPropTipView::GetCardPackTxt(int cardId) {
    if (cardId < 1 || cardId > 5) {
        return {};
    }
    // Cards 1 and 2 share the text "Common.card1"; cards 3 to 5 take "Common.card2" to
    // "Common.card4".
    return ZDLocalizedString::Localized(fmt::format("Common.card{}", std::max(cardId - 1, 1)),
                                        "CommonText/CommonText.xml");
}

std::vector<Prop> UIPropTipView::SortedRewards() const {
    std::vector<int> merged;
    PropFactory::MergeRewards(merged, GetRewards());
    std::vector<Prop> props = PropFactory::ToProps(merged);
    // The sort key is the position in `kListingOrder`: 205 gives 0 and 1 gives 6. An id that is
    // not listed gives the end, which compares after every listed one, and the stable sort leaves
    // such props in their merged order.
    std::ranges::stable_sort(props, {},
                             [](const Prop& prop) { return std::ranges::find(kListingOrder, ToInt(prop.Id)); });
    return props;
}

Vec3 UIPropTipView::GetRewardTipImgPos() const {
    const bool isOneRow = RowCount() == 1;
    switch (GetTipType()) {
        case UIPropTipType::Up: return {0, isOneRow ? -92.1f : -159.4f, 0};
        case UIPropTipType::Down: return {0, isOneRow ? 93.2f : 159.7f, 0};
        default: return {};
    }
}

Ref<GameObject> UIPropTipView::GetTip() {
    // The rewards stay empty when a bubble exists, so the next check answers both cases: the
    // bubble built before, or null when there is nothing to list.
    const std::vector<Prop> rewards = _rewardTipGo ? std::vector<Prop>() : SortedRewards();
    if (rewards.empty()) {
        return _rewardTipGo;
    }
    const std::string text = GetRewardTipTxt();
    const Ref<GameObject> tip = _rewardTipGo =
        Spawn(fmt::format("RewardTip/UIPropTipView_{}Row{}", RowCount(), text.empty() ? "" : "_RewardTxt"), _tipRoot);
    tip->SetLocalPosition(GetRewardTipPos());
    if (const Ref<GameObject> arrow = tip->Find(EnumName(GetTipType()) + "Tip")) {
        arrow->SetActive(true);
        arrow->SetLocalPosition(GetRewardTipImgPos());
    }

    // The first row takes the larger half: 5 rewards split into 3 and 2, 7 into 4 and 3. It is
    // therefore never the narrower row, and its width can serve for the whole bubble.
    const auto inFirstRow = static_cast<size_t>(GetEachRowCount());
    const float width = FillRow(*tip->Child("1"), std::span(rewards).first(inFirstRow));
    if (inFirstRow < rewards.size()) {
        FillRow(*tip->Child("2"), std::span(rewards).subspan(inFirstRow));
    }
    tip->GetRectTransform()->SetWidth(width);
    tip->Child<RectTransform>("Bg")->SetWidth(width);
    if (Write(*tip, "TipText", text)) {
        tip->Child<RectTransform>("TipText")->SetWidth(width - 2 * REWARD_LEFT_PAD);
    }
    return tip;
}

// Centres the items on the row's origin. Three rewards span 2 * 173.4 = 346.8, so they stand at
// -173.4, 0 and 173.4, and the row is 346.8 + 134.4 + 68 = 549.2 wide. `rewards` must not be
// empty, as the unsigned size less one would wrap around.
float UIPropTipView::FillRow(GameObject& row, std::span<const Prop> rewards) const {
    constexpr float kPitch = REWARD_ITEM_WIDTH + ADD_ITEM_WIDTH;
    const float span = kPitch * static_cast<float>(rewards.size() - 1);
    float x = -span / 2;
    for (const Prop& prop : rewards) {
        const Ref<GameObject> item = Spawn("Other/UIPropTip", row);
        item->SetLocalX(x);
        FillReward(*item, prop);
        // Compared by address, so that only the last element counts as last, whatever its content.
        // A plus sign stands half a pitch, 86.7, to the right of its item.
        if (&prop != &rewards.back() && ShowAddItem()) {
            Spawn("Other/UIPropTip_Add", row)->SetLocalX(x + kPitch / 2);
        }
        x += kPitch;
    }
    const float width = span + REWARD_ITEM_WIDTH + 2 * REWARD_LEFT_PAD;
    row.GetRectTransform()->SetWidth(width);
    return width;
}

void UIPropTipView::ClearTip() {
    // Has to come first: once `_rewardTipGo` is null, `IsOpen` is false and "TipRoot" would stay
    // under the top layer. With the bubble gone, the next `GetTip` builds one from the current
    // rewards.
    CheckCloseTipView();
    if (const Ref<GameObject> tip = std::exchange(_rewardTipGo, nullptr)) {
        tip->Destroy();
    }
}

void UIPropTipView::OnGiftBtnClick() {
    if (IsOpen()) {
        return HideGiftView();
    }
    if (!_tipRoot || !GetTip()) {
        return;
    }
    const Ref<BlankClick> blank = _rewardTipGo->GetOrAdd<BlankClick>();
    blank->SetAnyClick(true);
    blank->SetBlackCallback(Bind(this, [this] {
        HideGiftView();
        return true;
    }));
    // A bubble is reused between openings, and the last close left its `BlankClick` disabled.
    blank->Enable(true);
    SetGiftEnabled(false);
    _tipRoot->SetActive(true);
    // The world position is kept, so the bubble stays over its gift although its parent changes.
    if (const Ref<GameObject> top = EffectMgr::GetTopTransform()) {
        _tipRoot->SetParent(top, Keep::World);
    }
    EffectMgr::PopViewEffect(_tipRoot);
}

void UIPropTipView::HideGiftView() {
    const Ref<BlankClick> blank = IsOpen() ? _rewardTipGo->Get<BlankClick>() : nullptr;
    // A disabled `BlankClick` means that a close is already under way, so a second tap or the back
    // key does not start the effect again.
    if (blank && blank->IsEnabled()) {
        blank->Enable(false);
        Tween::KillOf(_tipRoot);
        EffectMgr::CloseViewEffect(_tipRoot, Bind(this, &UIPropTipView::CheckCloseTipView));
    }
}

void UIPropTipView::CheckCloseTipView() {
    if (!IsOpen() || IsDestroyed()) {
        return;
    }
    if (const Ref<BlankClick> blank = _rewardTipGo->Get<BlankClick>()) {
        blank->Enable(false);
    }
    _tipRoot->SetActive(false);
    // The saved position is relative to the gift, so the parent is restored before it. "TipRoot"
    // is inactive by now, which makes `IsOpen` false and a repeated call harmless.
    _tipRoot->SetParent(Node());
    _tipRoot->SetLocalPosition(_tipRootPos);
    SetGiftEnabled(true);
}

void UIPropTipView::SetGiftEnabled(bool enabled) {
    if (const Ref<ZDButton> button = Get<ZDButton>()) {
        button->Interactable = enabled;
    }
}

bool UIPropTipView::OnKeyBackClicked() {
    HideGiftView();
    return false;
}

}  // namespace Game
