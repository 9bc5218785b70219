/*
 * Builds a level page from its JSON object and writes it back under the same keys. Reading has a
 * fixed order: tiles come first, because elements are kept only on cells that are not empty, then
 * the elements, then the features. Entries that cannot be used are left out and do not stop the
 * reading. `ProblemOf` tells apart objects that lack the shape of a page. Writing goes row by row
 * through `Range` and leaves out target lists that no element needs.
 */
#include "match3/model/levelfile/TilePageCfg.h"

#include <set>

#include "match3/model/TileConvert.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyTilePos = "1";
constexpr std::string_view CfgKeyTiles = "2";
constexpr std::string_view CfgKeyElements = "3";
constexpr std::string_view CfgKeyTileGenerators = "4";
constexpr std::string_view CfgKeyConveyors = "5";
constexpr std::string_view CfgKeyScarfs = "6";
constexpr std::string_view CfgKeyJigsaws = "7";
constexpr std::string_view CfgKeyCurtains = "8";
constexpr std::string_view CfgKeySlotMachine = "9";
constexpr std::string_view CfgKeyMagicHatRule = "10";
constexpr std::string_view CfgKeyShelfPoint = "11";
constexpr std::string_view CfgKeyElectricCurrentPoint = "12";
constexpr std::string_view CfgKeyCrystalBallPoints = "a";
constexpr std::string_view CfgKeyPinataPoints = "b";
constexpr std::string_view CfgKeyJuicerPoints = "c";

// A juicer names one target list for each index from 0 to 3.
constexpr int kJuicerLists = 4;

/// The text of every cell in an object of rows.
std::vector<std::pair<TilePos, std::string_view>> CellTexts(const JsonData& rows) {
    // The views point into the strings of `rows`, so that JSON has to outlive the result.
    std::vector<std::pair<TilePos, std::string_view>> cells;
    for (const auto& [name, row] : rows.AsObject()) {
        if (!row.IsString()) {
            continue;
        }
        // The name gives the row and the place in the text gives the column: row "3" with "1,2"
        // yields the cells (3, 0) and (3, 1).
        TilePos cell{CfgText::Int(name), 0};
        for (const std::string_view text : CfgText::Split(row.AsString(), ',')) {
            // The first cell that is not valid ends its row, and the cells before it are kept.
            if (!cell.IsValid()) {
                CfgText::ReportDropped("rest of row", name);
                break;
            }
            cells.emplace_back(cell, text);
            ++cell.Col;
        }
    }
    return cells;
}

// The predicate is called once for each record, in the order of the texts, so it may remember
// earlier records as the one for conveyors does.
template <class Record, class Predicate>
std::vector<Record> ReadUsable(const JsonData& array, std::string_view what, Predicate isUsable) {
    std::vector<Record> records;
    for (const std::string& text : CfgText::Texts(array)) {
        if (Record record = Record::Parse(text); isUsable(record)) {
            records.push_back(std::move(record));
        } else {
            CfgText::ReportDropped(what, text);
        }
    }
    return records;
}

// When two records share an ID, the later one replaces the earlier. The map also puts them in
// order of ID, whatever their order in the text.
template <class Record>
std::map<int, Record> ReadByID(const JsonData& array, int Record::* id) {
    std::map<int, Record> records;
    for (const std::string& text : CfgText::Texts(array)) {
        const Record record = Record::Parse(text);
        records.insert_or_assign(record.*id, record);
    }
    return records;
}

template <class Record>
std::vector<std::string> TextsOf(const std::vector<Record>& records) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const Record& record : records) {
        texts.push_back(record.CreateCfgString());
    }
    return texts;
}

template <class Record>
std::vector<std::string> TextsOf(const std::map<int, Record>& records) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const auto& [id, record] : records) {
        texts.push_back(record.CreateCfgString());
    }
    return texts;
}

void WriteIfAny(JsonData& cfg, std::string_view key, const std::vector<std::string>& texts) {
    if (!texts.empty()) {
        cfg.Set(key, CfgText::ToJson(texts));
    }
}

