#include "playtest/soak/GuideStart.h"

#include <gtest/gtest.h>

#include <string>

namespace Playtest {
namespace {

/// A start with what the text must carry whole: clocks that no short decimal gives back, guides with quotes, line
/// breaks and backslashes, and files of every byte, of each length modulo three.
GuideStart Awkward() {
    GuideStart start;
    start.Level = 47;
    start.Clocks = {1767787200.0 + 1.0 / 3, 1000 + 0.1 + 0.2, "3", 1234567};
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
    EXPECT_EQ(read.ToText(), start.ToText());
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
