/*
 * Shows the editor's levels in pages, with one tab for each page, and opens the level that is
 * tapped. Reload throws away the tabs and tables, makes the tabs anew and opens the page of the
 * level edited last; a page's table is built when its tab first goes on, through a callback that
 * the list gives the tab. The levels, their total and the batch range live in EditLevelManager,
 * which the pages and the list share. An item hands its level to the editor, and the batch action
 * does the same with the first level of the range.
 */
#include "tools/editor/scene/list/LevelListLayer.h"

#include <algorithm>

#include "app/startup/AppLifeCycle.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/platform/ZDDeviceUtil.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/editor/scene/EditorScenes.h"

namespace LevelEditor {
namespace {

constexpr Color kToggleOnColor{1, 1, 1, 1};
constexpr Color kToggleOffColor{147 / 255.f, 147 / 255.f, 147 / 255.f, 1};
constexpr Color kSuperHardColor{212 / 255.f, 32 / 255.f, 96 / 255.f, 1};
constexpr Color kHardColor{179 / 255.f, 72 / 255.f, 1, 1};
constexpr Color kEmptyColor{1, 0, 1, 1};
constexpr int kItemFontSize = 42;

// Levels count from 1 and pages from 0: level kPageSize is still on page 0, and level kPageSize +
// 1 is the first on page 1.
int PageOf(int level) {
    return (level - 1) / LevelListTableLayer::kPageSize;
}

}  // namespace

// A page's tab.

void LevelListToogle::Init(int pageIndex, ToggleGroup* toggleGroup) {
    PageIndex = pageIndex;
    const int first = LevelListTableLayer::kPageSize * pageIndex + 1;
    const int last = LevelListTableLayer::kPageSize * (pageIndex + 1);
    if (const Ref<Text> label = Node().Find<Text>("Text")) {
        label->SetText(Strings::Format("{0}-{1}", first, last));
        label->SetColor(IsOn() ? kToggleOnColor : kToggleOffColor);
    }
    if (Toggle* toggle = GetToggle()) {
        toggle->SetGroup(toggleGroup);
        toggle->OnValueChanged.Add(Bind(this, [this](bool isOn) { IsOnChange(isOn); }));
    }
}

// Builds the page's table the first time the tab goes on; later switches just show or hide it. A
// tab that was not opened yet has no table, so going off merely changes its colour.
void LevelListToogle::IsOnChange(bool isOn) {
    if (isOn && !_table && CreateLevelListTableLayer) {
        _table = CreateLevelListTableLayer(PageIndex);
    }
    if (_table) {
        _table->Node().SetActive(isOn);
    }
    if (const Ref<Text> label = Node().Find<Text>("Text")) {
        label->SetColor(isOn ? kToggleOnColor : kToggleOffColor);
    }
}

// One level.

std::pair<std::string, Color> LevelListItemButton::Label(const EditLevelCfg* level) {
    if (!level) {
        return {"", Color::White()};
    }
    std::string label;
    Color color = Color::White();
    switch (level->Difficulty) {
        case LevelDifficulty::SuperHard:
            label = EditText("List.SuperHard", level->LevelID);
            color = kSuperHardColor;
            break;
        case LevelDifficulty::Hard:
            label = EditText("List.Hard", level->LevelID);
            color = kHardColor;
            break;
        default: label = EditText("List.Level", level->LevelID); break;
    }
    // Emptiness outranks the rest: an empty Hard level keeps its Hard wording, gains the empty
    // suffix and takes the empty colour, without the edited suffix.
    if (level->Empty) {
        return {label + EditText("List.Empty"), kEmptyColor};
    }
    if (!level->LoadFromBundle) {
        return {label + EditText("List.Edited"), color};
    }
    return {label, color};
}

Ref<LevelListItemButton> LevelListItemButton::Create(const std::shared_ptr<EditLevelCfg>& level) {
    const Ref<GameObject> object = GameObject::Create("LevelListItemButton");
    const Ref<LevelListItemButton> item = object->Add<LevelListItemButton>();
    item->Init(level);
    return item;
}

void LevelListItemButton::Init(const std::shared_ptr<EditLevelCfg>& level) {
    _text = Node().Find<Text>("Text");
    // A laid-out text is used when there is one; an item built in code gets the text on its own
    // object.
    if (!_text) {
        _text = Node().GetOrAdd<Text>();
    }
    _text->Style.size = kItemFontSize;
    _text->Style.anchor = TextAnchor::MiddleCenter;
    _text->Style.wrap = false;
    _text->Style.bestFit = true;
    Reload(level);
}

void LevelListItemButton::Reload(const std::shared_ptr<EditLevelCfg>& level) {
    // Compares pointers, not contents: the level already shown keeps its text and colour, the
    // last-edit highlight included. Null gets past this check and blanks the label.
    if (level == _level && _level) {
        return;
    }
    _level = level;
    const auto [label, color] = Label(level.get());
    _text->SetText(label);
    _text->SetColor(color);
}

void LevelListItemButton::UpdateLastEditItem() {
    if (_text) {
        _text->SetColor(kLastEditColor);
    }
}

void LevelListItemButton::OnPointerClick(const PointerEventData&) {
    if (_loading || !_level) {
        return;
    }
    // Set before the editor is entered, so that a second tap on the item does nothing.
    _loading = true;
    EnterLevelEditor(_level);
}

// One page.

void LevelListTableLayer::Init(int pageIndex) {
    _content = Node().Child("Viewport/Content");
    _scrollRect = Node().Get<ScrollRect>();
    const int first = kPageSize * pageIndex + 1;
    // The last page stops at the total. With no levels the range runs from 1 to 0 and no item is
    // made.
    const int last = std::min(kPageSize * (pageIndex + 1), EditLevelManager::Instance().TotalCount());
    CreateListItem(first, last);
}

void LevelListTableLayer::CreateListItem(int startIndex, int endIndex) {
    const Ref<GameObject> itemTemplate = Node().Find("ItemTemplate");
    if (itemTemplate) {
        // The template is hidden so that it does not show as a level itself; the clones are
        // switched on one by one below.
        itemTemplate->SetActive(false);
    }
    for (int id = startIndex; id <= endIndex; ++id) {
        const std::shared_ptr<EditLevelCfg> level = EditLevelManager::Instance().GetLevelCfg(id);
        Ref<LevelListItemButton> item;
        if (itemTemplate) {
            // The laid-out face of an item: the kit's button with its text.
            const Ref<GameObject> object = itemTemplate->Clone(_content);
            object->SetName("LevelListItemButton");
            object->SetActive(true);
            item = object->GetOrAdd<LevelListItemButton>();
            item->Init(level);
        } else {
            item = LevelListItemButton::Create(level);
            item->Node().SetParent(_content);
        }
        item->Node().SetLocalScale(1.f);
        item->SetAnchoredPosition({});
    }
}

// Scrolls the page so that the level at this position, counted from 1, stands near the middle,
// then highlights it. Despite the name, it sets an offset in layout units and returns nothing. If
// the scroll view, the items or the grid are missing, it stops before the highlight.
void LevelListTableLayer::GetScrollViewNormalizedPosition(int currentChildIndex) {
    if (!_scrollRect) {
        Log::Info("不存在滑动条");
        return;
    }
    if (!_content || _content->ChildCount() == 0) {
        Log::Info("无内容");
        return;
    }
    const Ref<GridLayoutGroup> grid = _content->Get<GridLayoutGroup>();
    if (!grid) {
        Log::Info("Group获取失败");
        return;
    }
    const float viewport = _scrollRect->ViewRect().LocalRect().Height();
    const float cell = grid->CellSize.y + grid->Spacing.y;
    constexpr int kRows = kPageSize / kColumns;
    // Each level adds a quarter of a row, and half the viewport is taken off to centre it. With
    // rows of 100 and a viewport of 600, position 20 gives -300 + 500 = 200, while position 4
    // gives -200 and leaves the content where it is.
    float y = -0.5f * viewport + static_cast<float>(currentChildIndex) * 0.25f * cell;
    // Stops at the last row. If the rows are shorter than the viewport, the limit is negative and
    // nothing scrolls.
    y = std::min(y, kRows * cell - viewport);
    if (y >= 0) {
        _content->GetRectTransform()->SetAnchoredPosition({0, y});
    }
    const int index = currentChildIndex - 1;
    if (index >= 0 && index < _content->ChildCount()) {
        if (const Ref<LevelListItemButton> item = _content->ChildAt(index)->Get<LevelListItemButton>()) {
            item->UpdateLastEditItem();
        }
    }
}

// The list.

void LevelListLayer::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("pageToggle", _pageToggleTemplate);
    fields("pageTable", _pageTableTemplate);
}

