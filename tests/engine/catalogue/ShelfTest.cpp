#include <future>
#include <thread>

#include "engine/catalogue/ReadBeside.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

/// A catalogue of one template and one data file that counts how often each file is read.
struct Shelves : WorldTest {
    Catalogue::FileReader Reader() {
        return [this](const std::string& path) -> std::optional<std::string> {
            ++reads[path];
            if (path == "index.json") {
                return R"(["Ui/Box.template", "Levels/One.bytes"])";
            }
            return path == "Ui/Box.template" ? R"({"name": "Box"})" : "level";
        };
    }

    /// Opens a run, loads both files, lets a change of scene find them unused, and loads them again.
    static void PlayRun(const std::function<bool()>& open) {
        ASSERT_TRUE(open());
        for (int load = 0; load < 2; ++load) {
            EXPECT_EQ(Template::Load("Ui/Box")->Root["name"].AsString(), "Box");
            EXPECT_EQ(DataAsset::Load("Levels/One")->Bytes, "level");
            Catalogue::ReleaseUnused();
        }
        World::Shutdown();
    }

    std::map<std::string, int> reads;
};

TEST_F(Shelves, RunsOnASharedShelfReadTheIndexAndTemplatesOnce) {
    const std::shared_ptr<Catalogue::Shelf> shelf = Catalogue::MakeShelf(Reader());
    for (int run = 0; run < 3; ++run) {
        PlayRun([&] { return Catalogue::Open(shelf); });
    }
    // Other files are let go when unused, so each run reads them again.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"index.json", 1}, {"Ui/Box.template", 1}, {"Levels/One.bytes", 6}}));
}

TEST_F(Shelves, ARunOfItsOwnKeepsNothingForTheNext) {
    for (int run = 0; run < 2; ++run) {
        PlayRun([&] { return Catalogue::Open(Reader()); });
    }
    EXPECT_EQ(reads, (std::map<std::string, int>{{"index.json", 2}, {"Ui/Box.template", 4}, {"Levels/One.bytes", 4}}));
}

TEST_F(Shelves, WhatIsReadAheadIsTheRunsOnceAndGoesIfItIsNotAskedFor) {
    const auto shelf = Catalogue::MakeShelf(Reader(), Catalogue::ShelfUse::OneRun);
    ASSERT_TRUE(Catalogue::ReadAhead<Template>(*shelf, "Ui/Box"));
    ASSERT_TRUE(Catalogue::ReadAhead<DataAsset>(*shelf, "Levels/One"));
    EXPECT_EQ(Catalogue::ReadAhead<DataAsset>(*shelf, "Levels/One")->Bytes, "level");
    EXPECT_EQ(reads, (std::map<std::string, int>{{"index.json", 1}, {"Ui/Box.template", 1}, {"Levels/One.bytes", 1}}));

    ASSERT_TRUE(Catalogue::Open(shelf));
    EXPECT_EQ(Template::Load("Ui/Box")->Root["name"].AsString(), "Box");
    EXPECT_EQ(reads["Ui/Box.template"], 1);
    // A shelf for one run keeps nothing beyond it, however lasting the asset.
    Catalogue::ReleaseUnused();
    Template::Load("Ui/Box");
    EXPECT_EQ(reads["Ui/Box.template"], 2);

    // What is taken is given once, and outlasts the load of the first scene; what the run never asked for goes when
    // the host says that the frames it was for are past.
    Catalogue::ReadAhead<DataAsset>(*shelf, "Levels/One");
    Catalogue::ReleaseUnused();
    EXPECT_TRUE(Catalogue::TakeReadAhead<DataAsset>("Levels/One"));
    EXPECT_FALSE(Catalogue::TakeReadAhead<DataAsset>("Levels/One"));
    Catalogue::ReadAhead<DataAsset>(*shelf, "Levels/One");
    Catalogue::DropReadAhead();
    EXPECT_FALSE(Catalogue::TakeReadAhead<DataAsset>("Levels/One"));
    EXPECT_EQ(reads["index.json"], 1);
}

TEST_F(Shelves, AFileThatCannotBeReadAheadIsReportedWhenTheRunAsksForIt) {
    const auto shelf = Catalogue::MakeShelf(
        [](const std::string& path) -> std::optional<std::string> {
            if (path == "index.json") {
                return R"(["Ui/Broken.template", "Ui/Gone.template"])";
            }
            return path == "Ui/Broken.template" ? std::optional<std::string>("{") : std::nullopt;
        },
        Catalogue::ShelfUse::OneRun);
    EXPECT_FALSE(Catalogue::ReadAhead<Template>(*shelf, "Ui/Broken"));
    EXPECT_FALSE(Catalogue::ReadAhead<Template>(*shelf, "Ui/Gone"));
    EXPECT_FALSE(Catalogue::ReadAhead<Template>(*shelf, "Ui/Absent"));
    EXPECT_EQ(Log::TakeFaults().size(), 0u);
    ASSERT_TRUE(Catalogue::Open(shelf));
    EXPECT_FALSE(Template::Load("Ui/Broken"));
    EXPECT_FALSE(Template::Load("Ui/Gone"));
    EXPECT_EQ(Log::TakeFaults().size(), 2u);
}

TEST_F(Shelves, WhatIsReadBesideTheRunIsReadOnceWhoeverComesFirst) {
    ASSERT_TRUE(Catalogue::Open(Reader()));
    const auto type = Catalogue::Detail::TypeOf<DataAsset>();
    // A thread that has not had a processor yet: the run reads the file itself, and the thread then leaves it alone.
    std::function<void()> held;
    Catalogue::Detail::ReadBeside("Levels/One", type, [&](std::function<void()> read) {
        held = std::move(read);
        return std::future<void>();
    });
    EXPECT_EQ(DataAsset::Load("Levels/One")->Bytes, "level");
    held();
    EXPECT_EQ(reads["Levels/One.bytes"], 1);

    // A thread that has read it: the run takes what it read.
    Catalogue::ReleaseUnused();
    Catalogue::Detail::ReadBeside("Levels/One", type, [](const std::function<void()>& read) {
        read();
        return std::future<void>();
    });
    EXPECT_EQ(DataAsset::Load("Levels/One")->Bytes, "level");
    EXPECT_EQ(reads["Levels/One.bytes"], 2);
    World::Shutdown();

    // A thread that is reading it: the run waits for it rather than reading it too.
    std::atomic<int> slowReads = 0;
    std::promise<void> begun;
    ASSERT_TRUE(Catalogue::Open([&](const std::string& path) -> std::optional<std::string> {
        if (path == "index.json") {
            return R"(["Levels/One.bytes"])";
        }
        ++slowReads;
        begun.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return "level";
    }));
    Catalogue::ReadBeside<DataAsset>("Levels/One");
    begun.get_future().wait();
    EXPECT_EQ(DataAsset::Load("Levels/One")->Bytes, "level");
    EXPECT_EQ(slowReads, 1);
}

TEST_F(Shelves, AShelfWithoutAnIndexOpensNothing) {
    const auto shelf = Catalogue::MakeShelf([](const std::string&) { return std::optional<std::string>(); });
    EXPECT_FALSE(Catalogue::Open(shelf));
    EXPECT_FALSE(Catalogue::Open(shelf));
}

}  // namespace
}  // namespace Engine
