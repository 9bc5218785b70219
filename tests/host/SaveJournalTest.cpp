/*
 * Checks that the changes a frame makes to several save files reach the disk together or not at
 * all. The tests lay changes in a SaveJournal over an in-memory disk and compare what the journal
 * answers with what the disk holds. Limits on that disk stop the writing partway: a count of
 * changes or calls left, refused paths, unreadable ones. An inner scope stands for a run that
 * ended, and the SaveJournal built after it for the next start, whose constructor finishes or
 * drops a journal left behind.
 */
#include <gmock/gmock.h>

#include "host/posix/SaveJournal.h"
#include "support/SaveTest.h"

namespace Host {
namespace {

using Game::MemoryFiles;

constexpr const char* kJournal = "/data/saves.journal";

/// The content of each of these files, or "-" for one that is missing.
std::vector<std::string> Contents(const Engine::FileSystem& files, const std::vector<std::string>& paths) {
    std::vector<std::string> contents;
    contents.reserve(paths.size());
    for (const std::string& path : paths) {
        // A file that really held "-" would look missing here, so no test may use that as content.
        contents.push_back(files.Read(path).value_or("-"));
    }
    return contents;
}

// Names come back sorted and without their folder. Files deeper down stay out, so "Backup/x/c.bin"
// does not show under "/data", and a folder that does not exist gives an empty list.
TEST(SaveJournal, ListsTheDisksFilesWithTheFramesChangesLaidOver) {
    MemoryFiles files;
    files.Contents = {{"/data/a.bin", "a"}, {"/data/b.bin", "b"}, {"/data/Backup/x/c.bin", "c"}};
    SaveJournal journal(files);
    journal.Remove("/data/a.bin");
    journal.Write("/data/d.bin", "d");
    journal.Write("/data/Backup/x/e.bin", "e");
    EXPECT_EQ(journal.List("/data"), (std::vector<std::string>{"b.bin", "d.bin"}));
    EXPECT_EQ(journal.List("/data/Backup/x"), (std::vector<std::string>{"c.bin", "e.bin"}));
    EXPECT_EQ(journal.List("/data/none"), std::vector<std::string>());
}

TEST(SaveJournal, AFileGivenBackItsOwnContentLeavesNothingToCommit) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "a"}};
    SaveJournal journal(files);
    // The content equals the disk's, so not even a temporary file may show through the journal.
    journal.Replace("/data/a", "a");
    EXPECT_FALSE(journal.HasChanges());
    EXPECT_FALSE(journal.Exists("/data/a.tmp"));
    // Back to what the disk holds, over a change still to commit: that is a change.
    journal.Replace("/data/a", "b");
    journal.Replace("/data/a", "a");
    EXPECT_TRUE(journal.HasChanges());
    // Alters the disk so that the commit has to write "a" for the last check to hold; a change
    // dropped for matching the disk would leave this text standing.
    files.Contents["/data/a"] = "changed behind the journal";
    journal.Commit();
    EXPECT_EQ(files.Read("/data/a"), "a");
}

TEST(SaveJournal, ASpareCopyGoesToTheDiskAtOnceUnlessItsFilesChangeInTheFrame) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "a"}, {"/data/b", "b"}, {"/data/c", "c"}};
    SaveJournal journal(files);
    EXPECT_TRUE(journal.Copy("/data/a", "/data/a.bk"));
    EXPECT_EQ(files.Read("/data/a.bk"), "a");
    EXPECT_FALSE(journal.HasChanges()) << "the copy needs no journal";

    // A copy of what the frame changes, or into what it changes, comes after the change.
    journal.Replace("/data/b", "new b");
    // The copy's target has a change waiting. Were "c" copied to the disk at once, the commit
    // would then lay "older c" over it.
    journal.Replace("/data/c.bk", "older c");
    EXPECT_TRUE(journal.Copy("/data/b", "/data/b.bk"));
    EXPECT_TRUE(journal.Copy("/data/c", "/data/c.bk"));
    EXPECT_EQ(files.Read("/data/b.bk"), std::nullopt) << "a copy on the disk before the content it copies";
    EXPECT_EQ(journal.Read("/data/b.bk"), "new b");
    journal.Commit();
    EXPECT_EQ(Contents(files, {"/data/b.bk", "/data/c.bk"}), (std::vector<std::string>{"new b", "c"}));

    // The disk still holds "/data/a" at this point, as the removal is not committed. The copy must
    // go by the frame's view and fail, leaving the earlier backup as it was.
    journal.Remove("/data/a");
    EXPECT_FALSE(journal.Copy("/data/a", "/data/a.bk")) << "the frame removed it";
    EXPECT_FALSE(journal.Copy("/data/none", "/data/none.bk"));
    EXPECT_EQ(files.Read("/data/a.bk"), "a");
}

