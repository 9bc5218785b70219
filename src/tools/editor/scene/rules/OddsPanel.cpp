/*
 * Finds a weight's input field and share text by child name; `UpdateOdds` writes a weight into the
 * field, or does nothing without one.
 */
#include "tools/editor/scene/rules/OddsPanel.h"

#include "framework/util/ZDString.h"

namespace LevelEditor {

InputField* OddsPanel::OddsInputField() {
    // A search that found nothing is repeated on the next call.
    if (!_oddsInputField) {
        _oddsInputField = Node().Find<InputField>("Odds");
    }
    return _oddsInputField.Get();
}

Text* OddsPanel::OddsTip() {
    if (!_oddsTip) {
        _oddsTip = Node().Find<Text>("OddsTip");
    }
    return _oddsTip.Get();
}

void OddsPanel::UpdateOdds(int odds) {
    if (InputField* field = OddsInputField()) {
        field->SetText(ZDString::ToString(odds));
    }
}

}  // namespace LevelEditor
