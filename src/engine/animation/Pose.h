#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tint.h"

namespace Engine {

/// The child that shows a bone's picture. Colour and sprite tracks of the bone go to it.
inline constexpr std::string_view kPictureName = "Picture";

/// The sprite that a node or its picture shows, if it has one.
SpritePtr* SpriteFieldOf(GameObject& node);

/// The properties that a player's clips drive, each with the value that it has at rest.
class Pose {
public:
    /// The nodes that a track's path names.
    using Finder = std::function<std::vector<GameObject*>(std::string_view path)>;

    /// One track of a clip on one node.
    struct Link {
        const ClipTrack* track;
        size_t channel;
        float delay;
    };

    /// Finds the nodes of a clip, noting the rest value of each property that no clip has driven before.
    std::vector<Link> Bind(const AnimationClip& clip, const Finder& find);
    void Apply(const Link& link, float time);
    void Restore();

private:
    struct Channel {
        Ref<GameObject> node;
        const ClipTrack* track;
        Vec4 rest{};
        Tint tint;
        SpritePtr restSprite;
        /// For a field: its component.
        Ref<Component> owner;
        Field field{};
        /// What was written last, to tell when somebody else has moved the node.
        float written = 0;
        bool isDriven = false;
    };

    size_t ChannelOf(GameObject& node, const ClipTrack& track);
    static void FindField(Channel& channel);
    static void WriteField(const Channel& channel, float time);
    static void ShowSprite(GameObject& node, SpritePtr sprite);
    static void Offset(Channel& channel, float offset);

    std::vector<Channel> _channels;
};

}  // namespace Engine