TEST(SaveJournal, AKillAtAnyPointLeavesAllOrNoneOfAFramesChanges) {
    const std::vector<std::string> paths = {"/data/a", "/data/b", "/data/c", "/data/d"};
    const std::vector<std::string> before = {"old a", "old b", "old c", "-"};
    const std::vector<std::string> after = {"new a", "-", "new c", "new d"};
    std::set<std::vector<std::string>> outcomes;
    // Each round lets one more change through before the disk stops. With 0 or 1 the journal is
    // not yet at its own name and the old files stand; from 2 on it is, and the next start can
    // finish the frame.
    for (int changesLeft = 0; changesLeft < 16; ++changesLeft) {
        MemoryFiles files;
        files.Contents = {{"/data/a", "old a"}, {"/data/b", "old b"}, {"/data/c", "old c"}};
        {
            SaveJournal journal(files);
            journal.Replace("/data/a", "new a");
            journal.Remove("/data/b");
            journal.Replace("/data/c", "newer c");
            // The second content replaces the first within the frame, so "newer c" may turn up in
            // no outcome.
            journal.Replace("/data/c", "new c");
            journal.Replace("/data/d", "new d");
            EXPECT_EQ(Contents(files, paths), before) << "nothing reaches the disk before the commit";
            EXPECT_THAT(Contents(journal, paths), testing::ElementsAreArray(after));
            files.ChangesLeft = changesLeft;
            journal.Commit();
        }
        // Lifted only once the journal's scope has closed, so that its destructor too runs under
        // the limit, as part of the run that was cut short.
        files.ChangesLeft = std::numeric_limits<int>::max();
        // Building it is all the recovery there is: no other call is made before the files are
        // read and the journal's absence is checked.
        const SaveJournal restarted(files);
        const std::vector<std::string> outcome = Contents(files, paths);
        EXPECT_TRUE(outcome == before || outcome == after) << changesLeft << ": " << testing::PrintToString(outcome);
        EXPECT_FALSE(files.Exists(kJournal));
        outcomes.insert(outcome);
    }
    // Guards the loop's range: were 16 changes too few to finish a commit and its recovery path,
    // or the first rounds already enough, one of the two ends would be missing.
    EXPECT_EQ(outcomes.size(), 2u) << "the cases no longer reach both ends";
}

