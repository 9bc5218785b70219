/*
 * Turns a stash to and from its level-file text and works out the cells it covers. Entries are
 * split by '#', key and value by '='. The writer leaves out default values and Parse starts from
 * those defaults, so a missing entry reads back as its default.
 */
#include "match3/model/levelfile/TileStash.h"

#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyType = "1";
constexpr std::string_view CfgKeyDirection = "2";
constexpr std::string_view CfgKeyEnvelopeType = "3";

}  // namespace

TileStash TileStash::Parse(std::string_view text, TilePos pos) {
    TileStash stash{pos};
    for (const auto& entry : CfgText::Entries(text, '#', '=')) {
        if (entry.Key == CfgKeyType) {
            CfgText::ReadEnum(entry.Value, stash.Type, 1);
        } else if (entry.Key == CfgKeyDirection) {
            CfgText::ReadEnum(entry.Value, stash.Direction, 1);
        } else if (entry.Key == CfgKeyEnvelopeType) {
            CfgText::ReadEnum(entry.Value, stash.Envelope, 1);
        }
    }
    // An unknown size is just reported, and the field keeps the value that was read.
    const bool isSized = stash.Envelope == EnvelopeType::Rectangle_1 || stash.Envelope == EnvelopeType::Rectangle_2 ||
                         stash.Envelope == EnvelopeType::Rectangle_3;
    if (stash.Type == TileStashType::Envelope && !isSized) {
        // Such an envelope takes the size of the smallest one.
        Log::Warning("TileStash unsupport EnvelopeType: {}", EnumName(stash.Envelope));
    }
    return stash;
}

std::string TileStash::CreateTileStashString() const {
    const bool isEnvelope = Type == TileStashType::Envelope;
    return CfgText::Writer('#', '=')
        .AddIf(!isEnvelope, CfgKeyType, Type)
        .AddIf(Direction != TileDirection::Up, CfgKeyDirection, Direction)
        .AddIf(isEnvelope && Envelope != EnvelopeType::None, CfgKeyEnvelopeType, Envelope)
        .Text();
}

TileRange TileStash::Area() const {
    if (Type != TileStashType::Envelope) {
        return {Pos, Pos};
    }
    // The long side is one more than the short one: Rectangle_2 gives 2 and 3, so 3 wide and 2
    // high when Up, but 2 wide and 3 high when Left or Right.
    const int shortSide = Envelope == EnvelopeType::Rectangle_3 ? 3 : Envelope == EnvelopeType::Rectangle_2 ? 2 : 1;
    const int longSide = shortSide + 1;
    const bool turned = Direction == TileDirection::Left || Direction == TileDirection::Right;
    return turned ? TileRange::Block(Pos, shortSide, longSide) : TileRange::Block(Pos, longSide, shortSide);
}

}  // namespace Game
