/*
 * Runs the race's track view: it places the racers where they were last shown, replays their
 * advance to the real standing, and pays the round's prize on the way out. RaceTrackView holds the
 * flow the themes share, and AirShipRaceView supplies the drawing through ship items that move
 * themselves and call back for badges and boxes. Each racer carries a real and a shown copy of its
 * levels and place, and the gap between the two decides whether a replay runs. When the view is
 * enabled, the simulation catches up first and is saved, then the gap is tested. Closing leads
 * home, to the gift view or to the start view, depending on the round.
 */
#include "events/race/RaceViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "app/widgets/ClockController.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/wallet/EventRewards.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceConf.h"
#include "events/race/RaceGiftView.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceLevelReady.h"
#include "events/race/RaceModule.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {
namespace {

using RaceHome::Race;

/// The replay's lock lifts by itself after this, should the view go first.
constexpr float kReplayLock = 5;
// With the rest below, a replay takes 1.8 seconds, well inside the 5 second lock.
constexpr float kReplayStart = 0.3f;
// Outlasts the slowest step after the ships start: a ship that stays put shows its badge after 1
// second, and the badge pops for another 0.2.
constexpr float kReplayRest = 1.5f;
constexpr float kOneFrame = 0.016666668f;

}  // namespace

// The block and the two named children must exist, the first with a Text, since they are used
// unchecked. The ClockController may be missing; then the time is written here and whenever the
// view calls Update. The handler holds a plain pointer to this clock, so the clock has to live as
// long as the view it is bound to.
void RaceClock::Bind(Component& view, std::string_view path, std::string_view timeName, std::string_view finishedName) {
    const Ref<GameObject> block = view.Child(path);
    _timeTF = block->Child(timeName);
    _timeText = _timeTF->Get<Text>();
    _finishedTF = block->Child(finishedName);
    _clock = block->Get<ClockController>();
    if (_clock) {
        _clock->OnReload = _clock->OnSecTickCallback = Game::Bind(&view, [this] { Update(); });
    }
    Update();
}

// A closed race counts as no time left, so it shows the finished label just as an expired one
// does. With an end date 60 seconds ahead the time is shown; at the end date itself the label
// takes over.
void RaceClock::Update() const {
    const RaceModule& race = Race();
    const int64_t left = race.IsOpen() ? race.GetEndDate() - TimeUtil::Now() : 0;
    const bool running = left > 0;
    _timeTF->SetActive(running);
    _finishedTF->SetActive(!running);
    if (running) {
        _timeText->SetText(TimeUtil::SecStringFormat_Activity(left));
    } else if (_clock) {
        _clock->ResetClock();
    }
}

// The leading space is part of the result, because callers append it straight to a title. Numbers
// outside 2 to 5 give " I".
std::string RoundNumeral(int round) {
    switch (round) {
        case 2: return " II";
        case 3: return " III";
        case 4: return " IV";
        case 5: return " V";
        default: return " I";
    }
}

// None tells the caller that the type has no track view to pop.
AlertType RaceTrackView::AlertTypeOf(RaceChallengeType type) {
    switch (type) {
        case RaceChallengeType::AirShip: return AlertType::RaceAirshipView;
        case RaceChallengeType::Balloon: return AlertType::RaceBalloonView;
        default: return AlertType::None;
    }
}

// Asked from the module at each use instead of being kept, as the round can change while a view is
// up. It is null when there is no round, and callers have to test for that.
RaceRound* RaceTrackView::Round() {
    return Race().GetRaceRound();
}

void RaceTrackView::StartInit() {
    BaseView::StartInit();
    // Looked up before InitRacers, because the racers' items are children of the track.
    _track = Child("Container/Track");
    BindButton("Container/GameObject/HelpBtn", Bind(this, &RaceTrackView::OnClickHelpBtn));
    BindButton("Container/GameObject/Close", Bind(this, [this] { OnCloseClicked(); }));
    _clock.Bind(*this, fmt::format("Container/{}", Look().ClockPath), "timeTxt", "Finished");
    InitRacers();
    ShowText();
}

