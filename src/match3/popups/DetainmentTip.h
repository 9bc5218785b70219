#pragma once

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace Game {

/// Something that giving up the level would cost.
struct Stake {
    SpritePtr Picture;
    /// The whole warning, with its key words between "#" marks.
    std::string Warning;
    /// Its name, for when it shares the warning with another stake.
    std::string Title;
    /// Adds to the node of its picture what else there is to say, such as a count.
    Action<GameObject&> Decorate;
};

/// Where events say what they have at stake. In each list the first to answer is the one shown.
struct Stakes {
    using Question = Callback<std::optional<Stake>()>;

    /// The win streak's place among the always-on events: the last, since an event's own run outranks it.
    static constexpr int kWinStreakOrder = 1000;

    /// Always-on events that count wins in a row.
    Ordered<Question> Resident;
    Ordered<Question> TimeLimited;
};

/// Shows the player what is about to be lost, in place of a popup's content, for one press of its give-up button.
class DetainmentTip final : public Component {
public:
    static std::optional<Stake> WinStreakStake();

    /// True if it has just come up, and the press is spent. It comes up once, and only with something at stake.
    bool TryShow();

private:
    void ShowStake(std::string_view path, const std::optional<Stake>& stake);
    void UpdateDetainmentTxtContent(std::string_view warning);

    bool _wasShown = false;
};

}  // namespace Game
