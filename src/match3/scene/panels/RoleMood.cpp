/*
 * A small state machine that picks the character's clips from game events and from the moves left.
 * Events mostly pass through `ShowWhitchAni`, which starts a state at once from rest or keeps it
 * waiting; `Enter` plays the clip, and `Then` sets a timer that leads to the next state. The
 * checks on moves read the level data, so `Init` has to run before they are needed. The end of a
 * level closes the machine to requests, and playing on opens it again.
 */
#include "match3/scene/panels/RoleMood.h"

#include "app/data/DataConstant.h"
#include "app/util/Cache.h"
#include "engine/tween/Tween.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/animation/ZDSkeletonGraphic.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/LevelLooks.h"

namespace Game {

using enum RoleAniState;

namespace {
constexpr float kClipSeconds = 3.333f;
}

void RoleMood::Init(std::shared_ptr<const GameData> gameData) {
    _gameData = std::move(gameData);
    _isFailOrSuccess = false;
    ShowWhitchAni(RestingState());
}

void RoleMood::OnEnable() {
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(DataConstant::GameEvent_ComboSkill, Bind(this, &RoleMood::RoleAniComboSkill));
    events.AddListener(DataConstant::GameEvent_NotEnoughMove, Bind(this, [this] { ShowWhitchAni(IdleStateChange); }));
    events.AddListener(DataConstant::GameEvent_Fail, Bind(this, [this] { ShowWhitchAni(Fail); }));
    events.AddListener(DataConstant::GameEvent_Success, Bind(this, [this] { ShowWhitchAni(Success); }));
    events.AddListener(DataConstant::GameEvent_SuccessApplaud, Bind(this, &RoleMood::RoleAniSuccessApplaud));
    events.AddListener(DataConstant::GameEvent_PlayOn, Bind(this, &RoleMood::RoleAniPlayOn));
}

void RoleMood::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void RoleMood::RoleAniComboSkill() {
    if (!Cache::Instance().IsHelpGame && IsAtEase()) {
        ShowWhitchAni(Happy);
    }
}

void RoleMood::RoleAniSuccessApplaud() {
    // Skips the queue and cuts into whatever is playing. The state then stays at `Success`, which
    // makes `ShowWhitchAni` turn down everything that follows.
    Play("Applaud_1", false);
    Get<ZDSkeletonGraphic>()->AddAnimation("Applaud_Loop", true, 0.533f);
    _roleAniState = Success;
}

void RoleMood::RoleAniPlayOn() {
    // The flag must be cleared first, or the request on the next line would be refused.
    _isFailOrSuccess = false;
    ShowWhitchAni(PlayOn);
}

void RoleMood::ShowWhitchAni(RoleAniState state) {
    if (state == _roleAniState || _isFailOrSuccess || _roleAniState == Success || _roleAniState == Fail) {
        return;
    }
    if (_roleAniState != None && _roleAniState != Idle && _roleAniState != NoMoveIdle) {
        // One request can wait at a time, and the higher enum value wins: if `Happy` and then
        // `Fail` arrive during `SpecialIdle`, `Fail` is kept.
        _nextAni = std::max(_nextAni, state);
    } else {
        // At rest a waiting request goes ahead of the one passed in. This is how a timer that asks
        // for `Idle` ends up starting a waiting `PlayOn`.
        Enter(_nextAni != None ? std::exchange(_nextAni, None) : state);
    }
}

void RoleMood::Enter(RoleAniState state) {
    Random& dice = Random::Decor();
    _roleAniState = state;
    switch (state) {
        case Idle:
        case NoMoveIdle:
            Play(state == Idle ? "Idle_1" : "Confuse_Loop", true);
            // The plain loop runs for several clip lengths before a special one breaks it up; two
            // of them take 6.666 seconds.
            return Then(dice.Between(2, 3) * kClipSeconds, state == Idle ? SpecialIdle : SpecialNoMoveIdle);
        case SpecialIdle: Play(fmt::format("Idle_{}", dice.Between(2, 4)), false); return Then(kClipSeconds, Idle);
        case SpecialNoMoveIdle: Play(dice.Bool() ? "Worry_2" : "Lost_2", false); return Then(kClipSeconds, NoMoveIdle);
        case IdleStateChange:
            Play(IsAtEase() ? "ConfuseToIdle" : "IdleToConfuse", false);
            return IsAtEase() ? Then(0.333f, Idle) : Then(0.733f, NoMoveIdle);
        case Happy:
        case PlayOn: {
            const bool grand = state == Happy && dice.Bool();
            Play(grand ? "Happy_2" : "Happy_1", false);
            // `None` makes the timer choose the resting state when the clip ends, by the moves
            // left at that time.
            return Then(grand ? 3.667f : kClipSeconds, None);
        }
        case Success: return Conclude("Encourage_1", "Idle_1", Idle);
        case Fail: return Conclude("Lost_2", "Confuse_Loop", NoMoveIdle);
        case None: return;
    }
}

bool RoleMood::IsAtEase() const {
    return _gameData->Moves > kFewMoves || _gameData->Goals.IsCoinLevel;
}

RoleAniState RoleMood::RestingState() const {
    // With few moves left the way to rest leads through the change clip, which then moves on to
    // `NoMoveIdle`.
    return IsAtEase() ? Idle : IdleStateChange;
}

void RoleMood::Play(std::string_view clip, bool loop) {
    Get<ZDSkeletonGraphic>()->Play(clip, loop);
}

void RoleMood::Conclude(std::string_view clip, std::string_view loop, RoleAniState rest) {
    Play(clip, false);
    Get<ZDSkeletonGraphic>()->AddAnimation(loop, true, kClipSeconds);
    // Replaces the `Success` or `Fail` set by `Enter` with a resting state. `ShowWhitchAni`
    // refuses requests in those two, so playing on could not start otherwise; the flag below does
    // the blocking meanwhile.
    _roleAniState = rest;
    _isFailOrSuccess = true;
}

void RoleMood::Then(float seconds, RoleAniState next) {
    Tween::Sequence(this).AppendInterval(seconds).OnComplete(Bind(this, [this, next, during = _roleAniState] {
        // The state may have changed during the wait: a timer begun in `Idle` leaves a running
        // `Happy` alone.
        if (_roleAniState == during) {
            // Without this, a timer ending `SpecialIdle` would find the character busy and queue
            // the next state instead of entering it.
            _roleAniState = None;
            ShowWhitchAni(next == None ? RestingState() : next);
        }
    }));
}

}  // namespace Game
