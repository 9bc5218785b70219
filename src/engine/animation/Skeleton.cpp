/*
 * Builds a puppet's bones from the rig, dresses them in a skin's pictures and gives clips the
 * nodes that their paths name. Everything goes through Root, which builds the tree on first use,
 * so that calls made before Awake work too. SetSkin walks the tree in order and hands each picture
 * to ShowPicture, where the world and canvas puppets differ. Colour is split: its alpha goes to a
 * CanvasGroup on the root, the rest to the tint of each bone's picture.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr std::string_view kRigName = "Rig";

/// The clone of a live puppet has its bones already.
GameObject& ChildNamed(GameObject& parent, std::string_view name) {
    const Ref<GameObject> child = parent.Find(name);
    return child ? *child : *GameObject::Create(std::string(name), parent);
}

// Visits a parent before its children and siblings in order, without the starting node. SetSkin
// counts drawing depth in this order, and FindNodes returns its matches in it.
template <class Visit>
void VisitDescendants(const GameObject& node, const Visit& visit) {
    for (const auto& child : node.ChildList()) {
        visit(*child);
        VisitDescendants(*child, visit);
    }
}

}  // namespace

// A clip that was started before Awake goes on; the default one does not replace it.
void Skeleton::Awake() {
    Root();
    if (_color != Color::White()) {
        SetColor(_color);
    }
    if (!_defaultName.empty() && !IsPlaying()) {
        SetAnimation(_defaultName, _loopsDefault);
    }
}

void Skeleton::SetAnimation(std::string_view name, bool loop, Action<> onEnd) {
    Stop();
    Begin({.name = std::string(name), .loop = loop, .onEnd = std::move(onEnd)});
}

// A delay of 0.5 starts the clip half a second after the start of the one before; zero or less
// waits for that one's end.
void Skeleton::AddAnimation(std::string_view name, bool loop, float delay, Action<> onEnd) {
    Enqueue({std::string(name), loop, delay > 0 ? std::optional(delay) : std::nullopt, std::move(onEnd)});
}

void Skeleton::SetToSetupPose() {
    Stop();
    RestorePose();
}

// Without a rig the node itself is the root. Once destroyed, the puppet builds nothing more and
// answers with its node.
GameObject& Skeleton::Root() {
    if (_root || IsDestroyed()) {
        return _root ? *_root : Node();
    }
    // Set before the steps below, because SetSkin calls Root again and would otherwise start the
    // building anew without end.
    _root = _rig.IsNull() ? Node() : ChildNamed(Node(), kRigName);
    if (!_rig.IsNull()) {
        SetUpRig(*_root);
    }
    for (const auto& [path, line] : _rig.AsObject()) {
        AddBone(path, LineOf(line));
    }
    // Passes a copy, since SetSkin assigns to _skin while it still reads its argument.
    SetSkin(std::string(_skin));
    return *_root;
}

// For the path "body/arm", the parent is found at "body" and the bone is named "arm"; without a
// slash the bone hangs from the root. The line starts with the picture, "-" for none, and options
// follow in any order.
void Skeleton::AddBone(std::string_view path, std::string_view line) {
    const size_t slash = path.rfind('/');
    GameObject* parent = slash == std::string_view::npos ? _root.Get() : _root->Find(path.substr(0, slash)).Get();
    const std::vector<std::string_view> words = SplitWords(line);
    if (!parent || words.empty()) {
        Log::ContentError("{}: the bone \"{}\" needs a picture and its parent before it", Node().Path(), path);
        return;
    }

    GameObject& node = ChildNamed(*parent, path.substr(slash + 1));
    ChildNamed(node, kPictureName);
    Bone bone{&node, words[0] == "-" ? "" : std::string(words[0])};
    for (size_t i = 1; i < words.size(); ++i) {
        // Steps on to the word after the option, so the loop does not read it as an option itself.
        // A missing or unreadable value counts as zeros.
        const auto number = [&] { return ++i < words.size() ? ParseKeyValue(words[i]).value_or(Vec4()) : Vec4(); };
        if (words[i] == "pivot") {
            bone.pivot = number();
        } else if (words[i] == "angle") {
            node.SetLocalRotation(number().x);
        } else if (words[i] == "scale") {
            node.SetLocalScale(Vec2(number()));
        } else if (words[i] == "hidden") {
            node.SetActive(false);
        } else if (words[i] == "behind") {
            const GameObject* picture = parent->Find(kPictureName).Get();
            // Puts the bone before its parent's picture in the tree, and so lower in depth. With
            // the picture at 0 and the bone at 2, the bone goes to 0. The smaller index is taken
            // because a bone that stands before the picture already, as in a clone, would
            // otherwise move behind it.
            node.SetSiblingIndex(picture ? std::min(picture->SiblingIndex(), node.SiblingIndex()) : 0);
        } else if (const auto joint = ParseKeyValue(words[i])) {
            // A bare value is the bone's place under its parent. It is tried last, after the named
            // options.
            node.SetLocalPosition(Vec2(*joint));
        } else {
            Log::ContentError(R"({}: the bone "{}" has no option "{}")", Node().Path(), path, words[i]);
        }
    }
    _bones.push_back(std::move(bone));
}

// An unknown skin is reported, and the walk is made all the same. When no bones were built, each
// descendant that the skin names and that has a sprite field gets its picture, and the others keep
// theirs.
void Skeleton::SetSkin(std::string_view name) {
    _skin = name;
    if (!name.empty() && !_skins.Has(name)) {
        Log::ContentError("{} has no skin \"{}\"", Node().Path(), name);
    }
    const JsonData& skin = _skins[name];
    int depth = 0;
    VisitDescendants(Root(), [&](GameObject& node) {
        const auto bone = std::ranges::find(_bones, node.Parent(), [](const Bone& b) { return b.node.Get(); });
        if (bone != _bones.end() && node.Name() == kPictureName) {
            const std::string& boneName = bone->node->Name();
            // The skin goes before the rig, and "-" in a skin hides a picture that the rig has.
            // Hidden pictures use up no depth.
            const std::string picture = skin.Has(boneName) ? skin[boneName].AsString() : bone->picture;
            const SpritePtr sprite = picture == "-" ? nullptr : Pictures::Get(picture);
            node.SetActive(sprite != nullptr);
            if (sprite) {
                ShowPicture(node, sprite, depth++);
                // Shifts the picture so that its pivot lies on the bone: a pivot of 0 on the y
                // axis moves a picture 100 pixels high by 50.
                node.SetLocalPosition((Vec2(0.5f) - bone->pivot) * sprite->Size() * kPixelsPerUnit);
            }
        } else if (_bones.empty() && skin.Has(node.Name()) && SpriteFieldOf(node)) {
            *SpriteFieldOf(node) = Pictures::Get(skin[node.Name()].AsString());
        }
    });
}

void Skeleton::SetColor(Color color) {
    _color = color;
    Root().GetOrAdd<CanvasGroup>()->Alpha = color.a;
    // Tints are written only when the colour apart from alpha changes, so fading leaves alone any
    // colour that a clip has given a picture.
    if (std::exchange(_pictureColor, color.WithAlpha(1)) != color.WithAlpha(1)) {
        for (const Bone& bone : _bones) {
            Tint::OfPicture(*bone.node->Child(kPictureName)).Set(_pictureColor);
        }
    }
}

// Sets the sign and keeps the size, so flipping twice the same way changes nothing and the rig's
// scale survives.
void Skeleton::Flip(int axis, bool flip) {
    Vec3 scale = Root().LocalScale();
    scale[axis] = std::copysign(scale[axis], flip ? -1.f : 1.f);
    Root().SetLocalScale(scale);
}

// A match by Find goes first, then the first descendant of that name in tree order; the walk runs
// to its end but keeps that one.
GameObject* Skeleton::FindBone(std::string_view name) {
    GameObject* found = Root().Find(name).Get();
    VisitDescendants(Root(), [&](GameObject& node) { found = !found && node.Name() == name ? &node : found; });
    return found;
}

// An empty path means the root, and "arm*" every descendant whose name starts with "arm", pictures
// included. The order of the matches decides who starts first in a staggered clip.
std::vector<GameObject*> Skeleton::FindNodes(std::string_view path) {
    if (path.empty()) {
        return {&Root()};
    }
    std::vector<GameObject*> nodes;
    if (path.ends_with('*')) {
        VisitDescendants(Root(), [&](GameObject& node) {
            if (node.Name().starts_with(path.substr(0, path.size() - 1))) {
                nodes.push_back(&node);
            }
        });
    } else if (GameObject* bone = FindBone(path)) {
        nodes.push_back(bone);
    }
    return nodes.empty() ? ClipPlayer::FindNodes(path) : nodes;
}

void Skeleton::Expose(Fields& fields) {
    ClipPlayer::Expose(fields);
    fields("rig", _rig);
    fields("skins", _skins);
    fields("skin", _skin);
    fields("color", _color);
    fields("loop", _loopsDefault);
}

void SkeletonAnimation::SetSorting(std::string_view layer, int order) {
    _layer = layer;
    _order = order;
    SortingGroup& group = *Node().GetOrAdd<SortingGroup>();
    group.SetSortingLayerName(layer);
    group.SetSortingOrder(order);
}

void SkeletonAnimation::SetUpRig(GameObject& rig) {
    rig.SetLocalScale(Vec2(1 / kPixelsPerUnit));
    // A group that is there already, from the template or an earlier SetSorting, keeps its layer
    // and order.
    if (!Get<SortingGroup>()) {
        SetSorting(std::string(_layer), _order);
    }
}

void SkeletonAnimation::ShowPicture(GameObject& picture, SpritePtr sprite, int depth) {
    SpriteRenderer& renderer = *picture.GetOrAdd<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(depth);
    // Cancels the scale of the rig, so that the sprite has its usual size in the world while the
    // bones count in pixels.
    picture.SetLocalScale(Vec2(kPixelsPerUnit));
}

void SkeletonAnimation::Expose(Fields& fields) {
    Skeleton::Expose(fields);
    fields("sortingLayer", _layer);
    fields("sortingOrder", _order);
}

// The depth goes unused here. The picture takes no touches, and its size is set after the sprite
// that it comes from.
void SkeletonGraphic::ShowPicture(GameObject& picture, SpritePtr sprite, int) {
    Image& image = *picture.GetOrAdd<Image>();
    image.RaycastTarget = false;
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
}

}  // namespace Engine
