/*
 * Gives every tutorial a fixed number. GuideData saves these numbers and casts them back on
 * loading, so changing one would alter the meaning of existing saves.
 */
#pragma once

namespace Game {

/// The tutorials: the main guide from 1000, the merge chain from 2000, single merge features from 20000.
enum class GuideID {
    None = 0,
    PlotOpen = 1000,
    Plot = 1001,
    Buid = 1002,
    Level = 1003,
    // NextMegerGuide moves along this chain by adding 1, so its order is the order of play and a
    // gap would lead to an unnamed id.
    OpenMerge = 2000,
    FirstMerge = 2001,
    MergeOrder = 2002,
    FinishOrder = 2003,
    MergeBackHome = 2004,
    OpenMergeMap = 2005,
    UnlockBuild = 2006,
    MergeClaimReward = 2007,
    End = 9999,
    MergeWareHouse = 20000,
    MergeShop = 20001,
    MergeBuildMaterial = 20002,
    MergeBubble = 20003,
    MergeBuildCoin = 20004,
    MergeChessInfo = 20005,
    MergeEnergyAssist = 20006,
    MergeHighEnergyAssist = 20007,
    MergeSailing = 20008,
    MergeSailingInAlert = 20009,
    MergeWareHouse_Product = 20010,
    MergeGallery = 20011,
    MergeScissors = 20012,
    MergeStone = 20013,
    MergeDessert = 20014,
    MergeHamburger_Start = 20015,
    MergeHamburger_Main = 20016,
    MergeMushroom = 20017,
    MergeMushroomInAlert = 20018,
    WeeklyMission = 20019,
    MergeAirDrop = 20020
};

}  // namespace Game
