/*
 * Turns a won level into medals for the running season: the amount depends on the level alone, and
 * whether it counts on the pass alone.
 */
#include "events/homepass/HomePassMedals.h"

#include "events/homepass/PassData.h"
#include "match3/model/board/GameData.h"

namespace Game {

int GetMedalNumInCurLevel(const GameData* level) {
    if (!level) {
        return 0;
    }
    if (level->Goals.IsCoinLevel) {
        return 1;
    }
    if (!level->IsMainLevel()) {
        return 2;
    }
    switch (level->Difficulty()) {
        case LevelDifficulty::Hard: return 2;
        case LevelDifficulty::SuperHard: return 5;
        default: return 1;
    }
}

void AddLevelMedals(const GameData& level) {
    PassData& pass = PassData::Current();
    if (!pass.PassIsOpenAndActive() || pass.CouldPassEnd()) {
        return;
    }
    // Done before the add: synced afterwards, the button would already hold the new medals and
    // have no gain left to play.
    if (pass.ButtonDisplayPassDataNoSyn()) {
        pass.SynButtonDisplayPassData();
    }
    if (const int medals = GetMedalNumInCurLevel(&level); medals > 0) {
        pass.AddPassMedalNum(medals);
    }
}

}  // namespace Game
