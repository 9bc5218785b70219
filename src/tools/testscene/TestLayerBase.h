#pragma once

#include <vector>

#include "engine/ui/controls/DropDown.h"
#include "framework/language/ZDLanguage.h"
#include "framework/widgets/ZDNode.h"

namespace Game::Tests {

/// A panel with a top bar of its own, whose drop-down sets the game's language as the test scene's does.
class TestLayerBase : public ZDNode {
public:
    /// Makes the chosen entry the game's language, saves it and tells the texts.
    void SetLanguageType();

protected:
    void Awake() override;

private:
    void InitLanguage();

    Ref<DropDown> _language;
    std::vector<ZDLanguageType> _supportLanguages;
    ZDLanguageType _currentLanguage = ZDLanguageType::None;
};

}  // namespace Game::Tests