void RaceTrackView::ReinvokeInOnEnable() {
    // Simulated racers catch up before the shown and real standings are compared below; otherwise
    // their progress would wait for the next opening. The save keeps that progress even if the
    // view goes before showing it.
    Race().RoundCheckLevelProgress();
    DataManager::SaveUserData();
    BaseView::ReinvokeInOnEnable();
    // Opening the help and leaving the view both hide the racers, so they are brought back here.
    ShowAllRacers(true);
    const RaceRound* round = Round();
    // With nothing new to show, the badges appear at once. A missing round comes this way too, and
    // each item then finds no racer and does nothing.
    if (!round || round->IsSynedAlert()) {
        ShowRacersMedal();
    } else {
        StartRoutine(DelayAirShipMove());
    }
    _clock.Update();
}

void RaceTrackView::OnDisable() {
    BaseView::OnDisable();
    // A view that goes during the replay leaves no lock behind.
    if (std::exchange(_stopEsc, false)) {
        // Reached when the flag says this view's own replay was cut short, so a touch lock set
        // elsewhere is left alone. The exchange also clears the flag, and a second disable does
        // nothing.
        EventSystemHelper::SetTouchEnable(true, 30);
    }
}

Routine RaceTrackView::DelayAirShipMove() {
    EventSystemHelper::SetTouchEnable(false, kReplayLock);
    // The touch lock does not stop the back key, so this flag makes OnKeyBackClicked ignore it
    // during the replay.
    _stopEsc = true;
    // Hiding goes by the shown places and showing by the real ones, so this order matters:
    // reversed, a badge just put up for a new first place would be taken down as the old one. Both
    // come before MoveRacers, which marks the racers as shown.
    HideAllRanking();
    JudgeShowRanking();
    co_await Seconds(kReplayStart);
    MoveRacers();
    RaceHome::SplashRaceIconRanking();
    // The round is fetched again after the wait rather than carried across it.
    if (const RaceRound* round = Round(); round && round->IsFinished()) {
        Race().TARaceRoundEnd();
    }
    co_await Seconds(kReplayRest);
    EventSystemHelper::SetTouchEnable(true, 30);
    _stopEsc = false;
}

// The badge grows from nothing to 1.2 and settles at 1, in 0.2 seconds altogether. Without the pop
// its scale is left as it is.
void RaceTrackView::PopIn(const Ref<GameObject>& medal, bool isShowPop) {
    if (!medal) {
        return;
    }
    medal->SetActive(true);
    if (!isShowPop) {
        return;
    }
    medal->SetLocalScale(Vec3(0));
    Tween::Sequence(medal)
        .Append(Tween::Scale(medal, Vec3(1.2f), 0.1f).Ease(Ease::OutQuad))
        .Append(Tween::Scale(medal, Vec3(1), 0.1f).Ease(Ease::OutQuad));
}

// Lanes count from 0 and the nodes from 1, so lane 0 uses "End1". Returns null when the lane has
// no box.
Ref<GameObject> RaceTrackView::InitClaimBox(int index, const RacePlayer& racePlayer, const std::string& box,
                                            const std::string& medal) {
    Log::Info("InitRankingAndBox!!!!");
    const Ref<GameObject> end = _track ? _track->Find(fmt::format("End{}", index + 1)) : nullptr;
    Ref<GameObject> claimBox = end ? end->Find("ClaimBox") : nullptr;
    if (!claimBox) {
        return nullptr;
    }
    if (const Ref<ZDButton> claim = claimBox->Find<ZDButton>("ClaimBtn")) {
        // Handlers add up, so a box must be set up once per view. The callers keep to that: a
        // finish already shown is set up at placement, a new one at the end of its replay, and
        // neither path takes the other's racer.
        claim->OnClickedEvent += Bind(this, [this] {
            if (!IsAnimating()) {
                OpenGiftView();
            }
        });
    }
    if (const SpritePtr sprite = ResManager::GetWebpSprite(box)) {
        Stagecraft::Paint(*claimBox, "Box", sprite);
    }
    if (!medal.empty()) {
        if (const SpritePtr sprite = ResManager::GetWebpSprite(medal)) {
            Stagecraft::Paint(*claimBox, "Medal", sprite);
        }
    }
    // The claim button appears on the player's own box alone; a simulated racer's box is just for
    // show.
    const bool isYou = racePlayer.GetPlayerType() == PlayerType::You;
    Stagecraft::Show(*claimBox, "YouBg", isYou);
    Stagecraft::Show(*claimBox, "NpcBg", !isYou);
    Stagecraft::Show(*claimBox, "ClaimBtn", isYou);
    claimBox->SetActive(true);
    return claimBox;
}

