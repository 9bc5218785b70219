#include "playtest/GuideDetours.h"

#include <fmt/format.h>

#include <array>
#include <functional>

#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/views/AlertManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectUtility.h"
#include "home/guides/GuideMainView.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "match3/scene/panels/BoosterButton.h"
#include "match3/scene/panels/GameRightUI.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/guides/MergeGuideLayer.h"
#include "playtest/Driver.h"
#include "playtest/GuideAnswer.h"
#include "playtest/Inspector.h"
#include "playtest/level/LevelPlayer.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
using namespace Game;

namespace {

constexpr std::array kDetours = {Detour::Back,    Detour::Shade, Detour::Again, Detour::Source, Detour::Target,
                                 Detour::Reverse, Detour::Aside, Detour::Skip,  Detour::Beside, Detour::Restart};
constexpr std::array<std::string_view, kDetours.size()> kNames = {"back",    "shade", "again", "source", "target",
                                                                  "reverse", "aside", "skip",  "beside", "restart"};

/// Between the two taps of a player who taps twice.
constexpr float kSecondTouchSeconds = 0.2f;
/// How long the game has to answer a detour before the player goes on.
constexpr float kAnswerSeconds = 1.5f;
/// How long a step may take to show after the one before.
constexpr float kStepSeconds = 8;
constexpr float kPollSeconds = 0.1f;
/// How far from a lit cell or a raised control a tap on the shade lands at the least, in pixels.
constexpr float kShadeMargin = 60;

/// The step on show, as the player sees it: what it asks for, and where its drag begins and ends.
struct ShownStep {
    std::string Words;
    std::function<void(Driver&)> Asked;
    std::optional<Vec2> From;
    std::optional<Vec2> To;
    /// The other drags that its hole lets through: from each lit cell to each other lit cell and to each lit control
    /// that takes a drop, but for the asked drag and the same made the other way.
    std::vector<std::pair<Vec2, Vec2>> OtherDrags;
    /// Where its text box stands, for a step whose text takes no answer.
    std::optional<Vec2> Text;
    /// Where on the screen the step takes touches: its hole and what it raises.
    std::vector<Rect> Lit;
    /// Where its skip button is, when it shows one.
    std::optional<Vec2> Skip;
    /// Where the asked tap lands, for a step that asks for one.
    std::optional<Vec2> AskedAt;
    /// What it raises.
    Ref<GameObject> Raised;
    /// The other controls that a finger reaches while it shows, by their paths: those inside what it raises first,
    /// then those that its hole or its shade lets a tap through to.
    std::vector<std::pair<std::string, Vec2>> Beside;
};

/// Where a finger reaches a skip button of the guide's own, under `root`: its layer's, or its text box's.
std::optional<Vec2> SkipOf(const GameObject& root) {
    for (const Inspector::Control& control : Inspector::Controls()) {
        if (control.Node->IsUnder(root) &&
            (control.Node->Name() == "SkipButton" || control.Node->Name() == "SkipBtn")) {
            return control.Point;
        }
    }
    return std::nullopt;
}

/// The controls that a finger reaches but for what the step asks for and its skip button.
std::vector<std::pair<std::string, Vec2>> BesideOf(const ShownStep& step) {
    constexpr float kSamePlace = 2;
    const auto isAsked = [&step](Vec2 point) {
        return std::ranges::any_of(
            std::array{step.AskedAt, step.From, step.To, step.Skip},
            [point](const std::optional<Vec2>& at) { return at && glm::distance(*at, point) < kSamePlace; });
    };
    std::vector<std::pair<std::string, Vec2>> inside;
    std::vector<std::pair<std::string, Vec2>> outside;
    for (const Inspector::Control& control : Inspector::Controls()) {
        if (!isAsked(control.Point)) {
            (step.Raised && control.Node->IsUnder(*step.Raised) ? inside : outside)
                .emplace_back(control.Node->Path(), control.Point);
        }
    }
    inside.insert(inside.end(), outside.begin(), outside.end());
    return inside;
}

Rect Around(Vec2 point) {
    return Rect::Around(point, Vec2(2 * kShadeMargin));
}

Rect Grown(Rect box) {
    return {box.min - kShadeMargin, box.max + kShadeMargin};
}

Ref<MergeGuideLayer> MergeLayer() {
    const Ref<GameObject> node = Driver::Find("MergeGuideLayer");
    return node ? node->Get<MergeGuideLayer>() : nullptr;
}

/// Where a finger reaches a control on or below `node`.
std::optional<Vec2> ReachOf(const GameObject& node) {
    for (const Inspector::Control& control : Inspector::Controls()) {
        if (control.Node->IsUnder(node)) {
            return control.Point;
        }
    }
    return Inspector::TapPoint(node);
}

std::function<void(Driver&)> TapAt(Vec2 point) {
    return [point](Driver& driver) { driver.Tap(point); };
}

std::optional<ShownStep> MergeStep(MergeGuideLayer& layer) {
    GuideStepConfig step = *layer.ShownStep();
    ShownStep shown;
    shown.Words = fmt::format("the merge guide's step \"{}\"", step.GuideContent);
    const auto screenOf = [&layer](Vec2 local) { return MergePlayer::PointOf(Vec2(layer.Node().ToWorld(local))); };
    const Vec2 a = screenOf(step.MaskClickArea.min);
    const Vec2 b = screenOf(step.MaskClickArea.max);
    shown.Lit.push_back(Grown({glm::min(a, b), glm::max(a, b)}));
    const Ref<GameObject> button =
        step.ButtonID == GuideButtonID::None || !layer.GetGuideButton ? nullptr : layer.GetGuideButton(step.ButtonID);
    if (button && button->IsActive()) {
        shown.Lit.push_back(Grown(RectUtility::ScreenBounds(*button)));
    }
    const auto cell = [&layer](GuideCell at) { return MergePlayer::PointOf(layer.GetCellPosition(at)); };
    switch (step.OpType) {
        case GuideOpType::ClickButton: {
            // An order's card is raised whole, and serving it is its button's.
            const Ref<GameObject> serve =
                step.ButtonID == GuideButtonID::OrderFinish && button ? button->Find("Finish") : nullptr;
            const Ref<GameObject> asked = serve && serve->IsActive() ? serve : button;
            const std::optional<Vec2> reach = asked && asked->IsActive() ? ReachOf(*asked) : std::nullopt;
            if (!reach) {
                return std::nullopt;
            }
            shown.Asked = TapAt(*reach);
            shown.AskedAt = reach;
            shown.Raised = button;
            break;
        }
        case GuideOpType::DragToTarget: {
            if (!layer.GetCellPosition) {
                return std::nullopt;
            }
            const std::optional<Vec2> start =
                layer.GetStartDragPosition ? layer.GetStartDragPosition(step) : std::nullopt;
            shown.From = start ? MergePlayer::PointOf(*start) : cell(step.BeginCell);
            shown.To = cell(step.TargetCell);
            shown.Asked = [from = *shown.From, to = *shown.To](Driver& driver) { driver.Drag(from, to); };
            shown.Lit.push_back(Around(*shown.From));
            shown.Lit.push_back(Around(*shown.To));
            // The hole spans every cell between the two ends; a target off the board is a control that takes the
            // drop (the storehouse), which no drag begins at.
            const GuideCell from = step.BeginCell;
            const GuideCell to = step.TargetCell;
            const bool isOnBoard = BoardSlotPageMgr::Page() && to.Col < GuideCell::kBoardColumns &&
                                   BoardSlotPageMgr::Page()->GetBoardSlot(to.Slot());
            std::vector<Vec2> cells = {*shown.From};
            for (int row = std::min(from.Row, to.Row); isOnBoard && row <= std::max(from.Row, to.Row); ++row) {
                for (int col = std::min(from.Col, to.Col); col <= std::max(from.Col, to.Col); ++col) {
                    const GuideCell between{row, col};
                    if (between.Slot() == to.Slot()) {
                        cells.push_back(*shown.To);
                    } else if (between.Slot() != from.Slot()) {
                        cells.push_back(cell(between));
                    }
                }
            }
            std::vector<Vec2> targets = cells;
            if (!isOnBoard) {
                targets.push_back(*shown.To);
            }
            const auto isAskedWay = [&shown](Vec2 a, Vec2 b) {
                return (a == *shown.From && b == *shown.To) || (a == *shown.To && b == *shown.From);
            };
            for (const Vec2& a : cells) {
                for (const Vec2& b : targets) {
                    if (a != b && !isAskedWay(a, b)) {
                        shown.OtherDrags.emplace_back(a, b);
                    }
                }
            }
            break;
        }
        case GuideOpType::CellClick:
            if (!layer.GetCellPosition) {
                return std::nullopt;
            }
            shown.AskedAt = cell(step.TargetCell);
            break;
        case GuideOpType::AreaClick: shown.AskedAt = screenOf(step.MaskClickArea.Center()); break;
        default: shown.AskedAt = screenOf(step.ContentPositon); break;
    }
    if (!shown.Asked) {
        shown.Asked = TapAt(*shown.AskedAt);
    }
    if (step.OpType == GuideOpType::ClickButton || step.OpType == GuideOpType::DragToTarget ||
        step.OpType == GuideOpType::CellClick || step.OpType == GuideOpType::AreaClick) {
        shown.Text = screenOf(step.ContentPositon);
    }
    shown.Skip = SkipOf(layer.Node());
    return shown;
}

std::optional<ShownStep> OverlayStep(const GuideMainView& overlay) {
    ShownStep shown;
    shown.Words = "the guide overlay";
    const Ref<GameObject> raised = overlay.GetBindGuideBtn();
    const std::optional<Vec2> reach = raised ? ReachOf(*raised) : std::nullopt;
    shown.AskedAt = reach.value_or(Screen::Size() / 2.f);
    shown.Asked = TapAt(*shown.AskedAt);
    shown.Raised = raised;
    if (raised) {
        shown.Lit.push_back(Grown(RectUtility::ScreenBounds(*raised)));
    }
    shown.Skip = SkipOf(overlay.Node());
    return shown;
}

std::optional<ShownStep> LessonStep() {
    const Ref<GameScene> scene = World::FindFirst<GameScene>();
    if (!scene) {
        return std::nullopt;
    }
    ShownStep shown;
    const Ref<LevelGuideLayer>& lesson = scene->GetGuideLayer();
    const GuideStepCfg* step = lesson ? lesson->ShownStep() : nullptr;
    if (!step) {
        if (!World::FindFirst<ElementGuideView>()) {
            return std::nullopt;
        }
        shown.Words = "the new element's popup";
        shown.AskedAt = LevelPlayer::PointOf({0, 0});
        shown.Asked = TapAt(*shown.AskedAt);
        // The popup covers the whole screen: it has no shade beside it.
        shown.Lit.push_back(Rect{Vec2(0), Screen::Size()});
        return shown;
    }
    shown.Words = fmt::format("the lesson's step {}", step->StepID);
    shown.Skip = SkipOf(lesson->Node());
    // The hole: the cells that it shows, and those among them that take touches.
    std::vector<TilePos> lit = step->MaskTiles;
    for (const TilePos& cell : lesson->TouchTiles()) {
        if (std::ranges::find(lit, cell) == lit.end()) {
            lit.push_back(cell);
        }
    }
    for (const TilePos& cell : lit) {
        shown.Lit.push_back(Around(LevelPlayer::PointOf(cell)));
    }
    if (lesson->TouchTiles().size() > 1) {
        shown.From = LevelPlayer::PointOf(lesson->TouchTiles()[0]);
        shown.To = LevelPlayer::PointOf(lesson->TouchTiles()[1]);
        shown.Asked = [from = *shown.From, to = *shown.To](Driver& driver) { driver.Drag(from, to); };
        // A swap from each lit cell to each lit cell beside it, but for the asked one either way.
        const TilePos from = lesson->TouchTiles()[0];
        const TilePos to = lesson->TouchTiles()[1];
        for (const TilePos& a : lit) {
            for (const TilePos& b : lit) {
                const bool isAsked = (a == from && b == to) || (a == to && b == from);
                if (!isAsked && a.IsNearBy(b)) {
                    shown.OtherDrags.emplace_back(LevelPlayer::PointOf(a), LevelPlayer::PointOf(b));
                }
            }
        }
    } else if (lesson->TouchTiles().size() == 1) {
        shown.AskedAt = LevelPlayer::PointOf(lesson->TouchTiles()[0]);
    } else if (step->MaskBooster != PropID::None) {
        const Ref<BoosterButton> button = scene->GetGameRightUI()->GetBoosterButton(step->MaskBooster);
        shown.AskedAt = Camera::Main()->WorldToScreenPoint(button->Node().Position());
        shown.Lit.push_back(Around(*shown.AskedAt));
    } else {
        shown.AskedAt = LevelPlayer::PointOf({0, 0});
    }
    if (!shown.Asked) {
        shown.Asked = TapAt(*shown.AskedAt);
    }
    return shown;
}

/// The step that `ShownGuideStep` names, in the same order: a merge guide's, the overlay on top, a lesson's.
std::optional<ShownStep> FindShownStep() {
    if (!ShownGuideStep()) {
        return std::nullopt;
    }
    std::optional<ShownStep> shown;
    if (const Ref<MergeGuideLayer> layer = MergeLayer(); layer && layer->ShownStep()) {
        shown = MergeStep(*layer);
    } else if (const Ref<GuideMainView> overlay = ShownGuideOverlay()) {
        shown = OverlayStep(*overlay);
    } else {
        shown = LessonStep();
    }
    if (shown) {
        shown->Beside = BesideOf(*shown);
    }
    return shown;
}

/// The points of the shade that a player taps: first one near an edge of the screen, then one on each side of the
/// hole, just outside it, then one over the text box; each away from whatever the step lights, and apart from the
/// others.
std::vector<Vec2> ShadePoints(const ShownStep& step) {
    const auto isShade = [&step](Vec2 point) {
        constexpr float kInset = 10;
        const Rect screen{Vec2(kInset), Screen::Size() - kInset};
        return screen.Contains(point) &&
               std::ranges::none_of(step.Lit, [point](const Rect& lit) { return lit.Contains(point); });
    };
    std::vector<Vec2> points;
    const auto add = [&](Vec2 point) {
        if (isShade(point) && std::ranges::none_of(points, [point](Vec2 other) {
                return glm::distance(point, other) < 2 * kShadeMargin;
            })) {
            points.push_back(point);
        }
    };
    constexpr std::array<Vec2, 6> kPlaces = {Vec2{0.5f, 0.6f},  Vec2{0.06f, 0.5f}, Vec2{0.94f, 0.5f},
                                             Vec2{0.5f, 0.35f}, Vec2{0.1f, 0.2f},  Vec2{0.9f, 0.8f}};
    for (const Vec2& place : kPlaces) {
        if (isShade(place * Screen::Size())) {
            add(place * Screen::Size());
            break;
        }
    }
    // The hole: what the step lights, but for a popup over the whole screen.
    std::optional<Rect> hole;
    for (const Rect& lit : step.Lit) {
        if (lit.Size() != Screen::Size()) {
            hole = hole ? hole->Union(lit) : lit;
        }
    }
    if (hole) {
        constexpr float kGap = 20;
        const Vec2 centre = hole->Center();
        add({hole->min.x - kGap, centre.y});
        add({hole->max.x + kGap, centre.y});
        add({centre.x, hole->min.y - kGap});
        add({centre.x, hole->max.y + kGap});
    }
    if (step.Text) {
        add(*step.Text);
    }
    return points;
}

/// What the detour does to the step, or nothing where the step lets it through.
std::optional<std::pair<std::string, std::function<void(Driver&)>>> Plan(const ShownStep& step, Detour detour,
                                                                         size_t which) {
    if (which > 0 && detour != Detour::Beside && detour != Detour::Shade && detour != Detour::Aside) {
        return std::nullopt;
    }
    using Touch = std::function<void(Driver&)>;
    switch (detour) {
        case Detour::Back: return std::pair{"pressed Back", Touch([](Driver& driver) { driver.Back(); })};
        case Detour::Shade: {
            const std::vector<Vec2> points = ShadePoints(step);
            if (which >= points.size()) {
                return std::nullopt;
            }
            const Vec2 point = points[which];
            return std::pair{fmt::format("tapped the shade at {:.0f} {:.0f}", point.x, point.y), TapAt(point)};
        }
        case Detour::Again:
            return std::pair{"did as asked twice in a row", Touch([asked = step.Asked](Driver& driver) {
                                 asked(driver);
                                 driver.Wait(kSecondTouchSeconds);
                                 asked(driver);
                             })};
        case Detour::Source:
            if (!step.From) {
                return std::nullopt;
            }
            return std::pair{"tapped where the drag begins", TapAt(*step.From)};
        case Detour::Target:
            if (!step.To) {
                return std::nullopt;
            }
            return std::pair{"tapped where the drag ends", TapAt(*step.To)};
        case Detour::Reverse:
            if (!step.From) {
                return std::nullopt;
            }
            return std::pair{"dragged the other way",
                             Touch([from = *step.From, to = *step.To](Driver& driver) { driver.Drag(to, from); })};
        case Detour::Aside: {
            if (which >= step.OtherDrags.size()) {
                return std::nullopt;
            }
            const auto [from, to] = step.OtherDrags[which];
            return std::pair{
                fmt::format("dragged from the lit {:.0f} {:.0f} to the lit {:.0f} {:.0f}", from.x, from.y, to.x, to.y),
                Touch([from, to](Driver& driver) { driver.Drag(from, to); })};
        }
        case Detour::Skip:
            if (!step.Skip) {
                return std::nullopt;
            }
            return std::pair{"tapped its skip button", TapAt(*step.Skip)};
        case Detour::Beside: {
            if (which >= step.Beside.size()) {
                return std::nullopt;
            }
            const auto& [path, point] = step.Beside[which];
            return std::pair{fmt::format("tapped {} at {:.0f} {:.0f}", path, point.x, point.y), TapAt(point)};
        }
        case Detour::Restart:
            return std::pair{"closed the game and started it again", Touch([](Driver& driver) {
                                 driver.Restart();
                                 // A new player's game may start in a level, or in the rescue's opening, not at home.
                                 driver.Until("the first scene", [] {
                                     const SceneType scene = AppLifeCycle::Instance().CurScene;
                                     return scene != SceneType::None && scene != SceneType::Splash &&
                                            !LoadingScene::IsLoadingActive();
                                 });
                             })};
    }
    return std::nullopt;
}

}  // namespace

