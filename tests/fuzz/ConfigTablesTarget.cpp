/*
 * Feeds arbitrary bytes to the parsers of the game's configuration tables. One template makes a
 * parser for each table type, and an array of function pointers puts them behind a common
 * signature, so that a single byte of input can choose between them. The entry point takes off
 * that byte, parses the rest as JSON and hands a valid document to the chosen parser, which builds
 * a new table for every input, so no table carries over to the next.
 */
#include "app/config/GlobalConf.h"
#include "economy/festival/GiftPackData.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/wallet/PropConfig.h"
#include "events/activity/ActivityConfigs.h"
#include "events/album/CardConfigs.h"
#include "events/collect/CollectRewardConf.h"
#include "events/dig/MergeDessertConf.h"
#include "events/hairy/HairyRewardConf.h"
#include "events/homepass/HomePassConf.h"
#include "events/mergepass/MergePassConf.h"
#include "events/missions/WeeklyMissionConf.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "events/piggybank/PiggyBankConf.h"
#include "events/race/RaceConf.h"
#include "fuzz/FuzzTargets.h"
#include "home/rooms/data/RoomConfig.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/story/PlotConfig.h"
#include "match3/popups/PlayOnConfig.h"
#include "match3/scene/MagicBoxConfig.h"
#include "merge/config/BanknoteOutcomeConf.h"
#include "merge/config/BuildUnlockConf.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessTypeConf.h"
#include "merge/config/CollectChessConf.h"
#include "merge/config/GalleryRewardConf.h"
#include "merge/config/InitChessMapConf.h"
#include "merge/config/MergeBubbleConf.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/MergeExpConf.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/config/OrderNewProductConf.h"
#include "merge/config/OrderValueConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/storehouse/StoreLockCostConf.h"
#include "merge/town/story/MergePlotConfig.h"

namespace Game::Fuzz {

namespace {

/// Reads a document into a new table. A table may refuse a document by throwing, and keeps what it read until then.
template <class Table, auto... Keys>
void Parse(const JsonData& document) {
    // Most tables take no keys. With an empty pack this still defines an object and not a
    // function, as the expansion does not change how the line is parsed.
    Table table(Keys...);
    try {
        // Called through the base, so that `Parse` is looked up in `ConfigBase`, whatever a table
        // declares under that name. Only a `std::exception` counts as a refusal; anything else
        // thrown leaves the target and ends the run.
        static_cast<ConfigBase&>(table).Parse(document);
    } catch (const std::exception&) {
    }
}

using Parser = void (*)(const JsonData&);

// The position in this list is part of the input format. With 45 entries the byte 65 picks index
// 65 % 45 = 20, `MergeDessertConf`; a 46th would make it 19, `MergeDessertBoardConf`. Adding,
// removing or moving an entry therefore points kept inputs at other tables. One byte reaches every
// entry only up to 256 of them.
constexpr auto kTables = std::to_array<Parser>({
    Parse<ActivityChessConf>,
    Parse<BanknoteOutcomeConf>,
    Parse<BuildUnlockConf>,
    Parse<CardPackConf>,
    Parse<CardRewardConf>,
    Parse<ChessConf>,
    Parse<ChessTypeConf>,
    Parse<CollectChessConf>,
    Parse<CollectRewardConf>,
    Parse<GalleryRewardConf>,
    Parse<GiftAdd3Conf>,
    Parse<GlobalConf>,
    Parse<HairyRewardConf>,
    Parse<HomePassConf>,
    Parse<InitActivityChessMapConf>,
    Parse<InitChessMapConf>,
    Parse<MagicBoxConfig>,
    Parse<MergeBubbleConf>,
    Parse<MergeBuildingTaskConf>,
    Parse<MergeDessertBoardConf>,
    Parse<MergeDessertConf>,
    Parse<MergeExpConf>,
    Parse<MergeMiniPackConf>,
    Parse<MergeOrderCardPackConf>,
    Parse<MergePassConf>,
    Parse<MergePassTaskConf>,
    Parse<MergePlotColorConf>,
    Parse<MergePlotConfig>,
    Parse<WeeklyMission::MissionRewardConf>,
    Parse<OrderBeginnerConf>,
    Parse<OrderNewProductConf>,
    Parse<OrderValueConf>,
    Parse<PiggyBankConfig>,
    Parse<PlayOnConfig>,
    Parse<PropConfig>,
    Parse<RaceConf>,
    Parse<RoleIdConfig>,
    Parse<RoomListConfig>,
    Parse<ShopConfig>,
    Parse<StoreLockCostConf>,
    Parse<TreasureRewardsConfig>,
    Parse<WarehouseStorageConf>,
    Parse<WeeklyMission::WeeklyMissionConf>,
    Parse<PlotConfig, 1, 1>,
    Parse<RoomConfig, 1>,
});

}  // namespace

/// A configuration table of the catalogue as a designer's spreadsheet or a damaged download may leave it: the first
/// byte picks the table and the rest is its document. A table that cannot use a row says so and goes on.
Finding ConfigTables(std::string_view bytes) {
    // `front` needs at least one byte. An input of exactly one byte goes on, with an empty
    // document.
    if (bytes.empty()) {
        return std::nullopt;
    }
    // The cast keeps the choice the same whether `char` is signed or not: the byte 255 gives 255 %
    // 45 = 30 everywhere.
    const Parser parse = kTables[static_cast<unsigned char>(bytes.front()) % kTables.size()];
    if (const std::optional<JsonData> document = JsonData::Parse(bytes.substr(1))) {
        parse(*document);
    }
    // No promise is checked here, so a fault shows only as a crash, a hang or an escaping
    // exception.
    return std::nullopt;
}

}  // namespace Game::Fuzz
