#pragma once

#include "match3/view/obstacles/puppets/ElementPuppetNode.h"

namespace Game {

/// A chest with a cat in it. The changes that follow a hit play once the level has been lowered, and answer with the
/// time that they take.
class ElementCatHouseNode final : public ElementPuppetNode {
public:
    bool CatHiding = false;
    bool WillHide = false;
    bool WillShow = false;
    float WillShowDelay = 0;

    std::string GetChestIdleName() const { return fmt::format("Chest_idle_{0}", Data().Level); }
    std::string GetCatIdleName() const;
    void Idle() override;

    float ChestExplode() { return Change("Chest_explode", Data().Level + 1, GetChestIdleName()); }
    float CatExplode() { return Change("Cat_explode", Data().Level + 1, GetCatIdleName()); }
    float CatExplodeHide() { return Change("Cat_hide", Data().Level + 1, GetChestIdleName()); }
    float CatShow() { return Change("Cat_show", Data().Level, GetCatIdleName()); }
    float ChestExplodeShow() { return BreakAndShow("Cat_explode_show"); }
    float CatHideShow() { return BreakAndShow("Cat_hide_show"); }

private:
    float Change(std::string_view clip, int level, const std::string& idle);
    float BreakAndShow(std::string_view clip);
};

}  // namespace Game