void RaceTrackView::PlayClaimBox(int index, std::string_view clip) const {
    if (const Ref<GameObject> end = _track ? _track->Find(fmt::format("End{}", index + 1)) : nullptr) {
        Stagecraft::PlayClip(*end, "ClaimBox", clip);
    }
}

void RaceTrackView::OpenGiftView() {
    RaceRound* round = Round();
    if (!round) {
        return;
    }
    ShowAllRacers(false);
    // A round's prize is paid once in its window, whatever race of the window won it.
    const bool pays = Race().PaysRoundPrize();
    // Recorded after the right to a prize was read, so the record cannot change that answer, and
    // before the payout, so both end up in the same save.
    Race().RoundRewardClaimed();
    const RacePlayer& you = round->GetRacePlayerYou();
    if (pays) {
        RaceModule::Pay(RaceAIHelp::GetCurRewards(you));
    }
    // Remembers that packs were paid, so the continuation knows whether to show them. A round that
    // does not pay gives no packs either, and the hook is tested for being set before it is
    // called.
    bool hasPacks = false;
    if (const auto packs = RaceAIHelp::GetCardRewards(you); pays && packs && !packs->empty() &&
                                                            EventRewards::Instance().Packs.IsOpen &&
                                                            EventRewards::Instance().Packs.IsOpen()) {
        Log::Info("领取卡包奖励");
        RaceModule::Pay(*packs);
        hasPacks = true;
    }
    // Saved before any further view pops, so the claim and the payouts do not depend on the player
    // watching the presentation.
    DataManager::SaveUserData();

    // The continuation outlives this view, so it holds what it needs itself.
    const Action<> end = SelfContained([callBack = std::exchange(_rewardsCallBack, {})] {
        // The start view is popped before the waiting callback runs, so whoever waits resumes with
        // it already up.
        RaceHome::HideRaceIconRanking();
        RaceHome::PopRaceStartView();
        if (callBack) {
            callBack();
        }
    });
    // Card packs, when there are any, come between the gift view and the start view; `end` is
    // handed on to run after them.
    const Action<> continuation = SelfContained([end, hasPacks] {
        ZDEventCenter::Instance().PostEvent(DataConstant::RaceButtonSplash);
        if (hasPacks) {
            EventRewards::ShowCardPacks(end);
        } else {
            end();
        }
    });
    // Should the gift view not open, the flow goes on at once. The callback has already been moved
    // out of the view, so without this branch it would be lost and the start view would not
    // follow.
    if (const Ref<RaceGiftView> gift = AlertManager::Instance().PopView<RaceGiftView>(AlertType::RaceGiftView)) {
        gift->SetCallBack(continuation);
    } else {
        continuation();
    }
    // The base's close, since the override would choose an exit again and pop the start view a
    // second time.
    BaseView::OnCloseClicked();
}

// A round still running just closes, and can be reopened. A won round with its reward waiting goes
// through the gift view, so closing claims as the box's button does. A lost or claimed round, a
// missing one, or a race that is over goes to the start view.
void RaceTrackView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    const RaceRound* round = Round();
    const bool raceOver = Race().IsFinished();
    if (!raceOver && round && !round->IsFinished()) {
        BaseView::OnCloseClicked();
    } else if (!raceOver && round && round->HasRewardToClaim()) {
        OpenGiftView();
    } else {
        CloseToStartView();
    }
}

