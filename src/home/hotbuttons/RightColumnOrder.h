#pragma once

#include <algorithm>
#include <array>

#include "home/screen/HomeButtonType.h"

namespace Game {

/// The right column from the top down, in one list so that no event has to know its neighbours. The season pass leads
/// it; the piggy bank and the special pack stand in the column from the start, before the events' buttons; the weekend
/// gift is put in once they are all there, and the old Christmas pack only when its sale begins.
inline constexpr std::array kRightColumn = {
    HomeButtonType::Pass,
    HomeButtonType::PiggyBank,
    HomeButtonType::SpecialPack,
    HomeButtonType::MergePass,
    HomeButtonType::WeeklyMission1,
    HomeButtonType::WeeklyMission2,
    HomeButtonType::ReturnRewards,
    HomeButtonType::VersionUpdate,
    HomeButtonType::InfiniteGift,
    HomeButtonType::PatrickGift,
    HomeButtonType::SpringSale,
    HomeButtonType::ValentineGift,
    HomeButtonType::Halloween,
    HomeButtonType::WinterSale,
    HomeButtonType::GoldChristmas,
    HomeButtonType::NewYearGift,
    HomeButtonType::LunarNYGift,
    HomeButtonType::EasterGift,
    HomeButtonType::MotherFestivalGift,
    HomeButtonType::AnniversaryGift,
    HomeButtonType::FatherFestivalGift,
    HomeButtonType::JulyGift,
    HomeButtonType::SurfSeasonGift,
    HomeButtonType::MusicSeasonGift,
    HomeButtonType::SummerParkGift,
    HomeButtonType::AutumnGift,
    HomeButtonType::HarvestGift,
    HomeButtonType::CampingGift,
    HomeButtonType::HalloweenGift_25,
    HomeButtonType::BlackFridayGift,
    HomeButtonType::ChristmasGift,
    HomeButtonType::Coupon,
    HomeButtonType::WeekendGift,
    HomeButtonType::Christmas24,
};

/// The registry order of a right-column button; one that the list does not name goes last.
constexpr int RightColumnOrder(HomeButtonType type) {
    return static_cast<int>(std::ranges::find(kRightColumn, type) - kRightColumn.begin());
}

}  // namespace Game
