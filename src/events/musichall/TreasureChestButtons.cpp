/*
 * Shows the treasure chest as a button in two forms and runs the queued steps that count keys
 * toward it and open it. MusicGiftGroup picks the button for the current page; the button animates
 * from the figures it last showed, and a full chest opens a popup that is handed the waiting
 * callback. The chest's number and key progress come from the shared MusicTreasureData, its
 * contents from TreasureRewardsConfig and the key count from the bag. InitTreasureGift has to run
 * before the cached nodes and data are used, so the entry points that may come before Start call
 * it themselves.
 */
#include "events/musichall/TreasureChestButtons.h"

#include <array>

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "events/musichall/MusicHallHome.h"
#include "events/musichall/MusicHallViews.h"
#include "events/musichall/MusicTreasureData.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/BlankClick.h"
#include "home/screen/HomeView.h"

namespace Game {

using namespace Stagecraft;

namespace {

constexpr float kProgressSeconds = 0.5f;
constexpr float kFull = 100;

int Keys() {
    return DataManager::CurrentUser().GetBagData().GetPropCount(PropID::TreasureKey);
}

// A flat list of prop and count in turn, empty if the config has no row for the chest. For a row
// with random extras the config saves the index it draws, so the tip and the popup list the same
// contents while that index stands.
std::vector<int> Contents(const MusicTreasureData& data) {
    return ConfigManager::GetConfig<TreasureRewardsConfig>()
        .ReturnCurGiftRewards(data.GiftAwardLevel)
        .value_or(std::vector<int>{});
}

// A single slot: setting a callback replaces one that has not run yet.
Action<> g_musicGiftCallBack;

/// Does nothing unless the hall, with its stand, is shown.
void OnStand(const std::function<void(TreasureMgr&)>& act) {
    if (const Ref<TreasureMgr> stand = MusicHouseResource::Stand()) {
        act(*stand);
    }
}

}  // namespace

void BaseButton::OnEnable() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::MainUI_MoveOut, Bind(this, &BaseButton::MainUIMoveOutCallBack));
    bus.AddListener(DataConstant::TownUI_SetOut, Bind(this, &BaseButton::TownUISetOutCallBack));
}

// Listeners are dropped by owner, undoing OnEnable. An override must call this, as the classes
// below do, or the button goes on hearing events while disabled and is added again on the next
// enable.
void BaseButton::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// The order matters: InitProgress does nothing before the nodes and data are set, and the
// OnFirstShown overrides use them as well.
void TreasureChestButton::Start() {
    InitTreasureGift();
    InitProgress();
    OnFirstShown();
}

// Queued tasks can reach the button before Start, so whoever comes first does the work. The flag
// keeps the click handler from being added twice, which would make one tap open the tip and close
// it again.
void TreasureChestButton::InitTreasureGift() {
    if (_isInit) {
        return;
    }
    // Looked up once and kept, so the button reads this same record object for as long as it
    // lives.
    _data = &MusicTreasureData::Current();
    _progress = Find("Progress");
    _handle = Find("Progress/Handle");
    _tipRoot = Find("TipRoot");
    _button = Get<ZDButton>();
    if (_button) {
        _button->OnClickedEvent.Add(Bind(this, [this] { OnGiftBtnClick(); }));
    }
    _isInit = true;
}

// Jumps to the present figures without animation and makes them the starting point of the next
// UpdateGiftProgress.
void TreasureChestButton::InitProgress() {
    if (!_isInit) {
        return;
    }
    _oldNum = Keys();
    _oldProgress = static_cast<float>(_data->GetKeyProgress());
    ShowCount(static_cast<float>(_oldNum));
    ShowBar(_oldProgress);
}

// The count arrives as a fraction while it is animated. Rounding down means a key is shown only
// once it is fully counted: 2.7 still reads as 2.
void TreasureChestButton::ShowCount(float keys) {
    Write(Node(), "Progress/Text",
          fmt::format("{}/{}", static_cast<int>(std::floor(keys)), _data->ReturnTreasureKeyNeed()));
}

