#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/PointerEventData.h"
#include "tools/editor/model/EditLevelCfg.h"
#include "tools/editor/scene/ToggleButton.h"

namespace LevelEditor {

class LevelListTableLayer;

/// A page's tab: switched on, it shows its page of levels, which it has made the first time.
class LevelListToogle final : public ToggleButton {
public:
    int PageIndex = 0;
    /// Makes the page's table; the list sets it.
    std::function<Ref<LevelListTableLayer>(int)> CreateLevelListTableLayer;

    void Init(int pageIndex, ToggleGroup* toggleGroup);
    void IsOnChange(bool isOn);
    Ref<LevelListTableLayer> Table() const { return _table; }

private:
    Ref<LevelListTableLayer> _table;
};

/// One level in a page: its number, how hard it is, and whether it is empty or edited. A tap opens it.
class LevelListItemButton final : public ZDNode, public IPointerClickHandler {
public:
    static constexpr Color kLastEditColor{220 / 255.f, 240 / 255.f, 86 / 255.f, 1};

    static Ref<LevelListItemButton> Create(const std::shared_ptr<EditLevelCfg>& level);
    void Init(const std::shared_ptr<EditLevelCfg>& level);
    void Reload(const std::shared_ptr<EditLevelCfg>& level);
    void UpdateLastEditItem();
    void OnPointerClick(const PointerEventData& eventData) override;

    /// The label and its colour that a level is shown with.
    static std::pair<std::string, Color> Label(const EditLevelCfg* level);
    Ref<Text> GetText() const { return _text; }

private:
    std::shared_ptr<EditLevelCfg> _level;
    Ref<Text> _text;
    bool _loading = false;
};

/// One page of levels, in a grid that scrolls.
class LevelListTableLayer final : public ZDNode {
public:
    static constexpr int kPageSize = 100;
    static constexpr int kColumns = 4;

    void Init(int pageIndex);
    void CreateListItem(int startIndex, int endIndex);
    /// Scrolls to the item at a position counted from 1, and marks it as the level edited last.
    void GetScrollViewNormalizedPosition(int currentChildIndex);

private:
    Ref<GameObject> _content;
    Ref<ScrollRect> _scrollRect;
};

/// The level list: a tab per hundred levels, the tables made so far, the range of the batch pictures and the total.
class LevelListLayer final : public ZDNode {
public:
    void Init(int editLevelID);
    void Reload();
    Ref<LevelListTableLayer> CreateLevelListTableLayer(int page);

    void BackAction();
    void NewLevelAction();
    void ReloadAction();
    void AutoCaptureAction();

    const std::vector<Ref<LevelListToogle>>& PageToggles() const { return _pageToggles; }
    void Expose(Fields& fields) override;

private:
    void BindRange(const Ref<InputField>& field, int& value);

    Ref<GameObject> _pageToggleTemplate;
    Ref<GameObject> _pageTableTemplate;
    int _editLevelID = -1;
    Ref<GameObject> _topUI;
    Ref<InputField> _startIdField;
    Ref<InputField> _endIdField;
    Ref<Text> _totalText;
    Ref<ZDNode> _pageToggleGroup;
    Ref<GameObject> _pageToggleContent;
    Ref<ZDNode> _tableGroup;
    std::vector<Ref<LevelListToogle>> _pageToggles;
    std::map<int, Ref<LevelListTableLayer>> _pageTables;
};

}  // namespace LevelEditor
