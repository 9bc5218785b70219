#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/widgets/ZDNode.h"

namespace LevelEditor {

using namespace Game;

/// A weight that the designer types (child "Odds") beside its share of the draw in per cent (child "OddsTip").
class OddsPanel : public ZDNode {
public:
    /// Found once they are first asked for, then kept.
    InputField* OddsInputField();
    Text* OddsTip();
    void UpdateOdds(int odds);

private:
    Ref<InputField> _oddsInputField;
    Ref<Text> _oddsTip;
};

}  // namespace LevelEditor
