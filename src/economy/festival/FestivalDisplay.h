#pragma once

#include "economy/festival/FestivalRecords.h"
#include "economy/shop/OfferCountdown.h"

namespace Game {

/// How a festival pack ends: an unbought pack closes, and posts the finish event unless `postsFinish` is false, for
/// the displays that leave that to the record.
OfferEnd FestivalEnd(const Festival& festival, bool postsFinish = true);

/// A festival's countdown block: once the pack's time is up it ends the pack, posts and saves, once for as long as it
/// is shown.
class FestivalCountdown : public OfferCountdown {
public:
    using OfferCountdown::Bind;
    void Bind(const Festival& festival, const Ref<GameObject>& time, bool postsFinish = true) {
        Bind(FestivalEnd(festival, postsFinish), time);
    }
};

/// Lays out a pack's goods in the slots of a row: "Slot1", "Slot2", ... each with an image and "NumTxt", coins first.
struct GiftContents {
    static void Show(const GameObject& slots, int coins, const std::vector<int>& rewards);
};

/// Flies a free pack's goods from the top of the screen, holding touch until they have landed, when `landed` runs.
/// Nothing flies, and nothing runs, for an empty pack.
void FlyFreePack(int coins, const std::vector<int>& rewards, const Action<>& landed = {});

/// Shows only the child named `prefix` + n among those of that prefix, if there is one.
void ShowNumbered(const GameObject& root, std::string_view prefix, int shown, int count);

/// The text with each odd piece between '#' marks in the bundle's highlight colour.
std::string HighlightMarked(const std::string& text);

/// Opens the festival's own popup, as its button and its task do; calls back when it has gone.
Ref<class BaseView> PopFestivalGift(const Festival& festival, TAPayScene scene, const Action<>& closed);

}  // namespace Game