void LevelListLayer::BindRange(const Ref<InputField>& field, int& value) {
    if (!field) {
        return;
    }
    field->SetText(std::to_string(value));
    // The value is held by reference, so it must outlive the field; both callers pass a number of
    // the level store.
    field->OnEndEdit.Add(Bind(this, [field, &value](const std::string& text) {
        // Raising the upper bound to at least 1 keeps the clamp's bounds in order when there are
        // no levels. Text that is no number reads as 0 and becomes 1.
        value = std::clamp(ZDString::IntValue(text, 0), 1, std::max(1, EditLevelManager::Instance().TotalCount()));
        field->SetText(std::to_string(value));
    }));
}

void LevelListLayer::Init(int editLevelID) {
    EditLevelManager& store = EditLevelManager::Instance();
    _topUI = Node().Child("TopUI");
    _totalText = _topUI->Child<Text>("LevelListText");
    // The batch range is shown only where the scene lays it out.
    _startIdField = _topUI->Find<InputField>("StartLevelID");
    _endIdField = _topUI->Find<InputField>("EndLevelID");
    BindRange(_startIdField, store.StartLevelID);
    BindRange(_endIdField, store.EndLevelID);
    const std::pair<const char*, void (LevelListLayer::*)()> buttons[] = {
        {"TopUI/BackButton", &LevelListLayer::BackAction},
        {"TopUI/NewLevelButton", &LevelListLayer::NewLevelAction},
        {"TopUI/ReloadButton", &LevelListLayer::ReloadAction},
        {"TopUI/AutoCaptureButton", &LevelListLayer::AutoCaptureAction},
    };
    for (const auto& [path, action] : buttons) {
        // A button that the scene does not lay out is skipped.
        if (const Ref<ZDButton> button = Node().Find<ZDButton>(path)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }

    _pageToggleGroup = Node().Child<ZDNode>("LevelListToggleGroup");
    const float edge = ZDDeviceUtil::GetSafeHorizontalEdge();
    _pageToggleGroup->SetOffsetLeft(edge);
    _pageToggleGroup->SetOffsetRight(edge);
    _pageToggleContent = _pageToggleGroup->Node().Child("Viewport/Content");
    _tableGroup = Node().Child<ZDNode>("LevelListTableGroup");
    if (_pageToggleTemplate) {
        _pageToggleTemplate->SetActive(false);
    }
    if (_pageTableTemplate) {
        _pageTableTemplate->SetActive(false);
    }
    // Set before Reload, which picks the page to open and the item to highlight from it.
    _editLevelID = editLevelID;
    Reload();
}

void LevelListLayer::Reload() {
    const int total = EditLevelManager::Instance().TotalCount();
    _totalText->SetText(EditText("List.Total", total));
    _tableGroup->Node().DestroyChildren();
    _pageToggleContent->DestroyChildren();
    _pageTables.clear();
    _pageToggles.clear();

    ToggleGroup* group = _pageToggleGroup->Node().Get<ToggleGroup>().Get();
    // Rounds up: kPageSize levels make one page, one level more makes two. With no levels there is
    // still one page, so the tab opened below exists.
    const int pages = (total - 1) / LevelListTableLayer::kPageSize + 1;
    for (int page = 0; page < pages; ++page) {
        const Ref<GameObject> object = _pageToggleTemplate->Clone(_pageToggleContent);
        object->SetName(Strings::Format("Page_{0}", page + 1));
        object->SetActive(true);
        object->SetLocalScale(1.f);
        const Ref<LevelListToogle> toggle = object->GetOrAdd<LevelListToogle>();
        toggle->Init(page, group);
        _pageToggles.push_back(toggle);
        // Must be in place before a tab is switched on below, or the tab would have no way to make
        // its table.
        toggle->CreateLevelListTableLayer = [this](int index) { return CreateLevelListTableLayer(index); };
    }
    // With no level edited, the page of the last level opens and no item is highlighted.
    const int edited = _editLevelID >= 1 ? _editLevelID : total;
    // Keeps the index within the tabs when the edited level lies beyond the total, as it may after
    // levels were removed.
    const int open = std::clamp(PageOf(edited), 0, pages - 1);
    // The tab row shows the open page's tab.
    if (const Ref<ScrollRect> tabs = _pageToggleGroup->Node().Get<ScrollRect>(); tabs && pages > 1) {
        // Runs from 0 for the first page to 1 for the last; a single page is left out because the
        // divisor would be 0.
        tabs->SetHorizontalNormalizedPosition(static_cast<float>(open) / static_cast<float>(pages - 1));
    }
    _pageToggles[open]->SetIsOn(true);
    // Called directly as well, so that the table exists even if the toggle was already on and told
    // no listener. Running twice is harmless, since the tab keeps its first table.
    _pageToggles[open]->IsOnChange(true);
    if (_editLevelID >= 1 && _pageToggles[open]->Table()) {
        // The remainder is the place on the page, except that the page's last level gives 0 and
        // stands for kPageSize.
        const int position = _editLevelID % LevelListTableLayer::kPageSize;
        _pageToggles[open]->Table()->GetScrollViewNormalizedPosition(position == 0 ? LevelListTableLayer::kPageSize
                                                                                   : position);
    }
}

Ref<LevelListTableLayer> LevelListLayer::CreateLevelListTableLayer(int page) {
    const Ref<GameObject> object = _pageTableTemplate->Clone(&_tableGroup->Node());
    object->SetName(Strings::Format("Table_{0}", page + 1));
    object->SetActive(true);
    object->SetLocalScale(1.f);
    const Ref<LevelListTableLayer> table = object->GetOrAdd<LevelListTableLayer>();
    table->SetAnchoredPosition({});
    table->Init(page);
    _pageTables[page] = table;
    return table;
}

void LevelListLayer::BackAction() {
    Game::AppLifeCycle::Instance().EnterTestMain();
}

void LevelListLayer::NewLevelAction() {
    EnterLevelEditor(EditLevelManager::Instance().CreateNewLevelCfg());
}

void LevelListLayer::ReloadAction() {
    EditLevelManager::Instance().ReloadAllLevelCfgs();
    // Forgets the edited level, so the list reopens on its last page without a highlight.
    _editLevelID = 0;
    Reload();
}

void LevelListLayer::AutoCaptureAction() {
    EditLevelManager& store = EditLevelManager::Instance();
    // The two ends are clamped separately, so the end can lie before the start; then no batch
    // begins.
    if (store.EndLevelID < store.StartLevelID) {
        return;
    }
    // Set before the editor opens, so that the flag is already on when the first level of the
    // range is entered.
    store.AutoCapture = true;
    EnterLevelEditor(store.GetLevelCfg(store.StartLevelID));
}

}  // namespace LevelEditor