// The bar and the number run side by side for half a second, from the last shown figures to the
// present ones. Exactly one of two paths carries the callback on: a timer when the progress is not
// 100, or the opened chest when it is.
void TreasureChestButton::UpdateGiftProgress(const Action<>& callback) {
    InitTreasureGift();
    _treasureFinishTaskCallBack = callback;
    const int progress = _data->GetKeyProgress();
    const int keys = Keys();
    // At 100 the timer is left out, because OpenGift takes the stored callback and the queue has
    // to wait for the chest to pay.
    if (progress != static_cast<int>(kFull)) {
        // Whatever becomes of the button, the queue goes on.
        Tween::After(kProgressSeconds, SelfContained([callback] { callback(); }));
    }
    Tween::Value(this, _oldProgress, static_cast<float>(progress), kProgressSeconds, [this](float shown) {
        ShowBar(shown);
    }).OnComplete(Bind(this, [this, progress] {
        if (progress == static_cast<int>(kFull)) {
            OpenGift();
        }
    }));
    Tween::Value(this, static_cast<float>(_oldNum), static_cast<float>(keys), kProgressSeconds,
                 [this](float shown) { ShowCount(shown); });
    // The new figures become the starting point at once, so a further call counts on from them
    // even if this count is still running.
    _oldProgress = static_cast<float>(progress);
    _oldNum = keys;
}

void TreasureChestButton::TreasureGiftTask(Action<> callback) {
    _treasureFinishTaskCallBack = std::move(callback);
    JudageIsGift();
}

// Anything above 99 opens the chest, so a figure over 100 does too, whereas UpdateGiftProgress
// opens it at exactly 100.
void TreasureChestButton::JudageIsGift() {
    InitTreasureGift();
    if (_data->GetKeyProgress() > 99) {
        OpenGift();
    } else {
        RunTaskCallBack();
    }
}

// The box on the stand is hidden while the popup shows the chest. The contents and the chest
// number are read up front, so the popup gets those of the chest being opened.
void TreasureChestButton::OpenGift() {
    const std::vector<int> contents = Contents(*_data);
    MusicGiftGroup::HideTreasureBox();
    const Ref<MusicGift> view = AlertManager::Instance().PopView<MusicGift>(AlertType::MusicGift);
    // With no popup there is nothing to call back later, so the box is put back and the queue
    // released here.
    if (!view) {
        MusicGiftGroup::ShowTreasureBox();
        RunTaskCallBack();
        return;
    }
    view->SetTreasureBox(_data->GiftAwardLevel);
    view->SetRewardsList(contents);
    // The task goes on once the chest has paid, even if this button has gone meanwhile.
    const Ref<TreasureChestButton> self(this);
    // The callback is moved out of the button into the popup's closure, so RunTaskCallBack can't
    // run it a second time.
    view->SetCallBack(SelfContained([self, then = std::exchange(_treasureFinishTaskCallBack, {})] {
        if (self) {
            // The tip was built for the chest just opened, so it is dropped, and the count is read
            // afresh from the bag.
            self->ReleaseTip();
            self->InitProgress();
        }
        if (then) {
            then();
        }
    }));
}

// The slot is emptied before the call, so the callback runs once and may itself store a new one
// without losing it.
void TreasureChestButton::RunTaskCallBack() {
    if (const Action<> callback = std::exchange(_treasureFinishTaskCallBack, {})) {
        callback();
    }
}

// Each entry takes two numbers, so a list of 6 gives 3 rewards.
int TreasureChestButton::GetFinishRewardsCount() const {
    return static_cast<int>(Contents(*_data).size() / 2);
}

void TreasureChestButton::ShowFinishRewards(const Ref<GameObject>& root) {
    PropFactory::ShowTipGiftList(root, Contents(*_data), false);
}

void TreasureChestButton::ResetTreasureGift() {
    InitProgress();
    ReleaseTip();
}

void TreasureChestButton::ReleaseTip() {
    if (_rewardTip) {
        _rewardTip->Destroy();
    }
    _rewardTip = nullptr;
}

