#pragma once

#include <map>
#include <memory>

#include "economy/wallet/PropID.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "match3/scene/panels/BaseUIPanel.h"
#include "tools/editor/model/EditLevelCfg.h"
#include "tools/editor/scene/ToggleButton.h"
#include "tools/editor/scene/widgets/EditorWidgets.h"

namespace LevelEditor {

/// The menus around the board: the tool chosen and its options. The panel edits nothing: the scene asks the getters
/// at the moment of each touch, each reading its group's first shown toggle that is on, else its default, and hears
/// of mode switches through the events. Its target-point and tutorial-step lists are in LevelMenuLayer.Lists.cpp, its
/// colour menus and jigsaw counters in LevelMenuLayer.Colors.cpp.
class LevelMenuLayer final : public ZDNode {
public:
    static constexpr int kMinCrystalBallCapacity = 3;
    static constexpr int kMaxCrystalBallCapacity = 11;
    /// The stored setting of the super light ball's switch, which nothing else reads.
    static constexpr const char* kOpenSuperLightBall = "PL:OpenSuperLightBall";

    Event<LevelMenuTag::MainMenuTag> OnSwitchMainMenuTag;
    Event<ElementType> OnSwitchElementType;
    Event<LevelMenuTag::SpecialTag> OnSwitchSpecialTag;
    /// The level's colours, after the colour menus offered only them.
    Event<const std::vector<ElementColor>&> OnUpdateElementColor;
    Event<> OnOpenEffectAlert;
    Event<int> OnUpdateCrystalBallCapacity;
    Event<TargetPointCfg*> OnSelectedTargetPointCfg;
    Event<TargetPointCfg*> OnDeleteTargetPointCfg;
    /// Asked for a new list of the kind being edited; none when there is no such kind.
    Callback<TargetPointCfg*()> OnCreateTargetPointCfg;
    Callback<TargetPointCfg*(TargetPointCfg*)> OnCopyTargetPointCfg;
    /// Asked for a step appended to the level's tutorial.
    Callback<EditGuideStepCfg*()> OnAddGuideStepCfg;
    Event<EditGuideStepCfg*> OnDeleteGuideStepCfg;
    Event<EditGuideStepCfg*> OnSelectedGuideStepCfg;

    void Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg);

    void SetCoverShow(bool show);
    void SetGravityShow(bool show);
    bool GravityContinuous() const { return _gravityContinuous; }
    void SetGravityContinuous(bool continuous);
    void SetCrystalBallCapacity(int capacity);
    int CurrentMagicHatRule() const { return _currentMagicHatRule; }
    void SetMagicHatRuleId(int id) { _currentMagicHatRule = id; }
    void UpdateMagicHatGroupName();
    /// The action of the second element menu's shown sub-menu.
    LevelMenuTag::ActionTag GetElementMenu2Tag() const;

    // Element menus.
    ElementType GetElementType() const;
    ElementColor NormalElementColor() const;
    EffectType GetEffectType() const;
    int BoxLevel() const;
    int RingBoxLevel_1() const;
    int RingBoxLevel_2() const;
    ElementColor CrystalBallColor() const;
    int CrystalBallCapacity() const;
    int StatueLevel() const;
    ElementColor ColoredBoxColor() const;
    int ColoredBoxLevel() const;
    TileDirection FireTruckDirection() const;
    int CatHouseLevel() const;
    bool EditCatHouse() const;
    ElementColor FlowerElementColor() const;
    int ButtonsLevel() const;
    int CarpetRollLevel() const;
    TileDirection CarpetRollDirection() const;
    int PinataLevel() const;
    int CroissantLevel() const;
    int PiggyLevel() const;
    int JuicerLevel() const;
    int JuicerTargetPointIdx() const;
    int CandleLevel() const;
    ElementColor CandleColor() const;
    int JigsawLevel() const;
    LevelMenuTag::ActionTag CandyBarActionTag() const;
    LevelMenuTag::ActionTag ColumnActionTag() const;
    LevelMenuTag::ActionTag ElementActionTag() const;
    EffectType MagicHatEffectType() const;
    int BushLevel() const;
    ElementColor PotionBottleColor() const;
    int BearBoxLevel() const;
    LevelMenuTag::ActionTag SlotMachineActionTag() const;
    ElementColor LightBulbColor() const;