// The lists come in by value, so the erasing below works on a copy and the page keeps its unused
// lists.
void WriteUsedLists(JsonData& cfg, std::string_view key, TilePageCfg::TargetPointCfgs lists,
                    const std::set<int>& used) {
    // A negative ID stands for no list, even if an element carries it. With lists -1, 2 and 5 and
    // the used IDs -1 and 2, only list 2 is written.
    std::erase_if(lists, [&](const auto& entry) { return entry.first < 0 || !used.contains(entry.first); });
    std::vector<std::string> texts = TextsOf(lists);
    // This sorts by text and not by number, so a text that begins with "10" comes before one that
    // begins with "2".
    std::ranges::sort(texts);
    WriteIfAny(cfg, key, texts);
}

}  // namespace

// The default page is filled in first, so its elements stay where the JSON has no rows of them,
// apart from those on cells that turn out to be holes.
TilePageCfg::TilePageCfg(const JsonData& cfg) : TilePageCfg() {
    Pos = TilePos::Parse(cfg[CfgKeyTilePos].AsString());
    ParseTileCfgs(cfg[CfgKeyTiles]);
    ParseElementCfgs(cfg[CfgKeyElements]);
    ParseFeatures(cfg);
}

std::string TilePageCfg::ProblemOf(const JsonData& cfg) {
    if (!cfg.IsObject()) {
        return "is no object";
    }
    if (!cfg[CfgKeyTiles].IsObject()) {
        return "has no rows of tiles";
    }
    // Rows of elements may be missing, unlike rows of tiles, but when present they must be an
    // object.
    if (cfg.Has(CfgKeyElements) && !cfg[CfgKeyElements].IsObject()) {
        return "has rows of elements that are no object";
    }
    return {};
}

void TilePageCfg::ParseTileCfgs(const JsonData& rows) {
    Range = {};
    if (!rows.IsObject()) {
        return;
    }
    TileCfgs.clear();
    std::vector<TilePos> cells;
    for (const auto& [cell, text] : CellTexts(rows)) {
        // Holes are not stored, which lets the gap test below take `contains` to mean that a cell
        // has a tile.
        if (const TileCfg tile(text, cell); !tile.IsEmpty()) {
            TileCfgs.insert_or_assign(cell, tile);
            cells.push_back(cell);
        }
    }
    if (!cells.empty()) {
        Range = TileRange::Bounding(cells);
    }
    // A portal is stored on its exit, and pieces fall into it from a cell further up, over a gap without tiles, which
    // no other portal leaves. Any other is a loop or a path that pieces cannot follow, and is dropped.
    const auto isOverGap = [this](TilePos entry, TileGravity gravity, TilePos exit) {
        const TilePos step = TileConvert::TransformTilePos(gravity, TileDirection::Down, {});
        // An entry at (2, 4) with Down gravity and an exit at (5, 4) walks over (3, 4) and (4, 4),
        // and both must be without tiles.
        TilePos cell = entry + step;
        // The bound on the count ends a walk that misses the exit and leaves the board, where no
        // tile would stop it.
        for (int count = 0; count < LevelConstant::MaxTileRowNum + LevelConstant::MaxTileColNum && cell != exit &&
                            !TileCfgs.contains(cell);
             ++count) {
            cell = cell + step;
        }
        // An exit right next to the entry has no gap to cross, so (3, 4) would be refused for the
        // entry (2, 4).
        return cell == exit && exit != entry + step;
    };
    for (auto& [cell, tile] : TileCfgs) {
        if (!tile.TilePortalEnter) {
            continue;
        }
        const TilePos entry = tile.TilePortalEnter->TilePosEnter;
        const auto from = TileCfgs.find(entry);
        // The test against `end` has to come before the ones that read `from`. Cells are visited
        // in map order, so of two portals that leave the same entry the first one met stays.
        if (tile.TilePortalEnter->TilePosExit != cell || from == TileCfgs.end() || from->second.TilePortalExit ||
            from->second.Gravity == TileGravity::None || !isOverGap(entry, from->second.Gravity, cell)) {
            CfgText::ReportDropped("portal", tile.TilePortalEnter->CreateTilePortalString());
            tile.TilePortalEnter.reset();
        } else {
            // Both ends now hold the same portal, which lets `HasGravityLoop` follow it from the
            // entry.
            from->second.TilePortalExit = tile.TilePortalEnter;
        }
    }
    // The default page put an element on each of its cells, and some of those cells may now be
    // holes.
    std::erase_if(ElementCfgs, [this](const auto& entry) { return IsTileEmpty(entry.first); });
}

