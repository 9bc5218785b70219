#pragma once

#include <any>

#include "framework/Prelude.h"

namespace Game {

/// The lives that the bars show, which catch up with the record when told to.
class DisPlayLifeData : public Trackable {
public:
    int DisPlayLife = 0;
    int64_t CoolBegin = 0;
    int64_t UnlimitedBegin = 0;
    int64_t UnlimitedEnd = 0;

    DisPlayLifeData();

    void UpdateDisplayLife();
    bool IsDisplayFull() const;
    bool IsDisplayInUnlimited() const;
    int64_t GetDisplayUnlimitedTime() const;
    int64_t GetDisplayNextLivesTime() const;

private:
    void OnUpdatedProps(const std::any& prop);
};

}  // namespace Game