    // The other menus.
    LevelMenuTag::MainMenuTag GetMainMenuTag() const;
    LevelMenuTag::TileTag GetTileTag() const;
    LockType GetLockType() const;
    int LockRopeLevel_1() const;
    int LockRopeLevel_2() const;
    int LockIceLevel() const;
    EnvelopeType GetEnvelopeType() const;
    TileDirection EnvelopeDirection() const;
    TileCoverType GetCoverType() const;
    int GrassplotCoverLevel() const;
    int PetalCoverLevel() const;
    int HayCoverLevel() const;
    int WallCoverLevel() const;
    TileWallType GetTileWallType() const;
    TileDirection TileWallDirection() const;
    LevelMenuTag::SpecialTag GetSpecialTag() const;
    LevelMenuTag::ActionTag PortalActionTag() const;
    LevelMenuTag::ActionTag ConveyorActionTag() const;
    TileGravity GetTileGravity() const;
    LevelMenuTag::ActionTag ScarfActionTag() const;
    LevelMenuTag::ActionTag JigsawActionTag() const;
    LevelMenuTag::ActionTag CurtainActionTag() const;
    ElementColor CurtainActionColor() const;

    /// The level of the lock of a type, from that lock's menu.
    int LockLevelOf(LockType lockType) const;
    /// The level of the cover of a type, from that cover's menu.
    int CoverLevelOf(TileCoverType coverType) const;

    // Target-point lists (LevelMenuLayer.Lists.cpp).
    bool EditCrystalBall() const { return _editCrystalBall; }
    bool EditPinata() const { return _editPinata; }
    bool EditJuicer() const { return _editJuicer; }
    void SetEditCrystalBall(bool isEdit);
    void SetEditPinata(bool isEdit);
    void SetEditJuicer(bool isEdit);
    void ReloadCrystalBallTargetPointCfgButtons();
    void ReloadPinataTargetPointCfgButtons();
    void CreateTargetPointCfgButton(TargetPointCfg& targetPointCfg);
    void SelectedTargetPointCfg(TargetPointCfg* targetPointCfg);
    void AddTargetPointCfg();
    void CopyTargetPointCfg();
    void DeleteTargetPointCfg();
    const Ref<LevelEditor::TargetPointCfgButton>& TargetPointCfgButton() const { return _selectedTargetPointButton; }
    const std::map<int, Ref<LevelEditor::TargetPointCfgButton>>& TargetPointCfgButtons() const {
        return _targetPointButtons;
    }

    // The tutorial's steps (LevelMenuLayer.Lists.cpp).
    bool MaskTileFlag() const { return _maskTileFlag; }
    bool TouchTileFlag() const { return _touchTileFlag; }
    void SetMaskTileFlag(bool flag) { _maskTileFlag = flag; }
    void SetTouchTileFlag(bool flag) { _touchTileFlag = flag; }
    void ReloadGuideStepCfgButtons();
    void AddGuideStepCfg();
    void DeleteGuideStepCfg();
    void SetMaskBooster();
    const std::map<int, Ref<EditGuideStepCfgButton>>& GuideStepCfgButtons() const { return _guideStepButtons; }
    const Ref<EditGuideStepCfgButton>& SelectedGuideStepCfgButton() const { return _selectedGuideStepButton; }
    /// The label of a masked booster, empty for one outside the menu's five.
    std::string MaskBoosterName(PropID prop) const;

