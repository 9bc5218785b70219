#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// A cut-out puppet: pictures on a tree of bones, moved by clips that each start from the set-up pose. It builds its
/// bones from the template's `rig`, or else takes its own descendants for them.
class Skeleton : public ClipPlayer {
public:
    /// Plays a clip at once, dropping the queue.
    void SetAnimation(std::string_view name, bool loop, Action<> onEnd = {});
    /// Queues a clip for `delay` seconds after the start of the one before; without a delay, for its end.
    void AddAnimation(std::string_view name, bool loop, float delay = 0, Action<> onEnd = {});
    /// Stops, and puts every bone back.
    void SetToSetupPose();

    const std::string& Skin() const { return _skin; }
    /// Bones that the skin leaves out wear the rig's own pictures, as all do for an empty name.
    void SetSkin(std::string_view name);
    void SetFlipX(bool flip) { Flip(0, flip); }
    void SetFlipY(bool flip) { Flip(1, flip); }
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A bone by its last name; none when there is no such bone.
    GameObject* FindBone(std::string_view name);

    void Expose(Fields& fields) override;
    void OnFieldsChanged() override { SetColor(_color); }

protected:
    void Awake() override;
    std::vector<GameObject*> FindNodes(std::string_view path) override;
    void OnClipStarting() override { RestorePose(); }

    /// Prepares the object that all bones hang from, whose units are pixels.
    virtual void SetUpRig(GameObject& rig) = 0;
    /// Makes an object show a sprite at its size in pixels. `depth` counts the pictures drawn before it.
    virtual void ShowPicture(GameObject& picture, SpritePtr sprite, int depth) = 0;

private:
    struct Bone {
        Ref<GameObject> node;
        std::string picture;
        Vec2 pivot{0.5f};
    };

    GameObject& Root();
    void AddBone(std::string_view path, std::string_view line);
    void Flip(int axis, bool flip);

    JsonData _rig;
    JsonData _skins;
    std::string _skin;
    bool _loopsDefault = true;
    Color _color;
    Color _pictureColor;
    Ref<GameObject> _root;
    std::vector<Bone> _bones;
};

/// A puppet in the world.
class SkeletonAnimation : public Skeleton {
public:
    void SetSorting(std::string_view layer, int order);
    void Expose(Fields& fields) override;

protected:
    void SetUpRig(GameObject& rig) override;
    void ShowPicture(GameObject& picture, SpritePtr sprite, int depth) override;

private:
    std::string _layer = "Default";
    int _order = 0;
};

/// A puppet in a canvas.
class SkeletonGraphic : public Skeleton {
protected:
    void SetUpRig(GameObject&) override {}
    void ShowPicture(GameObject& picture, SpritePtr sprite, int depth) override;
};

}  // namespace Engine
