#pragma once

#include <span>
#include <string>
#include <string_view>
#include "engine/ui/Text.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"

#include "framework/Prelude.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::Tests {

/// The number fields and flag toggles that the developer panels share.
class TestFields {
public:
    /// A number field of a panel: its path, the value it starts with and the range that it keeps to.
    struct NumberField {
        const char* path;
        int initial;
        int min;
        int max;
    };

    /// Binds each field at its path under `root`, its value kept in `values` under the path.
    template <class Map>
    static void BindNumbers(Component& owner, const Ref<GameObject>& root, std::span<const NumberField> fields,
                            Map& values) {
        // Every entry first, since the map may move its values while it grows.
        for (const NumberField& field : fields) {
            values[field.path] = field.initial;
        }
        for (const NumberField& field : fields) {
            BindNumber(owner, root->Child<InputField>(field.path), values[field.path], field.min, field.max);
        }
    }
    /// The field shows the value; when editing ends its text is read leniently (0 for what does not parse), clamped,
    /// kept in `value` and shown again, so that the field always shows what was kept.
    static void BindNumber(Component& owner, const Ref<InputField>& field, int& value, int min, int max);
    /// A stored integer that each press flips between 0 and 1; the label shows `onText` while it is 0.
    static void BindFlag(Component& owner, const Ref<ZDButton>& button, const std::string& key, const Ref<Text>& label,
                         const std::string& onText, const std::string& offText);
    static void ShowFlag(const Ref<Text>& label, std::string_view key, std::string_view onText,
                         std::string_view offText);
    static int Clamped(std::string_view text, int min, int max);
};

}  // namespace Game::Tests
