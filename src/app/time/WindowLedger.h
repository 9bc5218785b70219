#pragma once

#include <map>
#include <set>
#include <vector>

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The windows that one timed thing has run and the rewards that it has paid in each, kept in the thing's own record,
/// so that no clock (set back, ahead, across a zone, online or off) opens a window twice or pays twice in one.
/// A window is named by its begin on the thing's own calendar (the day's midnight, the week's Monday, a season's
/// start).
///
/// Only the newest `Kept` windows are kept. Any window up to the newest one let go counts as run and paid in full, so
/// that forgetting never opens one again.
class WindowLedger final : public IZDCoding {
public:
    bool HasRun(int64_t window) const;
    /// Whether a window that begins from `from` to `to`, both included, has run: one named on another calendar (a day
    /// of another zone) that covers a moment.
    bool HasRunBetween(int64_t from, int64_t to) const;
    /// Records that a round of the window opened; false when one already had, and then none may open.
    bool Run(int64_t window);
    bool HasPaid(int64_t window, int reward) const;
    /// Records that the reward (the thing's own number for it: a pass level, a task, the pot) was paid in the
    /// window; false when it already was, and then the caller pays nothing.
    bool Pay(int64_t window, int reward);

    /// The windows run that are kept, oldest first.
    std::vector<int64_t> Runs() const;
    /// The newest window run or paid in; 0 for none.
    int64_t Newest() const;
    bool IsEmpty() const { return _windows.empty() && _forgotten == 0; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

    /// A season a month, or a day's window for two months.
    static constexpr size_t Kept = 64;

private:
    struct Window {
        bool IsRun = false;
        std::set<int> Paid;
    };

    bool IsForgotten(int64_t window) const { return _forgotten != 0 && window <= _forgotten; }
    void Trim();

    std::map<int64_t, Window> _windows;
    /// The newest window let go; 0 while none has been.
    int64_t _forgotten = 0;
};

}  // namespace Game
