#pragma once

#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "framework/widgets/ZDNode.h"
#include "match3/model/Vocabulary.h"

namespace LevelEditor {

using namespace Game;

/// The set of shipped levels that a revert names: the first or the second.
enum class LevelGroupType { A = 0, B = 1 };

/// The file actions of the editor: reset the board, copy the level's number, paste the copied level's file over this
/// one, and revert to the shipped level or to another designer's copy. One action at a time: the panel hides as it
/// raises one, and the scene either opens again or shows the panel again.
class EditorOption final : public ZDNode {
public:
    /// The stored name of the designer whose copy was downloaded last.
    static constexpr const char* kOtherEditorName = "OtherEditorName";

    Event<> OnResetEvent;
    Event<> OnCopyEvent;
    Event<> OnPasteEvent;
    /// A revert asked for, with the set of levels chosen beside the button.
    Event<LevelGroupType> OnRevertEvent;
    /// Another designer's copy asked for, by the name typed beside the button.
    Event<std::string> OnRevertServerEvent;

    /// Shows the panel again, ready for one more action. An action that leaves the editor where it is calls it.
    void Show();

protected:
    void Awake() override;
    void OnEnable() override { _actioning = false; }

private:
    void Raise(Event<>& event);
    /// Asks for the named designer's copy, once.
    void RevertFromServer();
    /// Hides the panel and raises an action, once a showing.
    bool Begin();

    bool _actioning = false;
    Ref<DropDown> _levelDropdown;
    Ref<InputField> _editorName;
};

}  // namespace LevelEditor
