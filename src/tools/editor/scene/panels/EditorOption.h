#pragma once

#include "framework/widgets/ZDNode.h"
#include "match3/model/Vocabulary.h"

namespace LevelEditor {

using namespace Game;

/// The file actions of the editor: reset the board, copy the level's number, paste the copied level's file over this
/// one, and revert to the shipped level. One action at a time: the scene reloads itself after each.
class EditorOption final : public ZDNode {
public:
    Event<> OnResetEvent;
    Event<> OnCopyEvent;
    Event<> OnPasteEvent;
    Event<LevelType> OnRevertEvent;

protected:
    void Awake() override;
    void OnEnable() override { _actioning = false; }

private:
    void Raise(Event<>& event);

    bool _actioning = false;
};

}  // namespace LevelEditor