TEST(SaveJournal, APowerCutAtAnyPointLeavesTheLastWholeCommitOrANewerOne) {
    using Disk = Game::PowerCutFiles::Disk;
    const std::vector<std::string> paths = {"/data/a", "/data/b", "/data/c", "/data/d"};
    // A commit of several files through the journal, and then one of a single file, which goes without it.
    const std::vector<std::vector<std::string>> saves = {
        {"old a", "old b", "old c", "-"}, {"new a", "-", "new c", "new d"}, {"new a", "-", "newest c", "new d"}};
    std::set<size_t> outcomes;
    bool isCutLate = false;
    // Moves the cut one call later each round, with no fixed end, so a commit that comes to need
    // more calls is still covered to its last one.
    for (int callsLeft = 0; !isCutLate; ++callsLeft) {
        Game::PowerCutFiles files({{"/data/a", "old a"}, {"/data/b", "old b"}, {"/data/c", "old c"}});
        size_t committed = 0;
        {
            SaveJournal journal(files);
            files.CallsLeft = callsLeft;
            journal.Replace("/data/a", "new a");
            journal.Remove("/data/b");
            journal.Replace("/data/c", "new c");
            journal.Replace("/data/d", "new d");
            committed += journal.Commit();
            journal.Replace("/data/c", "newest c");
            // The second commit is tried only when the first was answered with true, so the sum is
            // 0, 1 or 2 and serves as the index in `saves` of the newest save that was promised.
            committed += committed == 1 && journal.Commit(true);
        }
        // A count that never fell below zero means the run ended before the cut, so every earlier
        // point has been tried and this round is the last.
        isCutLate = files.CallsLeft >= 0;
        // One cut can leave the disk in more than one state, and the recovery has to hold for each
        // of them on its own.
        for (const Disk& survivor : files.Survivors()) {
            Game::PowerCutFiles restarted(survivor);
            const SaveJournal journal(restarted);
            const auto save = std::ranges::find(saves, Contents(restarted, paths));
            ASSERT_NE(save, saves.end()) << callsLeft << ": " << testing::PrintToString(Contents(restarted, paths));
            // A newer save than the one promised is fine, since a commit may reach the disk
            // without being answered. With `committed` at 1, indexes 1 and 2 pass and 0 means a
            // lost save.
            EXPECT_GE(save - saves.begin(), committed) << callsLeft << ": a commit that was answered is lost";
            EXPECT_FALSE(restarted.Exists(kJournal));
            outcomes.insert(save - saves.begin());
        }
    }
    EXPECT_EQ(outcomes.size(), saves.size()) << "the cases no longer reach every save";
}

TEST(SaveJournal, AFullDiskKeepsTheLastGoodFilesAndTheGameTriesAgain) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "good a"}, {"/data/b", "good b"}};
    SaveJournal journal(files);
    journal.Replace("/data/a", "new a");
    journal.Replace("/data/b", "new b");
    files.ChangesLeft = 0;
    EXPECT_FALSE(journal.Commit());
    // The disk takes changes again before the second try, so the false that follows comes from the
    // journal's own wait and not from the disk.
    files.ChangesLeft = std::numeric_limits<int>::max();
    EXPECT_FALSE(journal.Commit()) << "it waits a while before it tries again";
    EXPECT_THAT(Contents(files, {"/data/a", "/data/b"}), testing::ElementsAre("good a", "good b"));
    EXPECT_EQ(journal.Read("/data/a"), "new a") << "the game goes on with what it wrote";
    EXPECT_TRUE(journal.HasChanges());

    // Commits as the game would, frame by frame, until the wait is over. The bound of 100 makes a
    // journal that never tries again fail the checks below instead of hanging the run.
    for (int frame = 0; frame < 100 && journal.HasChanges(); ++frame) {
        journal.Commit();
    }
    EXPECT_THAT(Contents(files, {"/data/a", "/data/b"}), testing::ElementsAre("new a", "new b"));
    EXPECT_FALSE(files.Exists(kJournal));
}

// Where no journal can be written, a frame of several files waits whole, since written one by one some could go in
// while another is refused; a frame of one file needs none.
TEST(SaveJournal, AFrameThatNoJournalCanCarryWaitsWhole) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "old a"}, {"/data/b", "old b"}};
    // Only the journal's path is refused. The disk would take "a", "b" and "c", so their old
    // content shows that the journal held the frame back by itself.
    files.Refused = {kJournal};
    SaveJournal journal(files);
    journal.Replace("/data/a", "new a");
    journal.Replace("/data/b", "new b");
    journal.Replace("/data/c", "new c");
    EXPECT_FALSE(journal.Commit());
    EXPECT_THAT(Contents(files, {"/data/a", "/data/b", "/data/c"}), testing::ElementsAre("old a", "old b", "-"));
    EXPECT_THAT(Contents(journal, {"/data/a", "/data/b", "/data/c"}), testing::ElementsAre("new a", "new b", "new c"));

    files.Refused.clear();
    // Passing true tries at once, where a plain Commit this soon after a failure would still be
    // waiting.
    EXPECT_TRUE(journal.Commit(true));
    EXPECT_THAT(Contents(files, {"/data/a", "/data/b", "/data/c"}), testing::ElementsAre("new a", "new b", "new c"));

    files.Refused = {kJournal};
    journal.Replace("/data/a", "lone a");
    EXPECT_TRUE(journal.Commit());
    EXPECT_EQ(files.Contents["/data/a"], "lone a");
}

