#pragma once

#include "framework/Prelude.h"

namespace Game {

struct MergePlotConfigItem;

/// One line of a story: the speaker's portrait and name beside a bubble.
class MergePlotItem final : public Component {
public:
    /// Empty for a kind of line that is not shown.
    static Ref<MergePlotItem> Create(const MergePlotConfigItem& item, int buildId, const Ref<GameObject>& list);
    void PlayAnimation() const;

private:
    void Init(const MergePlotConfigItem& item, int buildId) const;
    void ShowSpeaker(int roleId) const;
    void FitSpeech() const;
};

}  // namespace Game