void TilePageCfg::ParseElementCfgs(const JsonData& rows) {
    if (!rows.IsObject()) {
        return;
    }
    ElementCfgs.clear();
    for (const auto& [cell, text] : CellTexts(rows)) {
        // Text that cannot be used is reported, while a usable element on a hole is left out
        // without a report.
        if (const ElementCfg element(text, cell); !element.IsUsable()) {
            CfgText::ReportDropped("element", text);
        } else if (!IsTileEmpty(cell)) {
            ElementCfgs.insert_or_assign(cell, element);
        }
    }
}

void TilePageCfg::ParseFeatures(const JsonData& cfg) {
    const auto hasCells = [](const auto& feature) { return !feature.TilePoints().empty(); };
    TileGeneratorCfgs = ReadByID(cfg[CfgKeyTileGenerators], &TileGeneratorCfg::GeneratorID);
    CrystalBallTargetPointCfgs = ReadByID(cfg[CfgKeyCrystalBallPoints], &TargetPointCfg::ID);
    PinataTargetPointCfgs = ReadByID(cfg[CfgKeyPinataPoints], &TargetPointCfg::ID);
    JuicerTargetPointCfgs = ReadByID(cfg[CfgKeyJuicerPoints], &TargetPointCfg::ID);
    SlotMachineCfgs = ReadByID(cfg[CfgKeySlotMachine], &SlotMachineCfg::GeneratorID);
    // A cell that two belts share would see its element moved twice in one step.
    std::set<TilePos> belted;
    const auto isOwnBelt = [&](const ConveyorCfg& belt) {
        const auto& cells = belt.TilePoints();
        // Belts are judged in the order of the text, so of two that overlap the later one is
        // dropped.
        const bool isOwn =
            !cells.empty() && std::ranges::none_of(cells, [&](TilePos cell) { return belted.contains(cell); });
        belted.insert(cells.begin(), cells.end());
        return isOwn;
    };
    ConveyorCfgs = ReadUsable<ConveyorCfg>(cfg[CfgKeyConveyors], "conveyor", isOwnBelt);
    // The length serves as the test itself: a scarf of length 0 counts as unusable.
    ScarfCfgs = ReadUsable<ScarfCfg>(cfg[CfgKeyScarfs], "scarf", std::mem_fn(&ScarfCfg::Length));
    JigsawCfgs = ReadUsable<JigsawCfg>(cfg[CfgKeyJigsaws], "jigsaw", hasCells);
    // Jigsaws with the same index keep the order of their texts.
    std::ranges::stable_sort(JigsawCfgs, {}, &JigsawCfg::Index);
    CurtainCfgs = ReadUsable<CurtainCfg>(cfg[CfgKeyCurtains], "curtain", std::mem_fn(&CurtainCfg::IsUsable));
    MagicHatRules.Parse(CfgText::Texts(cfg[CfgKeyMagicHatRule]));
    ShelfLinkedCfg.Parse(CfgText::Texts(cfg[CfgKeyShelfPoint]));
    ElectricCurrents.Parse(CfgText::Texts(cfg[CfgKeyElectricCurrentPoint]));
}

