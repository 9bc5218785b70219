/*
 * Plays the cat house's clips. A hit's clip is named by the level before it, one above the present
 * level, and the idle of the present level is queued behind it to loop.
 */
#include "match3/view/obstacles/puppets/ElementCatHouseNode.h"

namespace Game {

namespace {

constexpr float kCatChangeSeconds = 0.4f;

}  // namespace

std::string ElementCatHouseNode::GetCatIdleName() const {
    return fmt::format("Cat_idle_{0}", Data().Level) + (Random::Decor().Range(0, 2) == 0 ? "" : "_2");
}

void ElementCatHouseNode::Idle() {
    if (Data().Level <= ElementLevel::Lv4) {
        Skeleton().SetAnimation(Data().Hide == HideType::None ? GetChestIdleName() : GetCatIdleName(), true);
    }
}

float ElementCatHouseNode::Change(std::string_view clip, int level, const std::string& idle) {
    // Outside levels 1 to 4 no clip starts, yet the caller still gets the full time to wait.
    if (level >= ElementLevel::Lv1 && level <= ElementLevel::Lv4) {
        Skeleton().SetAnimation(fmt::format("{}_{}", clip, level), false);
        Skeleton().AddAnimation(IsExplodeFinish() ? "" : idle, true);
    }
    return kCatChangeSeconds;
}

// A house that the hit has finished has no cat left to show.
float ElementCatHouseNode::BreakAndShow(std::string_view clip) {
    if (!IsExplodeFinish()) {
        Change(clip, Data().Level + 1, GetCatIdleName());
    }
    // Two changes' time, 0.8 seconds, is answered even when nothing was played.
    return 2 * kCatChangeSeconds;
}

}  // namespace Game
