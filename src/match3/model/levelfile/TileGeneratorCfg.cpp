/*
 * Turns a generator's text into colour weights, special kinds and initial elements, writes them
 * back, and draws colours by weight. The text is nested: '|' parts the fields, '-' the records in
 * a field, and '#' the entries in a special kind or in the colour odds, so the outer levels are
 * split before the inner ones are parsed. Records that fail their checks are reported and left
 * out. Favouring a colour works on a copy of the weights, which leaves the stored ones as they
 * were.
 */
#include "match3/model/levelfile/TileGeneratorCfg.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "match3/model/elements/ElementKind.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr int kDefaultColorWeight = 10;

constexpr std::string_view CfgKeyGeneratorID = "1";
constexpr std::string_view CfgKeyNormalElementOdds = "2";
constexpr std::string_view CfgKeySpecialElementOdds = "3";
constexpr std::string_view CfgKeyInitialElements = "4";
constexpr std::string_view CfgKeyInvisibility = "5";

// These keys count within the record of one special kind, so "1" is a kind here but the
// generator's ID in the list above.
constexpr std::string_view CfgKeyType = "1";
constexpr std::string_view CfgKeyLimitCount = "2";
constexpr std::string_view CfgKeyMaxCount = "3";
constexpr std::string_view CfgKeyOdds = "4";
constexpr std::string_view CfgKeyElementLevel = "5";
constexpr std::string_view CfgKeyMinCount = "6";

/// In the order in which they are written.
constexpr std::pair<std::string_view, int SpecialElementOdds::*> kCounts[] = {
    {CfgKeyLimitCount, &SpecialElementOdds::LimitCount},
    {CfgKeyMaxCount, &SpecialElementOdds::MaxCount},
    {CfgKeyMinCount, &SpecialElementOdds::MinCount},
    {CfgKeyOdds, &SpecialElementOdds::Odds},
};

template <class Records>
std::string JoinRecords(const Records& records) {
    return CfgText::Join(records, '-', [](const auto& record) { return record.CreateCfgString(); });
}

}  // namespace

void NormalElementOdds::Init(const std::vector<ElementColor>& colors) {
    // Nothing is cleared first: a colour that is already in the table but not in the list keeps
    // its weight.
    for (const ElementColor color : colors) {
        ElementOdds[color] = kDefaultColorWeight;
    }
}

void NormalElementOdds::Parse(std::string_view text) {
    // Empty text keeps the present table, while any other text replaces the whole of it.
    if (text.empty()) {
        return;
    }
    ElementOdds.clear();
    for (const auto& entry : CfgText::Entries(text, '#', '=')) {
        // An entry without a key ends the reading, so entries after it are not looked at.
        if (entry.Key.empty()) {
            break;
        }
        const auto color = static_cast<ElementColor>(CfgText::Int(entry.Key));
        // A weight of 0 is accepted: the colour stays in the table but cannot be drawn. A weight
        // of 100 is over the bound and is dropped.
        if (const int weight = CfgText::Int(entry.Value); !IsDefined(color) || weight < 0 || weight > kMostWeight) {
            CfgText::ReportDropped("colour odds", fmt::format("{}={}", entry.Key, entry.Value));
        } else {
            ElementOdds[color] = weight;
        }
    }
}

std::string NormalElementOdds::CreateCfgString() const {
    return CfgText::Join(ElementOdds, '#', [](const auto& entry) {
        return fmt::format("{}={}", static_cast<int>(entry.first), entry.second);
    });
}

int NormalElementOdds::GetTotalOdds() const {
    int total = 0;
    for (const auto& [color, weight] : ElementOdds) {
        total = SaturatingAdd(total, weight);
    }
    return total;
}

ElementColor NormalElementOdds::Draw() const {
    const int total = GetTotalOdds();
    if (total <= 0) {
        return ElementColor::Random;
    }
    int roll = Random::Rules().Between(1, total);
    // Each weight takes its own stretch of the roll. With weights 10, 20 and 5, a roll of 27
    // passes the first, shrinks to 17 and stops at the second; a roll of 10 still takes the first.
    for (const auto& [color, weight] : ElementOdds) {
        if (weight >= roll) {
            return color;
        }
        roll = SaturatingSub(roll, weight);
    }
    return ElementColor::Random;
}

void NormalElementOdds::OpenProtectRandom(ElementColor targetColor) {
    // With a single colour there are no others to weigh against, and an empty table would leave
    // nothing to pick from.
    if (ElementOdds.size() < 2) {
        return;
    }
    int& weight =
        ElementOdds.contains(targetColor) ? ElementOdds[targetColor] : Random::Rules().Pick(ElementOdds).second;
    // The reference points into the table, so this changes the stored weight. Four colours at 10
    // give the favoured one 10 + 30 / 2 = 25, which lifts its share from 10 in 40 to 25 in 55.
    weight = SaturatingAdd(weight, SaturatingSub(GetTotalOdds(), weight) / 2);
}