JsonData TilePageCfg::CreateTilePageCfgData() const {
    // The method is const, so the jigsaws are put in order in a copy; `JigsawCfgs` is public and
    // may have been changed since it was read.
    std::vector<JigsawCfg> jigsaws = JigsawCfgs;
    std::ranges::stable_sort(jigsaws, {}, &JigsawCfg::Index);

    JsonData cfg;
    cfg.Set(CfgKeyTilePos, Pos.GetPosString());
    WriteRows(cfg);
    // Generators, slot machines and the magic hat rule keep their keys even when they have no
    // entries; lists that go through `WriteIfAny` lose theirs.
    cfg.Set(CfgKeyTileGenerators, CfgText::ToJson(TextsOf(TileGeneratorCfgs)));
    WriteTargetPoints(cfg);
    WriteIfAny(cfg, CfgKeyConveyors, TextsOf(ConveyorCfgs));
    WriteIfAny(cfg, CfgKeyScarfs, TextsOf(ScarfCfgs));
    WriteIfAny(cfg, CfgKeyCurtains, TextsOf(CurtainCfgs));
    WriteIfAny(cfg, CfgKeyJigsaws, TextsOf(jigsaws));
    cfg.Set(CfgKeySlotMachine, CfgText::ToJson(TextsOf(SlotMachineCfgs)));
    cfg.Set(CfgKeyMagicHatRule, CfgText::ToJson(MagicHatRules.GetArrayList()));
    WriteIfAny(cfg, CfgKeyShelfPoint, ShelfLinkedCfg.GetArrayList());
    WriteIfAny(cfg, CfgKeyElectricCurrentPoint, ElectricCurrents.GetArrayList());
    return cfg;
}

void TilePageCfg::WriteRows(JsonData& cfg) const {
    JsonData tileRows = JsonData::NewObject();
    JsonData elementRows = JsonData::NewObject();
    for (int row = Range.First.Row; row <= Range.Last.Row; ++row) {
        CfgText::Writer tiles(',', ':');
        CfgText::Writer elements(',', '=');
        bool hasTile = false;
        bool hasElement = false;
        // Columns start at 0 and not at the first column of `Range`, because the reader counts
        // them from the start of the text. A row whose first tile is in column 2 needs two empty
        // entries before it.
        for (const TilePos cell : TileRange{{row, 0}, {row, Range.Last.Col}}) {
            const bool isHole = IsTileEmpty(cell);
            const ElementCfg* element = GetElementCfg(cell);
            // Only the cell that the element names as its own position gets its text. Other cells
            // with tiles get "-1", so an element is written once.
            const bool isPivot = !isHole && element && element->Pos == cell;
            tiles.Add(isHole ? "" : GetTileCfg(cell)->CreateTileCfgString());
            elements.Add(isHole ? "" : isPivot ? element->CreateCfgString() : "-1");
            hasTile |= !isHole;
            hasElement |= isPivot;
        }
        // The reader takes the row number from the key, so leaving out a row does not shift the
        // ones below it.
        if (hasTile) {
            tileRows.Set(std::to_string(row), tiles.Text());
        }
        if (hasElement) {
            elementRows.Set(std::to_string(row), elements.Text());
        }
    }
    cfg.Set(CfgKeyTiles, std::move(tileRows));
    cfg.Set(CfgKeyElements, std::move(elementRows));
}

void TilePageCfg::WriteTargetPoints(JsonData& cfg) const {
    std::map<ElementType, std::set<int>> used;
    for (const auto& [cell, element] : ElementCfgs) {
        if (element.Type != ElementType::Juicer) {
            // IDs are gathered for each type, though only the sets of crystal balls, pinatas and
            // juicers are used below.
            used[element.Type].insert(element.TargetPointCfgID);
            continue;
        }
        for (int index = 0; index < kJuicerLists; ++index) {
            used[element.Type].insert(element.GetJuicerTargetPointID(index));
        }
    }
    constexpr ElementType kPinata = ElementType::Pinata;
    // List 0 is kept for pinatas that a generator may still bring in, since they have no entry in
    // `ElementCfgs` yet. One that already lies on the page keeps it too.
    if (used.contains(kPinata) || GetGeneratorElementLimitCount(kPinata) > 0 || GetInitialElementCount(kPinata) > 0) {
        used[kPinata].insert(0);
    }
    // Asking for a type that is not on the page creates an empty set, which removes all its lists
    // and with them the key.
    WriteUsedLists(cfg, CfgKeyCrystalBallPoints, CrystalBallTargetPointCfgs, used[ElementType::CrystalBall]);
    WriteUsedLists(cfg, CfgKeyPinataPoints, PinataTargetPointCfgs, used[kPinata]);
    WriteUsedLists(cfg, CfgKeyJuicerPoints, JuicerTargetPointCfgs, used[ElementType::Juicer]);
}

}  // namespace Game
