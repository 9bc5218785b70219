/*
 * Runs the popups of the music hall and the chest on its stand. Entering opens the treasure and
 * posts the room event; a won round gets a timed success view; the finish view closes the treasure
 * or announces its end, depending on whether it is still open. In the chest popup, `StartInit`
 * plays the opening clip, whose key frames move the status in `OpenMusicGift` and call
 * `ShowRewards`; the close button then claims an opened chest. `GetReward` pays it against the
 * shared `MusicTreasureData` record, and the waiting callback goes on through `MusicGiftGroup`.
 */
#include "events/musichall/MusicHallViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/HapticHelper.h"
#include "app/util/PraiseHelper.h"
#include "app/views/EventSystemHelper.h"
#include "assets/pictures/WebpUtil.h"
#include "assets/sound/SoundEngine.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "events/musichall/MusicTreasureData.h"
#include "events/musichall/TreasureChestButtons.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/scene/RoomParams.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/GameData.h"
#include "services/ads/AdData.h"
#include "services/analytics/TAManager.h"

namespace Game {

using namespace Stagecraft;

namespace {

MusicTreasureData& Treasure() {
    return MusicTreasureData::Current();
}

}  // namespace

void EnterMusicAreaView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/EnterBtn", Bind(this, &EnterMusicAreaView::EnterMusicArea));
}

// `InitEndTime` has to come before `OpenMusicTreasure`, because it leaves the end time alone once
// the treasure is open. `OpenMusicTreasure` saves by itself, but the room flag is set after it, so
// the record is saved once more before the room event goes out.
void EnterMusicAreaView::EnterMusicArea() {
    constexpr float kDoorSeconds = 2.8333335f;
    Show(Node(), "Container/ShowTxt", false);
    Show(Node(), "Container/EnterBtn", false);
    TreasureHelper::InitEndTime();
    Treasure().OpenMusicTreasure();
    Treasure().IsInTreasureRoom = true;
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(
        DataConstant::RoomEvent_Enter,
        std::any(RoomParams{EnterRoomSource::EnterMusicHouse, StoryBuildingType::MusicHouse, 1}), 0);
    PlayClip(Node(), "Container/OpenMusic", "Ani_OpenMusicView_Open");
    // Touch stays off while the doors open and comes back in the delayed action below, just before
    // the view closes; both calls must pass the same number.
    EventSystemHelper::SetTouchEnable(false, 30);
    HapticHelper::QueueVibrate(HapticHelper::TreasureEnter);
    SoundManager::PlayEffect(SoundEffect::OpenDoor);
    Tween::After(kDoorSeconds, Bind(this, [this] {
                     EventSystemHelper::SetTouchEnable(true, 30);
                     BaseView::OnCloseClicked();
                 }));
}

void TreasureSuccessView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Custom;
    _continueAni = Find<AnimationClipController>("Container/Continueroot");
}

void TreasureSuccessView::PlayShowSound() {
    SoundManager::PlayEffect(SoundEffect::GameSuccess);
}

// With a mask, the routine reports the view as shown after the key's arrival. Without one no
// routine is started and `OnShowCompleted` runs at once, so the view can still be closed but has
// no shine.
void TreasureSuccessView::PlayPopupAnimation() {
    constexpr uint8_t kShade = 210;
    _isShowing = true;
    PlayShowSound();
    const Ref<Image> mask = _blackMask ? _blackMask->Get<Image>() : nullptr;
    if (!mask) {
        OnShowCompleted();
        return;
    }
    mask->SetColor(Color::Bytes(0, 0, 0, kShade));
    // The view is recycled, so a routine of an earlier showing is stopped first; two at once would
    // complete the showing twice and double the shine sounds.
    _waiting.Stop();
    _waiting = StartRoutine(WaitAnimationFinish());
    if (_continueAni) {
        _continueAni->Node().SetActive(true);
        _continueAni->Play("Ani_Continue_Open",
                           Bind(_continueAni, [prompt = _continueAni] { prompt->Play("Ani_Continue_Standby"); }));
    }
}

