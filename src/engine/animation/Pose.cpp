/*
 * Lays the values of clip tracks over what the driven properties held at rest. Bind turns each
 * track into one link per node it names; a link points to its track and carries the index of a
 * channel, which keeps the node and the rest value and is shared between clips that drive the same
 * property. Apply writes one link's value for a given time and marks its channel as driven, and
 * Restore looks only at channels so marked. Links fit only the Pose that bound them, and their
 * clip must stay in place while they are used.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

using Property = ClipProperty;

// The child is taken only when the node has nothing to tint itself; a node with a picture of its
// own keeps its colour and sprite tracks.
GameObject& PictureOf(GameObject& node) {
    GameObject* picture = node.Find(kPictureName).Get();
    return picture && !Tint::OfPicture(node).Owner() ? *picture : node;
}

template <class Vector>
Vector WithAxis(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// The long condition turns into 1 when it holds and 0 otherwise: Turn gives 1, X and ScaleX give
// 0. Angle is the rotation about axis 2. Properties without an axis also get 0, which Read and
// Write do not use for them.
int AxisOf(ClipProperty property) {
    return property == Property::Angle ? 2
                                       : property == Property::Y || property == Property::Turn ||
                                             property == Property::ScaleY || property == Property::Height;
}

/// Places go through the anchors where there are any, so that a clip keeps up with a changing layout.
float Read(GameObject& node, ClipProperty property) {
    const int axis = AxisOf(property);
    const RectTransform* rect = node.GetRectTransform();
    switch (property) {
        case Property::X:
        case Property::Y: return rect ? rect->AnchoredPosition()[axis] : node.LocalPosition()[axis];
        case Property::Angle:
        case Property::Turn: return node.LocalRotation()[axis];
        case Property::ScaleX:
        case Property::ScaleY: return node.LocalScale()[axis];
        case Property::Width:
        case Property::Height: return rect ? rect->SizeDelta()[axis] : 0;
        // Even reading adds the group, so binding an opacity track changes the node's components.
        case Property::Opacity: return node.GetOrAdd<CanvasGroup>()->Alpha;
        case Property::Active: return node.IsActiveSelf();
        // Colours, sprites and fields do not fit in one number; ChannelOf looks them up by other
        // means.
        default: return 0;
    }
}

// Vector properties are read, changed on one axis and written back whole, so that tracks for X and
// Y of one node do not undo each other.
void Write(GameObject& node, ClipProperty property, float value) {
    const int axis = AxisOf(property);
    switch (property) {
        case Property::X:
        case Property::Y:
            if (RectTransform* rect = node.GetRectTransform()) {
                return rect->SetAnchoredPosition(WithAxis(rect->AnchoredPosition(), axis, value));
            }
            return node.SetLocalPosition(WithAxis(node.LocalPosition(), axis, value));
        case Property::Angle:
        case Property::Turn: return node.SetLocalRotation(WithAxis(node.LocalRotation(), axis, value));
        case Property::ScaleX:
        case Property::ScaleY: return node.SetLocalScale(WithAxis(node.LocalScale(), axis, value));
        case Property::Width:
        case Property::Height: {
            // Read answers 0 for a node without a RectTransform, but writing a size gives it one.
            RectTransform& rect = *node.GetOrAdd<RectTransform>();
            return rect.SetSizeDelta(WithAxis(rect.SizeDelta(), axis, value));
        }
        case Property::Opacity: node.GetOrAdd<CanvasGroup>()->Alpha = std::clamp(value, 0.f, 1.f); return;
        case Property::Active: return node.SetActive(value != 0);
        default: return;
    }
}

}  // namespace

// Any component type will do, as long as it exposes a SpritePtr under the name "sprite"; the first
// such component wins. The result points at the component's own value, so writing through it
// changes what is shown.
SpritePtr* SpriteFieldOf(GameObject& node) {
    for (const auto& component : PictureOf(node).ComponentList()) {
        const Fields fields(*component);
        if (const Field* field = fields.Find("sprite"); field && field->As<SpritePtr>()) {
            return field->As<SpritePtr>();
        }
    }
    return nullptr;
}

// The delay grows from node to node and starts again for each track: with a stagger of 0.1, three
// nodes get 0, 0.1 and 0.2, in the order in which the finder returns them.
std::vector<Pose::Link> Pose::Bind(const AnimationClip& clip, const Finder& find) {
    std::vector<Link> links;
    for (const ClipTrack& track : clip.tracks) {
        float delay = 0;
        for (GameObject* node : find(track.path)) {
            links.push_back({&track, ChannelOf(*node, track), delay});
            delay += clip.stagger;
        }
    }
    return links;
}

// A property that is known already keeps its first rest value. Reading it anew while a clip is
// driving it would take an animated value for the rest.
size_t Pose::ChannelOf(GameObject& node, const ClipTrack& track) {
    const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) {
        return channel.node.Get() == &node && channel.track->property == track.property &&
               channel.track->field == track.field;
    });
    if (known != _channels.end()) {
        return static_cast<size_t>(known - _channels.begin());
    }

    Channel channel{.node = &node, .track = &track, .written = Read(node, track.property)};
    channel.rest = Vec4(channel.written);
    if (track.property == Property::Color) {
        channel.tint = Tint::OfPicture(PictureOf(node));
        channel.rest = ToVec4(channel.tint.Get());
    } else if (track.property == Property::Sprite) {
        const SpritePtr* sprite = SpriteFieldOf(node);
        channel.restSprite = sprite ? *sprite : nullptr;
    } else if (track.property == Property::Field) {
        FindField(channel);
    }
    // A node that waits at no size for its entrance grows to its natural one.
    if ((track.property == Property::ScaleX || track.property == Property::ScaleY) && channel.rest.x == 0) {
        // Apply multiplies scale keys by the rest value, so a rest of 0 would hold the node at 0
        // whatever the keys say. Restore brings such a node to 1 too.
        channel.rest = Vec4(1);
    }
    _channels.push_back(std::move(channel));
    // Links keep an index and not a pointer, since a later push_back may move the channels.
    return _channels.size() - 1;
}

// The first component with a field of that name is taken for want of a better one, and each later
// one whose description starts with the track's component name replaces it. The error comes only
// when no component has the field at all.
void Pose::FindField(Channel& channel) {
    const ClipTrack& track = *channel.track;
    for (const auto& component : channel.node->ComponentList()) {
        const Fields fields(*component);
        // A subclass answers to the name of its base, so only the field's name has to fit.
        const Field* field = fields.Find(track.field);
        if (field && (!channel.owner || component->Describe().starts_with(track.component))) {
            channel.owner = component.get();
            channel.field = *field;
        }
    }
    if (!channel.owner) {
        Log::ContentError("{} has no field {}.{}", channel.node->Path(), track.component, track.field);
    }
}

void Pose::WriteField(const Channel& channel, float time) {
    if (!channel.owner) {
        return;
    }
    const Field& field = channel.field;
    const Vec4 value = ValueAt(channel.track->keys, time);
    const Key& key = KeyAt(channel.track->keys, time);
    // Numbers, pairs, colours and whole numbers take the value at this time, whole ones rounded.
    // Flags and all other types take the key's own value or text, as there is nothing between two
    // of them.
    if (auto* number = field.As<float>()) {
        *number = value.x;
    } else if (auto* pair = field.As<Vec2>()) {
        *pair = value;
    } else if (auto* color = field.As<Color>()) {
        *color = ToColor(value);
    } else if (auto* whole = field.As<int>()) {
        *whole = RoundToInt(value.x);
    } else if (auto* flag = field.As<bool>()) {
        *flag = key.value.x != 0;
    } else {
        field.read(key.text, field.address, {*channel.node, *channel.node});
    }
    // The component may have to act on the new value: a Skeleton, for one, sets its colour again
    // here.
    channel.owner->OnFieldsChanged();
}

void Pose::ShowSprite(GameObject& node, SpritePtr sprite) {
    if (SpritePtr* shown = SpriteFieldOf(node)) {
        *shown = std::move(sprite);
    }
}

// Lets a clip move a node that others move as well. With a rest of 100 and an offset of 10, 110 is
// written; if the node is then found at 150, 150 becomes the rest, and an offset of 12 writes 162.
// The tolerance keeps rounding in the layout from passing for a move.
void Pose::Offset(Channel& channel, float offset) {
    constexpr float kRounding = 1e-3f;
    const float now = Read(*channel.node, channel.track->property);
    if (std::abs(now - channel.written) > kRounding) {
        channel.rest.x = now;
    }
    channel.written = channel.rest.x + offset;
    Write(*channel.node, channel.track->property, channel.written);
}

// The link's delay is not read here: the time goes to the keys as given. A node that is gone is
// skipped.
void Pose::Apply(const Link& link, float time) {
    Channel& channel = _channels[link.channel];
    if (!channel.node) {
        return;
    }
    channel.isDriven = true;
    GameObject& node = *channel.node;
    const ClipTrack& track = *link.track;
    const Vec4 value = ValueAt(track.keys, time);
    switch (track.property) {
        case Property::X:
        case Property::Y: return Offset(channel, value.x);
        case Property::Angle:
        // Rotation adds to the rest: 30 at rest and a key of 15 give 45. Unlike Offset, this does
        // not notice a turn made by others.
        case Property::Turn: return Write(node, track.property, channel.rest.x + value.x);
        case Property::ScaleX:
        case Property::ScaleY: return Write(node, track.property, channel.rest.x * value.x);
        // Takes the key itself, since a value between off and on would count as on in Write.
        case Property::Active: return Write(node, track.property, KeyAt(track.keys, time).value.x);
        case Property::Color: return channel.tint.Set(ToColor(value));
        case Property::Sprite: return ShowSprite(node, Pictures::Get(KeyAt(track.keys, time).text));
        case Property::Field: return WriteField(channel, time);
        // Sizes and opacity replace the rest value; it matters to them only in Restore.
        default: return Write(node, track.property, value.x);
    }
}

void Pose::Restore() {
    // By index: switching a node on runs hooks, which may bind another clip.
    for (size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        // The mark is cleared before anything is written, so a second Restore without an Apply
        // between them does nothing.
        if (!channel.node || !std::exchange(channel.isDriven, false)) {
            continue;
        }
        switch (channel.track->property) {
            case Property::X:
            // An offset of 0 returns the node to its rest, or leaves it where it is if somebody
            // else has moved it since the last write.
            case Property::Y: Offset(channel, 0); break;
            case Property::Color: channel.tint.Set(ToColor(channel.rest)); break;
            case Property::Sprite: ShowSprite(*channel.node, channel.restSprite); break;
            default: Write(*channel.node, channel.track->property, channel.rest.x);
        }
    }
}

}  // namespace Engine
