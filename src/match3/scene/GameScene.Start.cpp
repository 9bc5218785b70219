// From the end of the loading screen to the first move.

#include "match3/scene/GameScene.h"
#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PlayData.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/widgets/animation/AnimationCurvePools.h"
#include "home/guides/widgets/GuideContent.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/model/board/GameData.h"
#include "match3/model/board/TilePage.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/scene/BoosterEffects.h"
#include "match3/scene/LevelHooks.h"
#include "match3/scene/LevelVideos.h"
#include "match3/scene/MagicBoxConfig.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "match3/scene/panels/BoosterButton.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/view/board/ElementLayer.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/boosters/GiftedEffects.h"
#include "match3/view/elements/ElementRes.h"
#include "services/remote/FirebaseConfig.h"
#include "services/remote/FirebaseManager.h"

namespace Game {

namespace {

// Entrance times are counted in frames at 60 per second, so 17 frames last about 0.28 seconds.
constexpr float kFrame = 1.f / 60;

// A closed win streak counts as 0, so the configuration alone decides what that yields.
std::span<const WinStreakBoosterType> WinStreakBoosters() {
    const int streak = WinStreakHelper::IsOpenWinStreak() ? Cache::Instance().WinStreakNum : 0;
    return ConfigManager::GetConfig<MagicBoxConfig>().GetBoosters(streak);
}

// The three extra moves put no piece on the board; CheckAdd3Moves handles them separately.
bool IsPieceToPlace(const PreProp& prop) {
    return !prop.HasBeenUsed && prop.PropId != PropID::Add3Moves;
}

}  // namespace

// Starts the entrance and the music at once and the guide a second later. The entrance takes 39
// frames, or 0.65 seconds, so it is over by then.
void GameScene::TransitionDidFinish() {
    constexpr float kGuideDelay = 1;
    Log::Info("GameScene TransitionDidFinish");
    MoveInPageLayer();
    SoundManager::PlayGameBackground(true);
    After(kGuideDelay, Bind(this, &GameScene::CheckGuide));
    Cache::Instance().IsWinGameBack = false;
    // A flag that is already set means the life has been staked, and it is not staked again.
    if (!_gameData->NeedCostLife) {
        StakeLife();
    }
    // Videos are prepared after the remote configuration has arrived; if it has not, a routine
    // waits for it.
    if (FirebaseConfig::IsUpdated()) {
        LevelVideos::TryPrepareVideo();
    } else {
        StartRoutine(RetryInitAds());
    }
}

void GameScene::MoveInPageLayer() {
    constexpr float kBoardStartX = 15;
    constexpr float kPanelTravel = 400;
    const AnimationCurve& curve = AnimationCurvePools::Instance().MyOutBack;
    const Tween entrance = Tween::Sequence(this);
    for (const auto& [panel, side] : {std::pair<BaseUIPanel*, int>(&*_gameLeftUI, 1), {&*_gameRightUI, -1}}) {
        // Home is read before the panel is displaced. The left panel starts 400 above that y value
        // and the right one 400 below, and both travel back together.
        const float home = panel->PositionY();
        panel->SetPositionY(home + side * kPanelTravel);
        entrance.Insert(4 * kFrame, Tween::LocalMoveY(panel, home, 17 * kFrame).Ease(curve));
    }
    _tilePageLayer->SetPositionX(kBoardStartX);
    entrance.Insert(13 * kFrame, Tween::LocalMoveX(_tilePageLayer, 0, 26 * kFrame).Ease(curve));
}

// Marks a life as owed and saves that, without taking it; GameFail takes it. A try-out stakes
// nothing.
void GameScene::StakeLife() {
    if (_gameData->IsPlayTest) {
        return;
    }
    Log::Info("Game Start!!! Cost Life!!!!!");
    UserData& user = DataManager::CurrentUser();
    // The level, the lives and the play data each hold this flag. SettleStakes later clears the
    // two that belong to the user.
    _gameData->NeedCostLife = user.GetLivesData().NeedCostLife = user.GetPlayData().NeedCostLife = true;
    user.GetPlayData().IsInTreasure = !_gameData->IsMainLevel();
    for (const PreProp& prop : _gameData->PreProps) {
        // Boosters from a lesson, an unlimited period or a video are left out, so just the
        // remaining ones are noted for deduction in SettleStakes.
        if (!prop.IsGuide && !prop.IsUnlimited && !prop.IsVideo) {
            user.GetBagData().AddDeleteProp(prop.PropId);
        }
    }
    // The cached streak is never negative: a ContinuousWin of -2 becomes 0. The streak's boosters
    // and the box picture are chosen from this value.
    Cache::Instance().WinStreakNum = std::max(0, user.ContinuousWin);
    LevelHooks::Instance().OnStarted.Run(*_gameData);
    user.GetPlayData().UpdateStartGameTime();
    DataManager::SaveUserData();
}

// Closes what StakeLife opened: the owed life is no longer marked, and the noted boosters are
// deducted from the bag.
void GameScene::SettleStakes() {
    UserData& user = DataManager::CurrentUser();
    user.GetLivesData().NeedCostLife = user.GetPlayData().NeedCostLife = false;
    user.GetBagData().SubDeleteProps();
    // Still set by a video that was skipped, it would have the next start forget this level, earnings and all.
    user.GetPlayData().SetIsAdsPlaying(false);
}

Routine GameScene::RetryInitAds() {
    co_await FirebaseManager::AwaitConfig();
    LevelVideos::TryPrepareVideo();
}

// Without a guide the start effects follow immediately. With one they wait for OnGuideEnded, as
// pieces dropped on the board could upset the lesson.
void GameScene::CheckGuide() {
    const std::optional<GuideCfg>& guide = _gameData->GetLevelCfg()->Guide;
    if (!guide) {
        UsePreProps();
        return;
    }
    // Set before ElementGuide, which may call OnGuideEnded right away and expects to clear it.
    _guide = true;
    if (ElementGuide()) {
        return;
    }
    _guideLayer = LevelGuideLayer::Create(*guide, *this, _gameAlertContainer);
    // The level is not Playing during the lesson, so Update passes no input on. The guide layer's
    // touches reach the board through these handlers, bound before the guide starts.
    _guideLayer->OnDidTouchBegan += Bind(this, &GameScene::OnTouchBegan);
    _guideLayer->OnDidTouchMoved += Bind(this, &GameScene::OnTouchMoved);
    _guideLayer->OnDidTouchEnded += Bind(this, &GameScene::OnTouchEnded);
    _guideLayer->OnDidEndGuide += Bind(this, &GameScene::OnGuideEnded);
    _guideLayer->StartGuide();
}

// Needs a guide to be present, as CheckGuide makes sure. It returns true even if the popup could
// not open, because the guide has then been ended already and no guide layer must follow.
bool GameScene::ElementGuide() {
    const GuideStepCfg* step = _gameData->GetLevelCfg()->Guide->GetGuideStepCfg(1);
    if (!step || step->ElementGuide == ElementGuideType::None) {
        return false;
    }
    if (const auto view = AlertManager::Instance().PopView<ElementGuideView>(AlertType::ElementGuideView)) {
        view->OnAlertDidDismiss += Bind(this, &GameScene::OnGuideEnded);
        // A level tried out from the editor introduces its element without a text until one is written.
        view->Init(*step, !_gameData->IsPlayTest || GuideContent::HasText(step->GuideContentKey()));
    } else {
        OnGuideEnded();
    }
    return true;
}

// Ends either kind of guide and resumes the start sequence that CheckGuide held back.
void GameScene::OnGuideEnded() {
    _guide = false;
    // With the member emptied, a booster clicked below opens its overlay instead of reporting to a
    // guide that is gone.
    if (const auto layer = std::exchange(_guideLayer, nullptr)) {
        layer->Node().DestroyNow();
    }
    // The selection has to be empty before the shuffle is clicked again, since OnClickBooster
    // would otherwise take the click as a cancel.
    if (const auto button = std::exchange(_selectedBoosterButton, nullptr)) {
        button->UnselectedBooster();
        // The shuffle is used from its own overlay, which the lesson has kept away until now.
        if (button->BoosterPropID == PropID::Shuffle) {
            OnClickBooster(button);
        }
    }
    UsePreProps();
}

// Each step starts after the delay it is given and may lengthen it, so the effects play in turn.
// With returned moves and the three extra moves it goes from 0 to 1.2 to 2.2 seconds, and play
// starts after the total.
void GameScene::UsePreProps() {
    float delay = 0;
    ShowReturnMoves(delay);
    CheckAdd3Moves(delay);
    CheckUsePreProps(delay);
    CheckWinStreak(delay);
    After(delay, Bind(this, &GameScene::StartGame));
}

// Flies the returned moves onto the counter. The flight adds nothing to the moves; it only lets
// the counter show them.
void GameScene::ShowReturnMoves(float& delay) {
    const int moves = _gameData->ReturnMoves;
    if (moves < 1 || _gameData->ReturnMovesShown) {
        return;
    }
    // The welcome back's gift, as its popup drew it, flies onto the counter, which shows its moves as it lands.
    const Ref<GameObject> gift = PropFactory::NewRewardProp(PropID::ReturnMoves, _gameUIContainer);
    PropFactory::NewUIPropView(gift, PropID::ReturnMoves, moves)->SetActive(true);
    const Vec2 goal = _gameUIContainer->ToLocal(_gameLeftUI->GetMoveLabelPosition());
    // The end point comes first, then the two control points. For a goal at (200, 400) these are
    // (0, 200) and (100, 400), so the gift climbs before it swings sideways.
    const std::vector<Vec3> arc = {{goal, 0}, {0, goal.y / 2, 0}, {goal.x / 2, goal.y, 0}};
    const auto land = [this] {
        _gameData->ReturnMovesShown = true;
        _gameLeftUI->UpdateMovesLabel();
        EffectMgr::Instance().CreateMediumSparks(_gameLeftUI->GetMoveLabelTF());
        SoundManager::PlayEffect(SoundEffect::UsePreBooster);
    };
    gift->SetLocalScale(0);
    // Growing, settling and pausing take 0.7 seconds and the flight 0.6, so it lands at 1.3. The
    // shrinking inserted at 1 second lasts 0.3 and ends on landing.
    Tween::Sequence(gift)
        .AppendInterval(delay)
        .Append(Tween::Scale(gift, 1.15f, 0.2f).Ease(Ease::OutSine))
        .Append(Tween::Scale(gift, 1, 0.2f).Ease(Ease::InSine))
        .AppendInterval(0.3f)
        .Append(Tween::LocalPath(gift, arc, 0.6f, PathType::CubicBezier).Ease(Ease::InOutSine))
        .Insert(delay + 1, Tween::Scale(gift, 0.5f, 0.3f).Ease(Ease::OutBack))
        .AppendCallback(Bind(this, land))
        .Append(Tween::Scale(gift, 0, 0.3f).Ease(Ease::InBack))
        .OnComplete(Bind(gift, [gift] { gift->Destroy(); }));
    // The next effect begins 0.1 seconds before this one lands, so the two overlap slightly.
    delay += 1.2f;
}

// Flies one unused pack of extra moves to the counter and returns whether there was one.
bool GameScene::CheckAdd3Moves(float& delay) {
    constexpr int kMoves = 3;
    const auto prop = std::ranges::find_if(
        _gameData->PreProps, [](const PreProp& prop) { return prop.PropId == PropID::Add3Moves && !prop.HasBeenUsed; });
    if (prop == _gameData->PreProps.end()) {
        return false;
    }
    // Marked as the flight starts, so that another check during the flight cannot use the pack
    // again.
    prop->HasBeenUsed = true;

    const Ref<GameObject> ball = Instantiate("Rewards/Add3Ball", _gameUIContainer);
    const Vec2 goal = _gameUIContainer->ToLocal(_gameLeftUI->GetMoveLabelPosition());
    const std::vector<Vec3> arc = {{goal, 0}, {0, goal.y / 2, 0}, {goal.x / 2, goal.y, 0}};
    const auto land = [this] {
        // Unlike the returned moves, these are added to the level on landing, and the counter
        // follows.
        _gameData->AddMoves(kMoves);
        _gameLeftUI->UpdateMovesLabel();
        EffectMgr::Instance().CreateMediumSparks(_gameLeftUI->GetMoveLabelTF());
        SoundManager::PlayEffect(SoundEffect::UsePreBooster);
    };
    ball->SetLocalScale(0);
    // The flight runs from 0.5 to 1.1 seconds. The ball swells during its first 0.3 and shrinks
    // from 0.8 on, so the two scalings follow each other without overlapping.
    Tween::Sequence(ball)
        .AppendInterval(delay)
        .Append(Tween::Scale(ball, 1.15f, 0.2f).Ease(Ease::OutSine))
        .Append(Tween::Scale(ball, 1, 0.2f).Ease(Ease::InSine))
        .AppendInterval(0.1f)
        .Append(Tween::LocalPath(ball, arc, 0.6f, PathType::CubicBezier).Ease(Ease::InOutSine))
        .Join(Tween::Scale(ball, 1.2f, 0.3f).Ease(Ease::Linear))
        .Insert(delay + 0.8f, Tween::Scale(ball, 0.5f, 0.3f).Ease(Ease::OutBack))
        .AppendCallback(Bind(this, land))
        .Append(Tween::Fade(ball, 0, 0.4f).Ease(Ease::OutSine))
        .OnComplete(Bind(ball, [ball] { ball->Destroy(); }));
    delay += 1;
    return true;
}

// Places the chosen boosters on the board and returns whether at least one found a place. It is
// called at the start and again when the board settles.
bool GameScene::CheckUsePreProps(float& delay) {
    if (std::ranges::none_of(_gameData->PreProps, IsPieceToPlace) || !HasRoomForStartEffects()) {
        return false;
    }
    bool placed = false;
    for (PreProp& prop : _gameData->PreProps) {
        // Boosters are placed one by one so that each is marked by its own result. One that could
        // not be placed stays unused and is tried at a later settling.
        if (IsPieceToPlace(prop) &&
            _tilePageLayer->Family<GiftedEffects>().CreatePreBoosterEffect(EffectsOf(std::array{prop.PropId}), delay)) {
            placed = prop.HasBeenUsed = true;
        }
    }
    return placed;
}

bool GameScene::CheckWinStreak(float& delay) {
    if (!IsWinStreakDue() || !HasRoomForStartEffects()) {
        return false;
    }
    // Set before the placing and whatever its result, so the box opens once per level.
    _gameData->IsFinishWinStreak = true;
    const Ref<GameObject> box = Instantiate(fmt::format("GameScene/Magicbox{}", Cache::Instance().WinStreakNum),
                                            _tilePageLayer->Goals().Node());
    // The fullest box holds a rainbow, which the super light ball stands in for while it runs, as large.
    if (const Ref<GameObject> rainbow = box->Find("root/5Rewards/Prop4"); rainbow && PuzzleHelper::IsSuperLightBall()) {
        SpriteRenderer& picture = *rainbow->Get<SpriteRenderer>();
        const SpritePtr ball = ElementRes::GetElementSprite(ElementRes::GetEffectElementAlatsName(EffectType::Rainbow));
        // The old picture's width is read before it is replaced. If it was 120 wide and the ball
        // is 160, the scale is multiplied by 0.75 and the size on screen stays the same.
        const float width = picture.GetSprite() ? picture.GetSprite()->Size().x : 0;
        picture.SetSprite(ball);
        if (width > 0 && ball) {
            rainbow->SetLocalScale(rainbow->LocalScale().x * width / ball->Size().x);
        }
    }
    const bool placed = _tilePageLayer->Family<GiftedEffects>().CreateWinStreakBoosterEffect(
        box, EffectsOf(WinStreakBoosters()), delay);
    box->Destroy(delay);
    return placed;
}

// Start effects need normal pieces to replace, and enough for the streak and the chosen boosters
// together: 3 and 2 call for at least 5. After round 3, or during a guide, there is no room at
// all.
bool GameScene::HasRoomForStartEffects() const {
    constexpr int kLastRound = 3;
    if (_guide || _gameData->Round > kLastRound) {
        return false;
    }
    const size_t wanted = WinStreakBoosters().size() + std::ranges::count_if(_gameData->PreProps, IsPieceToPlace);
    return _tilePageLayer->Elements().GetNormalElementNodes().size() >= wanted;
}

bool GameScene::IsWinStreakDue() const {
    return !_gameData->IsFinishWinStreak && !WinStreakBoosters().empty();
}

// Asked while the board still moves: touches wait for the start's effects only while none of the chosen boosters has
// been played yet. Those left over once some were played are tried again when the board settles, without holding it.
bool GameScene::OnReadyStartEffect() {
    const std::vector<PreProp>& chosen = _gameData->PreProps;
    const bool anyDue = IsWinStreakDue() || (!chosen.empty() && std::ranges::none_of(chosen, &PreProp::HasBeenUsed));
    // An already held start returns false, so the touches are taken once until OnDidRepairElements
    // gives them back.
    if (_prepareStartEffect || !anyDue || !HasRoomForStartEffects()) {
        return false;
    }
    _enableTouch = false;
    _prepareStartEffect = true;
    return true;
}

// Opens the level for play when the start effects have had their time.
void GameScene::StartGame() {
    // A guided move may have ended the level already.
    if (_gameData->Status != GameStatus::Initing) {
        return;
    }
    _gameData->Status = GameStatus::Playing;
    // If the returned moves have not landed yet, or could not fly, the counter shows them now, so
    // play does not begin with a number that is too low.
    if (!std::exchange(_gameData->ReturnMovesShown, true)) {
        _gameLeftUI->UpdateMovesLabel();
    }
    _enableTouch = true;
    // A shuffle selected at the end of the lesson has its overlay open, and the panels stay
    // disabled beneath it.
    EnablePanels(!_selectedBoosterButton);
    _tilePageLayer->StartGame();
    // A board still moving is checked by OnDidRepairElements once it settles.
    if (!IsBoardBusy()) {
        CheckMovable();
    }
}

}  // namespace Game
