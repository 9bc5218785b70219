/*
 * Turns the toggles of the editor's side bars into the current tool and its options. Init looks
 * the widgets up by path, hooks their change events and must run before the setters, which use
 * those widgets directly. A changed main, element, lock, cover or special toggle reruns
 * ShowSubMenus, which asks the getters what is chosen and shows the matching panels through the
 * tables below. The getters keep no copy of a choice: they search the widgets at each call, and a
 * hidden group answers with its fallback. What is visible therefore decides what is read, and
 * panels must be switched before their options are asked for.
 */
#include "tools/editor/scene/menu/LevelMenuLayer.h"

#include "engine/app/PlayerPrefs.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {
namespace {

using LevelMenuTag::ActionTag;
using LevelMenuTag::MainMenuTag;
using LevelMenuTag::SpecialTag;

/// A value of a menu, and the sub-menu that shows while it is chosen.
struct SubMenu {
    int value;
    const char* child;
};

// MainMenuTag::Element has no row, because two panels serve it and ShowSubMenus switches those
// itself. With Element chosen, no row matches and these seven panels are hidden.
constexpr SubMenu kMainMenus[] = {
    {ToInt(MainMenuTag::Tile), "TileMenu"},         {ToInt(MainMenuTag::Lock), "LockMenu"},
    {ToInt(MainMenuTag::Envelope), "EnvelopeMenu"}, {ToInt(MainMenuTag::Cover), "CoverMenu"},
    {ToInt(MainMenuTag::Wall), "WallMenu"},         {ToInt(MainMenuTag::Special), "SpecialMenu"},
    {ToInt(MainMenuTag::Guide), "GuideMenu"},
};

// Paths are relative to "ElementMenu". A type without a row shows no options, and several types
// may share one panel, as the last six rows do. A level or colour getter of a type has to read the
// panel named in its row: Chocolate opens "ButtonsMenu", which ButtonsLevel reads.
constexpr SubMenu kElementMenus[] = {
    {ToInt(ElementType::Normal), "NormalMenu"},
    {ToInt(ElementType::Effect), "EffectMenu"},
    {ToInt(ElementType::Box), "BoxMenu"},
    {ToInt(ElementType::RingBox_1), "RingBoxMenu_1"},
    {ToInt(ElementType::RingBox_2), "RingBoxMenu_2"},
    {ToInt(ElementType::CrystalBall), "CrystalBallMenu"},
    {ToInt(ElementType::Statue), "StatueMenu"},
    {ToInt(ElementType::ColoredBox), "ColoredBoxMenu"},
    {ToInt(ElementType::FireTruck), "FireTruckMenu"},
    {ToInt(ElementType::CatHouse), "CatHouseMenu"},
    {ToInt(ElementType::Flower), "FlowerMenu"},
    {ToInt(ElementType::Chocolate), "ButtonsMenu"},
    {ToInt(ElementType::CarpetRoll), "CarpetRollMenu"},
    {ToInt(ElementType::Pinata), "PinataMenu"},
    {ToInt(ElementType::Croissant), "CroissantMenu"},
    {ToInt(ElementType::Piggy), "PiggyMenu"},
    {ToInt(ElementType::Juicer), "JuicerMenu"},
    {ToInt(ElementType::Candle), "CandleMenu"},
    {ToInt(ElementType::Jigsaw), "JigsawMenu"},
    {ToInt(ElementType::CandyBar), "CandyBarMenu"},
    {ToInt(ElementType::Column), "ColumnMenu"},
    {ToInt(ElementType::MagicHat), "MagicHatMenu"},
    // The blocks of several cells are laid and taken away.
    {ToInt(ElementType::Refrigerator), "ActionMenu"},
    {ToInt(ElementType::Safe), "ActionMenu"},
    {ToInt(ElementType::DynamiteBox), "ActionMenu"},
    {ToInt(ElementType::PowerBox), "ActionMenu"},
    {ToInt(ElementType::Target), "ActionMenu"},
    {ToInt(ElementType::DogFoodBox), "ActionMenu"},
};

// Types of the second element panel. None of them is in the first table, so a type chosen in one
// panel matches no row of the other. "ActionMenu" here is looked up under "ElementMenu2" and is a
// different node from the one in the first table.
constexpr SubMenu kElementMenus2[] = {
    {ToInt(ElementType::Bush), "BushMenu"},
    {ToInt(ElementType::PotionBottle), "PotionBottleMenu"},
    {ToInt(ElementType::BearBox), "BearBoxMenu"},
    {ToInt(ElementType::SlotMachine), "SlotMachineMenu"},
    {ToInt(ElementType::LightBulb), "LightBulbMenu"},
    {ToInt(ElementType::TeslaMachine), "TeslaMachineMenu"},
    {ToInt(ElementType::ElectricCurrent), "ActionMenu"},
};

constexpr SubMenu kLockMenus[] = {
    {ToInt(LockType::Rope_1), "RopeMenu_1"},
    {ToInt(LockType::Rope_2), "RopeMenu_2"},
    {ToInt(LockType::Ice), "IceMenu"},
};

// These names are looked up under "CoverMenu", so "IceMenu" and "WallMenu" are not the lock panel
// or the main wall panel of the same names.
constexpr SubMenu kCoverMenus[] = {
    {ToInt(TileCoverType::Grass), "GrassplotMenu"},
    {ToInt(TileCoverType::Petal), "PetalMenu"},
    {ToInt(TileCoverType::Ice), "IceMenu"},
    {ToInt(TileCoverType::Wall), "WallMenu"},
};

constexpr SubMenu kSpecialMenus[] = {
    {ToInt(SpecialTag::Portal), "PortalMenu"},   {ToInt(SpecialTag::Conveyor), "ConveyorMenu"},
    {ToInt(SpecialTag::Gravity), "GravityMenu"}, {ToInt(SpecialTag::Scarf), "ScarfMenu"},
    {ToInt(SpecialTag::Jigsaw), "JigsawMenu"},   {ToInt(SpecialTag::Curtain), "CurtainMenu"},
};

/// Shows the sub-menus of the chosen value under the parent, and hides the others of the table.
template <size_t N>
void ShowChosen(const Ref<GameObject>& parent, const SubMenu (&menus)[N], int chosen) {
    if (!parent) {
        return;
    }
    // Hiding comes first, in a pass of its own, because rows can share a child. For Safe in a
    // single pass, its row would show "ActionMenu" and the DynamiteBox row after it would hide the
    // panel again.
    for (const SubMenu& menu : menus) {
        if (const Ref<GameObject> child = parent->Find(menu.child)) {
            child->SetActive(false);
        }
    }
    for (const SubMenu& menu : menus) {
        // The loop goes on after a match, so a value with several rows shows each of their
        // children.
        if (menu.value == chosen) {
            if (const Ref<GameObject> child = parent->Find(menu.child)) {
                child->SetActive(true);
            }
        }
    }
}

/// Calls back at every change of a toggle of the group, hidden ones included.
template <class T>
void ListenAll(const Ref<GameObject>& group, Component* owner, const Action<>& changed) {
    if (!group) {
        return;
    }
    for (const Ref<T>& toggle : group->GetAllInChildren<T>(Search::All)) {
        // The new state is dropped, so the callback runs when a toggle goes off as well as on. The
        // lambda keeps its own copy of the callback, since the parameter is a reference that may
        // end with the call.
        toggle->GetToggle()->OnValueChanged.Add(Bind(owner, [changed](bool) { changed(); }));
    }
}

}  // namespace

