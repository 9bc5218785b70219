#pragma once

#include <map>
#include <string>

#include "framework/widgets/ZDNode.h"
#include "tools/TestConstant.h"

namespace Game::Tests {

/// The GM panel of the dungeon quest and the two season passes: number fields kept in the panel (the quest's final
/// player number in the stored settings), the quest round as it stood when the panel was made, and the server clock.
/// Its buttons call the passes' developer hooks, which change nothing in this game, and do nothing elsewhere.
class QuestTestLayer final : public ZDNode {
public:
    /// The stored number of players left at the quest's end; 0 when it is not set.
    static constexpr const char* kQuestFinalNum = TestConstant::GmQuestFinalNum;

    int Value(const std::string& path) const;

protected:
    void Awake() override;

private:
    void BindHooks();
    void BindFinalNum();
    /// The current quest round: its level and players, the next step, and how many are left at the end.
    void ShowQuestRound();

    Ref<GameObject> _systemContainer;
    std::map<std::string, int> _values;
};

/// The GM panel of the music hall's treasure: a number of keys and a round, kept in the panel; its buttons do
/// nothing.
class TreasureTestLayer final : public ZDNode {
protected:
    void Awake() override;

private:
    int _addTestKey = 100;
    int _setRound = 1000;
};

}  // namespace Game::Tests