// Counted from the start, the view is complete at 1.3 seconds and the shine sounds come at 2.3,
// 5.3 and 8.3 seconds. The player may close the view in between, so `OnDismissCompleted` has to
// stop what is left.
Routine TreasureSuccessView::WaitAnimationFinish() {
    constexpr float kArrivalSeconds = 1.3f;
    constexpr float kBeforeShineSeconds = 1;
    constexpr float kShineSeconds = 3;
    constexpr int kShines = 3;
    co_await Seconds(kArrivalSeconds);
    OnShowCompleted();
    co_await Seconds(kBeforeShineSeconds);
    for (int shine = 0; shine < kShines; ++shine) {
        // An inactive view skips the sound but still waits its three seconds, so the rhythm of the
        // later ones holds.
        if (Node().IsActive()) {
            SoundManager::PlayEffect(SoundEffect::StarShine);
        }
        co_await Seconds(kShineSeconds);
    }
}

// The order of the tests matters: without `gameData` the advertisement shows and nothing is read
// from the null pointer, and `LevelPassPrepare` is asked for main levels only, with the number of
// the next level (121 after level 120).
void TreasureSuccessView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    // A player about to be asked for a rating is spared the advertisement; a round is never such a level.
    if (!gameData || !gameData->IsMainLevel() || !PraiseHelper::LevelPassPrepare(gameData->LevelID() + 1)) {
        AdData::Current().ShowInterstitialAds();
    }
}

void TreasureSuccessView::OnCloseClicked() {
    // The first moments belong to the key's arrival.
    if (IsAnimating()) {
        return;
    }
    _isDismissing = true;
    const Action<> leave = Bind(this, [this] { OnDismissCompleted(); });
    const Ref<Animation> clips = _continueAni ? _continueAni->Get<Animation>() : nullptr;
    // The view leaves when the push clip ends. If the prompt is missing, inactive or lacks that
    // clip, it leaves at once, since no clip end would ever call `leave`.
    if (clips && _continueAni->Node().IsActive() && clips->GetClip("Ani_Continue_Push")) {
        _continueAni->Play("Ani_Continue_Push", leave);
    } else {
        leave();
    }
}

void TreasureSuccessView::OnDismissCompleted() {
    _waiting.Stop();
    // The shine goes with the view, before the level scene hands over to the home.
    SoundEngine::Instance().StopEffects();
    BaseView::OnDismissCompleted();
}

void TreasureFinishView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Continue", Bind(this, &TreasureFinishView::OnCloseClicked));
}

void TreasureFinishView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // An open treasure is not finished here: the event tells the listeners, then the callback
    // runs, then the view closes. Otherwise the view closes first, the record is reset if the home
    // exists, and the callback comes last.
    if (Treasure().IsOpenTreasure) {
        ZDEventCenter::Instance().PostEvent(Treasure().IsInTreasureRoom ? DataConstant::FinishMusicInTreasure
                                                                        : DataConstant::FinishMusicInRoom);
        // `std::exchange` empties the field before the call, so a callback runs once even if it
        // closes this view again or sets a new one.
        if (const Action<> callBack = std::exchange(MainTaskCallBack, {})) {
            callBack();
        }
        BaseView::OnCloseClicked();
        return;
    }
    BaseView::OnCloseClicked();
    if (const Ref<HomeView> home = HomeView::Instance()) {
        Treasure().FinishTreasure();
        home->JudgeTreasureOpen();
    }
    if (const Action<> callBack = std::exchange(MainTaskCallBack, {})) {
        callBack();
    }
}

void OpenMusicGift::ShowRewards() const {
    if (const Ref<MusicGift> view = Node().GetInParents<MusicGift>()) {
        view->ShowRewards();
    }
}

// The clip's key frames find the methods by these strings, so a name changed here must change in
// the clip too. If `EnterOpened` is not reached, the status never becomes `Opened` and the chest
// cannot be claimed.
void OpenMusicGift::Expose(Fields& fields) {
    fields.Method("EnterIdle", Bind(this, [this] { EnterIdle(); }));
    fields.Method("EnterOpened", Bind(this, [this] { EnterOpened(); }));
    fields.Method("ShowRewards", Bind(this, [this] { ShowRewards(); }));
}

