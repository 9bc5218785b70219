#include "app/data/AppData.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "economy/purchases/PayData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "events/airdrop/AirDropData.h"
#include "events/album/CardPackData.h"
#include "events/dig/MergeDessertData.h"
#include "events/hairy/HairyData.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/missions/WeeklyMissionData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "fuzz/FuzzTargets.h"
#include "home/rooms/data/RoomData.h"
#include "merge/state/MergeData.h"

namespace Game::Fuzz {

namespace {

/// Reads a document into a new record and writes the record out again.
template <class Record>
std::string Reread(const JsonData& document) {
    Record record;
    ZDDecoder(document).ReadInto(record);
    return ZDEncoder::ToJson(record);
}

using Reader = std::string (*)(const JsonData&);

/// Every record with a save file of its own, and the nested ones that the others hold, with the features' records
/// inside them.
constexpr std::array<Reader, 15> kRecords{
    Reread<UserData>,         Reread<PayData>,
    Reread<PlayData>,         Reread<BagData>,
    Reread<AppData>,          Reread<GameStats>,
    Reread<RoomData>,         Reread<MergeData>,
    Reread<MergePassData>,    Reread<MergePassTaskData>,
    Reread<AirDropData>,      Reread<CardPackData>,
    Reread<MergeDessertData>, Reread<WeeklyMission::WeeklyMissionData>,
    Reread<HairyData>,
};

}  // namespace

/// A save file as a power cut, a full disk or a player's editor may leave it, already deciphered: the first byte
/// picks the record and the rest is its document. Reading never fails the game, and a damaged save settles once it has
/// been loaded and saved: a record may mend what it reads (a value out of range, a draw for one that is missing), but
/// from its second save on, loading and saving changes nothing in it.
Finding KeyedArchive(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const Reader reread = kRecords[static_cast<unsigned char>(bytes.front()) % kRecords.size()];
    std::optional<JsonData> document = JsonData::Parse(bytes.substr(1));
    if (!document) {
        return std::nullopt;
    }
    std::string saves[3];
    for (std::string& save : saves) {
        save = reread(*document);
        document = JsonData::Parse(save);
        if (!document) {
            return "a record was written as a document that does not parse: " + save;
        }
    }
    if (saves[2] != saves[1]) {
        return "a record saved twice writes otherwise a third time " + Difference(saves[1], saves[2]);
    }
    return std::nullopt;
}

}  // namespace Game::Fuzz