void LevelMenuLayer::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("targetPointButton", _targetPointButtonTemplate);
    fields("textButton", _textButtonTemplate);
}

// Gives null until Init has found the right bar. The path is searched again at each call.
Ref<GameObject> LevelMenuLayer::Group(std::string_view path) const {
    return _rightMenu ? _rightMenu->Node().Find(path) : nullptr;
}

// Defined here and not in the header, like Choice below, so a getter built on either belongs in
// this file.
template <class T, class Value, class Read>
Value LevelMenuLayer::ChoiceIn(const Ref<GameObject>& group, Value fallback, Read read) {
    // This check is why a panel has to be shown before its choice is read: a toggle that is on
    // inside a hidden group does not count.
    if (!group || !group->IsActive()) {
        return fallback;
    }
    // The first match in search order wins if several toggles are on. Toggles of another class are
    // not looked at, so one group can hold two independent choices, as "CarpetRollMenu" does with
    // a level and a direction.
    for (const Ref<T>& toggle : group->GetAllInChildren<T>(Search::All)) {
        if (toggle->IsOn() && toggle->Node().IsActiveSelf()) {
            return read(*toggle);
        }
    }
    return fallback;
}

template <class T, class Value, class Read>
Value LevelMenuLayer::Choice(std::string_view path, Value fallback, Read read) const {
    return ChoiceIn<T>(Group(path), fallback, read);
}