void RaceTrackView::CloseToStartView() {
    ShowAllRacers(false);
    // A reward flow that ends here ends with the start view all the same.
    const Action<> callBack = std::exchange(_rewardsCallBack, {});
    RaceHome::PopRaceStartView();
    BaseView::OnCloseClicked();
    // Runs last and from a local copy, so it needs nothing from the view that has just been
    // closed.
    if (callBack) {
        callBack();
    }
}

// Returns true also when the key was ignored.
bool RaceTrackView::OnKeyBackClicked() {
    if (!IsAnimating() && !_stopEsc) {
        OnCloseClicked();
    }
    return true;
}

void RaceTrackView::OnClickHelpBtn() {
    ShowAllRacers(false);
    const Ref<BaseView> help = AlertManager::Instance().PopView(Look().Help);
    // If the help does not open there will be no dismissal to bring the racers back, so they
    // return at once.
    if (!help) {
        ShowAllRacers(true);
        return;
    }
    help->OnAlertDidDismiss += Bind(this, [this](BaseView*) { ShowAllRacers(true); });
}

void RaceTrackView::ShowText() {
    const RaceRound* round = Round();
    if (const Ref<ZDLocalizedText> title = Find<ZDLocalizedText>("Container/TitleBg/TitleTxt")) {
        // The title names the round's goal, the won levels that finish a racer; 0 stands in when
        // there is no round.
        title->Param1 = std::to_string(round ? round->GetLevels() : 0);
        title->SetLocalizedKey(Look().TitleKey);
    }
    // The upper title's text loads with the view; its numeral follows a frame later.
    Tween::Sequence(this).AppendInterval(kOneFrame).OnComplete(Bind(this, [this] {
        if (const Ref<Text> upper = Find<Text>(fmt::format("Container/{}", Look().UpperTitlePath))) {
            // Appends to the loaded text, so it must run once per start; round 4 adds " IV".
            upper->SetText(upper->GetText() + RoundNumeral(Race().GetRound()));
        }
    }));
}

// The air ship.

const RaceTrackView::Theme& AirShipRaceView::Look() const {
    // Static, because the caller gets a reference to it. It gathers what the shared flow needs to
    // know of this theme's layout and texts.
    static constexpr Theme kLook{.Help = AlertType::RaceAirshipHelpView,
                                 .TitleKey = "Breakout.IllustrateSpace",
                                 .ClockPath = "TitleBg/TopDowmBg/ClockBg",
                                 .UpperTitlePath = "TitleBg/TopDowmBg/TitleTopTxt",
                                 .BoxClip = "Ani_bt_AirShipEnd1"};
    return kLook;
}

// The theme's own nodes are found before the base starts, because the base sets up the racers as
// part of its start. The meteor may be absent, and its users test for it.
void AirShipRaceView::StartInit() {
    _firstMedalRoot = Child("Container/Track/1rankingroot");
    _secondMedalRoot = Child("Container/Track/2rankingroot");
    _thirdMedalRoot = Child("Container/Track/3rankingroot");
    _meteor = Find("Container/Meteor");
    RaceTrackView::StartInit();
}

void AirShipRaceView::OnShowCompleted() {
    RaceTrackView::OnShowCompleted();
    if (_meteor) {
        _meteor->SetActive(true);
    }
}

void AirShipRaceView::HideInFade() {
    RaceTrackView::HideInFade();
    if (_meteor) {
        _meteor->SetActive(false);
    }
}