// The two chest buttons name their picture differently. If neither name is found the button's own
// node serves as the target.
Ref<GameObject> TreasureChestButton::KeyTarget() const {
    for (const char* chest : {"Icon", "MusicGiftImg"}) {
        if (const Ref<GameObject> found = Find(chest)) {
            return found;
        }
    }
    return Ref<GameObject>(Node());
}

// An existing tip is returned as it is, whatever key and anchor are passed, and its position is
// worked out only here. ReleaseTip must therefore come first when the contents change. The result
// is null if there is no tip root or the tip can't be made.
Ref<GameObject> TreasureChestButton::RewardTip(std::string_view key, PropTipType anchor) {
    if (_rewardTip || !_tipRoot) {
        return _rewardTip;
    }
    const Ref<GameObject> holder = _tipRoot->Find("TipRoot1");
    _rewardTip = Instantiate(key, holder ? holder : _tipRoot);
    if (!_rewardTip) {
        return nullptr;
    }
    _rewardTip->SetLocalPosition(GetRewardTipPos());
    if (const Ref<RewardsTip> tip = _rewardTip->Get<RewardsTip>()) {
        tip->SetPropTipType(anchor);
        tip->FuncGetCount = Bind(this, [this] { return GetFinishRewardsCount(); });
        tip->FuncUpdateRewards = Bind(this, [this](const Ref<GameObject>& root) { ShowFinishRewards(root); });
    }
    Ref<BlankClick> blank = _rewardTip->Get<BlankClick>();
    if (!blank) {
        blank = _rewardTip->Add<BlankClick>();
    }
    blank->SetAnyClick(true);
    blank->SetBlackCallback(Bind(this, [this] { return OnGiftBlankClicked(); }));
    // The blank catches a click anywhere, so it stays off until the tip is open; otherwise any tap
    // on the screen would toggle the tip.
    blank->Enable(false);
    return _rewardTip;
}

// The button's enabled state doubles as the open flag: opening a tip disables the button and
// closing enables it. Disabling the button for another reason would make the tip count as open.
bool TreasureChestButton::IsTipOpen() const {
    return _button && !_button->IsEnabled();
}

void TreasureChestButton::EnableTipBlank(bool enabled) const {
    if (const Ref<BlankClick> blank = _rewardTip ? _rewardTip->Get<BlankClick>() : nullptr) {
        blank->Enable(enabled);
    }
}

void TreasureChestButton::OnDisable() {
    BaseButton::OnDisable();
    for (const Ref<GameObject>& node : {_tipRoot, _progress}) {
        if (node) {
            Tween::KillOf(node);
        }
    }
}

// The chest on the stand.

void TreasureGift::OnFirstShown() {
    // The bar gets a blank of its own because the keys can be shown without the tip, and then the
    // tip's blank is not there to catch the closing tap.
    _progressBlank = _progress ? _progress->Get<BlankClick>() : nullptr;
    if (_progressBlank) {
        _progressBlank->SetAnyClick(true);
        _progressBlank->SetBlackCallback(Bind(this, [this] { return OnGiftBlankClicked(); }));
        _progressBlank->Enable(false);
    }
}

void TreasureGift::ShowBar(float progress) {
    constexpr float kBarLength = 400;
    // Keys over the need fill the bar and no more.
    const float shown = std::clamp(progress, 0.0f, kFull);
    if (const Ref<RectTransform> handle = _handle ? _handle->GetRectTransform() : nullptr) {
        // Each percent is 4 units wide, so 25 gives a width of 100.
        handle->SetWidth(kBarLength / kFull * shown);
    }
}

void TreasureGift::OnGiftBtnClick() {
    if (IsTipOpen()) {
        HideGiftView();
    } else {
        OpenTips(true);
    }
}

void TreasureGift::HideGiftView() {
    CloseTips(true);
}