// Each call adds its listeners anew, so this is meant to run once per panel. The level passed in
// must not be null, since Reload reads its number and colours at the end.
void LevelMenuLayer::Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg) {
    _levelCfg = std::move(levelCfg);
    _tilePageCfg = std::move(tilePageCfg);

    _topMenu = Node().Child("TopMenu");
    _bottomMenu = Node().Child<BaseUIPanel>("BottomMenu");
    _leftMenu = Node().Child("LeftMenu");
    // Has to be set before the first use of Group, which gives null without it, while most of the
    // lookups below use the result directly.
    _rightMenu = Node().Child<BaseUIPanel>("RightMenu");
    _bottomMenu->Init();
    _rightMenu->Init();

    _levelText = _topMenu->Find<Text>("LevelText");
    _showCover = _bottomMenu->Node().Child<Toggle>("ShowCover");
    _showGravity = _bottomMenu->Node().Child<Toggle>("ShowGravity");
    _superLightBall = _bottomMenu->Node().Child<Toggle>("SuperLightBall");
    // The stored state is put back silently and before the listener is added, so restoring it does
    // not write the setting again.
    _superLightBall->SetIsOnWithoutNotify(PlayerPrefs::GetInt(kOpenSuperLightBall) == 1);
    _superLightBall->OnValueChanged.Add(
        Bind(this, [](bool isOn) { PlayerPrefs::SetInt(kOpenSuperLightBall, isOn ? 1 : 0); }));

    // Tells the two element panels apart: both belong to the tag Element, the first showing while
    // this toggle is on and the second while it is off.
    _elementMainToggle = _leftMenu->Child<Toggle>("MainMenu/Element");
    _crystalBallCapacity = Group("ElementMenu")->Child<InputField>("CrystalBallMenu/Capacity");
    _crystalBallCapacity->OnEndEdit.Add(Bind(this, [this](const std::string& text) {
        // Brings the typed number into 3 to 11: "20" gives 11, "1" gives 3, and a result of 0 also
        // gives 3.
        const int capacity = std::clamp(ZDString::IntValue(text, 0), kMinCrystalBallCapacity, kMaxCrystalBallCapacity);
        // Listeners run before the field is corrected, so they should use the number passed to
        // them. CrystalBallCapacity() would still read the typed text at this point.
        OnUpdateCrystalBallCapacity.Run(capacity);
        // Writes the clamped number back, because CrystalBallCapacity() later reads this text
        // without a clamp of its own.
        _crystalBallCapacity->SetText(ZDString::ToString(capacity));
    }));
    ButtonManager::AddListener(Group("ElementMenu")->Child<ZDButton>("MagicHatMenu/EditPool"),
                               Bind(this, [this] { OnOpenEffectAlert.Run(); }));
    _magicHatGroupName = Group("ElementMenu")->Find<Text>("MagicHatMenu/EffectMenu/Random/Title");
    UpdateMagicHatGroupName();

    _targetPointContent = Group("TargetPointCfgMenu")->Child("TargetPointCfg/Viewport/Content");
    const std::pair<const char*, void (LevelMenuLayer::*)()> targetPointActions[] = {
        {"TargetPointCfgMenu/AddButton", &LevelMenuLayer::AddTargetPointCfg},
        {"TargetPointCfgMenu/CopyButton", &LevelMenuLayer::CopyTargetPointCfg},
        {"TargetPointCfgMenu/DeleteButton", &LevelMenuLayer::DeleteTargetPointCfg},
    };
    for (const auto& [path, action] : targetPointActions) {
        // A missing button is passed over here and the others are still wired.
        if (const Ref<ZDButton> button = Group(path) ? Group(path)->Get<ZDButton>() : nullptr) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
    const std::pair<const char*, void (LevelMenuLayer::*)(bool)> editModes[] = {
        {"ElementMenu/CrystalBallMenu/EditButton", &LevelMenuLayer::SetEditCrystalBall},
        {"ElementMenu/PinataMenu/EditButton", &LevelMenuLayer::SetEditPinata},
        {"ElementMenu/JuicerMenu/EditButton", &LevelMenuLayer::SetEditJuicer},
    };
    for (const auto& [path, mode] : editModes) {
        // The bound method receives the toggle's new state, so the same call enters and leaves the
        // edit mode.
        Group(path)->Get<Toggle>()->OnValueChanged.Add(Bind(this, mode));
    }
    WireGuideMenu();
    _gravityContinuousText = Group("SpecialMenu")->Child<Text>("GravityMenu/Continuous");
    if (const Ref<ZDButton> continuous = Group("SpecialMenu/GravityMenu/ContinuousButton")
                                             ? Group("SpecialMenu/GravityMenu/ContinuousButton")->Get<ZDButton>()
                                             : nullptr) {
        // Flips the flag held by the panel. It starts as true, so the first press gives false and
        // changes the label with it.
        ButtonManager::AddListener(continuous, Bind(this, [this] { SetGravityContinuous(!_gravityContinuous); }));
    }

    // The order matters. ShowSubMenus is called by hand because no toggle has changed yet to
    // trigger it, and Reload needs the gravity label found above. Reload also tells
    // OnUpdateElementColor, so a listener that wants the first colours must be added before Init.
    WireToggles();
    InitBoosterType();
    ShowSubMenus();
    Reload();
}

void LevelMenuLayer::WireToggles() {
    for (const Ref<ToggleMainMenu>& toggle : _leftMenu->Child("MainMenu")->GetAllInChildren<ToggleMainMenu>()) {
        // Read once while wiring and kept by value in the handler, so a toggle given another tag
        // later would still announce this one. The element and special toggles below work the same
        // way.
        const MainMenuTag tag = toggle->MainMenuTag();
        toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, tag](bool isOn) {
            // The panels are switched before the event goes out, so a listener that calls the
            // getters finds the new panel visible and gets its choice instead of a fallback. The
            // event is sent for the toggle turning on, not for the one turning off.
            ShowSubMenus();
            if (isOn) {
                Log::Info("SwitchMainMenuTag: {0}", EnumName(tag));
                OnSwitchMainMenuTag.Run(tag);
            }
        }));
    }
    const std::pair<const char*, const char*> typeMenus[] = {
        {"ElementMenu/TypeMenu/Viewport/Content", "elementTypeButtons1: {0} {1}"},
        {"ElementMenu2/TypeMenu/Viewport/Content", "elementTypeButtons2: {0} {1}"},
    };
    for (const auto& [path, line] : typeMenus) {
        for (const Ref<ToggleElementType>& toggle : Group(path)->GetAllInChildren<ToggleElementType>()) {
            const ElementType type = toggle->ElementType();
            toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, type, line](bool isOn) {
                // The format text comes from the table at run time, so it needs fmt::runtime to
                // get past fmt's compile-time check. Unlike the event, the log records toggles
                // going off too.
                Log::Info(fmt::runtime(line), EnumName(type), isOn);
                ShowSubMenus();
                if (isOn) {
                    OnSwitchElementType.Run(type);
                }
            }));
        }
    }
    for (const Ref<ToggleSpecialTag>& toggle : Group("SpecialMenu/TypeMenu")->GetAllInChildren<ToggleSpecialTag>()) {
        const SpecialTag tag = toggle->SpecialTag();
        toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, tag](bool isOn) {
            ShowSubMenus();
            if (isOn) {
                OnSwitchSpecialTag.Run(tag);
            }
        }));
    }
    // Lock and cover types change the view and send no event; GetLockType and GetCoverType give
    // the choice when asked.
    ListenAll<ToggleLockType>(Group("LockMenu/TypeMenu"), this, Bind(this, &LevelMenuLayer::ShowSubMenus));
    ListenAll<ToggleTileCoverType>(Group("CoverMenu/TypeMenu"), this, Bind(this, &LevelMenuLayer::ShowSubMenus));
    ListenAll<ToggleColor>(Group("ElementMenu/ColoredBoxMenu/ColorMenu"), this,
                           Bind(this, &LevelMenuLayer::ReloadColoredBoxLevelMenu));

    _curtainColors = Group("SpecialMenu/CurtainMenu")->GetAllInChildren<ToggleColor>(Search::All);
    // Keeps at most one curtain colour on by hand. With Red on, pressing Blue turns Red off
    // silently, so Red's handler does not run. Turning a colour off returns early, which leaves
    // having no colour on possible.
    for (const Ref<ToggleColor>& toggle : _curtainColors) {
        const ElementColor color = toggle->Color();
        toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, color](bool isOn) {
            if (!isOn) {
                return;
            }
            for (const Ref<ToggleColor>& other : _curtainColors) {
                if (other->Color() != color) {
                    other->GetToggle()->SetIsOnWithoutNotify(false);
                }
            }
        }));
    }
}

