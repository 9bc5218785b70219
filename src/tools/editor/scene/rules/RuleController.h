#pragma once

#include <map>
#include <vector>

#include "tools/editor/scene/rules/GeneratorButton.h"

namespace LevelEditor {

/// The strip of rule buttons, with add and delete, that the slot machine and magic hat rule panels share. It holds
/// rule ids only: the rules live in the owner's page, which hears of every change through the three events.
class RuleController final : public ZDNode {
public:
    /// A new id was handed out; the owner takes the new rule as the chosen one.
    Event<int> OnAddRule;
    /// Followed by `OnSelectRule` with the id chosen in its place.
    Event<int> OnDeleteRule;
    Event<int> OnSelectRule;

    /// The owner's rule ids and the one to light. Ignored for no ids.
    void Init(const std::vector<int>& gidList, int selectedID);

    int CurrentID() const { return _currentID; }
    int HighestID() const { return _highestID; }
    const std::map<int, Ref<GeneratorButton>>& Buttons() const { return _buttons; }

    void OnAddGenerator();
    void OnDeleteGenerator();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ReloadButtons();
    Ref<GeneratorButton> CreateButton(int id, bool isNew);
    void Listen(const Ref<GeneratorButton>& button);
    void Touched(int id);
    void Light(int id, bool isOn);

    Ref<GeneratorButton> _defaultButton;
    std::map<int, Ref<GeneratorButton>> _buttons;
    int _currentID = GeneratorButton::kDefaultID;
    int _highestID = GeneratorButton::kDefaultID;
    std::vector<int> _gidList;
    bool _started = false;
};

}  // namespace LevelEditor
