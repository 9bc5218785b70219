/*
 * Runs the panel that edits a page's generators for one touched tile. `Init` wires the buttons and
 * fields once, builds a menu button for each generator and selects the tile's own;
 * `SelectGenerator` then points `_selectedCfg` at the chosen rule and refreshes the sections from
 * it. Edits are written straight into that shared config, and the section concerned is redrawn.
 * Listeners read `_selectedCfg` when they run, except in the special odds panels, which hold the
 * config they were made for and are rebuilt on each selection.
 */
#include "tools/editor/scene/rules/TileGeneratorAlert.h"

#include <cmath>

#include "engine/scene/Template.h"
#include "framework/platform/ZDSystemAlert.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/pictures/ZDImage.h"
#include "tools/editor/scene/rules/InitialElementAlert.h"

namespace LevelEditor {
namespace {

// Both the cap on a special kind's odds and the whole from which the colours' share is worked out
// in `UpdateOddsTips`.
constexpr int kMostOdds = 100;
constexpr int kMostCount = 999;
constexpr float kInitialElementScale = 0.85f;

/// A typed number: no number reads as 0, and it is kept inside the field's bounds.
int ReadNumber(const InputField& field, int least, int most) {
    // Clamping needs `least` to be no greater than `most`. With bounds 0 and 100, "150" gives 100,
    // "-3" gives 0 and empty text gives 0; with a lower bound of 1, empty text gives 1.
    return std::clamp(ZDString::IntValue(field.GetText(), 0), least, most);
}

struct SpecialKind {
    SpecialElementType type;
    const char* icon;
    // The upper bound for the typed level; the level field is shown only when this is above `Lv1`.
    int maxLevel;
};

// The picture of each special kind in the editor's sprites, and the highest level that it comes in.
constexpr SpecialKind kSpecialKinds[] = {
    {SpecialElementType::EffectSingle, "NewEditElements-Effect_1", 1},
    {SpecialElementType::EffectRow, "NewEditElements-Effect_2", 1},
    {SpecialElementType::EffectCol, "NewEditElements-Effect_3", 1},
    {SpecialElementType::EffectBomb, "NewEditElements-Effect_4", 1},
    {SpecialElementType::EffectRainbow, "NewEditElements-Effect_5", 1},
    {SpecialElementType::Bear, "NewEditElements-Bear", 1},
    {SpecialElementType::RingBox, "EditElements-RingBox_3", 5},
    {SpecialElementType::GoldCoin, "NewEditElements-Coin", 1},
    {SpecialElementType::Flower_0, "NewEditElements-Flower-0", 1},
    {SpecialElementType::Flower_1, "NewEditElements-Flower-1", 1},
    {SpecialElementType::Flower_2, "NewEditElements-Flower-2", 1},
    {SpecialElementType::Flower_3, "NewEditElements-Flower-3", 1},
    {SpecialElementType::Flower_4, "NewEditElements-Flower-4", 1},
    {SpecialElementType::Flower_5, "NewEditElements-Flower-5", 1},
    {SpecialElementType::Flower_6, "", 1},
    {SpecialElementType::CarpetRollCol, "EditElements-CarpetRoll-1_1", 3},
    {SpecialElementType::CarpetRollRow, "EditElements-CarpetRoll-2_1", 3},
    {SpecialElementType::Pinata, "EditElements-Pinata-1", 3},
    {SpecialElementType::IceLock, "EditElements-IceLock-2", 2},
    {SpecialElementType::Jigsaw, "NewEditElements-Jigsaw-2", 2},
    {SpecialElementType::Coin, "NewEditElements-Coin", 1},
    {SpecialElementType::Cup, "NewEditElements-Cup", 1},
    {SpecialElementType::Fireworks, "NewEditElements-Fireworks", 1},
    {SpecialElementType::Vase, "NewEditElements-Vase-2", 1},
    {SpecialElementType::Piggy, "NewEditElements-Piggy-1", 1},
    {SpecialElementType::CandyBox, "NewEditElements-CandyBox-2", 1},
    {SpecialElementType::GemBox, "NewEditElements-GemBox", 1},
    {SpecialElementType::MagicHat, "NewEditElements-MagicHat", 1},
    {SpecialElementType::Croissant_1, "NewEditElements-Croissant-1", 1},
    {SpecialElementType::Croissant_2, "NewEditElements-Croissant-2", 1},
    {SpecialElementType::Hydrangea, "NewEditElements-Hydrangea", 1},
    {SpecialElementType::RecordBox, "", 1},
    {SpecialElementType::Octopus, "NewEditElements-Octopus", 1},
    {SpecialElementType::TeslaBall, "NewEditElements-TeslaMachine-1", 1},
    {SpecialElementType::Piggy_2, "NewEditElements-Piggy-2", 1},
    {SpecialElementType::Piggy_3, "NewEditElements-Piggy-3", 1},
    {SpecialElementType::Walnut, "NewEditElements-Walnut-4", 4},
};

// Returns a pointer into the static table, so it stays valid and nobody frees it. A kind that the
// table lacks gives null, which both callers turn into a default.
const SpecialKind* FindKind(SpecialElementType type) {
    const auto* const found = std::ranges::find(kSpecialKinds, type, &SpecialKind::type);
    return found == std::end(kSpecialKinds) ? nullptr : &*found;
}

// Tests by range, so it relies on the effect kinds standing together in the enum, from
// `EffectSingle` to `EffectRainbow`. A kind that is put between them would count as an effect too.
bool IsEffect(SpecialElementType type) {
    return type >= SpecialElementType::EffectSingle && type <= SpecialElementType::EffectRainbow;
}

}  // namespace

// The exposed colour becomes the panel's key in `_normalOddsPanels`, so two panels of one colour
// would leave only the later one in the map.
void NormalElementOddsPanel::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("colorName", _elementColor);
}

