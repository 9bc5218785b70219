// The menu's colour menus, which offer only the level's colours, and its counters of jigsaw pieces.
#include "tools/editor/scene/menu/LevelMenuLayer.h"
#include "framework/widgets/pictures/ZDImage.h"
#include "tools/editor/view/EditElementRes.h"

namespace LevelEditor {
namespace {

bool Contains(const std::vector<ElementColor>& colors, ElementColor color) {
    return std::ranges::find(colors, color) != colors.end();
}

/// Shows the toggles that the test keeps, and turns the first of them on without telling anyone.
template <class Keep>
void ShowFirstOn(const Ref<GameObject>& menu, Keep keep) {
    bool first = true;
    // The search has to reach hidden toggles too, or a colour hidden by one update could not come
    // back in the next. When the test keeps none, no toggle is turned on here.
    for (const Ref<ToggleColor>& toggle : menu->GetAllInChildren<ToggleColor>(Search::All)) {
        const bool shown = keep(toggle->Color());
        toggle->Node().SetActive(shown);
        if (shown && first) {
            toggle->GetToggle()->SetIsOnWithoutNotify(true);
            first = false;
        }
    }
}

}  // namespace

// Filters one menu by the level's colours. None and Random are not level colours, so their toggles
// are never hidden here but are switched on silently. With Red and Purple in the level, those two
// toggles show and the other real colours are hidden.
void LevelMenuLayer::SetToggleColor(const Ref<GameObject>& menu, const std::vector<ElementColor>& elementColors) {
    for (const Ref<ToggleColor>& toggle : menu->GetAllInChildren<ToggleColor>(Search::All)) {
        const ElementColor color = toggle->Color();
        if (color == ElementColor::None || color == ElementColor::Random) {
            toggle->GetToggle()->SetIsOnWithoutNotify(true);
        } else {
            toggle->Node().SetActive(Contains(elementColors, color));
        }
    }
}

// Refreshes the colour menus first and runs OnUpdateElementColor last, so its listeners find the
// toggles already matching the new colours.
void LevelMenuLayer::UpdateElementColor(const std::vector<ElementColor>& elementColors) {
    SetToggleColor(Group("ElementMenu/NormalMenu"), elementColors);
    // The crystal ball offers Purple alone, and only while the level has it; otherwise its whole
    // colour menu is empty.
    ShowFirstOn(Group("ElementMenu/CrystalBallMenu/ColorMenu"), [&](ElementColor color) {
        return color == ElementColor::Purple && Contains(elementColors, ElementColor::Purple);
    });
    ShowFirstOn(Group("ElementMenu/ColoredBoxMenu/ColorMenu"),
                [&](ElementColor color) { return Contains(elementColors, color); });
    // Has to follow the refresh of the box's colour menu, because the level pictures are drawn in
    // the box's current colour.
    ReloadColoredBoxLevelMenu();
    for (const char* menu : {"ElementMenu/FlowerMenu", "ElementMenu2/PotionBottleMenu", "SpecialMenu/CurtainMenu",
                             "ElementMenu2/LightBulbMenu"}) {
        SetToggleColor(Group(menu), elementColors);
    }
    // The level keeps its colours in the order they were added; the curtain takes the lowest of them.
    if (!elementColors.empty()) {
        // The check for an empty list is needed because std::ranges::min has no defined result on
        // an empty range. Lowest means the smallest enum value, not the first one added.
        const ElementColor lowest = std::ranges::min(elementColors);
        for (const Ref<ToggleColor>& toggle : _curtainColors) {
            // Relies on the loop above having already hidden the curtain colours that the level
            // lacks; hidden toggles keep their state.
            if (toggle->Node().IsActiveSelf()) {
                toggle->GetToggle()->SetIsOnWithoutNotify(toggle->Color() == lowest);
            }
        }
    }
    OnUpdateElementColor.Run(elementColors);
}

// Gives each level toggle the picture for its own level in the box's current colour. A toggle
// without an Image child is passed over.
void LevelMenuLayer::ReloadColoredBoxLevelMenu() {
    const ElementColor color = ColoredBoxColor();
    for (const Ref<ToggleElementLevel>& toggle :
         Group("ElementMenu/ColoredBoxMenu/LevelMenu")->GetAllInChildren<ToggleElementLevel>(Search::All)) {
        if (const Ref<ZDImage> image = toggle->Node().Find<ZDImage>("Image")) {
            image->SetAtlasName(EditElementRes::GetColoredBoxAlatsName(color, toggle->ElementLevel()));
        }
    }
}

// Returns the first curtain colour that is on, in the order of _curtainColors, and Red when none
// is on, whether or not the level has Red.
ElementColor LevelMenuLayer::CurtainActionColor() const {
    for (const Ref<ToggleColor>& toggle : _curtainColors) {
        if (toggle->IsOn()) {
            return toggle->Color();
        }
    }
    return ElementColor::Red;
}

// Does nothing when the menu or its label is missing, so a layout may leave a counter out.
void LevelMenuLayer::SetJigsawCounter(const Ref<GameObject>& jigsawMenu, const char* label, const char* format,
                                      int number) {
    if (const Ref<Text> text = jigsawMenu ? jigsawMenu->Find<Text>(label) : nullptr) {
        text->SetText(Strings::Format(format, number));
    }
}

namespace {

constexpr const char* kTotal = "合计\n{0}";
constexpr const char* kOnBoard = "棋盘\n{0}";
constexpr const char* kFromEntrances = "入口\n{0}";
constexpr const char* kNeeded = "所需\n{0}";

}  // namespace

// The counters exist twice, under SpecialMenu and ElementMenu, and this writes both. The needed
// count depends on this number but is not refreshed here, so a caller that changes the total also
// has to run UpdateNeedJigsawPieces. The same goes for the board and entrance counters below.
void LevelMenuLayer::UpdateTotalJigsawPieces() {
    SetJigsawCounter(Group("SpecialMenu/JigsawMenu"), "TotalPieces", kTotal, _tilePageCfg->GetTotalJigsawPieces());
    UpdateTotalJigsawPieces2();
}

void LevelMenuLayer::UpdateElementJigsawPieces() {
    SetJigsawCounter(Group("SpecialMenu/JigsawMenu"), "ElementPieces", kOnBoard,
                     _tilePageCfg->GetElementJigsawPieces());
    UpdateElementJigsawPieces2();
}

void LevelMenuLayer::UpdateCreateJigsawPieces() {
    SetJigsawCounter(Group("SpecialMenu/JigsawMenu"), "CreatePieces", kFromEntrances,
                     _tilePageCfg->GetCreateJigsawPieces());
    UpdateCreateJigsawPieces2();
}

void LevelMenuLayer::UpdateNeedJigsawPieces() {
    SetJigsawCounter(Group("SpecialMenu/JigsawMenu"), "NeedPieces", kNeeded, NeededJigsawPieces());
    UpdateNeedJigsawPieces2();
}

void LevelMenuLayer::UpdateTotalJigsawPieces2() {
    SetJigsawCounter(Group("ElementMenu/JigsawMenu"), "TotalPieces", kTotal, _tilePageCfg->GetTotalJigsawPieces());
}

void LevelMenuLayer::UpdateElementJigsawPieces2() {
    SetJigsawCounter(Group("ElementMenu/JigsawMenu"), "ElementPieces", kOnBoard,
                     _tilePageCfg->GetElementJigsawPieces());
}

void LevelMenuLayer::UpdateCreateJigsawPieces2() {
    SetJigsawCounter(Group("ElementMenu/JigsawMenu"), "CreatePieces", kFromEntrances,
                     _tilePageCfg->GetCreateJigsawPieces());
}

void LevelMenuLayer::UpdateNeedJigsawPieces2() {
    SetJigsawCounter(Group("ElementMenu/JigsawMenu"), "NeedPieces", kNeeded, NeededJigsawPieces());
}

// The pieces still to be placed: with 20 in total, 12 on the board and 5 from entrances, 3 are
// needed. The result is not clamped, so 10 in total with 8 and 4 gives -2.
int LevelMenuLayer::NeededJigsawPieces() const {
    return _tilePageCfg->GetTotalJigsawPieces() - _tilePageCfg->GetElementJigsawPieces() -
           _tilePageCfg->GetCreateJigsawPieces();
}

}  // namespace LevelEditor
