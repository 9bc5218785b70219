#include "playtest/gallery/Gallery.h"

#include <filesystem>

#include "host/desktop/Png.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/gallery/ContactSheets.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/gallery/LayoutCheck.h"

namespace Playtest {
namespace {

/// A classic phone, which is the one that is drawn, a tall one and a tablet.
constexpr Vec2i kScreens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};
constexpr float kPictureScale = 0.5f;

Exhibits Listed(const Options& options, const Selection& selection) {
    const Driver game(options);
    Exhibits exhibits = selection.MainViewsOnly ? EventPlugins::MainViews() : AllExhibits();
    std::erase_if(exhibits, [&](const Exhibit& exhibit) { return !Strings::Contains(exhibit.Name, selection.Filter); });
    if (exhibits.empty()) {
        throw std::runtime_error("no exhibit is named like " + selection.Filter);
    }
    // One in so many, so that the shares take about as long: the exhibits of a feature stand together.
    int index = 0;
    std::erase_if(exhibits, [&](const Exhibit&) { return index++ % selection.Parts != selection.Part - 1; });
    return exhibits;
}

}  // namespace

void Stage(Driver& driver, const Exhibit& exhibit) {
    Progress::SkipTo(exhibit.Level);
    if (exhibit.Prepare) {
        exhibit.Prepare();
    }
    driver.UntilScene(Game::SceneType::Room);
    driver.Step(10);
    exhibit.Open(driver);
    driver.Wait(exhibit.SettleSeconds);
}

std::vector<std::string> WalkGallery(const Options& options, const std::string& directory, const Selection& selection) {
    if (!directory.empty()) {
        std::filesystem::create_directories(directory);
    }
    // A screen given on the command line is the only one, and is drawn; so is the classic phone's, which bench times
    // the main views on.
    const bool isOneScreen =
        options.ScreenSize != Options{}.ScreenSize || selection.MainViewsOnly || selection.OnClassicPhoneOnly;
    const std::span<const Vec2i> screens = isOneScreen ? std::span(&options.ScreenSize, 1) : std::span(kScreens);
    ContactSheets sheets(directory + "/sheet");
    std::vector<std::string> problems;
    for (const Exhibit& exhibit : Listed(options, selection)) {
        for (const Vec2i& screen : screens) {
            const auto report = [&](const std::string& problem) {
                problems.push_back(fmt::format("{} at {}x{}: {}", exhibit.Name, screen.x, screen.y, problem));
            };
            try {
                Options run = options;
                run.ScreenSize = screen;
                Driver driver(run);
                Stage(driver, exhibit);
                // What covers a text, and how it stands out, is seen on the drawn screen; the colours are looked at on
                // the classic phone alone, as the others show the same ones.
                const bool isDrawn = screen == screens.front();
                std::optional<Bitmap> picture;
                const auto draw = [&]() -> const Bitmap& {
                    if (!picture) {
                        picture = driver.Draw(kPictureScale);
                    }
                    return *picture;
                };
                std::ranges::for_each(LayoutProblems(draw, isDrawn), report);
                if (!directory.empty() && isDrawn) {
                    Host::WritePng(fmt::format("{}/{}.png", directory, exhibit.Name), draw());
                    sheets.Add(draw().Halved());
                }
            } catch (const std::exception& failure) {
                report(failure.what());
                break;
            }
            if (!exhibit.IsOnEveryScreen) {
                break;
            }
        }
    }
    sheets.Finish();
    return problems;
}

}  // namespace Playtest
