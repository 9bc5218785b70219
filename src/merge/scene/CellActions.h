#pragma once

#include <cstdint>
#include <string>

namespace Game {

class ChessBaseData;

/// What the bottom bar and the floating tips can do about a bubble or a wait. Each looks at the cell afresh, so that
/// nothing is paid for that is gone, and saves whatever it changes.
namespace CellActions {

/// 25 coins for every four minutes begun.
int ReturnNeedCoinNum(int64_t remainTime);
std::string ReturnCdNeedCoins(int64_t remainTime);
/// The seconds until a producer or battery is ready, on its own clock.
int64_t RemainingWait(const ChessBaseData& item);
/// False, with the coin shop opened, when the player cannot pay.
bool GoldFinishChessCd(int slotId);
void FinishChessCd(int slotId);
void OpenTreasureChess(int slotId);

int BubblePrice(int chessId);
void BuyBubbleChess(int slotId);
/// Asks first.
void PokeBubble(int slotId);

}  // namespace CellActions

}  // namespace Game