void AirShipRaceView::InitAirShipView() {
    // The two markers fix the course: with the start at -300 and the end at 500 the ships have 800
    // to cover, shared out among the goal's levels.
    const float startX = Track()->Child("StartPos")->LocalPosition().x;
    const float distanceX = Track()->Child("EndPos")->LocalPosition().x - startX;
    for (int i = 0; i < RaceRound::kMaxPlayers; ++i) {
        _airShipItems[i] = Track()->Child<AirShipItem>(fmt::format("SpaceShip{}", i + 1));
        // Has to come before the update, which reads the distance, the goal and the view stored
        // here.
        _airShipItems[i]->InitAirShipItem(i, distanceX, *this);
        _airShipItems[i]->UpdateAirShipItem(startX);
    }
    // ShowRanking takes a badge's height from these items, so they have to be filled before any
    // badge is shown.
    for (int i = 0; i < RaceRound::kMaxPlayers; ++i) {
        _raceAvatarItems[i] = Track()->Child<RaceAvatarItem>(fmt::format("AvatarItem{}", i + 1));
        _raceAvatarItems[i]->InitRaceAvatarItem(i);
        _raceAvatarItems[i]->UpdateRaceAvatarItem();
    }
}

void AirShipRaceView::ShowAllRacers(bool shown) {
    for (const Ref<AirShipItem>& item : _airShipItems) {
        // Unfilled slots are skipped here, so this may be called before the racers are set up.
        // ShowRacersMedal and MoveRacers have no such test and need InitAirShipView first.
        if (item) {
            item->Node().SetActive(shown);
        }
    }
}

void AirShipRaceView::ShowRacersMedal() {
    for (const Ref<AirShipItem>& item : _airShipItems) {
        item->ShowMedal();
    }
}

void AirShipRaceView::MoveRacers() {
    for (const Ref<AirShipItem>& item : _airShipItems) {
        item->AirShipMove();
    }
}

// The first three places have a badge; null for any other lets callers pass a place without
// checking it.
Ref<GameObject> AirShipRaceView::MedalRoot(int ranking) const {
    switch (ranking) {
        case 1: return _firstMedalRoot;
        case 2: return _secondMedalRoot;
        case 3: return _thirdMedalRoot;
        default: return nullptr;
    }
}

// One badge serves each place and moves to whichever racer holds it: place 2 for lane 3 puts the
// second badge at the height of "AvatarItem4". A place without a badge, or a lane out of range, is
// ignored.
void AirShipRaceView::ShowRanking(int index, int ranking, bool isShowPop) {
    Log::Info("Index:{} , ranking:{}", index, ranking);
    const Ref<GameObject> medal = MedalRoot(ranking);
    if (index < 0 || index >= RaceRound::kMaxPlayers || !medal) {
        return;
    }
    // Beside the racer's row: the row is its badge's height.
    medal->SetLocalY(_raceAvatarItems[index]->Node().LocalPosition().y);
    // Restores the normal face, since ShowBreakMedal leaves the badge with its hit face on.
    Stagecraft::Show(*medal, fmt::format("{}ranking", ranking), true);
    Stagecraft::Show(*medal, fmt::format("{}rankingHit", ranking), false);
    PopIn(medal, isShowPop);
}

void AirShipRaceView::HideMedal(int ranking) {
    Log::Info("HideMEdal{}", ranking);
    if (const Ref<GameObject> medal = MedalRoot(ranking)) {
        medal->SetActive(false);
    }
}

void AirShipRaceView::HideAllRanking() {
    const RaceRound* round = Round();
    for (int i = 0; round && i < RaceRound::kMaxPlayers; ++i) {
        // The shown place finds the badges as the player last saw them. Places 4 and 5 have none.
        if (const int shown = round->GetRacePlayer(i)->GetRankingDisplayAlert(); shown < 4) {
            HideMedal(shown);
        }
    }
}

// Puts up the badge of each racer whose finish is about to be replayed, at its real place and
// without the pop, so that it is already standing there for the ship to break.
void AirShipRaceView::JudgeShowRanking() {
    const RaceRound* round = Round();
    for (int i = 0; round && i < RaceRound::kMaxPlayers; ++i) {
        const RacePlayer& racer = *round->GetRacePlayer(i);
        if (racer.GetIsFinished() && !racer.isSynedAlert()) {
            ShowRanking(i, racer.GetRanking(), false);
        }
    }
}

