#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The story of one room of the main house, which can be replayed once the room is finished.
class MemoirItem final : public Component {
public:
    static bool IsRoomFinished(int roomId);
    void UpdateMemoirItem(int roomId);

private:
    void OnEnable() override;
    void SplashMemoirItem() const;
    void OnClickPlayPlotReplay();
    void OnClickLockBtn();

    int _memoirId = 0;
};

/// The story tab: one memoir for each room.
class StoryView final : public Component {
private:
    void Start() override;
};

}  // namespace Game
