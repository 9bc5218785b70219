#pragma once

#include <span>

#include "framework/Prelude.h"

namespace Game {

/// Animates the people and props of one object of a help room, by the scripts in its template. "setup" runs at the
/// start, a script named after a scene event ("HelpScene…") runs on that event, and clips may call any by `Run`.
///
/// A script is steps joined by semicolons. A part is the path of a child.
///
///     play PART STATE, once PART MOVE   a puppet's state, looped or not
///     move PART MOVE SECONDS STATE      the move, and that long after its start the looped state
///     loop PART MOVE SECONDS STATE      the same with the move looped, for one that is shorter than its time
///     show PART…, hide PART…            a part that is absent is passed over
///     clip NAME, halt                   the object's own clips
///     sparkle PART, post EVENT
///     wait SECONDS, wait FROM TO [UNIT] a whole number of units below TO
///     run SCRIPT, become SCRIPT         beside this one, or in its place
///     start SCRIPT, stop SCRIPT…        the one running copy of a loop or a timer
///     again, end
///     if [!]CONDITION STEP              done:TASK, count>FINISHED, shown:PART, running:SCRIPT or chance
class HelpSceneCtrl final : public Component {
public:
    void Run(const std::string& script);
    void Expose(Fields& fields) override;

private:
    using Words = std::span<const std::string>;

    void Start() override;
    void OnDestroy() override;

    Routine Follow(std::string script);
    /// What is left of a step when its conditions hold, and otherwise nothing.
    Words Admit(Words step) const;
    bool Holds(std::string_view condition) const;
    void Do(std::string_view verb, Words with);
    void Animate(std::string_view verb, Words with) const;
    void Sparkle(const std::string& part) const;

    std::map<std::string, std::string> _scripts;
    std::map<std::string, RoutineHandle, std::less<>> _started;
};

/// Lets the wind howl through a help room for as long as it is shown.
class HelpRoomSound final : public Component {
private:
    void OnEnable() override { _loop = StartRoutine(Howl()); }
    void OnDisable() override;
    Routine Howl();

    RoutineHandle _loop;
};

}  // namespace Game