TEST(SaveJournal, AJournalThatTheFilesRefusedIsFinishedLaterAndReadMeanwhile) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "old a"}, {"/data/b", "old b"}};
    {
        SaveJournal journal(files);
        journal.Replace("/data/a", "new a");
        // A zero byte, line breaks and digits check that content is taken by its length, not by
        // lines or up to a terminator. The 10 is needed, as a string built from the literal alone
        // would end at "new".
        journal.Replace("/data/b", std::string("new\0b\n3 4\n", 10));
        // The journal's write and rename succeed, and the first file's does not.
        files.ChangesLeft = 2;
        EXPECT_FALSE(journal.Sync());
    }
    ASSERT_TRUE(files.Exists(kJournal));
    // With no change allowed, the new journal can read what was left but not finish it, so reads
    // through it must answer from the journal while the files are still old.
    files.ChangesLeft = 0;
    SaveJournal readOnly(files);
    EXPECT_EQ(files.Contents["/data/a"], "old a");
    EXPECT_EQ(readOnly.Read("/data/a"), "new a");
    files.ChangesLeft = std::numeric_limits<int>::max();
    EXPECT_TRUE(readOnly.Sync());
    EXPECT_EQ(files.Contents["/data/b"], std::string("new\0b\n3 4\n", 10));
    EXPECT_FALSE(files.Exists(kJournal));
}

// A journal left by a kill after it went in and before its files did holds the last whole save: one that the disk
// refuses to read is not damaged, and is kept, with every file, for a run that can read it.
TEST(SaveJournal, AJournalTheDiskRefusesToReadIsKeptForARunThatCanReadIt) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "old a"}, {"/data/b", "old b"}};
    {
        SaveJournal journal(files);
        journal.Replace("/data/a", "new a");
        journal.Replace("/data/b", "new b");
        // The journal's write and rename succeed, and the first file's does not.
        files.ChangesLeft = 2;
        EXPECT_FALSE(journal.Sync());
    }
    ASSERT_TRUE(files.Exists(kJournal));
    const std::string left = files.Contents[kJournal];
    // Writing works again, so from here on the refused read is the only thing that can hold the
    // files back.
    files.ChangesLeft = std::numeric_limits<int>::max();
    files.Unreadable = {kJournal};
    {
        SaveJournal refused(files);
        EXPECT_TRUE(files.IsFrozen());
        EXPECT_TRUE(refused.IsRefused(kJournal));
        refused.Replace("/data/a", "this run's a");
        // Even a commit that skips the wait must fail: a new journal would take the place of the
        // old one, and with it the only whole copy of the last save.
        EXPECT_FALSE(refused.Commit(true));
        EXPECT_EQ(files.Contents[kJournal], left);
        EXPECT_EQ(files.Contents["/data/a"], "old a");
    }
    files.Unreadable = {};
    // The frozen state belongs to the disk object and outlives the journal that set it, so the
    // next run needs it cleared by hand.
    files.Frozen = false;
    const SaveJournal readable(files);
    EXPECT_EQ(Contents(files, {"/data/a", "/data/b"}), (std::vector<std::string>{"new a", "new b"}));
    EXPECT_FALSE(files.Exists(kJournal));
}

