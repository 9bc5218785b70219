#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button;

/// A button that shows the chosen one of its options and, when tapped, lists them all to choose from.
///
/// The list is a child of the drop-down, inactive until shown. Its child "Item", anywhere below it, is the template
/// of one entry: it is copied beside itself for every option, with the option's text in its first `Text`. While the
/// list is open it draws over everything else, and a press outside it closes it.
class DropDown final : public Selectable {
public:
    Event<int> OnValueChanged;
    /// Shows the chosen option.
    Ref<Text> CaptionText;
    /// The list of entries, shown while choosing.
    Ref<GameObject> Template;

    const std::vector<std::string>& Options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    /// The chosen index; 0 while there are no options.
    int Value() const { return _value; }
    /// Clamps to the options and tells the listeners when the choice changed.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    bool IsShown() const { return _shown; }
    void Show();
    void Hide();

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override { Hide(); }
    void Update() override;
    void OnClicked() override;

private:
    void Set(int value, bool notify);
    void ShowCaption();
    void Choose(int index);
    Ref<GameObject> ItemTemplate() const;

    std::vector<std::string> _options;
    int _value = 0;
    bool _shown = false;
    std::vector<Ref<GameObject>> _entries;
};

}  // namespace Engine
