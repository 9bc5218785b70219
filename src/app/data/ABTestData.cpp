/*
 * Assigns the player to test groups by coin toss the first time each group is asked for, and
 * stores the results with the user data. The getters share `Draw`, which leaves a group alone once
 * it is set, so the save and any analytics report happen only on the call that drew it.
 */
#include "app/data/ABTestData.h"

#include "app/data/DataManager.h"
#include "framework/coding/Coding.h"
#include "framework/util/ZDRandom.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

/// Answers whether the group had to be drawn.
template <class Group>
bool Draw(Group& group, Group heads, Group tails) {
    if (group != Group::Unknow) {
        return false;
    }
    // The group must be set before the save, so that the new value is what gets stored.
    group = ZDRandom::RandomBool() ? heads : tails;
    DataManager::SaveUserData();
    return true;
}

}  // namespace

ABTestTag ABTestData::GetTag() {
    if (Draw(Tag, ABTestTag::AirDrop_A, ABTestTag::AirDrop_B)) {
        TAManager::ABTestStart(Tag);
    }
    return Tag;
}

ABTestLevel ABTestData::GetABLevel() {
    if (Draw(Level, ABTestLevel::LevelA_Default, ABTestLevel::LevelB_New)) {
        TAManager::ABTestLevel(Level);
    }
    return Level;
}

ABTestFunc ABTestData::GetABTestFunc() {
    if (Draw(Func, ABTestFunc::MergeSailingConf_A, ABTestFunc::MergeSailingConf_B)) {
        TAManager::ABTestFuncStart(Func);
    }
    return Func;
}

ABTestFunc3 ABTestData::GetABTestFunc3() {
    // The answer of `Draw` is dropped because this group, unlike the other three, has no analytics
    // report.
    Draw(Func3, ABTestFunc3::WeeklyMission_OldReward, ABTestFunc3::WeeklyMission_NewReward);
    return Func3;
}

void ABTestData::EncodeWithCoder(ZDEncoder& coder) const {
    // The keys must match those in `InitWithCoder`. An undrawn `Tag` or `Level` is left out, while
    // `Func` and `Func3` are written even as `Unknow`.
    coder.EncodeUnless("1", Tag, ABTestTag::Unknow);
    coder.EncodeUnless("2", Level, ABTestLevel::Unknow);
    coder.Encode("3", OldOpenMerge);
    coder.Encode("4", OldOpenGuide);
    coder.Encode("5", OldMergePlayer);
    coder.Encode("6", Func);
    coder.Encode("7", OldPlayerBefore116);
    coder.Encode("8", Func3);
    coder.Encode("9", OldPlayerHelpRoom1);
}

void ABTestData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", Tag);
    decoder.Decode("2", Level);
    decoder.Decode("3", OldOpenMerge);
    decoder.Decode("4", OldOpenGuide);
    decoder.Decode("5", OldMergePlayer);
    decoder.Decode("6", Func);
    decoder.Decode("7", OldPlayerBefore116);
    decoder.Decode("8", Func3);
    decoder.Decode("9", OldPlayerHelpRoom1);
}

}  // namespace Game