void MusicGift::StartInit() {
    BaseView::StartInit();
    _outGo = Find("TreasureBox/OutNode");
    _giftControl = Find<OpenMusicGift>("TreasureBox");
    if (_giftControl) {
        // Starting from `Showing` makes `OnCloseClicked` refuse taps until the opening clip has
        // reached `EnterOpened`.
        _giftControl->GiftStatus = GiftType::Showing;
    }
    // The button starts at scale zero and grows in `ShowRewards`, together with the contents.
    if (const Ref<GameObject> next = Find("Container/Continue")) {
        next->SetLocalScale(Vec3(0));
    }
    SoundManager::PlayEffect(SoundEffect::BuildBoxFly);
    HapticHelper::Vibrate(ZDHapticStyle::Light);
    PlayClip(Node(), "TreasureBox", "Ani_TreasureBox_Open01");
}

void MusicGift::SetTreasureBox(int chest) {
    if (const Ref<TreasureBox> box = Find<TreasureBox>("TreasureBox")) {
        box->ShowTreasureBox(chest);
    }
}

// Picture numbers start at 1 and run through the looks five at a time: look 1 has 1 to 5, look 2
// has 6 to 10. Piece 3 of look 2 is 5 * (2 - 1) + 1 + 3 = 9, so `musichall_box9.bytes`.
std::string TreasureBox::PieceKey(int chest, int piece) {
    return fmt::format("Musichall/musichall_box{}.bytes",
                       Pieces * (TreasureRewardsConfig::PictureOf(chest) - 1) + 1 + piece);
}

void TreasureBox::ShowTreasureBox(int chest) {
    constexpr const char* kPieces[Pieces] = {"Body/Cap", "Body/Cap01", "Body/Cap02", "Body/Cap03", "Body/Body_Back"};
    Log::Info("ShowTreasureBox Level:{0}", chest);
    for (int piece = 0; piece < Pieces; ++piece) {
        // A missing picture leaves the piece as it was.
        if (const SpritePtr sprite = Sprite::Load(PieceKey(chest, piece))) {
            Paint(Node(), kPieces[piece], sprite);
        }
    }
}

// A list of fewer than two numbers is ignored and the earlier rewards stay. The count kept here
// picks the clip in `ShowRewards`: three props play `3_Items`.
void MusicGift::SetRewardsList(const std::vector<int>& values) {
    if (values.size() < 2) {
        return;
    }
    _rewards = PropFactory::ToProps(values);
    _propNum = static_cast<int>(_rewards.size());
}

// The callback is kept in `MusicGiftGroup` and not in this view, because it may run after the view
// has closed, when the contents land.
void MusicGift::SetCallBack(Action<> callBack) {
    Log::Info("SetCallBack!!!!");
    MusicGiftGroup::SetMusicGiftCallBack(std::move(callBack));
}

void MusicGift::ShowRewards() {
    EventSystemHelper::SetTouchEnable(true, 30);
    if (!_outGo) {
        return;
    }
    // The prop views are built once; a second call from the clip shows the same ones again instead
    // of adding more.
    if (_propViewList.empty()) {
        _propViewList = PropFactory::ShowGiftList(_outGo, _rewards);
    }
    _outGo->SetActive(true);
    if (const Ref<Animation> clips = _outGo->Get<Animation>()) {
        clips->Play(fmt::format("{}_Items", _propNum));
    }
    SoundManager::PlayEffect(SoundEffect::OpenBuildBox);
    if (const Ref<GameObject> next = Find("Container/Continue")) {
        Tween::Scale(next, Vec3(1), 0.3f);
    }
}

// Without a chest control there is no clip to wait for, so the chest counts as opened and the
// close button still works.
GiftType MusicGift::Status() const {
    return _giftControl ? _giftControl->GiftStatus : GiftType::Opened;
}

