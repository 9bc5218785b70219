/*
 * Drives what live events add to a level: steps shown one after another in its flow, and panels
 * laid under a view's card. RunSteps copies a list into a shared run, and RunNext walks it, each
 * view's callback resuming the walk until the final callback fires. ShownPanels keeps nodes and
 * their entries side by side, so its other calls act on what the last LayOut placed.
 */
#include "match3/scene/LevelHooks.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"

namespace Game {
namespace {

struct StepRun {
    std::vector<LevelHooks::Step> Steps;
    std::shared_ptr<GameData> Level;
    Action<> Done;
    size_t Next = 0;
};

void RunNext(const std::shared_ptr<StepRun>& run) {
    while (run->Next < run->Steps.size()) {
        // Next moves on before Show is called, so a step that calls back at once resumes at the
        // following one instead of showing itself again.
        const LevelHooks::Step& step = run->Steps[run->Next++];
        if (step.IsDue(*run->Level)) {
            // A step that calls back twice, or after the flow has moved on, changes nothing.
            const auto once = std::make_shared<bool>(false);
            step.Show(*run->Level, SelfContained([run, once] {
                if (!std::exchange(*once, true)) {
                    RunNext(run);
                }
            }));
            return;
        }
    }
    RunOnce(run->Done);
}

}  // namespace

void LevelHooks::ShownPanels::LayOut(GameObject& card, GameData& level) {
    for (const Ref<GameObject>& panel : std::exchange(_panels, {})) {
        if (panel) {
            panel->Destroy();
        }
    }
    _entries.clear();
    float lift = 0;
    for (const StartPanel& panel : Instance().StartPanels) {
        if (!panel.IsShown()) {
            continue;
        }
        if (const Ref<GameObject> node = Instantiate(panel.TemplateKey, &card)) {
            panel.Init(*node, level);
            // Both lists grow together, so one index finds a node and its entry; a template that
            // yields no node joins neither and adds no lift.
            _panels.push_back(node);
            _entries.push_back(panel);
            lift = std::max(lift, panel.Lift);
        }
    }
    if (const Ref<RectTransform> place = card.Get<RectTransform>()) {
        const Vec2 at = place->AnchoredPosition();
        // Only the difference moves the card: with an old lift of 40 and a new one of 100 it
        // shifts by 60, so repeated openings do not add up.
        place->SetAnchoredPosition({at.x, at.y - std::exchange(_lift, lift) + lift});
    }
}

void LevelHooks::ShownPanels::Leave(float seconds) const {
    for (size_t i = 0; i < _panels.size(); ++i) {
        if (_panels[i] && _panels[i]->IsActiveSelf() && _entries[i].Leave) {
            _entries[i].Leave(*_panels[i], seconds);
        }
    }
}

Ref<GameObject> LevelHooks::ShownPanels::GuideDue() const {
    for (size_t i = 0; i < _panels.size(); ++i) {
        if (_panels[i] && _entries[i].IsGuideDue && _entries[i].IsGuideDue()) {
            return _panels[i];
        }
    }
    return nullptr;
}

void LevelHooks::ShownPanels::GuideShown(const GameObject& panel) const {
    for (size_t i = 0; i < _panels.size(); ++i) {
        if (_panels[i].Get() == &panel && _entries[i].GuideShown) {
            _entries[i].GuideShown();
        }
    }
}

void LevelHooks::RunSteps(const Ordered<Step>& steps, const std::shared_ptr<GameData>& level, Action<> done) {
    auto run = std::make_shared<StepRun>();
    run->Steps.assign(steps.begin(), steps.end());
    run->Level = level;
    run->Done = std::move(done);
    RunNext(run);
}

}  // namespace Game
