#pragma once

#include "economy/wallet/PropID.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// How many of one prop the player holds or, for a timed prop, until when.
struct PropData final : IZDCoding {
    PropID ID = PropID::None;
    int Count = 0;
    int64_t BeginTime = 0;
    int64_t Deadline = 0;

    void Add(int value);
    void Sub(int value);
    void Set(int value) { Count = value; }
    /// Extends a running window from its end, or else opens one now.
    void AddTime(int seconds);
    void ClearTime();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
