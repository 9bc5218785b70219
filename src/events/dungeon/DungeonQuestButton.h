#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/behaviours/SwitchObjectGroup.h"

namespace Game {

/// The quest's button in the home screen's left column: "start", the round's time left, the cool time left, or
/// "finished", with a ring of the levels passed and a flame.
class DungeonQuestButton final : public Component {
public:
    /// The ring's fill for a share of the round: the ends of the ring sit under the flame, so a first level and a
    /// nearly done round still show.
    static float ProgressFill(float value);

    /// The flame in the column's scrolling, masked layout, or the plain one.
    void ShowFireMask(bool flag);
    void UpdataTimeTxt();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void UpdateDungeonQuestBtn();
    void ShowLabel(const Ref<GameObject>& label, bool timed);
    void ShowProgress(float value);
    void AddSecListener();
    void RemoveSecListener();

    SwitchObjectGroup _showTxtGroup;
    Ref<GameObject> _startTF;
    Ref<GameObject> _showTimeTF;
    Ref<GameObject> _showCdTF;
    Ref<GameObject> _showFinishTF;
    Ref<GameObject> _fireTF;
    Ref<GameObject> _fireMaskTF;
    Ref<Text> _timeTxt;
    bool _isInited = false;
    bool _isAddListener = false;
};

}  // namespace Game
