#pragma once

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"
#include "services/analytics/ABTestGroups.h"

namespace Game {

/// The player's A/B groups, and marks on those who started before a feature changed.
class ABTestData final : public IZDCoding {
public:
    // The groups as stored. Setting one to `Unknow` has it drawn again.
    ABTestTag Tag = ABTestTag::Unknow;
    ABTestLevel Level = ABTestLevel::Unknow;
    ABTestFunc Func = ABTestFunc::Unknow;
    ABTestFunc3 Func3 = ABTestFunc3::Unknow;

    bool OldOpenMerge = false;
    bool OldOpenGuide = false;
    bool OldMergePlayer = false;
    bool OldPlayerBefore116 = false;
    bool OldPlayerHelpRoom1 = false;

    // These draw the group, and save, when it has not been drawn yet.
    ABTestTag GetTag();
    ABTestLevel GetABLevel();
    ABTestFunc GetABTestFunc();
    ABTestFunc3 GetABTestFunc3();

    // These overwrite the group and do not save; `Unknow` has it drawn again at the next read.
    void ResetTag(ABTestTag tag) { Tag = tag; }
    void ResetABTestLevel(ABTestLevel level) { Level = level; }
    void ResetABTestFunc(ABTestFunc func) { Func = func; }
    void ResetABTestFunc3(ABTestFunc3 func) { Func3 = func; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