// Closes in the same mode as it was opened, so that the tip's closing effect plays only if the
// contents were shown. Update also comes through here when the time is up.
bool TreasureGift::OnGiftBlankClicked() {
    if (_onlyProgress) {
        OnProgressClick();
    } else {
        OnGiftBtnClick();
    }
    _timer = 0;
    return true;
}

// The popup queue can call this before Start, hence the initialisation.
void TreasureGift::OnProgressClick() {
    InitTreasureGift();
    if (IsTipOpen()) {
        CloseTips(false);
    } else {
        OpenTips(false);
    }
}

void TreasureGift::OpenTips(bool withContents) {
    if (!_tipRoot || !_progress) {
        return;
    }
    // Showing the keys alone never creates a tip; it only hides one left from before, since the
    // tip root is switched on in both modes.
    const Ref<GameObject> tip = withContents ? RewardTip("RewardTip/RewardsTipDown", PropTipType::Middle) : _rewardTip;
    if (tip) {
        tip->SetActive(withContents);
    }
    if (withContents) {
        EnableTipBlank(true);
        EffectMgr::PopViewEffect(_tipRoot);
    }
    _progress->SetActive(true);
    _tipRoot->SetActive(true);
    EnableProgressBlank(true);
    EffectMgr::PopViewEffect(_progress);
    _button->SetEnabled(false);
    // Remembered for OnGiftBlankClicked, which needs to know which kind of view to close.
    _onlyProgress = !withContents;
    _timer = 0;
}

// The blanks go off first, so a second tap during the closing effect does not start another close.
void TreasureGift::CloseTips(bool withContents) {
    if (!_tipRoot || !_progress) {
        return;
    }
    EnableTipBlank(false);
    EnableProgressBlank(false);
    if (withContents) {
        EffectMgr::CloseViewEffect(_tipRoot);
    }
    // The nodes stay active until the effect has ended, and only then is the button enabled, so
    // IsTipOpen remains true while the view is closing.
    EffectMgr::CloseViewEffect(_progress, Bind(this, [this] {
                                   _progress->SetActive(false);
                                   _tipRoot->SetActive(false);
                                   _button->SetEnabled(true);
                               }));
    _onlyProgress = false;
}

void TreasureGift::EnableProgressBlank(bool enabled) const {
    if (_progressBlank) {
        _progressBlank->Enable(enabled);
    }
}

bool TreasureGift::IsProgressBlankEnabled() const {
    return _progressBlank && _progressBlank->IsEnabled();
}

// Closes an open view after two seconds by the same path as a tap. When the queue shows the keys,
// the count takes 0.5 of them, which leaves about 1.5 seconds to read the result.
void TreasureGift::Update() {
    constexpr float kOpenSeconds = 2;
    if (!IsProgressBlankEnabled() || !_progress->IsActive()) {
        return;
    }
    _timer += Time::Delta();
    if (_timer >= kOpenSeconds) {
        OnGiftBlankClicked();
    }
}

void TreasureGift::OnDisable() {
    TreasureChestButton::OnDisable();
    // An open view is put away directly here, because CloseTips reaches its end state only when
    // its closing effect finishes.
    if (IsProgressBlankEnabled()) {
        EnableTipBlank(false);
        EnableProgressBlank(false);
        _progress->SetActive(false);
        _tipRoot->SetActive(false);
        _button->SetEnabled(true);
        _onlyProgress = false;
    }
}

void TreasureGift::OnPointerDown(const PointerEventData&) {
    // While a tip is open the button is disabled, so pressing it does not scale the box on the
    // stand.
    if (_button && _button->IsEnabled()) {
        MusicGiftGroup::TreasureGiftDownScale();
    }
}

void TreasureGift::OnPointerUp(const PointerEventData&) {
    if (_button && _button->IsEnabled()) {
        MusicGiftGroup::TreasureGiftUpScale();
    }
}

// The chest in the left column.

void MusicGiftButton::ShowBar(float progress) {
    if (const Ref<Image> fill = _handle ? _handle->Get<Image>() : nullptr) {
        // The fill is a share from 0 to 1, so 25 percent becomes 0.25, and keys beyond the need
        // leave it at 1.
        fill->FillAmount = std::clamp(progress / kFull, 0.0f, 1.0f);
    }
}