SpecialElementOdds SpecialElementOdds::Parse(std::string_view text) {
    SpecialElementOdds odds;
    for (const auto& entry : CfgText::Entries(text, '#', '=')) {
        const int number = CfgText::Int(entry.Value);
        if (entry.Key == CfgKeyType) {
            // The cast also lets through numbers that name no kind; `TileGeneratorCfg::Parse`
            // tests for them afterwards.
            odds.Type = static_cast<SpecialElementType>(number);
        } else if (entry.Key == CfgKeyElementLevel) {
            odds.Level = number;
        }
        for (const auto& [key, count] : kCounts) {
            if (entry.Key == key) {
                odds.*count = number;
            }
        }
    }
    return odds;
}

std::string SpecialElementOdds::CreateCfgString() const {
    CfgText::Writer writer('#', '=');
    writer.Add(CfgKeyType, Type);
    for (const auto& [key, count] : kCounts) {
        // The reader starts each count at 0, so a count that sets no bound can be left out.
        writer.AddIf(this->*count > 0, key, this->*count);
    }
    return writer.AddIf(Level != ElementLevel::Lv1, CfgKeyElementLevel, Level).Text();
}

TileGeneratorCfg::TileGeneratorCfg(int generatorID, const std::vector<ElementColor>& colors)
    : GeneratorID(generatorID) {
    NormalOdds.Init(colors);
}

TileGeneratorCfg TileGeneratorCfg::Parse(std::string_view text) {
    TileGeneratorCfg cfg;
    for (const auto& entry : CfgText::Entries(text, '|', ':')) {
        if (entry.Key == CfgKeyGeneratorID) {
            cfg.GeneratorID = CfgText::Int(entry.Value);
        } else if (entry.Key == CfgKeyNormalElementOdds) {
            // `Parse` keeps the old table on empty text, so a repeated field has to start from a
            // new one.
            cfg.NormalOdds = {};
            cfg.NormalOdds.Parse(entry.Value);
        } else if (entry.Key == CfgKeySpecialElementOdds) {
            for (const std::string_view piece : CfgText::Split(entry.Value, '-')) {
                if (const SpecialElementOdds odds = SpecialElementOdds::Parse(piece);
                    odds.Type != SpecialElementType::None && IsDefined(odds.Type)) {
                    cfg.SpecialElementOddsCfg.push_back(odds);
                } else {
                    CfgText::ReportDropped("kind to generate", piece);
                }
            }
        } else if (entry.Key == CfgKeyInitialElements) {
            cfg.ReadInitialElements(entry.Value);
        } else if (entry.Key == CfgKeyInvisibility) {
            cfg.Invisibility = CfgText::Bool(entry.Value);
        }
    }
    return cfg;
}

void TileGeneratorCfg::ReadInitialElements(std::string_view text) {
    for (const std::string_view piece : CfgText::Split(text, '-')) {
        // What a generator lets fall in has to be one cell that falls.
        const ElementCfg element(piece, {});
        const ElementKind& kind = ElementKind::Of(element.Type);
        // Size is tested for the kind and again for this element, since the element carries a
        // width and height of its own.
        if (element.IsUsable() && IsDefined(element.Type) && element.Type != ElementType::None &&
            !kind.Has(ElementKind::Fixed) && kind.Width <= 1 && kind.Height <= 1 && element.Width == 1 &&
            element.Height == 1) {
            InitialElementCfgs.push_back(element);
        } else {
            CfgText::ReportDropped("element", piece);
        }
    }
}

std::string TileGeneratorCfg::CreateCfgString() const {
    // The ID and the colour odds are written even at their defaults. The other fields appear only
    // when they differ from what a new generator holds, so `Invisibility` is written just when it
    // is false.
    return CfgText::Writer('|', ':')
        .Add(CfgKeyGeneratorID, GeneratorID)
        .Add(CfgKeyNormalElementOdds, NormalOdds.CreateCfgString())
        .AddIf(!SpecialElementOddsCfg.empty(), CfgKeySpecialElementOdds, JoinRecords(SpecialElementOddsCfg))
        .AddIf(!InitialElementCfgs.empty(), CfgKeyInitialElements, JoinRecords(InitialElementCfgs))
        .AddIf(!Invisibility, CfgKeyInvisibility, 0)
        .Text();
}

const SpecialElementOdds* TileGeneratorCfg::GetSpecialElementOdds(SpecialElementType type) const {
    // When a kind is listed twice, the first record wins. The pointer leads into the vector and
    // must not be kept across changes to it.
    const auto found = std::ranges::find(SpecialElementOddsCfg, type, &SpecialElementOdds::Type);
    return found == SpecialElementOddsCfg.end() ? nullptr : &*found;
}

void TileGeneratorCfg::SetProtectElementOdds(ElementColor targetColor) {
    // Starting from a new copy keeps a second favoured colour from piling onto the first.
    ProtectElementOdds = NormalOdds;
    ProtectElementOdds->OpenProtectRandom(targetColor);
}

}  // namespace Game
