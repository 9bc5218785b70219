/*
 * Damages real tables, texts and links at random and hands them to the code that reads them. For
 * each attempt the fixture restarts the game, puts the damaged copy in the catalogue and loads it.
 * A table must either load or log a fault, while texts and links only must not throw.
 */
#include "app/config/GlobalConf.h"
#include "app/startup/AppDelegate.h"
#include "economy/wallet/PropConfig.h"
#include "framework/language/ZDLocalizedString.h"
#include "home/rooms/data/RoomConfig.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/story/PlotConfig.h"
#include "host/posix/Installation.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessTypeConf.h"
#include "merge/config/InitChessMapConf.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/OrderBeginnerConf.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

/// Feeds damaged copies of real files to their readers, which may complain but must neither throw nor crash.
class DamagedInput : public SaveTest {
protected:
    static constexpr int kAttempts = 40;

    /// Its beginning, ended as the whole is; the rest would only take time.
    std::string Sample(const std::string& path) const {
        constexpr size_t kEnough = 3000;
        const std::string bytes = _read(path).value();
        // Cuts at the first end of a row at or after 3000 bytes and closes the array with "}]". A
        // file that is no array, or has no such place, is used whole.
        const size_t rowEnd = bytes.find("},{", kEnough);
        return bytes.starts_with('[') && rowEnd != std::string::npos ? bytes.substr(0, rowEnd) + "}]" : bytes;
    }

    std::string Damage(std::string bytes) {
        static constexpr const char* kSplinters[] = {"-1",   "99999999999", "1e99", "null", "[]",
                                                     "\"\"", ",",           "%",    "&",    "\xff"};
        const auto anywhere = [&] { return _dice.Range(0, static_cast<int>(bytes.size())); };
        // Range leaves out its upper end, so of eight equal throws one cuts the text short, one
        // turns it all to noise and six put in a splinter.
        switch (_dice.Range(0, 8)) {
            case 0: return bytes.substr(0, anywhere());
            case 1:
                std::ranges::generate(bytes, [this] { return static_cast<char>(_dice.Range(0, 256)); });
                return bytes;
            default:
                // A splinter in place of a digit often leaves the syntax whole, and so reaches the reader proper.
                const size_t digit = bytes.find_first_of("0123456789", anywhere());
                return bytes.replace(digit != std::string::npos ? digit : anywhere(), 1,
                                     kSplinters[_dice.Range(0, int(std::size(kSplinters)))]);
        }
    }

    void Batter(const ConfigBase& original, const std::function<bool()>& load) {
        const std::string path = original.GetFilePath();
        const std::string sample = Sample(path);
        int refused = 0;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            // Nothing loaded in the attempt before may answer for this one.
            Restart();
            UseCatalogue({{path, Damage(sample)}});
            const bool loaded = load();
            // The faults are taken first on purpose: were loaded asked first, a success would skip
            // the call and leave its faults for the next attempt.
            EXPECT_TRUE(!Log::TakeFaults().empty() || loaded) << path << " failed in silence";
            refused += !loaded;
        }
        // Without a refusal the damage did not matter, and with nothing but refusals no damaged
        // file got through to a full load.
        EXPECT_TRUE(refused > 0 && refused < kAttempts) << path;
    }

    template <class Table>
    void Batter(auto... keys) {
        // The first table only lends its path; each load builds a new one.
        Batter(Table(keys...), [=] { return Table(keys...).LoadFile(); });
    }

    const Catalogue::FileReader _read = Host::Installation::CatalogueReader();
    // A fixed start makes failures repeatable.
    Random _dice{11};
};

TEST_F(DamagedInput, TablesLoadOrSayWhyNot) {
    Batter<GlobalConf>();
    Batter<PropConfig>();
    Batter<RoomListConfig>();
    Batter<RoomConfig>(1);
    Batter<PlotConfig>(1, 1);
    Batter<ChessConf>();
    Batter<ChessTypeConf>();
    Batter<InitChessMapConf>();
    Batter<MergeBuildingTaskConf>();
    Batter<OrderBeginnerConf>();
}

TEST_F(DamagedInput, StringTablesAndLinksAreSurvived) {
    const std::string table = Sample("CheckerboardText/CheckerboardText-En.xml");
    for (int attempt = 0; attempt < kAttempts * 5; ++attempt) {
        Restart();
        UseCatalogue({{"T/T-En.xml", Damage(table)}});
        EXPECT_NO_THROW(ZDLocalizedString::Localized("Key", "T/T.xml"));
        EXPECT_NO_THROW(AppDelegate::onHandleEventDeepLink(Damage("zendalparlow://event?x=1&room=kitchen%20#2")));
        // Complaints are allowed here, so they are dropped.
        Log::TakeFaults();
    }
}

}  // namespace
}  // namespace Game
