#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/dialogs/ZDAlertBase.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "tools/editor/model/EditLevelCfg.h"
#include "tools/editor/scene/ToggleButton.h"
#include "tools/editor/scene/rules/GeneratorButton.h"
#include "tools/editor/scene/rules/OddsPanel.h"

namespace LevelEditor {

/// The weight of one colour in a generator's draw, and its share of the draw in per cent.
class NormalElementOddsPanel final : public OddsPanel {
public:
    ElementColor GetElementColor() const { return _elementColor; }

    void Expose(Fields& fields) override;

private:
    ElementColor _elementColor = ElementColor::Red;
};

/// One special kind that a generator makes: its odds, its bounds and, for kinds of several levels, its level.
class SpecialElementOddsPanel final : public ZDNode {
public:
    /// Tells that the odds field was edited, after the panel stored what it kept.
    Event<> OnOddsEdited;

    void Init(std::shared_ptr<EditTileGeneratorCfg> tileGeneratorCfg, SpecialElementType type);

    const std::shared_ptr<EditTileGeneratorCfg>& TileGeneratorCfg() const { return _tileGeneratorCfg; }
    /// The entry that the panel edits, looked up each time: adding or removing another may move it.
    SpecialElementOdds* SpecialElementOdds() const;
    SpecialElementType Type() const { return _type; }
    InputField* OddsInputField() const { return _odds.Get(); }

    static std::string GetSpecialElementIcon(SpecialElementType type);
    static int GetMaxElementLevel(SpecialElementType type);

    void UpdateOdds();
    void UpdateLimitCount();
    void UpdateMaxCount();
    void UpdateMinCount();
    void UpdateElementLevel();

private:
    /// Binds the end of a bound's editing: the text as a whole number, clamped, stored, and the kept value shown.
    void BindBound(const Ref<InputField>& field, int Game::SpecialElementOdds::* bound, int most);
    /// Shows a bound, or nothing when it is not set.
    static void ShowBound(InputField* field, int value);

    std::shared_ptr<EditTileGeneratorCfg> _tileGeneratorCfg;
    SpecialElementType _type = SpecialElementType::None;
    Ref<GameObject> _icon;
    Ref<InputField> _odds;
    Ref<InputField> _limitCount;
    Ref<InputField> _maxCount;
    Ref<InputField> _minCount;
    Ref<InputField> _elementLevel;
};

/// The rules of a page's entry tiles, over the board: the rule of the touched entry tile is chosen here, and the
/// chosen rule's colour weights, special kinds, first elements and marker are edited straight into the page.
class TileGeneratorAlert final : public ZDAlertBase {
public:
    static constexpr const char* kTemplate = "Tools/LevelEditor/TileGeneratorAlert";
    /// The most that the game reads: a heavier colour would be dropped from the level that it plays.
    static constexpr int kMostNormalOdds = NormalElementOdds::kMostWeight;

    using ZDAlertBase::Init;
    void Init(std::shared_ptr<EditLevelCfg> levelCfg, std::shared_ptr<EditTilePageCfg> tilePageCfg,
              std::shared_ptr<EditTileCfg> tileCfg);

    const std::shared_ptr<EditTilePageCfg>& TilePageCfg() const { return _tilePageCfg; }
    const std::shared_ptr<EditTileCfg>& TileCfg() const { return _tileCfg; }
    const std::shared_ptr<EditTileGeneratorCfg>& SelectedRule() const { return _selectedCfg; }
    const std::vector<Ref<GeneratorButton>>& GeneratorButtons() const { return _generatorButtons; }
    const std::map<SpecialElementType, Ref<SpecialElementOddsPanel>>& SpecialOddsPanels() const {
        return _specialOddsPanels;
    }

    void AddGeneratorAction();
    void DeleteGeneratorAction();
    void InvisibilityAction();
    void EditInitialElementsAction();

    void Expose(Fields& fields) override;

private:
    void InitNormalOdds();
    void InitSpecialOdds();
    void InitGeneratorMenu();
    Ref<GeneratorButton> CreateGeneratorButton(int generatorID);
    void SelectGenerator(int generatorID);

    void UpdateNormalOdds();
    void UpdateOddsTips();
    void UpdateSpecialOdds();
    void UpdateInvisibility();
    void UpdateInitialElements();
    void AddSpecialElementOdds(SpecialElementType type, ToggleGeneratorType& toggle);
    void DeleteSpecialElementOdds(SpecialElementType type);
    void CreateSpecialOddsPanel(SpecialElementType type);

    std::shared_ptr<EditLevelCfg> _levelCfg;
    std::shared_ptr<EditTilePageCfg> _tilePageCfg;
    std::shared_ptr<EditTileCfg> _tileCfg;
    Ref<GameObject> _generatorMenu;
    std::vector<Ref<GeneratorButton>> _generatorButtons;
    std::shared_ptr<EditTileGeneratorCfg> _selectedCfg;
    Ref<GeneratorButton> _selectedButton;
    Ref<Text> _normalOddsTitle;
    std::map<ElementColor, Ref<NormalElementOddsPanel>> _normalOddsPanels;
    Ref<GameObject> _specialOddsContainer;
    std::vector<Ref<ToggleGeneratorType>> _specialTypeToggles;
    std::map<SpecialElementType, Ref<SpecialElementOddsPanel>> _specialOddsPanels;
    Ref<GameObject> _initialElementsContainer;
    Ref<Text> _invisibilityLabel;
    std::string _specialOddsPanelTemplate;
    std::string _generatorButtonTemplate;
    std::string _initialElementAlertTemplate;
    std::string _initialElementNodeTemplate;
};

}  // namespace LevelEditor