std::string SpecialElementOddsPanel::GetSpecialElementIcon(SpecialElementType type) {
    const SpecialKind* kind = FindKind(type);
    return kind ? kind->icon : "";
}

// A kind outside the table counts as having one level, which also hides its level field.
int SpecialElementOddsPanel::GetMaxElementLevel(SpecialElementType type) {
    const SpecialKind* kind = FindKind(type);
    return kind ? kind->maxLevel : ElementLevel::Lv1;
}

// Null before `Init` has given a config, and possibly when the config has no entry for the kind,
// so callers check before they read or write.
Game::SpecialElementOdds* SpecialElementOddsPanel::SpecialElementOdds() const {
    return _tileGeneratorCfg ? _tileGeneratorCfg->GetEditSpecialElementOdds(_type) : nullptr;
}

// Meant to run once for a panel, since it adds listeners without clearing earlier ones. The icon
// may be missing from the template, but the five input fields are used unchecked and must be
// there.
void SpecialElementOddsPanel::Init(std::shared_ptr<EditTileGeneratorCfg> tileGeneratorCfg, SpecialElementType type) {
    _tileGeneratorCfg = std::move(tileGeneratorCfg);
    _type = type;
    if (const Ref<ZDImage> icon = Node().Find<ZDImage>("Icon")) {
        const std::string sprite = GetSpecialElementIcon(type);
        icon->SetAtlasName(sprite);
        icon->Node().SetActive(!sprite.empty());
    }
    _odds = Node().Child<InputField>("Odds");
    _limitCount = Node().Child<InputField>("LimitCount");
    _maxCount = Node().Child<InputField>("MaxCount");
    _minCount = Node().Child<InputField>("MinCount");
    _elementLevel = Node().Child<InputField>("ElementLevel");

    // The order matters: the value is stored first, then the field shows what the config kept, and
    // only then is the event raised, because the alert's listener sums the stored odds.
    _odds->OnEndEdit.Add(Bind(this, [this](const std::string&) {
        _tileGeneratorCfg->SetSpecialElementOdds(_type, ReadNumber(*_odds, 0, kMostOdds));
        UpdateOdds();
        OnOddsEdited.Run();
    }));
    BindBound(_limitCount, &Game::SpecialElementOdds::LimitCount, kMostCount);
    BindBound(_maxCount, &Game::SpecialElementOdds::MaxCount, kMostCount);
    BindBound(_minCount, &Game::SpecialElementOdds::MinCount, kMostCount);
    // The level is kept between `Lv1` and the kind's highest: 7 typed for a Walnut is stored as 4.
    // The field is rewritten afterwards, so it shows the stored level and not the typed text.
    _elementLevel->OnEndEdit.Add(Bind(this, [this](const std::string&) {
        if (Game::SpecialElementOdds* entry = SpecialElementOdds()) {
            entry->Level = ReadNumber(*_elementLevel, ElementLevel::Lv1, GetMaxElementLevel(_type));
        }
        UpdateElementLevel();
    }));
    _elementLevel->Node().SetActive(GetMaxElementLevel(type) > ElementLevel::Lv1);
    // Effects get no field for a minimum; their stored value is still read by `UpdateMinCount`,
    // just not shown.
    _minCount->Node().SetActive(!IsEffect(type));

    UpdateOdds();
    UpdateLimitCount();
    UpdateMaxCount();
    UpdateMinCount();
    UpdateElementLevel();
}