    // Colours and jigsaw counters (LevelMenuLayer.Colors.cpp).
    /// Offers only the level's colours in the colour menus, then tells `OnUpdateElementColor`.
    void UpdateElementColor(const std::vector<ElementColor>& elementColors);
    /// The colour rule of one menu: random and none stay offered and turn on, the list's colours show, others hide.
    static void SetToggleColor(const Ref<GameObject>& menu, const std::vector<ElementColor>& elementColors);
    void ReloadColoredBoxLevelMenu();
    void UpdateTotalJigsawPieces();
    void UpdateElementJigsawPieces();
    void UpdateCreateJigsawPieces();
    void UpdateNeedJigsawPieces();
    void UpdateTotalJigsawPieces2();
    void UpdateElementJigsawPieces2();
    void UpdateCreateJigsawPieces2();
    void UpdateNeedJigsawPieces2();

    void Expose(Fields& fields) override;

private:
    /// Shows the sub-menus of the chosen tool, kind and feature, and hides the others.
    void ShowSubMenus();
    void Reload();
    void WireToggles();
    void WireGuideMenu();
    void InitBoosterType();
    void InitBoosterType(const EditGuideStepCfg& step);
    void InitBoosterDefalut();
    void InitElementDefault();
    void AddGuideStepCfgButton(EditGuideStepCfg& step);
    void SelectedGuideStepCfg(EditGuideStepCfg* step);
    /// Points each step button at its step again, after the steps' list changed; a deleted step moves those after it
    /// up by one.
    void RebindGuideStepButtons(int deletedStep);
    void ReloadTargetPointCfgButtons(TilePageCfg::TargetPointCfgs& lists);
    int NeededJigsawPieces() const;
    void SetJigsawCounter(const Ref<GameObject>& jigsawMenu, const char* label, const char* format, int number);

    /// A group of a menu: the path under the right bar (or the panel, for the left bar).
    Ref<GameObject> Group(std::string_view path) const;
    /// The value of the first shown toggle that is on in a group, else the fallback; a group out of sight has none.
    template <class T, class Value, class Read>
    static Value ChoiceIn(const Ref<GameObject>& group, Value fallback, Read read);
    /// The same for a group of the right bar.
    template <class T, class Value, class Read>
    Value Choice(std::string_view path, Value fallback, Read read) const;

    std::shared_ptr<EditLevelCfg> _levelCfg;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    bool _gravityContinuous = true;
    int _currentMagicHatRule = 0;
    bool _editCrystalBall = false;
    bool _editPinata = false;
    bool _editJuicer = false;
    bool _maskTileFlag = true;
    bool _touchTileFlag = false;

    Ref<GameObject> _topMenu;
    Ref<BaseUIPanel> _bottomMenu;
    Ref<GameObject> _leftMenu;
    Ref<BaseUIPanel> _rightMenu;
    Ref<Text> _levelText;
    Ref<Toggle> _showCover;
    Ref<Toggle> _showGravity;
    Ref<Toggle> _superLightBall;
    Ref<Toggle> _elementMainToggle;
    Ref<InputField> _crystalBallCapacity;
    Ref<Text> _magicHatGroupName;
    Ref<Text> _gravityContinuousText;
    std::vector<Ref<ToggleColor>> _curtainColors;

    std::map<int, Ref<LevelEditor::TargetPointCfgButton>> _targetPointButtons;
    Ref<LevelEditor::TargetPointCfgButton> _selectedTargetPointButton;
    Ref<GameObject> _targetPointContent;

    std::map<int, Ref<EditGuideStepCfgButton>> _guideStepButtons;
    Ref<EditGuideStepCfgButton> _selectedGuideStepButton;
    std::map<PropID, std::string> _maskBoosterNames;
    Ref<GameObject> _stepCfgs;
    Ref<Toggle> _maskGoalButton;
    Ref<Text> _maskBoosterLabel;
    Ref<InputField> _contentPosX;
    Ref<InputField> _contentPosY;
    Ref<DropDown> _typeDropDown;
    Ref<DropDown> _nameDropDown;

    Ref<GameObject> _targetPointButtonTemplate;
    Ref<GameObject> _textButtonTemplate;
};

}  // namespace LevelEditor
