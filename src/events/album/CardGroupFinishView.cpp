/*
 * Runs the celebration of a finished group from set-up to close. Init stores the group and theme,
 * takes a reference on the theme's atlas and builds the picture, name and hidden reward icons;
 * ShowAnimation then reveals the icons by timer and ends with the continue prompt. Closing hands
 * the icons to the shared rewards layer and closes the view, and OnGiftEndCallBack runs when the
 * layer reports back. OnDisable returns the atlas references, so Init must come after the view is
 * enabled and before it can be closed.
 */
#include "events/album/CardGroupFinishView.h"

#include "app/views/EventSystemHelper.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/album/CardArt.h"
#include "events/album/CardConfigs.h"
#include "framework/widgets/animation/AnimationClipController.h"

namespace Game {
namespace {

constexpr float kLockSeconds = 10;
constexpr float kUnlockSeconds = 30;

}  // namespace

// The cached table is looked up again when the theme differs, so another Init with a new card type
// does not read the old theme's groups.
const CardRewardConf& CardGroupFinishView::GetCardRewardConf() {
    if (!_cardRewardConf || _cardRewardConf->GetCardType() != _cardType) {
        _cardRewardConf = &CardRewardConf::Get(_cardType);
    }
    return *_cardRewardConf;
}

void CardGroupFinishView::OnEnable() {
    BaseView::OnEnable();
    WebpAtlasManager::Instance().InitAtlas(CardArt::kPageAtlas);
}

void CardGroupFinishView::OnDisable() {
    BaseView::OnDisable();
    // The flag pairs this release with the reference taken in Init. A view disabled without a
    // successful Init gives nothing back, and a second disable does not release twice.
    if (std::exchange(_isAtlasHeld, false)) {
        WebpAtlasManager::Instance().ReleaseAtlasRef(CardHelper::GetCardMainAtlasName(_cardType), false);
    }
    WebpAtlasManager::Instance().ReleaseAtlasRef(CardArt::kPageAtlas, true);
}

void CardGroupFinishView::Init(int groupId, Game::CardType cardType) {
    _groupId = groupId;
    _cardType = cardType;
    // A reference is counted when the atlas is found and none is held yet, so repeated Init calls
    // do not pile up references.
    if (const Ref<WebpAtlas> atlas = WebpAtlasManager::Instance().GetAtlas(CardHelper::GetCardMainAtlasName(cardType));
        atlas && !_isAtlasHeld) {
        ++atlas->RefCount;
        _isAtlasHeld = true;
    }
    InitView();
}

// The animation comes last because its timing depends on the number of icons InitRewards made.
void CardGroupFinishView::InitView() {
    InitIcon();
    InitName();
    InitRewards();
    ShowAnimation();
}

void CardGroupFinishView::InitIcon() {
    CardArt::Show(
        Find("Container/CardGroup/GroupImg"),
        CardArt::CardSprite(CardHelper::GetCardMainAtlasName(_cardType), GetCardRewardConf().GetGroupName(_groupId)));
}

void CardGroupFinishView::InitName() {
    // One UI id picks both the outline and the background, which keeps the two in the same colour
    // scheme.
    const int ui = GetCardRewardConf().GetCardUIId(_groupId);
    const Ref<GameObject> name = Child("Container/CardGroup/NameBg/NameTxt");
    CardArt::SetOutline(name, CardHelper::GetGroupNameOutLineStr(ui));
    const std::string text = CardHelper::GetGroupZDLocalizedName(_cardType, _groupId);
    name->Get<Text>()->SetText(text);
    name->Get<Text>()->SetFontSize(CardArt::FontByLength(text, {{10, 40}, {12, 35}, {14, 30}}, 25));
    CardArt::ShowWebp(Find("Container/CardGroup/NameBg/Bg"), CardHelper::GetGroupNameBgStr(ui));
    const Ref<Image> progress = Find<Image>("Container/Progress");
    // If the node is missing or the colour does not parse, the progress image keeps the colour it
    // had.
    if (const std::optional<Color> color = CardArt::ParseColor(CardHelper::GetCardTypeUIColor(_cardType));
        progress && color) {
        progress->SetColor(*color);
    }
}

void CardGroupFinishView::InitRewards() {
    const std::vector<int> pairs = GetCardRewardConf().GetGroupRewards(_groupId);
    _rewards.clear();
    // The list alternates prop id and count. The bound ignores an unpaired last value: five
    // numbers give two rewards.
    for (size_t pair = 0; pair + 1 < pairs.size(); pair += 2) {
        _rewards.push_back({.Id = static_cast<PropID>(pairs[pair]), .Num = pairs[pair + 1]});
    }
    _propViewList = ShowGiftList(Child("Container/RewardRoot"), _rewards);
}

UIPropViews CardGroupFinishView::ShowGiftList(const Ref<GameObject>& root, const std::vector<Prop>& list) const {
    UIPropViews views;
    for (const Prop& prop : list) {
        const Ref<GameObject> icon = PropFactory::NewRewardProp(prop.Id, root);
        const auto view = PropFactory::NewUIPropView(icon, prop.Id, prop.Num, false);
        view->SetActive(true);
        // Icons start hidden; ShowAnimation switches them on after the entrance.
        icon->SetActive(false);
        views.push_back(view);
    }
    return views;
}

void CardGroupFinishView::ShowAnimation() {
    _isShowing = true;
    if (const Ref<Animation> animation = Find<Animation>(".")) {
        animation->Play("ani_CardGroupFInishView");
    }
    // All icons appear together, about 2.43 s after the start (2.33 + 0.1).
    Tween icons = Tween::Sequence(this).AppendInterval(kShowSeconds + kIconDelay);
    icons.AppendCallback(Bind(this, [this] {
        for (const auto& view : _propViewList) {
            if (const Ref<GameObject> icon = view->Go()) {
                icon->SetActive(true);
                if (const Ref<Animation> appear = icon->Get<Animation>()) {
                    appear->Play();
                }
            }
        }
    }));
    // The wait grows with the icons: none gives about 2.33 s, three give about 2.63 s. Then the
    // showing state ends and the prompt appears.
    Tween::Sequence(this)
        .AppendInterval(kShowSeconds + kIconDelay * static_cast<float>(_propViewList.size()))
        .AppendCallback(Bind(this, [this] {
            _isShowing = false;
            ShowContinue();
        }));
}

void CardGroupFinishView::ShowContinue() {
    const Ref<GameObject> prompt = Find("Container/Continueroot");
    const Ref<AnimationClipController> clips = prompt ? prompt->Get<AnimationClipController>() : nullptr;
    if (!clips) {
        return;
    }
    prompt->SetActive(true);
    // The opening clip runs first, and its end callback starts the standby clip.
    clips->Play("Ani_Continue_Open", Bind(this, [clips] { clips->Play("Ani_Continue_Standby"); }));
}

void CardGroupFinishView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // The layer takes the rewards as flat id and count pairs beside the icon views, so they are
    // read again from the table.
    const std::vector<int> rewards = GetCardRewardConf().GetGroupRewards(_groupId);
    // The callback outlives the view, which is gone once the icons land.
    const Event<> onEnd = OnGiftEndCallBack;
    // With no icons nothing can fly, so the callback runs right after the close instead of waiting
    // for the layer.
    if (_propViewList.empty()) {
        BaseView::OnCloseClicked();
        onEnd.Run();
        return;
    }
    // Touch stays off during the flight and is turned on again in the layer's callback, before the
    // next step runs and may open another view.
    EventSystemHelper::SetTouchEnable(false, kLockSeconds);
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    // Started before the close, while the view still has the icons that are to fly.
    layer.FlayManyRewards(_propViewList, rewards, SelfContained([onEnd] {
                              EventSystemHelper::SetTouchEnable(true, kUnlockSeconds);
                              onEnd.Run();
                          }));
    BaseView::OnCloseClicked();
}

}  // namespace Game
