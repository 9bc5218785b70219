/*
 * Keeps one prop's holding as a saturating count and a time window, and saves both under keys that
 * writing and reading must share.
 */
#include "economy/wallet/PropData.h"

#include "app/time/TimeUtil.h"
#include "framework/coding/Coding.h"

namespace Game {

void PropData::Add(int value) {
    Count = SaturatingAdd(Count, value);
}

void PropData::Sub(int value) {
    Count = SaturatingSub(Count, value);
}

void PropData::AddTime(int seconds) {
    const int64_t now = TimeUtil::Now();
    // Adding 60 seconds to a window that ends at 1000 gives 1060 when now is 990, but 1070 when
    // now is 1010.
    if (now >= Deadline) {
        BeginTime = Deadline = now;
    }
    Deadline = SaturatingAdd(Deadline, seconds);
}

void PropData::ClearTime() {
    Count = 0;
    Deadline = TimeUtil::Now();
}

void PropData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", ID);
    coder.Encode("2", Count);
    coder.EncodeIfPositive("3", BeginTime);
    coder.EncodeIfPositive("4", Deadline);
}

void PropData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", ID);
    decoder.Decode("2", Count);
    decoder.Decode("3", BeginTime);
    decoder.Decode("4", Deadline);
}

}  // namespace Game
