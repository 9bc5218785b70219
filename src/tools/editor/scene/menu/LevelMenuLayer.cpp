#include "tools/editor/scene/menu/LevelMenuLayer.h"

namespace LevelEditor {
namespace {

struct SubMenu {
    LevelMenuTag::MainMenuTag tag;
    const char* path;
};

constexpr SubMenu kSubMenus[] = {
    {LevelMenuTag::MainMenuTag::Tile, "TileMenu"},
    {LevelMenuTag::MainMenuTag::Element, "ElementMenu"},
    {LevelMenuTag::MainMenuTag::Lock, "LockMenu"},
    {LevelMenuTag::MainMenuTag::Cover, "CoverMenu"},
};

}  // namespace

void LevelMenuLayer::Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg) {
    _levelCfg = std::move(levelCfg);
    _tilePageCfg = std::move(tilePageCfg);
    if (const Ref<GameObject> main = Group("MainMenu")) {
        for (const Ref<ToggleMainMenu>& toggle : main->GetAllInChildren<ToggleMainMenu>(Search::All)) {
            if (Toggle* engine = toggle->GetToggle()) {
                engine->OnValueChanged.Add(Bind(this, [this, toggle](bool isOn) {
                    if (isOn) {
                        ShowSubMenu(toggle->MainMenuTag());
                        OnSwitchMainMenuTag.Run(toggle->MainMenuTag());
                    }
                }));
            }
        }
    }
    if (const Ref<GameObject> elements = Group("ElementMenu/Types")) {
        for (const Ref<ToggleElementType>& toggle : elements->GetAllInChildren<ToggleElementType>(Search::All)) {
            if (Toggle* engine = toggle->GetToggle()) {
                engine->OnValueChanged.Add(Bind(this, [this, toggle](bool isOn) {
                    if (isOn) {
                        OnSwitchElementType.Run(toggle->ElementType());
                    }
                }));
            }
        }
    }
    ShowSubMenu(GetMainMenuTag());
    UpdateElementColor(_levelCfg->ElementColors);
}

void LevelMenuLayer::UpdateElementColor(const std::vector<ElementColor>& elementColors) {
    SetToggleColor(Group("ElementMenu/Colors"), elementColors);
    OnUpdateElementColor.Run(elementColors);
}

void LevelMenuLayer::SetToggleColor(const Ref<GameObject>& menu, const std::vector<ElementColor>& elementColors) {
    if (!menu) {
        return;
    }
    for (const Ref<ToggleColor>& toggle : menu->GetAllInChildren<ToggleColor>(Search::All)) {
        const ElementColor color = toggle->Color();
        if (color == ElementColor::None || color == ElementColor::Random) {
            toggle->GetToggle()->SetIsOnWithoutNotify(true);
        } else {
            toggle->Node().SetActive(std::ranges::count(elementColors, color) > 0);
        }
    }
}

void LevelMenuLayer::ShowSubMenu(LevelMenuTag::MainMenuTag tag) {
    for (const SubMenu& menu : kSubMenus) {
        if (const Ref<GameObject> object = Group(menu.path)) {
            object->SetActive(menu.tag == tag);
        }
    }
}

LevelMenuTag::MainMenuTag LevelMenuLayer::GetMainMenuTag() const {
    return FirstOn<ToggleMainMenu>(Group("MainMenu"), LevelMenuTag::MainMenuTag::None,
                                   [](const ToggleMainMenu& toggle) { return toggle.MainMenuTag(); });
}

LevelMenuTag::TileTag LevelMenuLayer::GetTileTag() const {
    return FirstOn<ToggleTileTag>(Group("TileMenu"), LevelMenuTag::TileTag::Normal,
                                  [](const ToggleTileTag& toggle) { return toggle.TileTag(); });
}

ElementType LevelMenuLayer::GetElementType() const {
    return FirstOn<ToggleElementType>(Group("ElementMenu/Types"), ElementType::Normal,
                                      [](const ToggleElementType& toggle) { return toggle.ElementType(); });
}

ElementColor LevelMenuLayer::NormalElementColor() const {
    return FirstOn<ToggleColor>(Group("ElementMenu/Colors"), ElementColor::Random,
                                [](const ToggleColor& toggle) { return toggle.Color(); });
}

EffectType LevelMenuLayer::GetEffectType() const {
    return FirstOn<ToggleEffect>(Group("ElementMenu/Effects"), EffectType::Row,
                                 [](const ToggleEffect& toggle) { return toggle.EffectType(); });
}

int LevelMenuLayer::BoxLevel() const {
    return FirstOn<ToggleElementLevel>(Group("ElementMenu/Levels"), int{ElementLevel::Lv1},
                                       [](const ToggleElementLevel& toggle) { return toggle.ElementLevel(); });
}

LockType LevelMenuLayer::GetLockType() const {
    return FirstOn<ToggleLockType>(Group("LockMenu/Types"), LockType::None,
                                   [](const ToggleLockType& toggle) { return toggle.LockType(); });
}

int LevelMenuLayer::LockLevelOf(LockType) const {
    return FirstOn<ToggleLockLevel>(Group("LockMenu/Levels"), int{LockLevel::Lv1},
                                    [](const ToggleLockLevel& toggle) { return toggle.LockLevel(); });
}

TileCoverType LevelMenuLayer::GetCoverType() const {
    return FirstOn<ToggleTileCoverType>(Group("CoverMenu/Types"), TileCoverType::None,
                                        [](const ToggleTileCoverType& toggle) { return toggle.TileCoverType(); });
}

int LevelMenuLayer::CoverLevel() const {
    return FirstOn<ToggleTileCoverLevel>(Group("CoverMenu/Levels"), int{TileCoverLevel::Lv1},
                                         [](const ToggleTileCoverLevel& toggle) { return toggle.TileCoverLevel(); });
}

}  // namespace LevelEditor
