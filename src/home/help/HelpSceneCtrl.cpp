/*
 * Plays short text scripts as coroutines that animate one object of a help room. Run starts
 * Follow, which splits a script into steps, lets Admit test their conditions, handles waits and
 * jumps itself and hands other steps to Do, which passes on to Animate the verbs it does not know.
 * Copies begun by Run are not recorded and may overlap, while _started holds one handle per name
 * for the start and stop steps. A second component repeats a wind sound while it is enabled.
 */
#include "home/help/HelpSceneCtrl.h"

#include "app/data/DataManager.h"
#include "assets/sound/SoundEngine.h"
#include "assets/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Skeleton.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/rooms/data/RoomData.h"

namespace Game {

namespace {

float Number(const std::string& word) {
    return Strings::ParseFloat(word).value_or(0);
}

// Two numbers draw whole units and a third scales them: "wait 2 5 0.5" draws 2, 3 or 4 and waits
// 1, 1.5 or 2 seconds.
float Pause(std::span<const std::string> words) {
    if (words.size() == 1) {
        return Number(words[0]);
    }
    const int units = Random::Decor().Range(RoundToInt(Number(words[0])), RoundToInt(Number(words[1])));
    return static_cast<float>(units) * (words.size() > 2 ? Number(words[2]) : 1);
}

}  // namespace

void HelpSceneCtrl::Expose(Fields& fields) {
    fields("scripts", _scripts);
    fields.Method("Run", Bind(this, &HelpSceneCtrl::Run));
}

void HelpSceneCtrl::Start() {
    for (const auto& [name, steps] : _scripts) {
        if (name.starts_with("HelpScene")) {
            ZDEventCenter::Instance().AddListener(name, Action<>(Bind(this, [this, name] { Run(name); })));
        }
    }
    // Comes after the listeners are in place, so a scene event that the setup script posts can
    // reach this object too.
    Run("setup");
}

void HelpSceneCtrl::OnDestroy() {
    // The event centre is shared and must not keep callbacks into a destroyed component.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void HelpSceneCtrl::Run(const std::string& script) {
    StartRoutine(Follow(script));
}

// Takes the name by value because the routine can outlive the caller's string. An unknown script
// has no steps and ends at once.
Routine HelpSceneCtrl::Follow(std::string script) {
    const std::vector<std::string> steps =
        Strings::SplitNonEmpty(_scripts.contains(script) ? _scripts[script] : "", ';');
    for (size_t next = 0; next < steps.size();) {
        const std::vector<std::string> words = Strings::SplitNonEmpty(steps[next++], ' ');
        const Words step = Admit(words);
        if (step.empty()) {
            continue;
        }
        if (step[0] == "wait") {
            co_await Seconds(Pause(step.subspan(1)));
        } else if (step[0] == "again") {
            next = 0;
        } else if (step[0] == "become") {
            // The replacement runs to its end inside this routine, so stopping a script's handle
            // concerns what it became as well.
            co_await Follow(step[1]);
            co_return;
        } else if (step[0] == "end") {
            co_return;
        } else {
            Do(step[0], step.subspan(1));
        }
    }
}

HelpSceneCtrl::Words HelpSceneCtrl::Admit(Words step) const {
    // Conditions chain as "and": "if done:3 if !shown:Dog run bark" is cut down to "run bark" only
    // when both hold. The span still points into the caller's words.
    while (step.size() > 2 && step[0] == "if") {
        if (!Holds(step[1])) {
            return {};
        }
        step = step.subspan(2);
    }
    return step;
}

bool HelpSceneCtrl::Holds(std::string_view condition) const {
    if (condition.starts_with('!')) {
        return !Holds(condition.substr(1));
    }
    const RoomData& room = DataManager::GetHelpCurRoom();
    // "done:12" gives "12". A word without a mark gives npos, and npos + 1 wraps to 0, so the
    // subject is the whole word.
    const std::string_view subject = condition.substr(condition.find_first_of(":>") + 1);
    if (condition.starts_with("done:")) {
        return room.TaskIsCompleted(Strings::ParseInt(subject).value_or(0));
    }
    if (condition.starts_with("count>")) {
        return room.ReturnFinishTaskNum() > Strings::ParseInt(subject).value_or(0);
    }
    if (condition.starts_with("shown:")) {
        return Child(subject)->IsActiveSelf();
    }
    if (condition.starts_with("running:")) {
        // Tests for an entry in _started, which a start step makes and only a stop step erases.
        return _started.contains(subject);
    }
    return Random::Decor().Range(0, 2) == 0;
}

void HelpSceneCtrl::Do(std::string_view verb, Words with) {
    if (verb == "show" || verb == "hide") {
        for (const std::string& path : with) {
            if (const auto part = Find(path)) {
                part->SetActive(verb == "show");
            }
        }
    } else if (verb == "start") {
        // The earlier copy has to stop before its handle is overwritten, or nothing could stop it
        // afterwards.
        _started[with[0]].Stop();
        _started[with[0]] = StartRoutine(Follow(with[0]));
    } else if (verb == "stop") {
        for (const std::string& script : with) {
            // Indexing makes an entry for a script that was not started, and the erase takes it
            // out again.
            _started[script].Stop();
            _started.erase(script);
        }
    } else if (verb == "run") {
        Run(with[0]);
    } else if (verb == "post") {
        ZDEventCenter::Instance().PostEvent(with[0]);
    } else if (verb == "sparkle") {
        Sparkle(with[0]);
    } else {
        Animate(verb, with);
    }
}

void HelpSceneCtrl::Animate(std::string_view verb, Words with) const {
    if (verb == "clip") {
        Child<Animation>(".")->Play(with[0]);
    } else if (verb == "halt") {
        Child<Animation>(".")->Stop();
    } else if (verb == "play" || verb == "once") {
        Child<Skeleton>(with[0])->SetAnimation(with[1], verb == "play");
    } else if (verb == "move" || verb == "loop") {
        Child<Skeleton>(with[0])->SetAnimation(with[1], verb == "loop");
        // The step names the seconds before the state, the call the other way round: "move Cat
        // jump 1.5 sit" queues a looped "sit" with a delay of 1.5.
        Child<Skeleton>(with[0])->AddAnimation(with[3], true, Number(with[2]));
    } else {
        Log::ContentError("{} has no step \"{}\"", Describe(), verb);
    }
}

void HelpSceneCtrl::Sparkle(const std::string& part) const {
    Child(part)->SetActive(true);
    Instantiate("Other/FX_UI_ChangeAttire", Child(part));
    if (part == "EffectRoot") {
        SoundManager::PlayEffect(SoundEffect::BuildSlotParticle);
    }
}

Routine HelpRoomSound::Howl() {
    constexpr float kGustSeconds = 11;
    constexpr int kMostGusts = 99999;
    for (int gusts = 0; gusts < kMostGusts; ++gusts) {
        SoundManager::PlayEffect(SoundEffect::HelpSonw);
        co_await Seconds(kGustSeconds);
    }
}

void HelpRoomSound::OnDisable() {
    // Stopping the loop only prevents the next gust; the one already sounding is ended through the
    // engine, if that still exists.
    _loop.Stop();
    if (SoundEngine::IsValid()) {
        SoundEngine::Instance().StopEffects();
    }
}

}  // namespace Game