// Works from the outer panels inwards, because each getter needs its group visible. If Lock is
// chosen, "LockMenu" must be shown before GetLockType is asked; the other way round it would give
// None and no rope or ice panel would open.
void LevelMenuLayer::ShowSubMenus() {
    const MainMenuTag tag = GetMainMenuTag();
    ShowChosen(_rightMenu->Node(), kMainMenus, ToInt(tag));
    const bool isElement = tag == MainMenuTag::Element;
    const bool firstMenu = _elementMainToggle->IsOn();
    // Must come before GetElementType below, which reads the type list inside whichever of these
    // two panels is shown.
    Group("ElementMenu")->SetActive(isElement && firstMenu);
    Group("ElementMenu2")->SetActive(isElement && !firstMenu);
    // Both tables get the same type. The panel it does not belong to finds no row and hides its
    // options, and outside Element the type is None, which hides the options of both.
    ShowChosen(Group("ElementMenu"), kElementMenus, ToInt(GetElementType()));
    ShowChosen(Group("ElementMenu2"), kElementMenus2, ToInt(GetElementType()));
    ShowChosen(Group("LockMenu"), kLockMenus, ToInt(GetLockType()));
    ShowChosen(Group("CoverMenu"), kCoverMenus, ToInt(GetCoverType()));
    ShowChosen(Group("SpecialMenu"), kSpecialMenus, ToInt(GetSpecialTag()));
    // This hides the target-point panel but does not show it again when Element comes back.
    if (tag != MainMenuTag::Element) {
        Group("TargetPointCfgMenu")->SetActive(false);
    }
}

