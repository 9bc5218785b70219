#pragma once

#include <string>
#include <vector>

#include "events/collect/CollectTypes.h"
#include "home/screen/HomeButtonType.h"

namespace Engine {
class Random;
}

namespace Game {

/// The vocabulary of the collect event: its seven kinds of activity, their pictures and the loop of a day.
class CollectHelper {
public:
    // The collect name index of each kind, which is also its row in the reward table.
    static constexpr int SingleCollectTop = 1;
    static constexpr int SingleCollectRed = 2;
    static constexpr int SingleCollectRainbow = 3;
    static constexpr int MultiCollectTop = 4;
    static constexpr int MultiCollectRed = 5;
    static constexpr int MultiCollectRainbow = 6;
    static constexpr int MultiCollectBomb = 7;

    /// Activities that run at once.
    static constexpr int MaxCollectActivityCount = 1;
    /// Kinds in a day's loop.
    static constexpr int LoopCollectActivityCount = 6;

    /// 0 for a pair that is no kind, such as a single-target bomb.
    static int GetCollectNameIndex(CollectType collectType, CollectTargetType collectTargetType);
    /// (None, None) for a number that is no kind.
    static CollectTargetTypeAndType GetCollectTargetTypeAndType(int collectNameIndex);

    /// The home screen's button of an activity of the type; `None` outside 1 to 4.
    static HomeButtonType GetButtonType(CollectType collectType);

    /// Each is empty text for a type outside 1 to 4.
    static std::string GetMainViewCollectIconName(CollectType collectType);
    static std::string GetCollectRetentionIconName(CollectType collectType);
    static std::string GetCollectMainViewBgName(CollectType collectType);
    static std::string GetCollectMainViewTitleOutlineName(CollectType collectType);
    static std::string GetCollectMainViewTitleShadowName(CollectType collectType);

    /// A loop of six kinds: three-step kinds at the even places and single ones at the odd, with any three
    /// neighbours around the ring of different types. Before the player has seen the help guide it opens with the
    /// three-step red kind. Throws std::runtime_error should no such ring exist.
    static std::vector<CollectTargetTypeAndType> RandomCollectTargetTypeAndCollectType(Engine::Random& random,
                                                                                       bool isFinishGuide);
    /// Completes `result` from place `idx` on; false when it cannot be done.
    static bool Backtrack(int idx, int count, std::vector<CollectTargetTypeAndType>& result,
                          const std::vector<CollectType>& singleTypes, const std::vector<CollectType>& multiTypes,
                          Engine::Random& random);
};

}  // namespace Game
