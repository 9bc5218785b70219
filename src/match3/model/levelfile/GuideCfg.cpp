/*
 * Converts a level's tutorial between a JSON array of steps and a map keyed by step number. Each
 * step is an object whose cells, rectangles and numbers are kept as strings. Reading fills gaps
 * with defaults, and writing leaves out empty lists and unset options. The guide's own number is
 * not stored, so the caller has to supply it.
 */
#include "match3/model/levelfile/GuideCfg.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyStepID = "1";
constexpr std::string_view CfgKeyContentPosition = "2";
constexpr std::string_view CfgKeyTouchTiles = "3";
constexpr std::string_view CfgKeyMaskGoals = "4";
constexpr std::string_view CfgKeyMaskTiles = "5";
constexpr std::string_view CfgKeyMaskRects = "6";
constexpr std::string_view CfgKeyMaskBooster = "7";
constexpr std::string_view CfgKeyElementGuideType = "8";

bool IsBraced(std::string_view text) {
    return text.starts_with('{') && text.ends_with('}');
}

/// Exactly `count` numbers, all 0 when the text holds more or fewer.
std::vector<float> ReadNumbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    // Braces are optional here. An unreadable piece becomes 0 but still counts, so with a count of
    // 4 "{5,x,7,8}" gives 5, 0, 7, 8, while "{5,7,8}" gives four zeros.
    for (const std::string_view piece : CfgText::Split(IsBraced(text) ? text.substr(1, text.size() - 2) : text, ',')) {
        numbers.push_back(Strings::ParseFloat(piece).value_or(0));
    }
    return numbers.size() == count ? numbers : std::vector<float>(count);
}

// Numbers are written as whole ones, so a fraction does not survive saving.
std::string WriteNumbers(std::initializer_list<float> numbers) {
    return CfgText::Join(numbers, ',', [](float number) { return std::to_string(Saturate<int>(number)); });
}

std::vector<TilePos> ReadCells(const JsonData& array) {
    std::vector<TilePos> cells;
    for (const std::string& text : CfgText::Texts(array)) {
        // Keeps the order of the texts, which matters for touch cells: the first is where a swap
        // starts.
        cells.push_back(TilePos::Parse(text));
    }
    return cells;
}

template <class Item, class Format>
void WriteList(JsonData& cfg, std::string_view key, const std::vector<Item>& items, Format format) {
    JsonData array;
    for (const Item& item : items) {
        array.Add(format(item));
    }
    // An empty list sets no key, and a missing key reads back as an empty list.
    if (!items.empty()) {
        cfg.Set(key, std::move(array));
    }
}

}  // namespace

GuideStepCfg GuideStepCfg::Parse(int guideID, const JsonData& cfg) {
    // A step without a number becomes step 1.
    GuideStepCfg step{guideID, CfgText::JsonInt(cfg[CfgKeyStepID], 1)};
    for (const std::string& text : CfgText::Texts(cfg[CfgKeyMaskRects])) {
        // A rectangle needs its braces: without them an empty text is read and a rectangle of four
        // zeros is added. ReadNumbers returns exactly four numbers, so the indices below hold.
        const auto n = ReadNumbers(IsBraced(text) ? text : "", 4);
        step.MaskRects.push_back(Rect::FromSize({n[0], n[1]}, {n[2], n[3]}));
    }
    step.MaskTiles = ReadCells(cfg[CfgKeyMaskTiles]);
    step.TouchTiles = ReadCells(cfg[CfgKeyTouchTiles]);
    const auto position = ReadNumbers(cfg[CfgKeyContentPosition].AsString(), 2);
    // Only the height is limited: "50,1500" becomes 50 and 1000.
    step.ContentPosition = {position[0], std::clamp(position[1], MinContentPositionY, MaxContentPositionY)};
    const JsonData& goals = cfg[CfgKeyMaskGoals];
    // Accepts JSON true, a number other than 0, or a text that CfgText::Bool takes as true. The
    // writer uses the text "true".
    step.MaskGoals = goals.AsBool() || goals.AsDouble() != 0 || CfgText::Bool(goals.AsString());
    step.MaskBooster = static_cast<PropID>(CfgText::JsonInt(cfg[CfgKeyMaskBooster]));
    step.ElementGuide = static_cast<ElementGuideType>(CfgText::JsonInt(cfg[CfgKeyElementGuideType]));
    return step;
}

JsonData GuideStepCfg::CreateGuideStepCfgData() const {
    const auto cellText = [](TilePos cell) { return cell.GetPosString(); };
    JsonData cfg;
    // Numbers go out as strings, which JsonInt reads just like JSON numbers.
    cfg.Set(CfgKeyStepID, std::to_string(StepID));
    cfg.Set(CfgKeyContentPosition, WriteNumbers({ContentPosition.x, ContentPosition.y}));
    WriteList(cfg, CfgKeyTouchTiles, TouchTiles, cellText);
    if (MaskGoals) {
        cfg.Set(CfgKeyMaskGoals, "true");
    }
    if (MaskBooster != PropID()) {
        cfg.Set(CfgKeyMaskBooster, std::to_string(ToInt(MaskBooster)));
    }
    if (ElementGuide != ElementGuideType::None) {
        cfg.Set(CfgKeyElementGuideType, std::to_string(ToInt(ElementGuide)));
    }
    WriteList(cfg, CfgKeyMaskTiles, MaskTiles, cellText);
    WriteList(cfg, CfgKeyMaskRects, MaskRects, [](const Rect& rect) {
        // The order x, y, width, height and the braces must match what Parse expects.
        return "{" + WriteNumbers({rect.min.x, rect.min.y, rect.Width(), rect.Height()}) + "}";
    });
    return cfg;
}

GuideCfg GuideCfg::Parse(int guideID, const JsonData& steps) {
    GuideCfg guide{guideID};
    for (const JsonData& item : steps.AsArray()) {
        const GuideStepCfg step = GuideStepCfg::Parse(guideID, item);
        // When two steps share a number, the later one replaces the earlier.
        guide.GuideStepCfgs[step.StepID] = step;
    }
    return guide;
}

JsonData GuideCfg::CreateGuideCfgData() const {
    JsonData steps = JsonData::NewArray();
    for (const auto& [id, step] : GuideStepCfgs) {
        steps.Add(step.CreateGuideStepCfgData());
    }
    return steps;
}

}  // namespace Game