void LevelMenuLayer::Reload() {
    if (_levelText) {
        _levelText->SetText("关卡 " + ZDString::ToString(_levelCfg->LevelID));
    }
    // Passes the flag its own value so that the label is written to match it.
    SetGravityContinuous(_gravityContinuous);
    UpdateElementColor(_levelCfg->ElementColors);
}

// Sets the switch silently, as SetGravityShow does, so showing a state decided elsewhere does not
// raise the change event again.
void LevelMenuLayer::SetCoverShow(bool show) {
    _showCover->SetIsOnWithoutNotify(show);
}

void LevelMenuLayer::SetGravityShow(bool show) {
    _showGravity->SetIsOnWithoutNotify(show);
}

void LevelMenuLayer::SetGravityContinuous(bool continuous) {
    _gravityContinuous = continuous;
    _gravityContinuousText->SetText(continuous ? "连续" : "离散");
}

// Shown as given, without the 3 to 11 clamp that typed text gets, so the caller must pass a number
// in range.
void LevelMenuLayer::SetCrystalBallCapacity(int capacity) {
    _crystalBallCapacity->SetText(ZDString::ToString(capacity));
}

// SetMagicHatRuleId does not touch the label, so call this after it. Rule 0 shows the default text
// and rule 3 shows "组3".
void LevelMenuLayer::UpdateMagicHatGroupName() {
    if (_magicHatGroupName) {
        _magicHatGroupName->SetText(_currentMagicHatRule == 0 ? "默认"
                                                              : Strings::Format("组{0}", _currentMagicHatRule));
    }
}