// The member pointer chooses which bound is written, so one listener body serves all three counts.
// With a `most` of 999, "1200" is stored and shown as 999, while "0" is stored as 0 and shown as
// blank.
void SpecialElementOddsPanel::BindBound(const Ref<InputField>& field, int Game::SpecialElementOdds::* bound, int most) {
    field->OnEndEdit.Add(Bind(this, [this, field, bound, most](const std::string&) {
        Game::SpecialElementOdds* entry = SpecialElementOdds();
        if (!entry) {
            return;
        }
        entry->*bound = ReadNumber(*field, 0, most);
        ShowBound(field.Get(), entry->*bound);
    }));
}

// Blank and 0 stand for the same thing in both directions: a value below 1 is shown as blank, and
// blank text is read back as 0.
void SpecialElementOddsPanel::ShowBound(InputField* field, int value) {
    if (field) {
        field->SetText(value < 1 ? "" : ZDString::ToString(value));
    }
}

void SpecialElementOddsPanel::UpdateOdds() {
    if (const Game::SpecialElementOdds* entry = SpecialElementOdds(); entry && _odds) {
        _odds->SetText(ZDString::ToString(entry->Odds));
    }
}

void SpecialElementOddsPanel::UpdateLimitCount() {
    if (const Game::SpecialElementOdds* entry = SpecialElementOdds()) {
        ShowBound(_limitCount.Get(), entry->LimitCount);
    }
}

void SpecialElementOddsPanel::UpdateMaxCount() {
    if (const Game::SpecialElementOdds* entry = SpecialElementOdds()) {
        ShowBound(_maxCount.Get(), entry->MaxCount);
    }
}

void SpecialElementOddsPanel::UpdateMinCount() {
    if (const Game::SpecialElementOdds* entry = SpecialElementOdds()) {
        ShowBound(_minCount.Get(), entry->MinCount);
    }
}

void SpecialElementOddsPanel::UpdateElementLevel() {
    if (const Game::SpecialElementOdds* entry = SpecialElementOdds(); entry && _elementLevel) {
        _elementLevel->SetText(ZDString::ToString(entry->Level));
    }
}

// The four strings name the templates that this alert instantiates later: odds panels, menu
// buttons, the first elements' editor and the nodes of its preview.
void TileGeneratorAlert::Expose(Fields& fields) {
    ZDAlertBase::Expose(fields);
    fields("specialOddsPanel", _specialOddsPanelTemplate);
    fields("generatorButton", _generatorButtonTemplate);
    fields("initialElementAlert", _initialElementAlertTemplate);
    fields("initialElementNode", _initialElementNodeTemplate);
}

