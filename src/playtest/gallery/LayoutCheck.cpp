#include "playtest/gallery/LayoutCheck.h"

#include <regex>

#include "app/views/BaseView.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/widgets/GuideLayer.h"
#include "home/screen/HomeView.h"
#include "match3/scene/panels/BaseUIPanel.h"
#include "merge/town/tasks/TownViewBase.h"
#include "playtest/gallery/LayoutRules.h"

namespace Playtest {
using namespace Game;
using namespace Layout;
namespace {

/// A line of type is a good deal higher than its letters, so a box may be a little lower than its text.
constexpr float kLineSlack = 0.45f;
constexpr float kWidthSlack = 2;

bool Overflows(Text& label) {
    const Rect box = label.Node().GetRectTransform()->LocalRect();
    const TextLayout& layout = label.Layout();
    return layout.Size().x > box.Width() + kWidthSlack ||
           layout.Size().y > box.Height() + layout.FontSize() * kLineSlack;
}

/// "Shop.Title", or a text whose "{0}" was never filled in.
bool IsRaw(const std::string& text) {
    static const std::regex raw(R"(^[A-Z]\w+[._][A-Za-z][\w.]*\w$|\{\d[^}]*\})");
    return std::regex_search(text, raw);
}

bool IsOffScreen(const GameObject& button) {
    const bool isScrolled = button.GetInParents<ScrollRect>() && !button.Get<ScrollRect>();
    return !isScrolled && !IsCarouselPage(button) &&
           !Rect::FromSize({}, Screen::Size()).Contains(RectUtility::ScreenBounds(button).Center());
}

std::vector<Layer> LayersOnShow() {
    std::vector<Layer> layers;
    const std::vector<Ref<BaseView>> views = World::FindAll<BaseView>();
    const bool isPopupShown =
        std::ranges::any_of(views, [](const Ref<BaseView>& view) { return view->GetAlertType() != AlertType::None; });
    for (const Ref<BaseView>& view : views) {
        // The home screen's pages are views too, and wait beside the screen; the screen is looked at whole when no
        // popup hides it.
        const bool isScreen = view->GetAlertType() == AlertType::None;
        if (!isScreen || !isPopupShown) {
            layers.push_back({view->Node(), isScreen, !isScreen});
        }
    }
    if (const Ref<HomeView> home = HomeView::Instance(); home && home->Node().IsActive() && !isPopupShown) {
        layers.push_back({home->Node(), true, false});
    }
    // A level's panels, its goals above the board and its boosters below, are its screen.
    for (const Ref<BaseUIPanel>& panel : World::FindAll<BaseUIPanel>()) {
        if (panel->Node().IsActive() && !isPopupShown) {
            layers.push_back({panel->Node(), true, false});
        }
    }
    // A building's view of the town stands over the map as a popup does.
    for (const Ref<TownViewBase>& view : World::FindAll<TownViewBase>()) {
        if (view->Node().IsActive()) {
            layers.push_back({.Root = view->Node(), .IsPopup = true});
        }
    }
    for (const Ref<GuideLayer>& guide : World::FindAll<GuideLayer>()) {
        layers.push_back({.Root = guide->Node(), .IsGuide = true});
    }
    for (const Ref<GuideMainView>& guide : World::FindAll<GuideMainView>()) {
        if (guide->Node().IsActive()) {
            layers.push_back({.Root = guide->Node(), .IsGuide = true});
        }
    }
    for (Layer& layer : layers) {
        layer.IsUnderPopup = layer.IsPopup && std::ranges::any_of(layers, [&layer](const Layer& other) {
                                 return other.IsPopup && other.Root->Parent() == layer.Root->Parent() &&
                                        other.Root->SiblingIndex() > layer.Root->SiblingIndex();
                             });
    }
    return layers;
}

}  // namespace

std::vector<std::string> LayoutProblems(const FrameSource& frameSource, bool withColours) {
    std::vector<std::string> problems;
    std::optional<Bitmap> drawn;
    const FrameSource frame = !frameSource ? FrameSource{} : [&]() -> const Bitmap& {
        if (!drawn) {
            drawn = frameSource();
        }
        return *drawn;
    };
    const std::vector<Layer> layers = LayersOnShow();
    std::vector<std::pair<Layer, std::vector<Piece>>> looked;
    for (const Layer& layer : layers) {
        if (layer.IsPopup) {
            for (const Ref<Text>& label : layer.Root->GetAllInChildren<Text>()) {
                if (IsRaw(label->GetText())) {
                    problems.push_back(fmt::format("{} shows \"{}\"", label->Node().Path(), label->GetText()));
                } else if (!label->GetText().empty() && Overflows(*label)) {
                    problems.push_back(fmt::format("\"{}\" overflows {}", label->GetText(), label->Node().Path()));
                }
            }
            for (const Ref<ZDButton>& button : layer.Root->GetAllInChildren<ZDButton>()) {
                if (IsOffScreen(button->Node())) {
                    problems.push_back(button->Node().Path() + " lies off screen");
                }
            }
        }
        const std::vector<Piece> pieces = PiecesOf(*layer.Root);
        FindCoveredTexts(pieces, frame, problems);
        FindCutByTheEdge(pieces, problems);
        FindPicturesCutFlat(pieces, problems);
        FindPicturesOnTexts(pieces, problems);
        FindBadgesOnTexts(pieces, problems);
        if (layer.IsScreen) {
            FindColumnsOverButtons(pieces, problems);
        }
        FindPicturesCutByTheirColumn(pieces, problems);
        // The screen's own texts lie on the rooms and the town, which the scene draws apart from the canvas; a popup
        // under another is dimmed by it on purpose.
        if (frame && withColours && !layer.IsScreen && !layer.IsUnderPopup) {
            FindFaintTexts(pieces, frame(), problems);
        }
        looked.emplace_back(layer, pieces);
    }
    FindArrowsOverContent(looked, problems);
    FindBadgesOverFrames(layers, problems);
    FindWorldTextsUnderButtons(looked, problems);
    FindThingsCutByALight(looked, problems);
    // A tip's bubble is lifted above everything while it is open.
    std::vector<Piece> bubbles;
    for (const auto& [layer, pieces] : looked) {
        std::ranges::copy_if(pieces, std::back_inserter(bubbles), &IsBubble);
    }
    if (const Ref<GameObject> top = EffectMgr::GetTopTransform(); top && top->IsActive()) {
        std::ranges::copy_if(PiecesOf(*top), std::back_inserter(bubbles), &IsBubble);
    }
    FindBubblesOverThings(bubbles, looked, problems);
    // A view of the home screen is looked at with the screen, too.
    std::vector<std::string> once;
    for (std::string& problem : problems) {
        if (std::ranges::find(once, problem) == once.end()) {
            once.push_back(std::move(problem));
        }
    }
    return once;
}

}  // namespace Playtest
