#pragma once

#include "events/album/CardPackData.h"

/// How opened packs reach the player wherever they were won: the pack opening, the groups they finished, and a
/// finished album's reward, next round and free pack.
namespace Game::CardFlows {

/// Opens the packs into the album and presents them. `done` runs once, at the end or at once for no cards.
void OpenCardPacks(const std::vector<int>& cardPackIds, CardPackSource source, Action<> done);
/// Pays the finished groups, presents the packs, then the groups, then a finished album. With no packs, `done` runs
/// at once.
void ShowCardPackOpen(Game::CardType cardType, std::vector<CardPackRewards> cardPackRewardsList, Action<> done);
/// One group-finish view after another, then the album's reward when it is due.
void PopCardGroupFinishView(Game::CardType cardType, std::vector<int> cardGroupList, Action<> onFinishCallBack);
/// Whether the album is finished and its reward not paid.
bool IsAlbumDue();
/// Pays the album, starts the next round and forgets the kept album views; answers the reward that was paid.
std::vector<int> FinishAlbum(Game::CardType cardType);
/// The free 2-star pack of a new round, drawn and marked claimed; empty when it gave no card.
std::vector<CardPackRewards> DrawFreePack();
/// Forgets the kept album and page view of a theme, so that the next opening builds them for the new album.
void ReleaseAlbumViews(Game::CardType cardType);

}  // namespace Game::CardFlows
