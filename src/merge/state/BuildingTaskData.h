#pragma once

#include <vector>

#include "framework/coding/IZDCoding.h"

namespace Game {

/// One building's progress. It gains a level when every task of its level is done.
class BuildingTaskData final : public Zendal3D::IZDCoding {
public:
    /// Level 1 is the building before it is unlocked.
    int BuildLevel = 1;
    std::vector<int> FinishTaskLists;
    bool IsFinishAllTasks = false;

    void FinishBuildTask(int taskId);
    bool IsFinishThisTask(int taskId) const;
    int GetLastFinishTaskId() const { return FinishTaskLists.empty() ? 0 : FinishTaskLists.back(); }

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

}  // namespace Game
