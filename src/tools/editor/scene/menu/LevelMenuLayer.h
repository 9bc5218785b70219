#pragma once

#include <memory>

#include "tools/editor/model/EditLevelCfg.h"
#include "tools/editor/scene/ToggleButton.h"

namespace LevelEditor {

/// The menu panel: the tool chosen and its options. The scene asks the getters at the moment of each touch; each
/// reads its group's first toggle that is on, else its default.
class LevelMenuLayer final : public ZDNode {
public:
    Event<LevelMenuTag::MainMenuTag> OnSwitchMainMenuTag;
    Event<ElementType> OnSwitchElementType;
    /// The level's colours, after the colour menus offered only them.
    Event<const std::vector<ElementColor>&> OnUpdateElementColor;

    void Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg);

    LevelMenuTag::MainMenuTag GetMainMenuTag() const;
    LevelMenuTag::TileTag GetTileTag() const;
    ElementType GetElementType() const;
    ElementColor NormalElementColor() const;
    EffectType GetEffectType() const;
    int BoxLevel() const;
    LockType GetLockType() const;
    int LockLevelOf(LockType lockType) const;
    TileCoverType GetCoverType() const;
    int CoverLevel() const;

    /// Offers only the level's colours in the colour menus, then tells `OnUpdateElementColor`.
    void UpdateElementColor(const std::vector<ElementColor>& elementColors);
    /// The colour rule of one menu: random and none stay offered and turn on, the list's colours show, others hide.
    static void SetToggleColor(const Ref<GameObject>& menu, const std::vector<ElementColor>& elementColors);

    bool GravityShow() const { return _gravityShow; }
    void SetGravityShow(bool show) { _gravityShow = show; }
    int CrystalBallCapacity() const { return _crystalBallCapacity; }
    void SetCrystalBallCapacity(int capacity) { _crystalBallCapacity = capacity; }

private:
    /// Shows the sub-menu of the chosen tool and hides the others.
    void ShowSubMenu(LevelMenuTag::MainMenuTag tag);
    Ref<GameObject> Group(std::string_view path) const { return Node().Find(path); }

    std::shared_ptr<EditLevelCfg> _levelCfg;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    bool _gravityShow = false;
    int _crystalBallCapacity = 3;
};

}  // namespace LevelEditor
