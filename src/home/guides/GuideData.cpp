/*
 * Holds tutorial progress and reads and writes it under the keys "1" to "5". The main merge chain
 * is one current id that moves forward, while finished feature guides are collected in a list.
 */
#include "home/guides/GuideData.h"

#include <algorithm>

#include "framework/coding/Coding.h"

namespace Game {

void GuideData::NextMegerGuide() {
    // Relies on the chain's ids being consecutive: OpenMerge, 2000, becomes FirstMerge, 2001. The
    // addition saturates, so it cannot overflow.
    MergeGuideID = static_cast<GuideID>(SaturatingAdd(static_cast<int>(MergeGuideID), 1));
}

bool GuideData::IsFinishMergeFuncGuide(GuideID id) const {
    return std::ranges::count(MergeFuncGuideIds, id) > 0;
}

void GuideData::FinishMergeFuncGuide(GuideID id) {
    // Keeps each id in the list once, however often a guide is finished.
    if (!IsFinishMergeFuncGuide(id)) {
        MergeFuncGuideIds.push_back(id);
    }
}

void GuideData::RemoveFinishMergeGuide(GuideID id) {
    std::erase(MergeFuncGuideIds, id);
}

void GuideData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", IsFinishPropGuide);
    coder.Encode("2", PropUnlockedLevel);
    coder.Encode("3", IsMergeGuideFinish);
    coder.Encode("4", MergeGuideID);
    coder.Encode("5", Strings::Join(MergeFuncGuideIds, "|"));
}

void GuideData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", IsFinishPropGuide);
    decoder.Decode("2", PropUnlockedLevel);
    decoder.Decode("3", IsMergeGuideFinish);
    decoder.Decode("4", MergeGuideID);
    // The ids are appended to the list, which is empty in a new record.
    for (const int id : Strings::SplitInts(decoder.DecodeStringForKey("5"), '|')) {
        MergeFuncGuideIds.push_back(static_cast<GuideID>(id));
    }
}

}  // namespace Game
