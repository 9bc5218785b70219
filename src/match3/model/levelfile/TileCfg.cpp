/*
 * Reads and writes one board cell as text: a type number, then "key:value" items between '|'
 * signs. Covers, walls, stash and portal have nested texts of their own, and the records for
 * covers, walls and stash are built with the cell's position. Writing leaves out whatever is
 * absent or default. Covers and walls are held by shared pointers, so Clone is needed when a copy
 * must change without touching its source.
 */
#include "match3/model/levelfile/TileCfg.h"

#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyTileCover = "2";
constexpr std::string_view CfgKeyTopCover = "3";
constexpr std::string_view CfgKeyUpWall = "4";
constexpr std::string_view CfgKeyLeftWall = "5";
constexpr std::string_view CfgKeyDownWall = "6";
constexpr std::string_view CfgKeyRightWall = "7";
constexpr std::string_view CfgKeyPortal = "8";
constexpr std::string_view CfgKeyGravity = "9";
constexpr std::string_view CfgKeyGeneratorID = "10";
constexpr std::string_view CfgKeyTileStash = "11";
constexpr std::string_view CfgKeyProtected = "a";

// Reading and writing both go through this table, which keeps each key tied to the same side. Its
// order is also the order of the walls in the written text.
constexpr std::pair<std::string_view, TileDirection> kWallKeys[] = {
    {CfgKeyUpWall, TileDirection::Up},
    {CfgKeyLeftWall, TileDirection::Left},
    {CfgKeyDownWall, TileDirection::Down},
    {CfgKeyRightWall, TileDirection::Right},
};

// Points the record at its own copy; an empty pointer stays empty.
template <class T>
void Unshare(std::shared_ptr<T>& record) {
    if (record) {
        record = std::make_shared<T>(*record);
    }
}

}  // namespace

std::optional<TilePortal> TilePortal::Parse(std::string_view text) {
    const std::vector<int> numbers = CfgText::Ints(text, '#');
    // The first four numbers are the entry's row and column, then the exit's: "1#2#3#4" leads from
    // {1, 2} to {3, 4}. Further numbers are ignored; with fewer, or with an invalid end, the
    // portal is dropped.
    if (numbers.size() >= 4) {
        const TilePortal portal{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        if (portal.TilePosEnter.IsValid() && portal.TilePosExit.IsValid()) {
            return portal;
        }
    }
    CfgText::ReportDropped("portal", text);
    return std::nullopt;
}

std::string TilePortal::CreateTilePortalString() const {
    // Using '#' for both separators gives the flat row of four numbers that Parse reads.
    return CfgText::JoinCells({TilePosEnter, TilePosExit}, '#', '#');
}

// Type starts as None so that an undefined number leaves the cell without a type. Pos is set
// before the items are read because ReadItem passes it on to the records it builds.
TileCfg::TileCfg(std::string_view text, TilePos pos) : Pos(pos), Type(TileType::None) {
    const std::string_view type = text.substr(0, text.find('|'));
    CfgText::ReadEnum(type, Type);
    for (const auto& entry : CfgText::Entries(text.substr(type.size()), '|', ':')) {
        ReadItem(entry.Key, entry.Value);
    }
}

// Unknown keys are ignored, and a repeated cover or wall replaces the earlier one.
void TileCfg::ReadItem(std::string_view key, std::string_view value) {
    if (key == CfgKeyTileStash) {
        Stash = TileStash::Parse(value, Pos);
    } else if (key == CfgKeyTileCover) {
        Cover = std::make_shared<TileCover>(value, Pos);
    } else if (key == CfgKeyTopCover) {
        TopCover = std::make_shared<TileCover>(value, Pos);
    } else if (key == CfgKeyPortal) {
        TilePortalEnter = TilePortal::Parse(value);
    } else if (key == CfgKeyGravity) {
        // Pieces on a cell of no known gravity would hang where they are, and so would those on a cell of none: a
        // cell of no gravity sends nothing on, so the cells that it alone feeds would stay empty under its piece.
        if (const auto gravity = static_cast<TileGravity>(CfgText::Int(value));
            IsDefined(gravity) && gravity != TileGravity::None) {
            Gravity = gravity;
        } else {
            CfgText::ReportDropped("gravity", value);
        }
    } else if (key == CfgKeyGeneratorID) {
        TileGeneratorID = CfgText::Int(value);
    } else if (key == CfgKeyProtected) {
        Protected = CfgText::Bool(value);
    }
    // Runs for every item, but only the four wall keys match a row here.
    for (const auto& [wallKey, side] : kWallKeys) {
        if (key == wallKey) {
            SetTileWall(side, std::make_shared<TileWall>(value, Pos));
        }
    }
}

TileCfg TileCfg::Clone() const {
    // The plain copy still shares its covers and walls with the source; the steps below give it
    // its own.
    TileCfg copy = *this;
    Unshare(copy.Cover);
    Unshare(copy.TopCover);
    for (auto& wall : copy._walls) {
        Unshare(wall);
    }
    return copy;
}

std::string TileCfg::CreateTileCfgString() const {
    CfgText::Writer writer('|', ':');
    writer.Add(std::to_string(static_cast<int>(Type)));
    // Only the cell at the stash's own position writes it, so another cell that holds the same
    // stash does not repeat it.
    if (Stash && Stash->Pos == Pos) {
        writer.Add(CfgKeyTileStash, Stash->CreateTileStashString());
    }
    if (Cover) {
        writer.Add(CfgKeyTileCover, Cover->CreateTileCoverString());
    }
    if (TopCover) {
        writer.Add(CfgKeyTopCover, TopCover->CreateTileCoverString());
    }
    for (const auto& [key, side] : kWallKeys) {
        if (const auto& wall = GetTileWall(side)) {
            writer.Add(key, wall->CreateTileWallString());
        }
    }
    if (TilePortalEnter) {
        writer.Add(CfgKeyPortal, TilePortalEnter->CreateTilePortalString());
    }
    // Down is left out as the usual gravity. A generator number is written only for an entry tile
    // and only above 0, so on other tiles it is lost when saved.
    return writer.AddIf(Gravity != TileGravity::Down, CfgKeyGravity, Gravity)
        .AddIf(TileGeneratorID > 0 && Type == TileType::Enter, CfgKeyGeneratorID, TileGeneratorID)
        .AddIf(Protected, CfgKeyProtected, 1)
        .Text();
}

void TileCfg::SetTileWall(TileDirection side, std::shared_ptr<TileWall> wall) {
    // A side that is not one of the four straight ones has no slot, and the wall given for it is
    // discarded.
    if (WallSlot(side) != kNoSide) {
        _walls[WallSlot(side)] = std::move(wall);
    }
}

// Gives the index into _walls. The kNoSide result must be tested before it is used as an index, as
// SetTileWall does.
size_t TileCfg::WallSlot(TileDirection side) {
    switch (side) {
        case TileDirection::Up: return 0;
        case TileDirection::Left: return 1;
        case TileDirection::Down: return 2;
        case TileDirection::Right: return 3;
        default: return kNoSide;
    }
}

}  // namespace Game
