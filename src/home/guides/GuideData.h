#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"
#include "home/guides/GuideID.h"

namespace Game {

/// How far the player has come through the tutorials. The caller saves the user record.
class GuideData final : public IZDCoding {
public:
    bool IsFinishPropGuide = false;
    /// The level of the last booster whose unlock was shown.
    int PropUnlockedLevel = 0;
    bool IsMergeGuideFinish = false;
    GuideID MergeGuideID = GuideID::OpenMerge;
    std::vector<GuideID> MergeFuncGuideIds;

    void FinishPropGuide() { IsFinishPropGuide = true; }
    void SetUnlockedLevel(int level) { PropUnlockedLevel = level; }
    void FinishMergeGuide() { IsMergeGuideFinish = true; }
    void NextMegerGuide();

    bool IsFinishMergeFuncGuide(GuideID id) const;
    void FinishMergeFuncGuide(GuideID id);
    void RemoveFinishMergeGuide(GuideID id);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