// Leaves out racers whose finish was already shown, because their claim box stands in the badge's
// place.
void AirShipRaceView::ShowAllRanking() {
    const RaceRound* round = Round();
    for (int i = 0; round && i < RaceRound::kMaxPlayers; ++i) {
        const RacePlayer& racer = *round->GetRacePlayer(i);
        if (!(racer.GetIsFinished() && racer.isSynedAlert()) && racer.GetRankingDisplayAlert() <= 3) {
            ShowRanking(i, racer.GetRankingDisplayAlert(), true);
        }
    }
}

// Swaps the badge to its hit face and takes it away 0.3 seconds later.
void AirShipRaceView::ShowBreakMedal(int ranking) {
    const Ref<GameObject> medal = MedalRoot(ranking);
    if (!medal) {
        return;
    }
    Stagecraft::Show(*medal, fmt::format("{}ranking", ranking), false);
    Stagecraft::Show(*medal, fmt::format("{}rankingHit", ranking), true);
    DelayHideMedal(ranking);
}

void AirShipRaceView::DelayHideMedal(int ranking) {
    Tween::Sequence(this).AppendInterval(0.3f).OnComplete(Bind(this, [this, ranking] { HideMedal(ranking); }));
}

// The default is the third place: both callers in the ship item let through places up to 3.
void AirShipRaceView::InitRankingAndBox(int index, const RacePlayer& racePlayer) {
    switch (racePlayer.GetRanking()) {
        case 1:
            InitClaimBox(index, racePlayer, RaceConfig::AirShipFirstRankingBox, RaceConfig::AirShipFirstRankingMedal);
            break;
        case 2:
            InitClaimBox(index, racePlayer, RaceConfig::AirShipSecRankingBox, RaceConfig::AirShipSecRankingMedal);
            break;
        default:
            InitClaimBox(index, racePlayer, RaceConfig::AirShipThirdRankingBox, RaceConfig::AirShipThirdRankingMedal);
            break;
    }
}

void AirShipAnimationCtrl::PlayAirShipMove() const {
    if (const Ref<Animation> clips = Get<Animation>()) {
        clips->Play("Ani_BT_SpaceShip_Move");
    }
}

void AirShipAnimationCtrl::PlayAirShipIdle() const {
    if (const Ref<Animation> clips = Get<Animation>()) {
        clips->Play("Ani_BT_SpaceShip_Idle");
    }
}

void AirShipItem::InitAirShipItem(int index, float distanceX, AirShipRaceView& view) {
    _index = index;
    _distanceX = distanceX;
    _airShipRaceVeiw = &view;
    _levelTxt = Find<Text>("SpaceShip/LevelTxt/txt");
    _airShipAni = Find<AirShipAnimationCtrl>("SpaceShip");
    const RaceRound* round = RaceTrackView::Round();
    // Stays 0 without a round or without a goal in the table, so both places that divide by it
    // test it first.
    _allLevelNum = round ? round->GetLevels() : 0;
}

// Null until the item has its lane, and whenever there is no round.
RacePlayer* AirShipItem::Racer() const {
    RaceRound* round = RaceTrackView::Round();
    return round && _index >= 0 ? round->GetRacePlayer(_index) : nullptr;
}

void AirShipItem::ShowLevel(int levels) const {
    if (_levelTxt) {
        _levelTxt->SetText(std::to_string(levels));
    }
}

