/*
 * Keeps the one reward layer, its counters and the list of running presentations.
 * `BeginPresentation` adds to the list and `Finish` removes from it, and `IsAllFinish` and
 * `IsBusy` answer from it alone. The counter accessors prefer a bar that a screen has set and
 * otherwise use the layer's own, while `GetFlyEndTF` asks the resolvers where a prop goes. Before
 * a scene is left, `Recycle` lands what is flying, detaches the layer and then calls `Clear`,
 * which updates the displays and drops what is still listed. The other methods place objects and
 * sparks in the panel, whose local space the flights use.
 */
#include "economy/presentation/layer/RewardsEffect.h"

#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/effects/RewardJump.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenRunner.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

using namespace Stagecraft;

namespace {

/// Completes the tweens of an object and of all that is under it, their components' too, and those that their ends
/// start.
void LandEverythingUnder(const GameObject& root) {
    // Completing a tween can start another, which only the next round finds. A grant needs several
    // rounds: its opening starts the take-offs, and those start the flights. The limit keeps a
    // chain that restarts itself from looping forever.
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds; ++round) {
        // The matches are collected first and completed afterwards, since completing them can
        // start and end tweens in the runner.
        const std::vector<Tween> tweens = TweenRunner::Instance().Select([&](const Timeline& timeline) {
            const GameObject* node = timeline.target.Node();
            return node && node->IsUnder(root);
        });
        if (tweens.empty()) {
            return;
        }
        for (const Tween& tween : tweens) {
            tween.Kill(true);
        }
    }
}

}  // namespace

// Creates the layer on first use and makes it persistent, so that it outlives the scene. Callers
// that must not create it go through `IsPresent`, `IsBusy` or `RecycleIfAny`, which only look at
// the same global reference.
RewardsEffect& RewardsEffect::Instance() {
    auto& instance = Global<Ref<RewardsEffect>>();
    if (!instance) {
        instance = Instantiate<RewardsEffect>("Rewards/RewardPanel");
        instance->Node().SetName("RewardsLayer");
        instance->Node().MakePersistent();
    }
    return *instance;
}

bool RewardsEffect::IsBusy() {
    const Ref<RewardsEffect>& instance = Global<Ref<RewardsEffect>>();
    return instance && !instance->IsAllFinish();
}

void RewardsEffect::RecycleIfAny() {
    if (const Ref<RewardsEffect>& instance = Global<Ref<RewardsEffect>>()) {
        instance->Recycle();
    }
}

void RewardsEffect::Awake() {
    // A tap on the mask is handled exactly like the back key.
    Child<ZDButton>("BlackMask")->OnClickedEvent += Bind(this, &RewardsEffect::OnKeyBackClicked);
}

// Puts the layer over everything else under `root`: scale and stretch are set anew for the new
// parent, and the last sibling is drawn on top. A null root leaves the layer where it is.
void RewardsEffect::SetRoot(const Ref<GameObject>& root) {
    if (root) {
        Node().SetParent(root);
        Node().SetLocalScale(1.f);
        Node().GetRectTransform()->Stretch();
        Node().SetAsLastSibling();
    }
}

void RewardsEffect::Recycle() {
    // Whatever is in the air lands at once, and a panel that waits for a tap is taken as tapped, so that every caller
    // hears back before its scene goes.
    if (const PlayRewardPtr panel = std::exchange(_panelData, nullptr)) {
        ClosePanel();
        FlyManyRewards(panel);
    }
    // Comes after the panel's rewards have taken off, so that those land too, and before the
    // children are destroyed, because landing still uses them.
    LandEverythingUnder(Node());
    Log::Info("Recycle!!!!!");
    for (const Ref<RewardJump>& jump : Node().GetAllInChildren<RewardJump>(Search::All)) {
        jump->Land();
    }
    // Moves the layer out from under the scene's root, so that it isn't destroyed along with the
    // scene.
    Node().MakePersistent();
    Clear();
    // Closed once more, because a callback that ran during the landing or in `Clear` may have
    // opened the panel again.
    ClosePanel();
    _panelData = nullptr;
    // Ends what is still scheduled on the layer after the landing rounds, before the objects it
    // may refer to are destroyed.
    Tween::KillOf(this);
    Panel()->DestroyChildren();
    RewardScrollView()->SetActive(false);
    RewardScrollView()->Child("Viewport/Content")->DestroyChildren();
}

void RewardsEffect::OnDestroy() {
    Log::Warning("OnDestroy!!!");
    // The game itself is going: nobody is left to hear back.
    for (const PlayRewardPtr& playData : _playingData) {
        // Has to precede `Clear`, which drops the presentations and would let those who wait hear
        // back.
        playData->OnPlayFinished.Clear();
    }
    Clear();
}