// The steps at the end depend on their order. `InitNormalOdds` and `InitSpecialOdds` find the
// nodes that the refreshes use, and `InitGeneratorMenu` comes last because it selects a generator,
// which refreshes all sections. Until then nothing is selected, so `UpdateInitialElements` only
// empties its container.
void TileGeneratorAlert::Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg,
                              std::shared_ptr<EditTileCfg> tileCfg) {
    ZDAlertBase::Init();
    // Made from its template for one touch: on dismissal the base destroys it, as nothing pools it.
    _levelCfg = std::move(levelCfg);
    _tilePageCfg = std::move(tilePageCfg);
    _tileCfg = std::move(tileCfg);
    const Ref<GameObject> container = Container()->Node();
    if (const Ref<GameObject> button = container->Find("Invisibility/Button")) {
        _invisibilityLabel = button->GetInChildren<Text>(Search::All);
    }
    const std::pair<const char*, void (TileGeneratorAlert::*)()> actions[] = {
        {"AddButton", &TileGeneratorAlert::AddGeneratorAction},
        {"DeleteButton", &TileGeneratorAlert::DeleteGeneratorAction},
        {"Invisibility/Button", &TileGeneratorAlert::InvisibilityAction},
        {"InitialElements/EditButton", &TileGeneratorAlert::EditInitialElementsAction},
        {"Close", &TileGeneratorAlert::CloseButtonAction},
    };
    // A path that the template lacks is skipped, so that action simply has no button.
    for (const auto& [path, action] : actions) {
        if (const Ref<ZDButton> button = container->Find<ZDButton>(path)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
    InitNormalOdds();
    InitSpecialOdds();
    UpdateInitialElements();
    InitGeneratorMenu();
}

// Wired once for the alert's life: the listeners look up `_selectedCfg` when an edit ends, so they
// serve whichever generator is selected by then.
void TileGeneratorAlert::InitNormalOdds() {
    const Ref<GameObject> container = Container()->Node();
    _normalOddsTitle = container->Child<Text>("NormalElementOdds/Title");
    _normalOddsPanels.clear();
    for (const Ref<NormalElementOddsPanel>& panel :
         container->Child("NormalElementOdds/Odds")->GetAllInChildren<NormalElementOddsPanel>(Search::All)) {
        const ElementColor color = panel->GetElementColor();
        _normalOddsPanels[color] = panel;
        InputField* field = panel->OddsInputField();
        field->OnEndEdit.Add(Bind(this, [this, color, field](const std::string&) {
            if (!_selectedCfg) {
                return;
            }
            // The weight is clamped before it is stored, and the field is set to the clamped
            // value. One changed weight alters the total, so the tips of all colours are worked
            // out again.
            const int odds = ReadNumber(*field, 0, kMostNormalOdds);
            _selectedCfg->SetNormalElementOdds(color, odds);
            field->SetText(ZDString::ToString(odds));
            UpdateOddsTips();
        }));
    }
}

void TileGeneratorAlert::InitSpecialOdds() {
    const Ref<GameObject> container = Container()->Node();
    _specialOddsContainer = container->Child("SpecialElementOdds/Odds");
    _specialTypeToggles =
        container->Child("SpecialElementOdds/Types")->GetAllInChildren<ToggleGeneratorType>(Search::All);
    _initialElementsContainer = container->Child("InitialElements/Elements/Viewport/Content");
    // With nothing selected yet, this only clears the container of whatever the template put
    // there.
    UpdateSpecialOdds();
}

// A page without generators first gets the default one, with the level's colours, so there is
// something to select. The buttons must exist before `SelectGenerator` runs, as it looks among
// them; a tile whose ID matches no button keeps that ID and nothing is selected.
void TileGeneratorAlert::InitGeneratorMenu() {
    _generatorMenu = Node().Child("Container/MainMenu/GeneratorMenu");
    _generatorMenu->DestroyChildren();
    _generatorButtons.clear();
    if (_tilePageCfg->EditTileGeneratorCfgs().empty()) {
        _tilePageCfg->CreateTileGeneratorCfg(GeneratorButton::kDefaultID, _levelCfg->ElementColors);
    }
    for (const auto& [id, generator] : _tilePageCfg->EditTileGeneratorCfgs()) {
        CreateGeneratorButton(id);
    }
    SelectGenerator(_tileCfg->TileGeneratorID);
}

// The new button is appended to `_generatorButtons`, whose last entry decides the next free ID in
// `AddGeneratorAction`.
Ref<GeneratorButton> TileGeneratorAlert::CreateGeneratorButton(int generatorID) {
    const Ref<GeneratorButton> button = Instantiate<GeneratorButton>(_generatorButtonTemplate, _generatorMenu);
    button->Node().SetName(GeneratorButton::ObjectName(generatorID));
    button->Init(generatorID);
    _generatorButtons.push_back(button);
    button->Toggle()->SetGroup(_generatorMenu->Get<ToggleGroup>().Get());
    // Set off silently and before the listener is added, so building the menu does not itself
    // select a generator.
    button->Toggle()->SetIsOnWithoutNotify(false);
    button->Toggle()->OnValueChanged.Add(Bind(this, [this, generatorID](bool isOn) {
        if (isOn) {
            SelectGenerator(generatorID);
        }
    }));
    return button;
}

// Choosing is itself an edit: the generator's ID is written to the tile at once. An unknown ID
// changes nothing. The toggle is turned on without notifying, since its listener would call this
// method again. `_selectedCfg` must be set before the updates, which all read it.
void TileGeneratorAlert::SelectGenerator(int generatorID) {
    const auto found = std::ranges::find_if(_generatorButtons, [generatorID](const Ref<GeneratorButton>& button) {
        return button->GeneratorID() == generatorID;
    });
    if (found == _generatorButtons.end()) {
        return;
    }
    (*found)->Toggle()->SetIsOnWithoutNotify(true);
    _tileCfg->SetTileGeneratorID(generatorID);
    _selectedButton = *found;
    _selectedCfg = _tilePageCfg->GetEditTileGeneratorCfg(generatorID);
    UpdateNormalOdds();
    UpdateOddsTips();
    UpdateSpecialOdds();
    UpdateInvisibility();
    UpdateInitialElements();
}

// Takes the last button's ID plus one: after 2 and 5 comes 6, so gaps are not filled, but the ID
// of a deleted last generator is used again. This relies on the last button having the highest ID.
// If the page refuses the new config, neither menu nor selection changes.
void TileGeneratorAlert::AddGeneratorAction() {
    const int generatorID =
        _generatorButtons.empty() ? GeneratorButton::kDefaultID : _generatorButtons.back()->GeneratorID() + 1;
    if (!_tilePageCfg->CreateTileGeneratorCfg(generatorID, _levelCfg->ElementColors)) {
        return;
    }
    CreateGeneratorButton(generatorID);
    SelectGenerator(generatorID);
}

// The default generator is refused because it is what gets selected after a deletion. The ID is
// copied first, as `_selectedCfg` is dropped on the way.
void TileGeneratorAlert::DeleteGeneratorAction() {
    if (!_selectedCfg) {
        return;
    }
    const int generatorID = _selectedCfg->GeneratorID;
    if (generatorID == GeneratorButton::kDefaultID) {
        ZDSystemAlert::ShowAlert("错误", "默认规则无法删除！~！~", "确定");
        return;
    }
    _tilePageCfg->DeleteTileGeneratorCfg(generatorID);
    std::erase(_generatorButtons, _selectedButton);
    _selectedButton->Node().Destroy();
    // Both are cleared before the new selection, so that if the default has no button, later edits
    // find nothing selected instead of writing to the deleted rule.
    _selectedButton = nullptr;
    _selectedCfg = nullptr;
    SelectGenerator(GeneratorButton::kDefaultID);
}

void TileGeneratorAlert::InvisibilityAction() {
    if (!_selectedCfg) {
        return;
    }
    _selectedCfg->SetInvisibility(!_selectedCfg->Invisibility);
    UpdateInvisibility();
}

void TileGeneratorAlert::EditInitialElementsAction() {
    if (!_selectedCfg) {
        return;
    }
    // The nested alert is given the selected config itself, through the shared pointer, so there
    // is no result to copy back; the preview only has to be redrawn.
    const Ref<InitialElementAlert> alert = Instantiate<InitialElementAlert>(_initialElementAlertTemplate, Node());
    alert->Init(_selectedCfg);
    // The preview follows what the designer changed there.
    alert->OnAlertWillDismiss.Add(Bind(this, [this](ZDAlertBase*) { UpdateInitialElements(); }));
    alert->ShowInNode(Node());
}

// Only colours that the selected rule has an entry for show their panel; the others are hidden,
// not removed, as another rule may have them.
void TileGeneratorAlert::UpdateNormalOdds() {
    for (const auto& [color, panel] : _normalOddsPanels) {
        const bool has = _selectedCfg && _selectedCfg->NormalOdds.ElementOdds.contains(color);
        panel->Node().SetActive(has);
        if (has) {
            panel->UpdateOdds(_selectedCfg->GetNormalElementOdds(color));
        }
    }
}

// Shows what each colour's weight means in per cent. The special kinds take their odds first, and
// the colours share the rest by weight. With special odds of 20 the base is 80; weights 1, 1 and 2
// give 20, 20 and 40.
void TileGeneratorAlert::UpdateOddsTips() {
    if (!_selectedCfg) {
        return;
    }
    const int base = kMostOdds - _selectedCfg->GetTotalSpecialElementOdds();
    _normalOddsTitle->SetText(Strings::Format("基础元素概率({0}%)", base));
    const int total = _selectedCfg->NormalOdds.GetTotalOdds();
    for (const auto& [color, panel] : _normalOddsPanels) {
        const int odds = _selectedCfg->GetNormalElementOdds(color);
        // Rounding up means the shares may add to more than the base: 80 over three equal weights
        // shows 27 three times, which is 81. When all weights are 0, the base is split evenly in
        // whole numbers, so 80 over six panels shows 13.
        const int share = total > 0 ? static_cast<int>(std::ceil(static_cast<float>(base) * static_cast<float>(odds) /
                                                                 static_cast<float>(total)))
                                    : base / static_cast<int>(_normalOddsPanels.size());
        if (Text* tip = panel->OddsTip()) {
            tip->SetText(Strings::Format("{0}%", share));
        }
    }
}

// Rebuilds the panels for the selected rule, since each holds the config it was made with. It runs
// on every selection, so old listeners are cleared first or they would pile up on the toggles. The
// toggles are switched silently, because a notified change would add or remove entries in the
// newly selected rule.
void TileGeneratorAlert::UpdateSpecialOdds() {
    _specialOddsContainer->DestroyChildren();
    _specialOddsPanels.clear();
    if (!_selectedCfg) {
        return;
    }
    for (const Ref<ToggleGeneratorType>& toggle : _specialTypeToggles) {
        toggle->GetToggle()->OnValueChanged.Clear();
        toggle->GetToggle()->SetIsOnWithoutNotify(false);
    }
    for (const Ref<ToggleGeneratorType>& toggle : _specialTypeToggles) {
        const SpecialElementType type = toggle->GeneratorType();
        ToggleGeneratorType* widget = toggle.Get();
        toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, type, widget](bool isOn) {
            // Acts only when the toggle and the rule disagree, so a repeated notification neither
            // adds a kind twice nor removes one that is absent.
            if (isOn && !_selectedCfg->Contains(type)) {
                AddSpecialElementOdds(type, *widget);
            } else if (!isOn && _selectedCfg->Contains(type)) {
                DeleteSpecialElementOdds(type);
            }
        }));
        if (_selectedCfg->Contains(type)) {
            toggle->GetToggle()->SetIsOnWithoutNotify(true);
            CreateSpecialOddsPanel(type);
        }
    }
}

