#pragma once

#include "engine/ui/controls/Toggle.h"
#include "framework/widgets/ZDNode.h"
#include "framework/widgets/text/ZDText.h"

namespace LevelEditor {

using namespace Game;

/// The button of one rule in a strip of rules: 默认 for the default rule 0, else 规则 and the rule's number.
class GeneratorButton final : public ZDNode {
public:
    static constexpr int kDefaultID = 0;

    void Init(int generatorID);

    int GeneratorID() const { return _generatorID; }
    void SetGeneratorID(int generatorID) { _generatorID = generatorID; }
    Engine::Toggle* Toggle() const { return _toggle.Get(); }

    /// The label of a rule's button.
    static std::string Label(int generatorID);
    /// The name of a rule's button among its strip's: the default one's, and the others' with their number.
    static std::string ObjectName(int generatorID);

private:
    int _generatorID = kDefaultID;
    Ref<ZDText> _title;
    Ref<Engine::Toggle> _toggle;
};

}  // namespace LevelEditor