// Places the ship by the levels last shown, not the real ones, so the replay starts where the
// player left it. Over a distance of 800 with a goal of 10, 4 shown levels put it 320 past the
// start.
void AirShipItem::UpdateAirShipItem(float statrX) {
    const RacePlayer* racer = Racer();
    if (!racer) {
        return;
    }
    Node().SetLocalX(statrX);
    ShowLevel(racer->GetLevelsDisplayAlert());
    if (racer->GetIsFinished() && racer->isSynedAlert()) {
        // Past the end by the same 500 that the replay adds for a finisher, so a reopened view
        // matches the end of the replay. Its box is set up directly, with no badge to break.
        Node().SetLocalX(statrX + _distanceX + 500);
        Log::Info("Ranking:{}， ThisItemName:{}", racer->GetRanking(), Node().Name());
        if (racer->GetRanking() <= 3) {
            _airShipRaceVeiw->InitRankingAndBox(_index, *racer);
        }
        return;
    }
    // Without a goal the step is 0 and the ship stays at the start.
    const float step = _allLevelNum > 0 ? _distanceX / static_cast<float>(_allLevelNum) : 0;
    Node().SetLocalX(statrX + step * static_cast<float>(racer->GetLevelsDisplayAlert()));
}

void AirShipItem::AirShipMove() {
    DelayAirShipMove();
}

void AirShipItem::DelayAirShipMove() {
    RacePlayer* racer = Racer();
    if (!racer || _allLevelNum < 1 || !_airShipRaceVeiw) {
        return;
    }
    const int end = racer->GetLevels();
    // Taken before SynAlert marks the racer as shown, so the replay still knows where the ship
    // stood.
    const int start = racer->GetLevelsDisplayAlert();
    const int ranking = racer->GetRanking();
    Log::Info("Index:{} , ranking:{}", _index, ranking);
    if (racer->GetIsFinished() && racer->isSynedAlert()) {
        return;
    }
    // Marked before the animation, not after it: a view closed halfway then places the ship at its
    // new position next time instead of replaying the move.
    racer->SynAlert();
    const int diff = end - start;
    const bool finished = racer->GetIsFinished();
    // The callbacks run up to a second later, so they take their own copies of the view, lane and
    // place.
    const Ref<AirShipRaceView> view = _airShipRaceVeiw;
    const int index = _index;
    // A racer can change place without winning a level, when others pass it. Its badge waits 1
    // second, the time the moving ships need to arrive.
    if (diff < 1) {
        if (_airShipAni) {
            _airShipAni->PlayAirShipIdle();
        }
        if (!finished) {
            Tween::Sequence(this).AppendInterval(1).OnComplete(
                Bind(this, [view, index, ranking] { view->ShowRanking(index, ranking, true); }));
        }
        return;
    }
    const float step = _distanceX / static_cast<float>(_allLevelNum);
    // With 800 to cover and a goal of 10, going from level 4 to 7 moves the ship 240. A finisher
    // going from 7 to 10 moves 740, the extra 500 carrying it beyond the end.
    const float x = Node().LocalPosition().x + step * static_cast<float>(diff) + (finished ? 500.0f : 0.0f);
    Tween::LocalMoveX(Node(), x, 1);
    if (_airShipAni) {
        _airShipAni->PlayAirShipMove();
    }
    // A finisher's count is done in half the time, so its box and badge break appear while the
    // ship is still flying on. The value is cut to whole levels: 5.9 shows 5.
    Tween::Value(this, static_cast<float>(start), static_cast<float>(end), finished ? 0.5f : 1.0f, [this](float shown) {
        ShowLevel(static_cast<int>(shown));
    }).OnComplete(Bind(this, [this, view, index, ranking, finished] {
        if (!finished) {
            view->ShowRanking(index, ranking, true);
        } else if (const RacePlayer* racer = Racer(); racer && ranking <= 3) {
            view->InitRankingAndBox(index, *racer);
            view->ShowRankingAndBoxMove(index);
            view->ShowBreakMedal(ranking);
        }
    }));
}

void AirShipItem::ShowMedal() {
    const RacePlayer* racer = Racer();
    // Finishers are passed over, since their result was settled at placement; the rest show their
    // current place and idle.
    if (!racer || racer->GetIsFinished() || !_airShipRaceVeiw) {
        return;
    }
    _airShipRaceVeiw->ShowRanking(_index, racer->GetRanking(), true);
    if (_airShipAni) {
        _airShipAni->PlayAirShipIdle();
    }
}

}  // namespace Game
