#pragma once

// The obstacles that are drawn by a puppet, the child "Animation" of their container.

#include "framework/widgets/animation/ZDSkeletonAnimation.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

class TargetPointCfg;

class ElementPuppetNode : public ElementNode {
public:
    virtual void Idle() = 0;
    void UpdateElementSprite() override {}
    /// A puppet cannot be cropped, so it fades in as it enters.
    void SetElementOpacity(float opacity) override { Skeleton().SetOpacity(Clamp01(opacity)); }

protected:
    void InitElementNode() override;
    ZDSkeletonAnimation& Skeleton() const { return *Container().Child<ZDSkeletonAnimation>("Animation"); }
};

/// A puppet with an idle clip and a breaking clip for each level.
class ElementStagedPuppetNode : public ElementPuppetNode {
public:
    void Idle() override { Skeleton().SetAnimation(GetIdleAnimationName(), false); }
    /// Takes one level off, outside the usual run of hits.
    void Explode();
    void PlayExplode() override;
    std::string GetIdleAnimationName() const { return HasClips(Data().Level) ? IdleClip(Data().Level) : ""; }

protected:
    explicit ElementStagedPuppetNode(int topLevel) : _topLevel(topLevel) {}

    virtual std::string IdleClip(int level) const { return fmt::format("Idle_{}", level); }
    /// By the level before the hit.
    virtual std::string ExplodeClip(int level) const { return fmt::format("Explode_{}", level); }

private:
    bool HasClips(int level) const { return level >= ElementLevel::Lv1 && level <= _topLevel; }
    void PlayLevelLost() const;

    int _topLevel;
};

class ElementPinataNode final : public ElementStagedPuppetNode {
public:
    ElementPinataNode() : ElementStagedPuppetNode(ElementLevel::Lv3) {}
};

/// A tied roll of carpet, which rolls out over its row or column when its last cord goes.
class ElementCarpetRollNode final : public ElementStagedPuppetNode {
public:
    ElementCarpetRollNode() : ElementStagedPuppetNode(ElementLevel::Lv3) {}

    bool IsUpright() const { return Data().Direction == TileDirection::Up || Data().Direction == TileDirection::Down; }
    SoundEffect GetSoundEffect() const override;
    void DoExplode(float delayTime) override;

protected:
    std::string IdleClip(int level) const override { return fmt::format("{}_{}", IsUpright() ? "Col" : "Row", level); }
    std::string ExplodeClip(int level) const override;
};

/// A box that opens on one of two rings, by its kind.
class ElementRingBoxNode final : public ElementStagedPuppetNode {
public:
    ElementRingBoxNode() : ElementStagedPuppetNode(ElementLevel::Lv4) {}

protected:
    std::string IdleClip(int level) const override;
    std::string ExplodeClip(int level) const override;

private:
    int Ring() const { return Data().Type == ElementType::RingBox_2 ? 2 : 1; }
};

/// A juicer, whose level is the fillings that it has left. Each filling is charged in three steps.
class ElementJuicerNode final : public ElementPuppetNode {
public:
    int TargetPointIdx = 1;
    std::shared_ptr<TargetPointCfg> TargetPoints;

    int ProgressIndex() const { return _progressIndex; }
    std::string GetIdleAnimationName() const;
    void UpdateSkin() const;
    void Idle() override { Skeleton().SetAnimation(GetIdleAnimationName(), false); }
    void Charge();
    /// Uses a filling up.
    void Reset();
    void Disappear() const { Skeleton().SetAnimation("Disappear", false); }
    void OnRecycle() override;

protected:
    void InitElementNode() override;

private:
    static constexpr int kLastStep = 3;

    int _progressIndex = 1;
};

/// A chest with a cat in it. The changes that follow a hit play once the level has been lowered, and answer with the
/// time that they take.
class ElementCatHouseNode final : public ElementPuppetNode {
public:
    bool CatHiding = false;
    bool WillHide = false;
    bool WillShow = false;
    float WillShowDelay = 0;

    std::string GetChestIdleName() const { return fmt::format("Chest_idle_{0}", Data().Level); }
    std::string GetCatIdleName() const;
    void Idle() override;

    float ChestExplode() { return Change("Chest_explode", Data().Level + 1, GetChestIdleName()); }
    float CatExplode() { return Change("Cat_explode", Data().Level + 1, GetCatIdleName()); }
    float CatExplodeHide() { return Change("Cat_hide", Data().Level + 1, GetChestIdleName()); }
    float CatShow() { return Change("Cat_show", Data().Level, GetCatIdleName()); }
    float ChestExplodeShow() { return BreakAndShow("Cat_explode_show"); }
    float CatHideShow() { return BreakAndShow("Cat_hide_show"); }

private:
    float Change(std::string_view clip, int level, const std::string& idle);
    float BreakAndShow(std::string_view clip);
};

}  // namespace Game