std::string MusicGiftButton::ImageOf(int chest) {
    // The four looks are numbered from the last.
    static constexpr std::array<std::string_view, 4> kLooks = {"musichall_main_04", "musichall_main_03",
                                                               "musichall_main_02", "musichall_main_01"};
    // Chest 1 has picture 1, index 0, and so musichall_main_04; chest 6 has picture 2 and so
    // musichall_main_03. Chests count from 1: a 0 would make the index invalid and at() would
    // throw.
    return fmt::format("Musichall/{}.bytes", kLooks.at(TreasureRewardsConfig::PictureOf(chest) - 1));
}

void MusicGiftButton::UpdateMusicGiftImg() {
    // If the sprite can't be loaded the button keeps the picture it has.
    if (const SpritePtr sprite = Sprite::Load(ImageOf(_data->GiftAwardLevel))) {
        Paint(Node(), "MusicGiftImg", sprite);
    }
}

// The tip moves 65 further along for each reward: one reward gives 20, two give 85 and three give
// 150.
Vec3 MusicGiftButton::GetRewardTipPos() const {
    constexpr float kSlot = 65;
    constexpr float kEdge = 45;
    const int pairs = GetFinishRewardsCount();
    return {pairs < 2 ? 20 : kSlot * static_cast<float>(pairs) - kEdge, 0, 0};
}

void MusicGiftButton::OnGiftBtnClick() {
    if (IsTipOpen()) {
        HideGiftView();
        return;
    }
    if (!_tipRoot) {
        return;
    }
    const Ref<GameObject> tip = RewardTip("RewardTip/RewardsTipDownLeft", PropTipType::Right);
    _tipRoot->SetActive(true);
    if (tip) {
        tip->SetActive(true);
    }
    EnableTipBlank(true);
    EffectMgr::PopViewEffect(_tipRoot);
    _button->SetEnabled(false);
    // Over the column's mask and every popup.
    _tipRoot->SetParent(EffectMgr::GetTopTransform(), Keep::World);
}

// The parent is restored first because the local position is measured from it. There is no closing
// effect, so the button can be enabled at once.
void MusicGiftButton::HideGiftView() {
    constexpr Vec3 kBesideTheButton{187.7f, 0, 0};
    if (!_tipRoot) {
        return;
    }
    _tipRoot->SetParent(Ref<GameObject>(Node()));
    _tipRoot->SetLocalPosition(kBesideTheButton);
    _tipRoot->SetActive(false);
    _button->SetEnabled(true);
    EnableTipBlank(false);
}

bool MusicGiftButton::OnGiftBlankClicked() {
    Log::Info("OnGiftBlankClicked!!!");
    OnGiftBtnClick();
    return true;
}

// An open tip hangs under the top transform rather than the button, so it would not leave with the
// column and has to be closed here. OnDisable closes it for the same reason.
void MusicGiftButton::TownUISetOutCallBack() {
    if (_isInit && IsTipOpen()) {
        HideGiftView();
    }
}

void MusicGiftButton::OnDisable() {
    TreasureChestButton::OnDisable();
    if (_isInit && IsTipOpen()) {
        HideGiftView();
    }
}

// The home screen's side.

Ref<TreasureChestButton> MusicGiftGroup::Shown() {
    // The house page has the chest on the stand; the other pages have the one in the left column,
    // which exists only once the hot buttons do. Callers must expect null.
    const Ref<HomeView> home = HomeView::Instance();
    if (!home || !TreasureHelper::IsInTreasureRoom()) {
        return nullptr;
    }
    if (Cache::IsHome()) {
        return home->Find<TreasureGift>("MiddleNode/Gift");
    }
    const Ref<GameObject> button =
        home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(HomeButtonType::MusicGift) : nullptr;
    return button ? button->Get<MusicGiftButton>() : nullptr;
}

bool MusicGiftGroup::IsButtonDue() {
    return TreasureHelper::IsInTreasureRoom() && (Cache::IsTown() || Cache::IsHelpPage());
}

