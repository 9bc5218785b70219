/*
 * Reads and writes a cover as a kind and a level parted by '#', opens its queue of hits on first
 * use, and decides which matches may clear it.
 */
#include "match3/model/levelfile/TileCover.h"

#include "match3/model/levelfile/CfgText.h"

namespace Game {

TileCover::TileCover(std::string_view text, TilePos pos) : Pos(pos) {
    const auto items = CfgText::Split(text, '#');
    CfgText::ReadEnum(items[0], CoverType, 1);
    if (items.size() > 1) {
        CfgText::ReadLevel(items[1], CoverLevel, TileCoverLevel::Lv3, 1);
    }
}

std::string TileCover::CreateTileCoverString() const {
    const std::string type = std::to_string(static_cast<int>(CoverType));
    // The first level is left out because a cover starts with it: kind 2 at level 3 gives "2#3".
    return CoverLevel == TileCoverLevel::Lv1 ? type : fmt::format("{}#{}", type, CoverLevel);
}

MatchingCoverQueue& TileCover::GetMatchingCoverQueue() {
    return _queue ? *_queue : _queue.emplace(CoverType, CoverLevel);
}

bool TileCover::IsClearable(MatchType matchType) const {
    if (Creating) {
        return false;
    }
    switch (CoverType) {
        case TileCoverType::Petal:
        case TileCoverType::Grass:
        case TileCoverType::Ice: return true;
        case TileCoverType::Wall:
            Log::Info("TileCover IsClearable: {0} {1}", EnumName(CoverType), EnumName(matchType));
            return matchType != MatchType::Normal && matchType != MatchType::SuperEffect;
        // Jam is refused once it has a match status; carpet falls through to the default and is
        // refused outright.
        case TileCoverType::Jam: return Status == MatchStatus::None;
        default: return false;
    }
}

}  // namespace Game