void RewardsEffect::Clear() {
    Log::Info("RewardsEffect Clear!!");
    // From here on the accessors return the layer's own bars until a screen sets its bars again.
    _coinTopBar = _starTopBar = _magicStickBar = nullptr;
    _energyBar = nullptr;
    _lifeTopBar = nullptr;
    ClearGetPropFlyTF();
    // Must run while the list is still filled, since the running effects decide which displays are
    // updated.
    CheckSynDisPlay();
    // The list is emptied before the first drop. A callback can therefore begin a new
    // presentation, which goes into the fresh list and is neither dropped here nor able to disturb
    // the loop.
    for (const PlayRewardPtr& playData : std::exchange(_playingData, {})) {
        playData->Drop();
    }
}

// Brings a display up to date only if some presentation has the matching effect still running, as
// the icons that would have counted it up will no longer do so.
void RewardsEffect::CheckSynDisPlay() const {
    const auto isRunning = [this](std::string_view effectName) {
        return std::ranges::any_of(_playingData,
                                   [=](const PlayRewardPtr& data) { return data->IsRunning(effectName); });
    };
    if (isRunning(PlayRewardData::Record_Coin)) {
        DataManager::Instance().GetRuntimeData().UpdateDisplayCoins();
    }
    if (isRunning(PlayRewardData::Record_BuildCoin)) {
        DataManager::Instance().GetRuntimeData().UpdateDisPlayBuildCoins();
    }
    if (isRunning(PlayRewardData::Record_MagicStick)) {
        DataManager::Instance().GetRuntimeData().UpdateDisplayMagicStick();
    }
    if (isRunning(PlayRewardData::Record_MergeEnergy)) {
        // The stop is lifted before the energy display is updated.
        DataManager::Instance().GetDisPlayMergeEnergyData().SetStopSplashDisplay(false);
        DataManager::Instance().GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
    }
    if (isRunning(PlayRewardData::Record_Life)) {
        DataManager::Instance().GetDisPlayLifeData().UpdateDisplayLife();
    }
}

void RewardsEffect::EffectException() {
    Log::Error("EffectException!");
    // Running presentations aren't touched, so `IsAllFinish` gives the same answer before and
    // after.
    _dicEffectFinish.clear();
}

bool RewardsEffect::IsAllFinish() const {
    // True for an empty list. The layer's own record of effects plays no part here.
    return std::ranges::all_of(_playingData, &PlayRewardData::IsAllFinish);
}

// The presentation is listed with its first effect already running, so the layer is busy from this
// call on. Each call needs a matching `Finish` for that effect.
PlayRewardPtr RewardsEffect::BeginPresentation(std::string_view effectName) {
    const PlayRewardPtr playData = _playingData.emplace_back(std::make_shared<PlayRewardData>());
    playData->RecordEffect(effectName);
    return playData;
}

// Ends one effect, and takes the presentation off the list once it has no other running. The
// displays are updated only when the list is empty and no flight of `EffectMgr` is under way, so
// that a counter doesn't jump ahead of icons still in the air. Lives and merge energy aren't among
// them.
void RewardsEffect::Finish(const PlayRewardPtr& playData, std::string_view effectName) {
    playData->SetEffectFinish(effectName);
    if (playData->CheckAllFinish()) {
        // Compares with a copy, because `playData` may refer to an element of this very list,
        // which erasing would overwrite.
        std::erase(_playingData, PlayRewardPtr(playData));
        // Once the last presentation has landed, whatever its grant or an earlier one paid stands on the counters, even
        // where nothing flew to them.
        if (_playingData.empty() && (!EffectMgr::IsValid() || EffectMgr::Instance().CheckAllFlyCompleted())) {
            DataManager::Instance().GetRuntimeData().UpdateDisplayCoins();
            DataManager::Instance().GetRuntimeData().UpdateDisPlayBuildCoins();
            DataManager::Instance().GetRuntimeData().UpdateDisplayMagicStick();
        }
    }
}

Ref<TopBar> RewardsEffect::CoinTopBar() const {
    return _coinTopBar ? _coinTopBar : Child<TopBar>("Container/TopNode/TopGold");
}

Ref<TopBar> RewardsEffect::StarTopBar() const {
    return _starTopBar ? _starTopBar : Child<TopBar>("Container/TopNode/TopStar");
}

Ref<TopBar> RewardsEffect::MagicStickBar() const {
    return _magicStickBar ? _magicStickBar : Child<TopBar>("Container/TopNode/TopMagicStick");
}

Ref<EnergyBar> RewardsEffect::GetEnergyBar() const {
    return _energyBar ? _energyBar : Child<EnergyBar>("Container/TopNode/TopMergeEnergy");
}

