#pragma once

#include "app/views/BaseView.h"
#include "framework/runtime/Singleton.h"

namespace Game {

enum class GuideID;
class MergeGuideLayer;

/// Opens popups by type on the current scene's alert layer, and keeps that scene's layers for effects.
class AlertManager : public Singleton<AlertManager> {
public:
    /// Stands for a device that cannot make a view (short of memory, or its template fails to load): the view of a
    /// type for which it answers true is not made. The driver sets it to check that no flow waits for such a view.
    std::function<bool(AlertType)> Refuses;

    /// Each scene names its layers while it builds itself; none is ignored.
    void SetAlertNode(const Ref<ZDNode>& node);
    void SetTopNode(const Ref<GameObject>& node) { _topTF = node ? node : _topTF; }
    void SetOverUINode(const Ref<GameObject>& node) { _overUITF = node ? node : _overUITF; }
    void Clear() { _alertNode = nullptr; }

    const Ref<ZDNode>& AlertNode() const { return _alertNode; }
    const Ref<GameObject>& AlertTransform() const { return _alertTF; }
    const Ref<GameObject>& TopTransform() const { return _topTF; }
    const Ref<GameObject>& OverUITransform() const { return _overUITF; }

    /// Shows the view of a type on top of the others. Answers none when it cannot be made or is not a `T`.
    template <class T = BaseView>
    Ref<T> PopView(AlertType alertType) {
        const auto isWanted = [](BaseView& view) { return dynamic_cast<T*>(&view) != nullptr; };
        return static_cast<T*>(CreateAndPop(alertType, isWanted).Get());
    }

    /// Shows a view that exists already.
    void PopView(const Ref<BaseView>& view);
    /// Whether anything is on the alert layer.
    bool IsHavePopView() const { return _alertTF && !_alertTF->Children().empty(); }
    /// Hangs a merge guide layer under the alert layer, over the popups there. None without an alert layer.
    Ref<MergeGuideLayer> CreateMergeGuide(GuideID guideID);

private:
    Ref<BaseView> CreateAndPop(AlertType alertType, bool (*isWanted)(BaseView&));

    Ref<ZDNode> _alertNode;
    Ref<GameObject> _alertTF;
    Ref<GameObject> _topTF;
    Ref<GameObject> _overUITF;
};

}  // namespace Game