ActionTag LevelMenuLayer::GetElementMenu2Tag() const {
    const Ref<GameObject> menu = Group("ElementMenu2");
    // Starts at 1, passing over the first child, so the order of the children matters: a sub-menu
    // placed first would never be read.
    for (int index = 1; index < menu->ChildCount(); ++index) {
        const Ref<GameObject> child = menu->ChildAt(index);
        if (!child->IsActiveSelf()) {
            continue;
        }
        // The first active child settles the answer. If it has no toggle group, or nothing in it
        // is on, the result is None and later children are not tried.
        if (!child->Get<ToggleGroup>()) {
            return ActionTag::None;
        }
        for (const Ref<ToggleButton>& toggle : child->GetAllInChildren<ToggleButton>(Search::All)) {
            if (toggle->IsOn()) {
                // The action is looked for on the toggle's own node. A toggle that is on but
                // carries no action, such as a plain level or colour choice, gives None.
                const Ref<ToggleActionTag> action = toggle->Node().Get<ToggleActionTag>();
                return action ? action->ActionTag() : ActionTag::None;
            }
        }
        return ActionTag::None;
    }
    return ActionTag::None;
}

// The getters: one group each, read at the moment of asking.

ElementType LevelMenuLayer::GetElementType() const {
    // Outside the element menus the first toggle is off, so the second path is taken; its panel is
    // hidden then and the result is None.
    const char* menu =
        _elementMainToggle->IsOn() ? "ElementMenu/TypeMenu/Viewport/Content" : "ElementMenu2/TypeMenu/Viewport/Content";
    return Choice<ToggleElementType>(menu, ElementType::None,
                                     [](const ToggleElementType& toggle) { return toggle.ElementType(); });
}

LevelMenuTag::ActionTag LevelMenuLayer::ElementActionTag() const {
    // The blocks are laid from the first element menu and the electric current from the second, each with its row.
    const char* menu = _elementMainToggle->IsOn() ? "ElementMenu/ActionMenu" : "ElementMenu2/ActionMenu";
    // Gives None unless the chosen type has an "ActionMenu" row in its table, since otherwise that
    // panel is hidden.
    return Choice<ToggleActionTag>(menu, ActionTag::None,
                                   [](const ToggleActionTag& toggle) { return toggle.ActionTag(); });
}

// Writes one getter per line below. READ is the widget's method that yields the value, and both it
// and FALLBACK are converted to TYPE, which turns the level constants into int. A new getter also
// needs its declaration in the header.
#define MENU_CHOICE(GETTER, TYPE, PATH, WIDGET, READ, FALLBACK)                                                \
    TYPE LevelMenuLayer::GETTER() const {                                                                      \
        return Choice<WIDGET>(PATH, TYPE(FALLBACK), [](const WIDGET& toggle) { return TYPE(toggle.READ()); }); \
    }

// The fallback is also the answer while the panel is hidden: BoxLevel gives Lv1 when another
// element is chosen. Check the chosen type before trusting an option. Fallbacks differ between
// getters, for example Random, Red, Purple or None for colours, so a change to one alters what is
// laid when nothing is picked.
MENU_CHOICE(NormalElementColor, ElementColor, "ElementMenu/NormalMenu", ToggleColor, Color, ElementColor::Random)
MENU_CHOICE(GetEffectType, EffectType, "ElementMenu/EffectMenu", ToggleEffect, EffectType, EffectType::Row)
MENU_CHOICE(BoxLevel, int, "ElementMenu/BoxMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(RingBoxLevel_1, int, "ElementMenu/RingBoxMenu_1", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(RingBoxLevel_2, int, "ElementMenu/RingBoxMenu_2", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(CrystalBallColor, ElementColor, "ElementMenu/CrystalBallMenu/ColorMenu", ToggleColor, Color,
            ElementColor::Purple)
MENU_CHOICE(StatueLevel, int, "ElementMenu/StatueMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(ColoredBoxColor, ElementColor, "ElementMenu/ColoredBoxMenu/ColorMenu", ToggleColor, Color,
            ElementColor::Red)
MENU_CHOICE(ColoredBoxLevel, int, "ElementMenu/ColoredBoxMenu/LevelMenu", ToggleElementLevel, ElementLevel,
            ElementLevel::Lv1)
MENU_CHOICE(FireTruckDirection, TileDirection, "ElementMenu/FireTruckMenu", ToggleDirectionType, DirectionType,
            TileDirection::None)