void MusicGift::OnCloseClicked() {
    // Only an opened chest is taken, and only once.
    if (Status() != GiftType::Opened || IsAnimating()) {
        return;
    }
    if (_giftControl) {
        // Set before anything is paid: a second tap then fails the test above, and
        // `OnDismissCompleted` can tell a claimed chest from one that was left.
        _giftControl->GiftStatus = GiftType::Geting;
    }
    EventSystemHelper::SetTouchEnable(false, 30);
    // Captures nothing of the view, since the view closes below while the contents are still
    // flying. It gives back the touch that was switched off above.
    const auto landed = [] {
        Log::Info("MusicGiftCallBack!!!");
        EventSystemHelper::SetTouchEnable(true, 30);
        MusicGiftGroup::InvokeMusicGiftCallBack();
    };
    if (_propViewList.empty()) {
        landed();
    } else {
        EffectMgr::Instance().RunRewardsFly(_propViewList, SelfContained(landed));
    }
    // Paid now and not on landing, so the reward does not depend on the animation reaching its
    // end.
    GetReward();
    BaseView::OnCloseClicked();
}

void MusicGift::GetReward() {
    MusicTreasureData& treasure = Treasure();
    BagData& bag = DataManager::CurrentUser().GetBagData();
    // A chest is paid once in its run, whatever a kill or a clock may have put back.
    if (!_rewards.empty() && treasure.PayChest()) {
        bag.Add(_rewards, false);
        for (const Prop& prop : _rewards) {
            if (prop.Id == PropID::Gold && prop.Num > 0) {
                TAManager::CoinsChanged(TAEventCoins(TACoinBonus::TreasureChallenge, prop.Num));
            }
        }
    }
    // `ReturnTreasureKeyNeed` reads `GiftAwardLevel`, as `PayChest` does above, so both must run
    // before the increment. With 12 keys and a need of 10, the 2 left over count toward the next
    // chest.
    bag.Sub(PropID::TreasureKey, treasure.ReturnTreasureKeyNeed());
    ++treasure.GiftAwardLevel;
    // Saves the record, with the contents and the keys, in this same frame.
    treasure.ClearRangeRewardIndex();
    MusicGiftGroup::TreasureGiftUpdateShow();
}

void MusicGift::OnDismissCompleted() {
    BaseView::OnDismissCompleted();
    // Taken, it goes on once the contents have flown; gone without a claim (backed out, cleared away), whoever waits
    // goes on now, and the chest waits on its stand for the next queue.
    if (Status() != GiftType::Geting) {
        EventSystemHelper::SetTouchEnable(true, 30);
        MusicGiftGroup::ShowTreasureBox();
        MusicGiftGroup::InvokeMusicGiftCallBack();
    }
}

void TreasureMgr::SetActiveBox(bool value) {
    Show(Node(), "TreasureBox", value);
}

void TreasureMgr::ShowTreasureBox(int chest) {
    const Vec2 kSize{4.64f, 3.94f};
    const Ref<SpriteRenderer> box = Find<SpriteRenderer>("TreasureBox");
    const SpritePtr sprite =
        Sprite::Load(fmt::format("Musichall/musichall_icon0{}.bytes", TreasureRewardsConfig::PictureOf(chest)));
    // A missing picture leaves the chest as it was.
    if (box && sprite) {
        WebpUtil::SetRendererSprite(*box, sprite, kSize);
    }
}

// The press and release pair: `GiftUpScale` must follow to bring the chest back from 0.85 to full
// size.
void TreasureMgr::GiftDownScale() {
    if (const Ref<GameObject> box = Find("TreasureBox")) {
        Tween::Scale(box, Vec3(0.85f, 0.85f, 1), 0.15f).Ease(Ease::OutBack);
    }
}

void TreasureMgr::GiftUpScale() {
    if (const Ref<GameObject> box = Find("TreasureBox")) {
        Tween::Scale(box, Vec3(1), 0.15f).Ease(Ease::OutBack);
    }
}

// A quick dip, 0.05 seconds down to 0.85 and 0.07 back, that ends at full size by itself.
void TreasureMgr::GiftShake() {
    if (const Ref<GameObject> box = Find("TreasureBox")) {
        Tween::Sequence(this)
            .Append(Tween::Scale(box, Vec3(0.85f, 0.85f, 1), 0.05f).Ease(Ease::OutQuad))
            .Append(Tween::Scale(box, Vec3(1), 0.07f).Ease(Ease::InOutQuad));
    }
}

}  // namespace Game
