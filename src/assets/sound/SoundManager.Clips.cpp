/*
 * Maps the names of music and effects to the files that hold them, and effects also to a volume.
 * There are two constant tables, one for music with complete paths and one for effects with
 * shortened paths, and the lookups search them from the front. SoundEngine asks for a path when it
 * needs a clip, and SoundManager asks for the volume when its caller gives none. A name without a
 * row yields an empty path, which SoundEngine takes to mean that there is nothing to play.
 */
#include <algorithm>

#include "assets/sound/SoundManager.h"

namespace Game {
namespace {

// Music rows carry no volume, unlike effects: the volume of a piece comes from whoever starts or
// fades it.
struct MusicClip {
    SoundBackground Background;
    // The complete key, folder and extension included, handed on unchanged. Nothing is added to it
    // as is done for effects.
    const char* Key;
};

// Each piece but None has a row. The folder does not always follow the number in the name: Main_1
// lies in Bgm1, but Main_4 and Game_4 lie in Bgm0, so a path cannot be built from the name and has
// to be listed. The order of rows does not matter as long as no piece is listed twice; if one
// were, the first row would win.
constexpr MusicClip kMusicClips[] = {
    {SoundBackground::Main, "Audio/Bgm/main.ogg"},        {SoundBackground::Game, "Audio/Bgm/game.ogg"},
    {SoundBackground::Main_1, "Audio/Bgm1/main.ogg"},     {SoundBackground::Game_1, "Audio/Bgm1/game.ogg"},
    {SoundBackground::Main_2, "Audio/Bgm2/main.ogg"},     {SoundBackground::Game_2, "Audio/Bgm2/game.ogg"},
    {SoundBackground::Main_3, "Audio/Bgm3/main.ogg"},     {SoundBackground::Game_3, "Audio/Bgm3/game.ogg"},
    {SoundBackground::Game_4, "Audio/Bgm0/game.ogg"},     {SoundBackground::Main_4, "Audio/Bgm0/main.ogg"},
    {SoundBackground::Merge, "Audio/Bgm/merge_main.ogg"},
};

// One row of the effect table. The file is written out because it often differs from the name:
// CoinsFly plays build_coins_end, while coins_fly belongs to BuildSlotProgress. Two effects may
// share a file, as CoinsFly and PiggyCoinFly do, each with its own volume. They still count as
// separate effects for the repeat gap and for the engine's kept clips. A row must name a file,
// since the path is built by appending it to a string and a null pointer cannot be appended.
struct EffectClip {
    // The key of the row. An effect should have one row, because the search stops at the first
    // that matches.
    SoundEffect Effect{};
    /// Below "Audio/Sounds/", without the extension.
    const char* File{};
    // A row that leaves this out plays at 1. It is a factor that may exceed 1: the table runs from
    // 0.5 for CroissantClose to 3 for RecordBoxMatch, so code that handles it must not assume a
    // range of 0 to 1.
    float Volume = 1;
};

using enum SoundEffect;

/// An effect that is not listed is silent.
constexpr EffectClip kEffectClips[] = {
    {Button, "Common/common_bubble"},
    {AlertShow, "Common/alert_show", 0.9f},
    {StarUse, "Build/star_use", 0.9f},
    {StarBuildFall, "Build/star_build_fall", 0.9f},
    {BuildSlot, "Build/build_slot", 0.7f},
    {BuildSlotParticle, "Build/build_slot_particle", 0.8f},
    {BuildSlotProgress, "Common/coins_fly"},
    {BuildBoxFly, "Build/build_box_fly"},
    {BuildBoxIdle, "Build/build_box_idle"},
    {OpenBuildBox, "Build/open_build_box"},
    {DesignCompleted, "Build/design_completed"},
    {UnlockedRoom, "Build/unlocked_room"},
    {BonusMoves, "Common/bonus_moves", 0.85f},
    {Coins, "Common/coins", 0.85f},
    {CoinsFly, "Common/build_coins_end", 0.85f},
    {StarFly, "Common/game_stars_fall", 0.85f},
    {StarGameFall, "Common/star_fly_in", 0.85f},
    {StarShine, "Common/star_shine"},
    {LockBreak, "Common/lock_break"},
    {Swap, "Common/swap"},
    {NoMoves, "Common/no_moves"},
    {Match_1, "Common/match_1", 0.9f},
    {Match_2, "Common/match_2", 0.9f},
    {Match_3, "Common/match_3", 0.9f},
    {Match_4, "Common/match_4", 0.9f},
    {Match_5, "Common/match_5", 0.9f},
    {Match_6, "Common/match_6", 0.9f},
    {EffectMix, "Effect/effect_mix", 0.95f},
    {EffectCreation, "Effect/effect_creation"},
    {EffectRow, "Effect/effect_row"},
    {EffectBomb, "Effect/effect_bomb"},
    {EffectPlaneLaunch, "Effect/effect_plane_launch", 0.9f},
    {EffectPlaneFly, "Effect/effect_plane_fly"},
    {EffectPlaneExplode, "Effect/effect_plane_explode"},
    {EffectRainbowLight, "Effect/effect_rainbow_light", 0.85f},
    {EffectRainbow, "Effect/effect_rainbow"},
    {EffectSuperBombReady, "Effect/effect_super_bomb_ready"},
    {EffectSuperBomb, "Effect/effect_super_bomb"},
    {EffectSuperRainbowReady, "Effect/effect_super_rainbow_ready"},
    {EffectSuperRainbow, "Effect/effect_super_rainbow"},
    {LevelComplete, "Common/level_complete"},
    {GameSuccess, "Common/game_success", 0.95f},
    {GameFail, "Common/game_fail", 0.9f},
    {GamePlayOn, "Common/game_play_on"},
    {UsePreBooster, "Common/use_pre_booster", 0.9f},
    {UseGameHammer, "Common/use_game_hammer", 0.8f},
    {UseGameDarts, "Common/use_game_darts"},
    {UseGameMagnet, "Common/use_game_magnet"},
    {UseBoosterShuffle, "Common/use_booster_shuffle"},
    {ElementBox, "Element/element_box"},
    {ElementGrass, "Element/element_grass"},
    {ElementCup, "Element/element_cup", 0.95f},
    {ElementSpeaker, "Element/element_speaker", 0.9f},
    {ElementCoin, "Element/element_coin"},
    {ElementDoor, "Element/element_door"},
    {ElementCans, "Element/element_cans", 0.95f},
    {ElementCandyBarMatch, "Element/element_candy_bar_match", 0.6f},
    {ElementExplode, "Element/element_explode"},
    {ElementBowtieBoxMatch, "Element/element_bowtie_box_match"},
    {ElementBowtieBoxExplode, "Element/element_bowtie_box_explode"},
    {ElementBearFall, "Element/element_bear_fall"},
    {ElementBushMatch, "Element/element_bush_match"},
    {ElementBushBreak, "Element/element_bush_break"},
    {ElementFlowerMatch, "Element/element_flower_match"},
    {ElementFlowerBreak, "Element/element_flower_break"},
    {ElementIce, "Element/element_ice"},
    {ElementStone, "Element/element_stone"},
    {ElementFireworksOpen, "Element/element_fireworks_open", 0.7f},
    {ElementFireworksLaunch, "Element/element_fireworks_launch", 0.85f},
    {ElementFireworksFly, "Element/element_fireworks_fly", 0.9f},
    {ElementFireworksExplode, "Element/element_fireworks_explode"},
    {ElementSafeDoor, "Element/element_safe_door"},
    {ElementSafeMatch, "Element/element_safe_match"},
    {ElementSafeExplode, "Element/element_safe_explode", 0.95f},
    {ElementVaseExplode, "Element/element_vase_explode", 0.6f},
    {PotionBottleExplode, "Element/potion_bottle_explode"},
    {PotionBottleMatch, "Element/potion_bottle_match"},
    {ElementDynamiteBoxHit, "Element/element_dynamite_box_hit"},
    {ElementDynamiteBoxReady, "Element/element_dynamite_box_ready"},
    {OpenDoor, "Common/treasure_enter"},
    {PiggyCoinFly, "Common/build_coins_end"},
    {PiggyCoinFlyMax, "Common/piggy_coin_fly_max"},
    {PiggyDown, "Common/Double-coins"},
    {PlotClap, "Common/plot_clap"},
    {PlotTransition, "Common/plot_transition"},
    {MagicBoxFlyIn, "Common/magic_box_fly_in"},
    {MagicBoxBooster, "Common/magic_box_booster"},
    {PassProgress, "Common/pass_progress"},
    {PassBonusBankCoinFly, "Common/pass_bonus_bank_coin_fly"},
    {PassLock, "Common/pass_lock"},
    {PassUnlock, "Common/pass_unlock"},
    {ElementChocolateExplode, "Element/element_chocolate_explode"},
    {ElementChocolateMatch, "Element/element_chocolate_match", 2.0f},
    {ElementCurtainReady, "Element/element_curtain_ready"},
    {ElementCurtainMatch, "Element/element_curtain_match"},
    {ElementCurtainExplode, "Element/element_curtain_explode"},
    {ElementBearBoxExplode, "Element/element_bear_box_explode"},
    {ElementBearBoxMatch1, "Element/element_bear_box_match1"},
    {ElementBearBoxMatch2, "Element/element_bear_box_match2"},
    {ElementCandyBoxMatch, "Element/element_candy_box_match", 1.5f},
    {ElementCandyBoxExplode, "Element/element_candy_box_explode"},
    {SlotMachineDoor, "Element/slot_machine_door"},
    {SlotMachineExplode, "Element/slot_machine_explode"},
    {SlotMachineMatch, "Element/slot_machine_match"},
    {SlotMachineNoMatch, "Element/slot_machine_no_match"},
    {SlotMachineReady, "Element/slot_machine_ready"},
    {CookieMatch, "Element/cookie_match"},
    {CookieExplode, "Element/cookie_explode"},
    {JamMatch, "Element/jam_match"},
    {GemMatch, "Element/gem_match", 2.0f},
    {LightbulbMatch, "Element/lightbulb_match", 1.2f},
    {MagicHatMatch, "Element/magic_hat_match", 1.25f},
    {MagicHatExplode, "Element/magic_hat_explode"},
    {CroissantClose, "Element/croissant_close", 0.5f},
    {CroissantExplode, "Element/croissant_explode"},
    {ShelfMatch, "Element/shelf_match"},
    {ShelfExplode, "Element/shelf_explode"},
    {HydrangeaMatch, "Element/hydrangea_match", 1.2f},
    {HydrangeaExplode, "Element/hydrangea_explode", 2.0f},
    {ColumnMatch, "Element/column_match"},
    {PowerBoxMatch, "Element/power_box_match"},
    {PowerBoxExplode, "Element/power_box_explode", 0.6f},
    {RecordMatch, "Element/record_match", 1.5f},
    {RecordBoxMatch, "Element/record_box_match", 3.0f},
    {OctopusDown, "Element/octopus_down"},
    {OctopusUp, "Element/octopus_up"},
    {ElectricCurrentMatch, "Element/electric_current_match", 2.0f},
    {ElectricCurrentExplode, "Element/electric_current_explode", 1.4f},
    {TargetMatch, "Element/target_match", 2.0f},
    {TargetExplode, "Element/target_explode"},
    {ElementDogFoodMatch, "Element/element_dog_food_match"},
    {ElementDogFoodExplode, "Element/element_dog_food_explode"},
    {ElementDogFoodBoxMatch1, "Element/element_dog_food_box_match1"},
    {ElementDogFoodBoxMatch2, "Element/element_dog_food_box_match2"},
    {PiggyMatch1, "Element/piggy_match1"},
    {PiggyMatch2, "Element/piggy_match2"},
    {ElementWalnutMatch, "Element/element_walnut_match", 1.8f},
    {ElementPuzzleExplode, "Element/element_puzzle_explode", 1.5f},
    {ElementPuzzleFall, "Element/element_puzzle_fall", 1.5f},
    {ElementPuzzleMatch, "Element/element_puzzle_match", 1.5f},
    {Merge_Generate, "Merge/merge_generate"},
    {Merge_BoardFull, "Merge/merge_board_full"},
    {Merge_ChessMerge1, "Merge/merge_chess_merge1"},
    {Merge_ChessMerge2, "Merge/merge_chess_merge2"},
    {Merge_ChessMerge3, "Merge/merge_chess_merge3"},
    {Merge_ChessMerge4, "Merge/merge_chess_merge4"},
    {Merge_Get, "Merge/merge_get"},
    {Merge_Energy, "Merge/merge_energy"},
    {Merge_Cash, "Merge/merge_cash"},
    {Merge_BuildTool, "Merge/merge_build_tool"},
    {Merge_OpenBag, "Merge/merge_open_bag"},
    {Merge_CloseBag, "Merge/merge_close_bag"},
    {Merge_Build, "Merge/merge_build"},
    {Merge_UnlockBuild, "Merge/merge_unlockroom"},
    {Merge_Exp, "Merge/merge_level"},
    {Merge_LevelUp, "Merge/merge_level_up"},
    {HelpSonw, "Help/help_snow", 0.6f},
    {HelpIce, "Help/help_ice"},
    {HelpIceSplit, "Help/help_ice_split"},
    {HelpFalling, "Help/help_falling", 1.2f},
    {HelpPark, "Help/help_park"},
    {HelpFall, "Help/help_fall"},
    {HelpDrive, "Help/help_drive"},
};

// Compares the Effect member of the rows one after another and returns the first match, or null if
// there is none, so callers must test the result. The pointer leads into the constant table, which
// lives as long as the program; nobody has to free it. Both the path and the volume are found
// through here, so they come from the same row.
const EffectClip* FindClip(SoundEffect effect) {
    const auto* clip = std::ranges::find(kEffectClips, effect, &EffectClip::Effect);
    return clip == std::end(kEffectClips) ? nullptr : clip;
}

}  // namespace

// None has no row and gives an empty string. StartMusic then returns false before it touches the
// source, which is how a fade to None ends in silence.
std::string SoundManager::FileWithSoundBackground(SoundBackground background) {
    const auto* clip = std::ranges::find(kMusicClips, background, &MusicClip::Background);
    return clip == std::end(kMusicClips) ? "" : clip->Key;
}

// Adds the folder and the extension that the table leaves out: Button becomes
// "Audio/Sounds/Common/common_bubble.ogg". SoundEngine calls this only while it holds no clip for
// the effect, so the string is not built again for a clip that has been loaded.
std::string SoundManager::FileWithSoundEffect(SoundEffect effect) {
    const EffectClip* clip = FindClip(effect);
    // The left operand has to be a std::string, as two plain character pointers cannot be added.
    return clip ? std::string("Audio/Sounds/") + clip->File + ".ogg" : "";
}

// StarUse gives 0.9, and Swap, whose row names no volume, gives 1. An unlisted effect also gives
// 1, which has no audible result because it has no file. DelayPlayEffect does not ask here: it
// uses the volume its caller passes, or 1.
float SoundManager::SoundEffectVolume(SoundEffect effect) {
    const EffectClip* clip = FindClip(effect);
    return clip ? clip->Volume : 1;
}

}  // namespace Game