MENU_CHOICE(CatHouseLevel, int, "ElementMenu/CatHouseMenu/Menu1", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(FlowerElementColor, ElementColor, "ElementMenu/FlowerMenu", ToggleColor, Color, ElementColor::None)
MENU_CHOICE(ButtonsLevel, int, "ElementMenu/ButtonsMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(CarpetRollLevel, int, "ElementMenu/CarpetRollMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(CarpetRollDirection, TileDirection, "ElementMenu/CarpetRollMenu", ToggleDirectionType, DirectionType,
            TileDirection::Right)
MENU_CHOICE(PinataLevel, int, "ElementMenu/PinataMenu/LevelMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(CroissantLevel, int, "ElementMenu/CroissantMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(PiggyLevel, int, "ElementMenu/PiggyMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(JuicerLevel, int, "ElementMenu/JuicerMenu/LevelMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(JuicerTargetPointIdx, int, "ElementMenu/JuicerMenu/TargetPointMenu ", ToggleElementLevel, ElementLevel, 0)
MENU_CHOICE(CandleLevel, int, "ElementMenu/CandleMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(CandleColor, ElementColor, "ElementMenu/CandleMenu", ToggleColor, Color, ElementColor::Red)
MENU_CHOICE(JigsawLevel, int, "ElementMenu/JigsawMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(CandyBarActionTag, ActionTag, "ElementMenu/CandyBarMenu", ToggleActionTag, ActionTag, ActionTag::None)
MENU_CHOICE(ColumnActionTag, ActionTag, "ElementMenu/ColumnMenu", ToggleActionTag, ActionTag, ActionTag::None)
MENU_CHOICE(MagicHatEffectType, EffectType, "ElementMenu/MagicHatMenu/EffectMenu", ToggleEffect, EffectType,
            EffectType::None)
MENU_CHOICE(BushLevel, int, "ElementMenu2/BushMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(PotionBottleColor, ElementColor, "ElementMenu2/PotionBottleMenu", ToggleColor, Color, ElementColor::Random)
MENU_CHOICE(BearBoxLevel, int, "ElementMenu2/BearBoxMenu", ToggleElementLevel, ElementLevel, ElementLevel::Lv1)
MENU_CHOICE(SlotMachineActionTag, ActionTag, "ElementMenu2/SlotMachineMenu", ToggleActionTag, ActionTag,
            ActionTag::None)
MENU_CHOICE(LightBulbColor, ElementColor, "ElementMenu2/LightBulbMenu", ToggleColor, Color, ElementColor::Red)
MENU_CHOICE(GetTileTag, LevelMenuTag::TileTag, "TileMenu", ToggleTileTag, TileTag, LevelMenuTag::TileTag::None)
MENU_CHOICE(GetLockType, LockType, "LockMenu/TypeMenu", ToggleLockType, LockType, LockType::None)
MENU_CHOICE(LockRopeLevel_1, int, "LockMenu/RopeMenu_1", ToggleLockLevel, LockLevel, LockLevel::None)
MENU_CHOICE(LockRopeLevel_2, int, "LockMenu/RopeMenu_2", ToggleLockLevel, LockLevel, LockLevel::None)
MENU_CHOICE(LockIceLevel, int, "LockMenu/IceMenu", ToggleLockLevel, LockLevel, LockLevel::None)
MENU_CHOICE(GetEnvelopeType, EnvelopeType, "EnvelopeMenu/TypeMenu", ToggleEnvelopeType, EnvelopeType,
            EnvelopeType::None)
MENU_CHOICE(EnvelopeDirection, TileDirection, "EnvelopeMenu/DirectionMenu", ToggleDirectionType, DirectionType,
            TileDirection::None)
MENU_CHOICE(GetCoverType, TileCoverType, "CoverMenu/TypeMenu", ToggleTileCoverType, TileCoverType, TileCoverType::None)
MENU_CHOICE(GrassplotCoverLevel, int, "CoverMenu/GrassplotMenu", ToggleTileCoverLevel, TileCoverLevel,
            TileCoverLevel::None)
MENU_CHOICE(PetalCoverLevel, int, "CoverMenu/PetalMenu", ToggleTileCoverLevel, TileCoverLevel, TileCoverLevel::None)
MENU_CHOICE(HayCoverLevel, int, "CoverMenu/IceMenu", ToggleTileCoverLevel, TileCoverLevel, TileCoverLevel::None)
MENU_CHOICE(WallCoverLevel, int, "CoverMenu/WallMenu", ToggleTileCoverLevel, TileCoverLevel, TileCoverLevel::None)
MENU_CHOICE(GetTileWallType, TileWallType, "WallMenu/TypeMenu", ToggleTileWallType, TileWallType, TileWallType::None)
MENU_CHOICE(TileWallDirection, TileDirection, "WallMenu/DirectionMenu", ToggleDirectionType, DirectionType,
            TileDirection::None)
MENU_CHOICE(GetSpecialTag, SpecialTag, "SpecialMenu/TypeMenu", ToggleSpecialTag, SpecialTag, SpecialTag::None)
MENU_CHOICE(PortalActionTag, ActionTag, "SpecialMenu/PortalMenu", ToggleActionTag, ActionTag, ActionTag::None)
MENU_CHOICE(ConveyorActionTag, ActionTag, "SpecialMenu/ConveyorMenu", ToggleActionTag, ActionTag, ActionTag::None)
MENU_CHOICE(GetTileGravity, TileGravity, "SpecialMenu/GravityMenu/Directions", ToggleTileGravity, TileGravity,
            TileGravity::None)
MENU_CHOICE(ScarfActionTag, ActionTag, "SpecialMenu/ScarfMenu", ToggleActionTag, ActionTag, ActionTag::None)
MENU_CHOICE(JigsawActionTag, ActionTag, "SpecialMenu/JigsawMenu", ToggleActionTag, ActionTag, ActionTag::None)
MENU_CHOICE(CurtainActionTag, ActionTag, "SpecialMenu/CurtainMenu", ToggleActionTag, ActionTag, ActionTag::None)

#undef MENU_CHOICE

bool LevelMenuLayer::EditCatHouse() const {
    // False can mean that another toggle is on, that none is, or that the panel is hidden.
    return Choice<ToggleHideType>("ElementMenu/CatHouseMenu/Menu2", false,
                                  [](const ToggleHideType& toggle) { return toggle.HideType() == HideType::Hided; });
}

int LevelMenuLayer::CrystalBallCapacity() const {
    // Reads the text as it stands, so while a number is still being typed the result can lie
    // outside 3 to 11.
    return ZDString::IntValue(_crystalBallCapacity->GetText(), 0);
}

MainMenuTag LevelMenuLayer::GetMainMenuTag() const {
    // Uses ChoiceIn directly because Choice searches under the right bar, while the main tags sit
    // in the left one. Before Init the group is null and the result is None.
    return ChoiceIn<ToggleMainMenu>(_leftMenu ? _leftMenu->Find("MainMenu") : nullptr, MainMenuTag::None,
                                    [](const ToggleMainMenu& toggle) { return toggle.MainMenuTag(); });
}

// Meaningful for the lock type now chosen, since the other types' panels are hidden. With Rope_1
// chosen, asking for Ice gives None even if an ice level is still on.
int LevelMenuLayer::LockLevelOf(LockType lockType) const {
    switch (lockType) {
        case LockType::Rope_1: return LockRopeLevel_1();
        case LockType::Rope_2: return LockRopeLevel_2();
        case LockType::Ice: return LockIceLevel();
        default: return LockLevel::None;
    }
}

int LevelMenuLayer::CoverLevelOf(TileCoverType coverType) const {
    switch (coverType) {
        case TileCoverType::Grass: return GrassplotCoverLevel();
        case TileCoverType::Petal: return PetalCoverLevel();
        // The panel shown for Ice is "IceMenu", and HayCoverLevel is the getter that reads it.
        case TileCoverType::Ice: return HayCoverLevel();
        case TileCoverType::Wall: return WallCoverLevel();
        // Types without a level panel count as level 1, and TileCoverType::None lands here too.
        // This differs from LockLevelOf, whose default is None, and from the four types above,
        // which give None while their panel is hidden.
        default: return TileCoverLevel::Lv1;
    }
}

}  // namespace LevelEditor