TEST(SaveJournal, ADamagedJournalIsLeftOutAndTheFilesStand) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "old a"}};
    {
        SaveJournal journal(files);
        journal.Replace("/data/a", "new a");
        journal.Replace("/data/b", "new b");
        files.ChangesLeft = 2;
        journal.Commit();
    }
    // One flipped bit leaves the length as it was, so the damage can be noticed only by the
    // content. Undamaged, this journal would have been finished at the start below.
    files.Contents[kJournal][20] ^= 1;
    files.ChangesLeft = std::numeric_limits<int>::max();
    Engine::Log::Force(false);
    const SaveJournal restarted(files);
    EXPECT_EQ(files.Contents["/data/a"], "old a");
    EXPECT_FALSE(files.Exists("/data/b"));
    EXPECT_FALSE(files.Exists(kJournal));
}

TEST(SaveJournal, AFileThatRefusesItsContentHoldsBackOnlyItself) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "old a"}, {"/data/b", "old b"}, {"/data/c", "old c"}};
    files.Refused = {"/data/b"};
    {
        SaveJournal journal(files);
        // Alone, it goes into the journal, which the next start would find.
        journal.Replace("/data/b", "lone b");
        EXPECT_FALSE(journal.Commit());
        EXPECT_TRUE(files.Exists(kJournal));

        journal.Replace("/data/a", "new a");
        journal.Replace("/data/b", "new b");
        journal.Replace("/data/c", "new c");
        // The answer is false while any file is still owed, even though "a" and "c" have gone in.
        EXPECT_FALSE(journal.Commit());
        EXPECT_THAT(Contents(files, {"/data/a", "/data/b", "/data/c"}),
                    testing::ElementsAre("new a", "old b", "new c"));
        EXPECT_EQ(journal.Read("/data/b"), "new b") << "the game goes on with what it wrote";

        // Later frames reach their files at once, though the refusing one waits.
        journal.Replace("/data/a", "newer a");
        EXPECT_FALSE(journal.Commit());
        EXPECT_EQ(files.Contents["/data/a"], "newer a");
    }
    // The next start reads the refused file's progress from the journal, and writes it once it can.
    const SaveJournal restarted(files);
    EXPECT_EQ(restarted.Read("/data/b"), "new b");
    // The journal left behind must not still carry "new a", or this start would lay it over the
    // newer content.
    EXPECT_EQ(files.Contents["/data/a"], "newer a");
    files.Refused.clear();
    const SaveJournal mended(files);
    EXPECT_EQ(files.Contents["/data/b"], "new b");
    EXPECT_FALSE(files.Exists(kJournal));
}

TEST(SaveJournal, AJournalWritesNothingOutsideItsFolder) {
    MemoryFiles files;
    files.Contents = {{"/data/a", "old a"}};
    {
        SaveJournal journal(files);
        journal.Replace("/data/a", "new a");
        // Three of the paths lead out of "/data", by ".." or from the root. The last two would
        // stay inside, but are spelled with an empty or a "." step, and are left out as well.
        for (const char* path :
             {"/data/../outside", "/data/x/../../outside", "/elsewhere/file", "/data//twice", "/data/./here"}) {
            journal.Write(path, "planted");
        }
        // The journal goes in, and no file after it.
        files.ChangesLeft = 2;
        journal.Commit();
    }
    ASSERT_TRUE(files.Exists(kJournal));
    files.ChangesLeft = std::numeric_limits<int>::max();
    const SaveJournal restarted(files);
    EXPECT_EQ(files.Contents["/data/a"], "new a") << "what lies in the folder is finished";
    std::vector<std::string> planted;
    for (const auto& [path, bytes] : files.Contents) {
        // Searches by content and not by path, so a file that landed under a tidied name, such as
        // "/outside", is found too.
        if (bytes == "planted") {
            planted.push_back(path);
        }
    }
    EXPECT_EQ(planted, std::vector<std::string>());
    EXPECT_FALSE(files.Exists(kJournal));
}

}  // namespace
}  // namespace Host
