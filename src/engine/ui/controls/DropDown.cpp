/*
 * Keeps options with one chosen index and builds the open list from a template object. Show clones
 * the template's item for each option and binds the copy's button to Choose, which closes the list
 * and sets the value; Hide destroys the copies. Set clamps the index and refreshes the caption
 * before it tells the listeners, and _shown makes a second Show or Hide in a row do nothing.
 */
#include "engine/ui/controls/DropDown.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Engine {
namespace {

constexpr const char* kItemName = "Item";
/// Above every canvas of the game, so that the open list is never hidden.
constexpr int kListSortingOrder = 30000;

// Goes depth first: a child is checked, then all below it, before its next sibling, and the first
// match wins. The starting node itself is not checked.
Ref<GameObject> FindNamed(const GameObject& node, std::string_view name) {
    for (const auto& child : node.ChildList()) {
        if (child->Name() == name) {
            return child.get();
        }
        if (Ref<GameObject> found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void DropDown::ClearOptions() {
    Hide();
    _options.clear();
    _value = 0;
    ShowCaption();
}

void DropDown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    // The caption can change although the index does not: the first options added supply the text
    // for index 0.
    ShowCaption();
}

void DropDown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. Without options the upper bound would be
    // -1, below the lower one, which std::clamp does not allow.
    const int clamped = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    const bool changed = clamped != _value;
    _value = clamped;
    ShowCaption();
    if (changed && notify) {
        OnValueChanged.Run(clamped);
    }
}

void DropDown::ShowCaption() {
    if (CaptionText) {
        CaptionText->SetText(_value < static_cast<int>(_options.size()) ? _options[_value] : std::string());
    }
}

Ref<GameObject> DropDown::ItemTemplate() const {
    return Template ? FindNamed(*Template, kItemName) : nullptr;
}

void DropDown::Show() {
    const Ref<GameObject> item = ItemTemplate();
    if (_shown || !item || !IsActiveAndEnabled()) {
        return;
    }
    _shown = true;
    // On the layer of the canvas that the drop-down lies in, above all else there.
    const std::string layer = Canvas::Of(Node())->Root().SortingLayerName();
    const auto canvas = Template->GetOrAdd<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(kListSortingOrder);
    Template->GetOrAdd<GraphicRaycaster>();
    // Switched off before the cloning, so that a copy appears only once it has its text and its
    // button.
    item->SetActive(false);
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        const Ref<GameObject> entry = item->Clone(item->Parent());
        entry->SetName(kItemName + std::to_string(index));
        if (const auto label = entry->GetInChildren<Text>(Search::All)) {
            label->SetText(_options[index]);
        }
        entry->GetOrAdd<Button>()->OnClick += Bind(this, [this, index] { Choose(index); });
        entry->SetActive(true);
        _entries.push_back(entry);
    }
    Template->SetActive(true);
}

void DropDown::Hide() {
    if (!_shown) {
        return;
    }
    _shown = false;
    for (const Ref<GameObject>& entry : _entries) {
        if (entry) {
            entry->DestroyNow();
        }
    }
    _entries.clear();
    if (Template) {
        Template->SetActive(false);
    }
}

void DropDown::Choose(int index) {
    Hide();
    SetValue(index);
}

void DropDown::OnClicked() {
    if (_shown) {
        Hide();
    } else {
        Show();
    }
}

void DropDown::Update() {
    // A press on the drop-down itself is left to OnClicked; closing here would make the click that
    // follows open the list again.
    if (_shown && Input::PointerDown() && !RectUtility::ContainsScreenPoint(*Template, Input::PointerPosition()) &&
        !RectUtility::ContainsScreenPoint(Node(), Input::PointerPosition())) {
        Hide();
    }
}

void DropDown::Expose(Fields& fields) {
    Selectable::Expose(fields);
    fields("options", _options);
    fields("value", _value);
    fields("label", CaptionText);
    fields("list", Template);
}

}  // namespace Engine
