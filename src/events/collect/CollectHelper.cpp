/*
 * Translates between a kind's number and its pair of types, gives a type its pictures and button,
 * and draws the loop of a day. Both translations search one constant table, and the texts come
 * from one switch. The draw chooses the types for the three-step places, may fix the first place,
 * and leaves the rest to a recursive search that fills one list.
 */
#include "events/collect/CollectHelper.h"

#include <array>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Game {

namespace {

struct Kind {
    int Index = 0;
    CollectTargetTypeAndType Pair;
};

// Both lookups take the first match, so the order of the rows is free, but each number and each
// pair may stand here only once.
constexpr std::array kKinds{
    Kind{CollectHelper::SingleCollectTop, {CollectTargetType::Single, CollectType::Top}},
    Kind{CollectHelper::SingleCollectRed, {CollectTargetType::Single, CollectType::Red}},
    Kind{CollectHelper::SingleCollectRainbow, {CollectTargetType::Single, CollectType::Rainbow}},
    Kind{CollectHelper::MultiCollectTop, {CollectTargetType::More, CollectType::Top}},
    Kind{CollectHelper::MultiCollectRed, {CollectTargetType::More, CollectType::Red}},
    Kind{CollectHelper::MultiCollectRainbow, {CollectTargetType::More, CollectType::Rainbow}},
    Kind{CollectHelper::MultiCollectBomb, {CollectTargetType::More, CollectType::Bomb}},
};

/// The pictures and colours of a type: its icon, the picture of the quit warning, the popup's ground and the
/// colour of the title's outline and shadow.
struct Look {
    const char* Icon;
    const char* Retention;
    const char* Background;
    const char* TitleColor;
};

// An unknown type gets empty texts rather than null pointers, because the getters build a
// std::string from these members and null is not allowed there.
Look LookOf(CollectType type) {
    switch (type) {
        case CollectType::Red: return {"collect_bg020", "Retention/retention_bg05.bytes", "collect_bg104", "#751124"};
        case CollectType::Bomb: return {"collect_bg022", "Retention/retention_bg07.bytes", "collect_bg102", "#0F3278"};
        case CollectType::Top: return {"collect_bg021", "Retention/retention_bg06.bytes", "collect_bg103", "#43166C"};
        case CollectType::Rainbow:
            return {"collect_bg023", "Retention/retention_bg08.bytes", "collect_bg101", "#43166C"};
        default: return {"", "", "", ""};
    }
}

}  // namespace

int CollectHelper::GetCollectNameIndex(CollectType collectType, CollectTargetType collectTargetType) {
    const CollectTargetTypeAndType pair{collectTargetType, collectType};
    const auto* const found = std::ranges::find(kKinds, pair, &Kind::Pair);
    return found == kKinds.end() ? 0 : found->Index;
}

CollectTargetTypeAndType CollectHelper::GetCollectTargetTypeAndType(int collectNameIndex) {
    const auto* const found = std::ranges::find(kKinds, collectNameIndex, &Kind::Index);
    return found == kKinds.end() ? CollectTargetTypeAndType{} : found->Pair;
}

HomeButtonType CollectHelper::GetButtonType(CollectType collectType) {
    const int type = ToInt(collectType);
    // Relies on the four Collect buttons following one another from Collect_Red in the order of
    // CollectType: type 3 gives Collect_Red plus 2.
    return type >= 1 && type <= 4 ? static_cast<HomeButtonType>(ToInt(HomeButtonType::Collect_Red) + type - 1)
                                  : HomeButtonType::None;
}

std::string CollectHelper::GetMainViewCollectIconName(CollectType collectType) {
    return LookOf(collectType).Icon;
}

std::string CollectHelper::GetCollectRetentionIconName(CollectType collectType) {
    return LookOf(collectType).Retention;
}

std::string CollectHelper::GetCollectMainViewBgName(CollectType collectType) {
    return LookOf(collectType).Background;
}

std::string CollectHelper::GetCollectMainViewTitleOutlineName(CollectType collectType) {
    return LookOf(collectType).TitleColor;
}

std::string CollectHelper::GetCollectMainViewTitleShadowName(CollectType collectType) {
    return LookOf(collectType).TitleColor;
}

std::vector<CollectTargetTypeAndType> CollectHelper::RandomCollectTargetTypeAndCollectType(Engine::Random& random,
                                                                                           bool isFinishGuide) {
    const int count = LoopCollectActivityCount;
    // Three of the four types take the three-step places; the bomb is always among them.
    std::vector<CollectType> multiTypes{CollectType::Red, CollectType::Bomb, CollectType::Top, CollectType::Rainbow};
    const std::array removable{CollectType::Red, CollectType::Top, CollectType::Rainbow};
    // Drawing Top, for example, leaves Red, Bomb and Rainbow for the even places.
    std::erase(multiTypes, removable[random.Index(removable.size())]);
    const std::vector<CollectType> singleTypes{CollectType::Red, CollectType::Top, CollectType::Rainbow};

    std::vector<CollectTargetTypeAndType> result;
    int start = 0;
    if (!isFinishGuide) {
        // Red is fixed here, not drawn, so it opens the loop even when it was the type erased
        // above; the search then starts at place 1.
        result.push_back({CollectTargetType::More, CollectType::Red});
        start = 1;
    }
    if (!Backtrack(start, count, result, singleTypes, multiTypes, random)) {
        throw std::runtime_error("无法生成满足循环条件的收集活动列表");
    }
    return result;
}

// Expects `result` to hold exactly `idx` entries. On true it is left complete; on false it is back
// to those entries, so that the caller one level up can try its next type.
bool CollectHelper::Backtrack(int idx, int count, std::vector<CollectTargetTypeAndType>& result,
                              const std::vector<CollectType>& singleTypes, const std::vector<CollectType>& multiTypes,
                              Engine::Random& random) {
    if (idx == count) {
        // Filling compares a place only with the two before it, so the seam where the ring closes
        // is checked here. Red, Rainbow, Bomb, Top, Red, Rainbow can be filled in, but places 4, 5
        // and 0 read Red, Rainbow, Red, so it is turned down.
        for (int at = 0; at < count; ++at) {
            const CollectType a = result[at].Type;
            const CollectType b = result[(at + 1) % count].Type;
            const CollectType c = result[(at + 2) % count].Type;
            if (a == b || b == c || a == c) {
                return false;
            }
        }
        return true;
    }
    const bool isSingle = idx % 2 == 1;
    std::vector<CollectType> candidates = isSingle ? singleTypes : multiTypes;
    // Shuffling a copy varies which ring is found first; as every candidate is still tried, false
    // means that no ending fits.
    random.Shuffle(candidates);
    for (const CollectType candidate : candidates) {
        if ((idx >= 1 && result[idx - 1].Type == candidate) || (idx >= 2 && result[idx - 2].Type == candidate)) {
            continue;
        }
        result.push_back({isSingle ? CollectTargetType::Single : CollectTargetType::More, candidate});
        if (Backtrack(idx + 1, count, result, singleTypes, multiTypes, random)) {
            return true;
        }
        result.pop_back();
    }
    return false;
}

}  // namespace Game