std::span<const Detour> AllDetours() {
    return kDetours;
}

std::string_view NameOf(Detour detour) {
    return kNames[static_cast<size_t>(detour)];
}

std::optional<Detour> DetourNamed(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(kDetours[found - kNames.begin()]);
}

std::optional<std::string> DescribeDetour(Detour detour, size_t which) {
    const std::optional<ShownStep> step = FindShownStep();
    if (!step) {
        return std::nullopt;
    }
    const auto plan = Plan(*step, detour, which);
    return plan ? std::optional(fmt::format("{} at {}", plan->first, step->Words)) : std::nullopt;
}

std::vector<Detour> DetoursOfShownStep() {
    std::vector<Detour> detours;
    std::ranges::copy_if(kDetours, std::back_inserter(detours),
                         [](Detour detour) { return DescribeDetour(detour).has_value(); });
    return detours;
}

std::string TopPopupUnderGuide() {
    const Ref<GameObject>& popups = AlertManager::Instance().AlertTransform();
    if (!popups) {
        return {};
    }
    const auto& open = popups->Children();
    for (auto each = open.rbegin(); each != open.rend(); ++each) {
        if ((*each)->Name() != "MergeGuideLayer" && (*each)->IsActive()) {
            return (*each)->Name();
        }
    }
    return {};
}