Ref<GameObject> RewardsEffect::LifeTopBar() const {
    // The layer's lives counter is the node called `TopEnergy`; merge energy has `TopMergeEnergy`.
    return _lifeTopBar ? _lifeTopBar : Child("Container/TopNode/TopEnergy");
}

void RewardsEffect::PrepareUI(const PropClassify& classify) {
    if (!Find("Container")) {
        Log::Info("PrepareUI null");
        return;
    }
    ShowCounters(classify, true);
    if (classify.HasCoins()) {
        Log::Info("PrepareUI HasCoins");
        // The coin bar is initialised after its node has been shown.
        CoinTopBar()->Init();
    }
}

void RewardsEffect::HiddenUI(const PropClassify& classify) {
    if (Find("Container")) {
        ShowCounters(classify, false);
    }
}

// The container is switched on before its counters and off after them. Switching it off hides all
// the layer's own bars, even those that `classify` doesn't name. A bar set by a screen is switched
// as well, since the accessors return it.
void RewardsEffect::ShowCounters(const PropClassify& classify, bool shown) {
    if (shown) {
        Container()->SetActive(true);
    }
    if (classify.HasCoins()) {
        CoinTopBar()->Node().SetActive(shown);
    }
    if (classify.HasUnlimitedLife()) {
        LifeTopBar()->SetActive(shown);
    }
    if (classify.HasMergeEnergy()) {
        GetEnergyBar()->Node().SetActive(shown);
    }
    if (!shown) {
        Container()->SetActive(false);
    }
}

Ref<GameObject> RewardsEffect::GetFlyEndTF(PropID propID) const {
    Ref<GameObject> target = PropFlyEndTF();
    // Every resolver is called and the last answer stands, even a null one: if the first returns a
    // button and the second null, the prop has no target. The loop runs over a copy, so a resolver
    // may add or remove resolvers.
    for (const FlyTarget& resolver : std::vector(_getPropFlyTF)) {
        target = resolver(propID);
    }
    return target;
}

Vec3 RewardsEffect::GetFlyEndPos(const Ref<GameObject>& target) const {
    return target ? GetRewardPanelLocalPos(target->Position()) : Vec3();
}

// Takes a point in the panel's space, whereas `PlaceAt` takes one in the world. Mixing them up
// puts the object in the wrong place wherever the two spaces differ.
Ref<GameObject> RewardsEffect::Place(std::string_view key, Vec3 local) {
    const Ref<GameObject> object = Spawn(key, Panel());
    object->SetLocalPosition(local);
    return object;
}

Ref<GameObject> RewardsEffect::PlaceAt(std::string_view key, Vec2 world) {
    return Spawn(key, Panel(), Vec3(world, 0));
}

void RewardsEffect::Sparkle(std::string_view key, Vec3 local, float scale) {
    const Ref<GameObject> sparks = Place(key, local);
    sparks->SetLocalScale(Vec2(scale));
    sparks->SetAsFirstSibling();
}

Tween RewardsEffect::Schedule() {
    // The layer is the owner, which is how `Recycle` finds these sequences to land or end them.
    return Tween::Sequence(this);
}

void RewardsEffect::ShowUnlockEffect(Vec3 pos) {
    // Only x and y of the position are used; `PlaceAt` sets z to 0.
    PlaceAt("Other/Homeicon_Unlock", pos);
}

void RewardsEffect::CreateSailingSparks(const Ref<GameObject>& target) {
    Place("Other/GetSparks_SailingUI", GetFlyEndPos(target));
}

Ref<GameObject> RewardsEffect::CreateMediumSparks(Vec3 local) {
    Log::Info("CreateMediumSparks!!!");
    return Place("Other/GetSparks_Medium", local);
}

Ref<GameObject> RewardsEffect::CreateMediumSparks_OverView(Vec3 local) {
    Log::Info("CreateMediumSparks!!!");
    return Place("Other/GetSparks_Medium_OverView", local);
}

Ref<GameObject> RewardsEffect::CreateMediumSparks_OverView(const Ref<GameObject>& target) {
    return CreateMediumSparks_OverView(GetFlyEndPos(target));
}

Ref<GameObject> RewardsEffect::CreateLargeSparks(const Ref<GameObject>& target) {
    // For a null target the sparks appear at the panel's origin, as with the other sparks that
    // take a target.
    return Place(EffectMgr::kLargeSparksKey, GetFlyEndPos(target));
}

Ref<GameObject> RewardsEffect::CreateTopLargeSparks(const Ref<GameObject>& target) {
    return Place("Other/GetSparks_Large_Top", GetFlyEndPos(target));
}

}  // namespace Game
