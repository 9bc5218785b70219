#pragma once

#include "economy/wallet/PropID.h"

namespace Game {

/// One of the three boosters that can be taken into a level. It reads the bag and never changes it.
class BoosterView final : public Component {
public:
    enum class BoosterStatus { None, Normal, Lock, Free, InfinityTime };

    /// The level on which the three are unlocked, and free.
    static constexpr int kLessonLevel = 7;

    /// Tapped with none in stock.
    Action<PropID> OnWanted;

    void Init(PropID id, PropID infiniteId);
    void ChangeStatus();
    void BoosterSetSelect();
    /// Draw the chosen and the unchosen look, and leave the choice as it is.
    void SetSelect();
    void CancelSelect();

    PropID Id() const { return _id; }
    PropID InfiniteId() const { return _infiniteId; }
    bool IsInfinityTime() const { return _status == BoosterStatus::InfinityTime; }
    bool IsSelect() const { return _selected || IsInfinityTime(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BoosterStatus JudgeStatus() const;
    void Redraw();
    void DrawSelected(bool selected);
    void UpdataTimeTxt();
    void OnClicked();

    PropID _id = PropID::None;
    PropID _infiniteId = PropID::None;
    BoosterStatus _status = BoosterStatus::None;
    bool _selected = false;
};

}  // namespace Game
