/*
 * Keeps windows in a map sorted by begin, each with a run flag and a set of paid rewards. `Run`
 * and `Pay` first ask `HasRun` and `HasPaid`, then record and trim. Trimming drops the oldest
 * windows and raises `_forgotten`, the mark at or below which every query answers yes. Saving and
 * loading go through a flat list of windows beside that mark.
 */
#include "app/time/WindowLedger.h"

#include <algorithm>
#include <vector>

#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

namespace {

/// One window as it is saved: its begin beside what it holds.
struct SavedWindow final : IZDCoding {
    int64_t Begin = 0;
    bool IsRun = false;
    std::vector<int> Paid;

    void EncodeWithCoder(ZDEncoder& coder) const override {
        coder.Encode("w", Begin);
        coder.EncodeUnless("r", IsRun, false);
        if (!Paid.empty()) {
            coder.Encode("p", Paid);
        }
    }
    void InitWithCoder(const ZDDecoder& decoder) override {
        decoder.Decode("w", Begin);
        decoder.Decode("r", IsRun);
        decoder.Decode("p", Paid);
    }
};

}  // namespace

bool WindowLedger::HasRun(int64_t window) const {
    const auto found = _windows.find(window);
    return IsForgotten(window) || (found != _windows.end() && found->second.IsRun);
}

bool WindowLedger::HasRunBetween(int64_t from, int64_t to) const {
    // A range that starts at or below the mark counts as run; one that starts above it cannot hold
    // a forgotten window, so the map alone decides.
    if (IsForgotten(from)) {
        return true;
    }
    for (auto window = _windows.lower_bound(from); window != _windows.end() && window->first <= to; ++window) {
        if (window->second.IsRun) {
            return true;
        }
    }
    return false;
}

bool WindowLedger::Run(int64_t window) {
    if (HasRun(window)) {
        return false;
    }
    // The entry may already exist from `Pay`, which leaves the run flag unset; its paid rewards
    // stay.
    _windows[window].IsRun = true;
    Trim();
    return true;
}

bool WindowLedger::HasPaid(int64_t window, int reward) const {
    const auto found = _windows.find(window);
    return IsForgotten(window) || (found != _windows.end() && found->second.Paid.contains(reward));
}

bool WindowLedger::Pay(int64_t window, int reward) {
    if (HasPaid(window, reward)) {
        return false;
    }
    _windows[window].Paid.insert(reward);
    Trim();
    return true;
}

std::vector<int64_t> WindowLedger::Runs() const {
    std::vector<int64_t> runs;
    for (const auto& [begin, window] : _windows) {
        if (window.IsRun) {
            runs.push_back(begin);
        }
    }
    return runs;
}

int64_t WindowLedger::Newest() const {
    // The mark still answers when the map is empty.
    return _windows.empty() ? _forgotten : std::max(_windows.rbegin()->first, _forgotten);
}

// With 64 windows kept, a 65th drops the earliest begin, not the earliest added. That can be the
// window just recorded: its call still returns true, and later ones find it forgotten.
void WindowLedger::Trim() {
    while (_windows.size() > Kept) {
        // The mark only rises here, since lowering it would open forgotten windows again.
        _forgotten = std::max(_forgotten, _windows.begin()->first);
        _windows.erase(_windows.begin());
    }
}

void WindowLedger::EncodeWithCoder(ZDEncoder& coder) const {
    std::vector<SavedWindow> windows;
    for (const auto& [begin, window] : _windows) {
        SavedWindow& saved = windows.emplace_back();
        saved.Begin = begin;
        saved.IsRun = window.IsRun;
        saved.Paid.assign(window.Paid.begin(), window.Paid.end());
    }
    coder.Encode("w", windows);
    coder.EncodeIfPositive("f", _forgotten);
}

void WindowLedger::InitWithCoder(const ZDDecoder& decoder) {
    std::vector<SavedWindow> windows;
    decoder.Decode("w", windows);
    decoder.Decode("f", _forgotten);
    _windows.clear();
    for (const SavedWindow& saved : windows) {
        // Saved entries with the same begin merge into one window: run if either was, with the
        // rewards of both.
        Window& window = _windows[saved.Begin];
        window.IsRun = window.IsRun || saved.IsRun;
        window.Paid.insert(saved.Paid.begin(), saved.Paid.end());
    }
    // A saved list may hold more than `Kept` windows.
    Trim();
}

}  // namespace Game
