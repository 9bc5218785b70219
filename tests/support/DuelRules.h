#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Game {

/// A whole duel table for the tests: the rival never fails or misses, a level takes a minute (none counts before two
/// have passed) and pays 10; round n's goal is 10 × n and pays n coins; gift n pays 100 × n coins and a card pack.
/// Every catalogue that lets the duel's record be made needs one, as the record draws its empty round's rival.
inline std::string DuelRules(const std::string& levelTime = "60,60,60,60,60") {
    std::string rows = fmt::format(
        R"([{{"Id": 1, "Num": "120"}}, {{"Id": 2, "Num": "120"}}, {{"Id": 3, "Str": "{0}"}}, {{"Id": 4, "Str": "{0}"}},
            {{"Id": 5, "Str": "3,3,3,3,3"}}, {{"Id": 6, "Str": "40,50,60,70,80"}}, {{"Id": 7, "Str": "0,0,0,0,0"}},
            {{"Id": 8, "Str": "0,0,0,0,0"}}, {{"Id": 9, "Str": "1000,1000,1000,1000,1000"}}, {{"Id": 10, "Num": "4"}},
            {{"Id": 11, "Str": "10"}})",
        levelTime);
    for (int key = 12; key <= 16; ++key) {
        rows += fmt::format(R"(, {{"Id": {}, "Str": "1"}})", key);
    }
    for (int key = 17; key <= 25; ++key) {
        rows += fmt::format(R"(, {{"Id": {}, "Str": "0,0,100,0,0"}})", key);
    }
    for (int round = 1; round <= 9; ++round) {
        rows += fmt::format(R"(, {{"Id": {}, "Num": "{}", "Str": "1,{}"}})", 25 + round, 10 * round, round);
    }
    for (int gift = 1; gift <= 4; ++gift) {
        rows += fmt::format(R"(, {{"Id": {}, "Str": "1,{}", "CardReward": "202,2"}})", 34 + gift, 100 * gift);
    }
    return rows + "]";
}

}  // namespace Game