bool AnswerUpToStep(Driver& driver, int step) {
    const auto awaitStep = [&driver] {
        for (float waited = 0; !ShownGuideStep() && waited < kStepSeconds; waited += kPollSeconds) {
            driver.Wait(kPollSeconds);
        }
        return ShownGuideStep().has_value();
    };
    for (int answered = 0; answered < step; ++answered) {
        if (!awaitStep()) {
            return false;
        }
        AnswerShownGuide(driver);
    }
    return awaitStep();
}

void AnswerOnAfterDetour(Driver& driver, const std::string& keptView) {
    constexpr int kMostBacks = 6;
    for (int backs = 0;; ++backs) {
        try {
            AnswerGuidesThrough(driver);
            return;
        } catch (const GuideStuck&) {
            const std::string top = TopPopupUnderGuide();
            if (backs == kMostBacks || top.empty() || top == keptView) {
                throw;
            }
            driver.Back();
            driver.Wait(kAnswerSeconds);
        }
    }
}

bool TakeDetour(Driver& driver, Detour detour, size_t which) {
    const std::optional<ShownStep> step = FindShownStep();
    const auto plan = step ? Plan(*step, detour, which) : std::nullopt;
    if (!plan) {
        return false;
    }
    plan->second(driver);
    driver.Wait(kAnswerSeconds);
    return true;
}

}  // namespace Playtest
