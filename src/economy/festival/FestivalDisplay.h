#pragma once

#include "economy/festival/FestivalRecords.h"
#include "engine/scene/Component.h"

namespace Game {

/// What every display of a festival pack does with its countdown block ("Time" with "Clock", "Text" and
/// "FinishedTxt"): it shows the time left, and once the pack's time is up shows the finished label and ends the pack,
/// posts the finish event and saves, once for as long as it is shown.
class FestivalCountdown {
public:
    /// `postsFinish` is false for the displays that leave the finish event to the record.
    void Bind(const Festival& festival, const Ref<GameObject>& time, bool postsFinish = true);
    /// Restarts the watch, as the display is shown again.
    void Rewind() { _hasEnded = false; }
    /// Refreshes the text; true while the pack's time runs.
    bool Refresh();
    int64_t Remaining() const;

private:
    const Festival* _festival = nullptr;
    Ref<GameObject> _time;
    bool _postsFinish = true;
    bool _hasEnded = false;
};

/// Lays out a pack's goods in the slots of a row: "Slot1", "Slot2", ... each with an image and "NumTxt", coins first.
struct GiftContents {
    static void Show(const GameObject& slots, int coins, const std::vector<int>& rewards);
};

/// Shows only the child named `prefix` + n among those of that prefix, if there is one.
void ShowNumbered(const GameObject& root, std::string_view prefix, int shown, int count);

/// The text with each odd piece between '#' marks in the bundle's highlight colour.
std::string HighlightMarked(const std::string& text);

/// Opens the festival's own popup, as its button and its task do; calls back when it has gone.
Ref<class BaseView> PopFestivalGift(const Festival& festival, TAPayScene scene, const Action<>& closed);

}  // namespace Game