void TileGeneratorAlert::AddSpecialElementOdds(SpecialElementType type, ToggleGeneratorType& toggle) {
    if (!_selectedCfg->AddSpecialElementOdds(type)) {
        // The rule refused the kind, so the toggle goes back off, silently, to match what is
        // stored.
        toggle.GetToggle()->SetIsOnWithoutNotify(false);
        return;
    }
    CreateSpecialOddsPanel(type);
}

// The entry leaves the config before the tips are redrawn, because the colours' base is 100 less
// the remaining special odds: removing a kind with 20 lifts a base of 80 to 100.
void TileGeneratorAlert::DeleteSpecialElementOdds(SpecialElementType type) {
    _selectedCfg->RemoveSpecialElementOdds(type);
    if (const auto found = _specialOddsPanels.find(type); found != _specialOddsPanels.end()) {
        found->second->Node().Destroy();
        _specialOddsPanels.erase(found);
    }
    UpdateOddsTips();
}

// The panel is kept under its kind so that `DeleteSpecialElementOdds` can find and destroy it. Its
// odds edits lead back to `UpdateOddsTips`, as they change what is left for the colours.
void TileGeneratorAlert::CreateSpecialOddsPanel(SpecialElementType type) {
    const Ref<SpecialElementOddsPanel> panel =
        Instantiate<SpecialElementOddsPanel>(_specialOddsPanelTemplate, _specialOddsContainer);
    panel->Node().SetName(std::string(EnumName(type)));
    panel->Init(_selectedCfg, type);
    _specialOddsPanels[type] = panel;
    panel->OnOddsEdited.Add(Bind(this, &TileGeneratorAlert::UpdateOddsTips));
}

// The label tells the present state, not what a touch would do: "隐藏" while the rule is invisible,
// "显示" otherwise.
void TileGeneratorAlert::UpdateInvisibility() {
    if (_invisibilityLabel && _selectedCfg) {
        _invisibilityLabel->SetText(_selectedCfg->Invisibility ? "隐藏" : "显示");
    }
}

// Rebuilt from nothing each time, so it can be called after a selection or an edit alike. With no
// rule selected the preview stays empty.
void TileGeneratorAlert::UpdateInitialElements() {
    _initialElementsContainer->DestroyChildren();
    if (!_selectedCfg) {
        return;
    }
    for (const ElementCfg& element : _selectedCfg->InitialElementCfgs) {
        const Ref<InitialElementNode> node =
            Instantiate<InitialElementNode>(_initialElementNodeTemplate, _initialElementsContainer);
        node->Init(element);
        node->Node().SetLocalScale(kInitialElementScale);
        // The nodes only display here; editing goes through the separate alert, so their buttons
        // are switched off.
        if (node->Button()) {
            node->Button()->Interactable = false;
        }
    }
}

}  // namespace LevelEditor