void MusicGiftGroup::JudgeShowMusicGiftBtn() {
    const Ref<HomeView> home = HomeView::Instance();
    if (!home || !home->HasHotButtons()) {
        return;
    }
    if (IsButtonDue()) {
        home->HotButtons().AddHotButton(HomeButtonType::MusicGift);
    } else {
        home->HotButtons().DisableHotButton(HomeButtonType::MusicGift);
    }
}

void MusicGiftGroup::Hide() {
    if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons()) {
        home->HotButtons().DisableHotButton(HomeButtonType::MusicGift);
    }
}

// The callback has to run on every path or the popup queue would stall, so with no button it is
// called at once.
void MusicGiftGroup::MainTaskTreasureGiftShowPro(const Action<>& callback) {
    const Ref<TreasureChestButton> shown = Shown();
    if (!shown) {
        Log::Warning("MainTaskTreasureGiftShowPro");
        callback();
        return;
    }
    // The stand's bar is hidden until asked for, so it is opened before the count starts.
    if (const Ref<TreasureGift> stand = shown.As<TreasureGift>()) {
        stand->OnProgressClick();
    }
    shown->UpdateGiftProgress(callback);
    SoundManager::PlayEffect(SoundEffect::BuildSlotProgress);
}

void MusicGiftGroup::MainTaskTreasureGiftPopGift(Action<> callback) {
    const Ref<TreasureChestButton> shown = Shown();
    if (!shown) {
        Log::Warning("MainTaskTreasureGiftPopGift");
        callback();
        return;
    }
    shown->TreasureGiftTask(std::move(callback));
}

void MusicGiftGroup::TreasureGiftUpdateShow() {
    const Ref<TreasureChestButton> shown = Shown();
    if (!shown) {
        Log::Warning("TreasureGiftUpdateShow");
        return;
    }
    // OpenGift hid the box, so on the house page it gets the next chest's look and is then shown
    // again. The left column's button needs its count and picture renewed instead.
    if (Cache::IsHome()) {
        if (const Ref<TreasureMgr> stand = MusicHouseResource::Stand()) {
            stand->ShowTreasureBox(MusicTreasureData::Current().GiftAwardLevel);
        }
        ShowTreasureBox();
        return;
    }
    shown->InitProgress();
    if (const Ref<MusicGiftButton> button = shown.As<MusicGiftButton>()) {
        button->UpdateMusicGiftImg();
    }
}

void MusicGiftGroup::ResetTreasureGift() {
    if (const Ref<HomeView> home = HomeView::Instance()) {
        // Looks the stand up directly instead of through Shown, so the reset does not depend on
        // the current page.
        if (const Ref<TreasureGift> stand = home->Find<TreasureGift>("MiddleNode/Gift")) {
            stand->ResetTreasureGift();
        }
    }
}

void MusicGiftGroup::TreasureGiftShake() {
    OnStand([](TreasureMgr& stand) { stand.GiftShake(); });
}

void MusicGiftGroup::TreasureGiftDownScale() {
    OnStand([](TreasureMgr& stand) { stand.GiftDownScale(); });
}

void MusicGiftGroup::TreasureGiftUpScale() {
    OnStand([](TreasureMgr& stand) { stand.GiftUpScale(); });
}

void MusicGiftGroup::HideTreasureBox() {
    OnStand([](TreasureMgr& stand) { stand.SetActiveBox(false); });
}

void MusicGiftGroup::ShowTreasureBox() {
    OnStand([](TreasureMgr& stand) { stand.SetActiveBox(true); });
}

void MusicGiftGroup::SetMusicGiftCallBack(Action<> callback) {
    g_musicGiftCallBack = std::move(callback);
}

void MusicGiftGroup::InvokeMusicGiftCallBack() {
    // Emptied before the call, so the callback can set the next one.
    if (const Action<> callback = std::exchange(g_musicGiftCallBack, {})) {
        callback();
    }
}

}  // namespace Game
