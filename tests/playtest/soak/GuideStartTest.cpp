#include "playtest/soak/GuideStart.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "playtest/soak/GuideSweep.h"

namespace Playtest {
namespace {

/// A start with what the text must carry whole: clocks that no short decimal gives back, guides with quotes, line
/// breaks and backslashes, files of every byte, of each length modulo three, and a player carried on inside a level
/// with dice past the largest signed number.
GuideStart Awkward() {
    GuideStart start;
    start.Level = 47;
    start.Minutes = 40;
    start.Clocks = {1767787200.0 + 1.0 / 3, 1000 + 0.1 + 0.2, "3", 1234567};
    start.TriesInARow = 3;
    start.AdvancedAt = 8549.0 + 1.0 / 60;
    start.LevelReachedAt = 8309.0 + 1.0 / 3;
    start.Player = Journey::Carried{0xfedcba9876543210ULL, 50, 17, true, 4, 47, 11};
    start.Met = {R"(merge guide 2001 at "TownGuide.Task_1_3")", "two\nlines", R"(a \ backslash and \n as text)"};
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    start.Files["userdata.bin"] = bytes;
    start.Files["sub/one.bin"] = "a";
    start.Files["two.bin"] = "ab";
    start.Files["empty.bin"] = "";
    return start;
}

TEST(GuideStart, ReadsBackExactlyWhatItWrote) {
    const GuideStart start = Awkward();
    const GuideStart read = GuideStart::FromText(start.ToText());
    EXPECT_EQ(read.DifferenceFrom(start), "");
    EXPECT_EQ(read.Clocks.UnixSeconds, start.Clocks.UnixSeconds);
    EXPECT_EQ(read.Clocks.BootSeconds, start.Clocks.BootSeconds);
    EXPECT_EQ(read.Met, start.Met);
    EXPECT_EQ(read.Files, start.Files);
    EXPECT_EQ(read.Minutes, start.Minutes);
    EXPECT_EQ(read.AdvancedAt, start.AdvancedAt);
    EXPECT_EQ(read.LevelReachedAt, start.LevelReachedAt);
    EXPECT_EQ(read.Player, start.Player);
    EXPECT_EQ(read.ToText(), start.ToText());
    // At a level's cut the player starts afresh, and nothing of one is read back.
    GuideStart atLevel = start;
    atLevel.Minutes = 0;
    atLevel.Player.reset();
    const GuideStart readAtLevel = GuideStart::FromText(atLevel.ToText());
    EXPECT_EQ(readAtLevel.DifferenceFrom(atLevel), "");
    EXPECT_FALSE(readAtLevel.Player);
}

TEST(GuideStart, SaysWhatDiffers) {
    const GuideStart start = Awkward();
    GuideStart other = start;
    other.Clocks.Frames += 1;
    other.Files["two.bin"] = "ac";
    other.Files.erase("empty.bin");
    other.Met.insert("another");
    const std::string difference = other.DifferenceFrom(start);
    for (const char* part : {"frames", "two.bin differs", "empty.bin only in the other", "guides met"}) {
        EXPECT_NE(difference.find(part), std::string::npos) << part << " in: " << difference;
    }
    GuideStart later = start;
    later.Clocks.UnixSeconds += 1.0 / 60;
    EXPECT_NE(later.DifferenceFrom(start).find("clock"), std::string::npos);
    // Inside a level, what the sweep and its player carry across the cut must be the same too.
    const auto differs = [&start](const char* part, const std::function<void(GuideStart&)>& change) {
        GuideStart changed = start;
        change(changed);
        EXPECT_NE(changed.DifferenceFrom(start).find(part), std::string::npos)
            << part << " in: " << changed.DifferenceFrom(start);
    };
    differs("minutes at the level against", [](GuideStart& changed) { ++changed.Minutes; });
    differs("in a row", [](GuideStart& changed) { ++changed.TriesInARow; });
    differs("last advance", [](GuideStart& changed) { changed.AdvancedAt += 1.0 / 60; });
    differs("level reached", [](GuideStart& changed) { changed.LevelReachedAt += 1.0 / 60; });
    differs("dice or counts", [](GuideStart& changed) { changed.Player->Dice ^= 1; });
    differs("dice or counts", [](GuideStart& changed) { ++changed.Player->OffersOfMoves; });
    differs("dice or counts", [](GuideStart& changed) { changed.Player->IsAwaitingLives = false; });
    differs("afresh", [](GuideStart& changed) { changed.Player.reset(); });
}

TEST(GuideCut, ReadsALevelOrMinutesAtIt) {
    EXPECT_EQ(GuideCut::Parse("59"), (GuideCut{59, 0}));
    EXPECT_EQ(GuideCut::Parse("59+40"), (GuideCut{59, 40}));
    EXPECT_EQ(GuideCut::Parse("59+40").FileEnd(), "-level-59-after-40-minutes.txt");
    EXPECT_EQ(GuideCut::Parse("59").FileEnd(), "-level-59.txt");
    // Cuts inside a level come after the level's own cut and before the next level's.
    EXPECT_LT(GuideCut::Parse("59"), GuideCut::Parse("59+40"));
    EXPECT_LT(GuideCut::Parse("59+40"), GuideCut::Parse("59+80"));
    EXPECT_LT(GuideCut::Parse("59+80"), GuideCut::Parse("60"));
    for (const char* wrong : {"", "x", "59+", "59+x", "59 8", "59+8+1", "0", "-3", "59+-1", "59.5"}) {
        EXPECT_THROW(GuideCut::Parse(wrong), std::runtime_error) << wrong;
    }
}

TEST(GuideStart, RefusesWhatIsNoStart) {
    EXPECT_THROW(GuideStart::FromText("level 3\n"), std::runtime_error);
    EXPECT_THROW(GuideStart::FromText(GuideStart{}.ToText() + "nonsense\n"), std::runtime_error);
    const std::string text = Awkward().ToText();
    std::string broken = text;
    broken.insert(broken.find("file userdata.bin"), "file x.bin 3\n!!!!\n");
    EXPECT_THROW(GuideStart::FromText(broken), std::runtime_error);
    // A file cut short, as a start merged by hand can be.
    std::string shortened = text;
    shortened.erase(shortened.find('\n', shortened.find("file userdata.bin")) + 1, 4);
    EXPECT_THROW(GuideStart::FromText(shortened), std::runtime_error);
}

}  // namespace
}  // namespace Playtest
