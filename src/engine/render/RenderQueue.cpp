/*
 * Builds the drawing order in two passes. Gather walks the object tree and files renderers and
 * masks into nested groups, without sorting, and puts overlays apart in one flat group. Flatten
 * then sorts each group and appends its renderers to the queue, descending into an inner group at
 * the place where that group sorted. Masks are handed down on the way, from a group to the groups
 * inside it.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine::RenderQueue {
namespace {

/// The scene or one sorting group.
struct Group {
    /// A renderer or an inner group.
    struct Member {
        int layer;
        int order;
        // The sort is ascending, so z is negated to put the farthest first: z 10 gives -10 and
        // comes before z 2 with -2.
        float nearness;
        Renderer* renderer;
        // Set for an inner group, whose renderer stays null. Being on the heap, it keeps its
        // address while members grows.
        std::unique_ptr<Group> group;
    };

    std::vector<Member> members;
    std::vector<const SpriteMask*> masks;

    Member& Add(const Sortable& sortable) {
        return members.emplace_back(SortingLayer::Rank(sortable.SortingLayerName()), sortable.SortingOrder(),
                                    -sortable.Node().Position().z, nullptr, nullptr);
    }
};

void Gather(GameObject& object, Group* group, Group& overlays) {
    if (!object.IsActive()) {
        return;
    }
    // The object's first sorting group, enabled or not, as `Get` finds it.
    for (const auto& component : object.ComponentList()) {
        if (const SortingGroup* inner = FastCast<SortingGroup>(*component)) {
            if (inner->IsEnabled()) {
                group = (group->Add(*inner).group = std::make_unique<Group>()).get();
            }
            // Only the first group counts: when it is disabled, the object stays in the outer
            // group.
            break;
        }
    }
    for (const auto& component : object.ComponentList()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (auto* renderer = FastCast<Renderer>(*component)) {
            (renderer->IsOverlay() ? overlays : *group).Add(*renderer).renderer = renderer;
        } else if (const auto* mask = FastCast<SpriteMask>(*component)) {
            // Filed with the group even on an object with an overlay, so the overlays gather no
            // masks.
            group->masks.push_back(mask);
        }
    }
    for (const auto& child : object.ChildList()) {
        Gather(*child, group, overlays);
    }
}

void Flatten(Group& group, const std::vector<const SpriteMask*>& outerMasks, std::vector<Entry>& queue) {
    std::ranges::stable_sort(group.members, {}, [](const Group::Member& member) {
        return std::tuple(member.layer, member.order, member.nearness);
    });
    for (const Group::Member& member : group.members) {
        std::vector<const SpriteMask*> masks;
        if (member.group || member.renderer->MaskInteraction != SpriteMaskInteraction::None) {
            // The outer masks were already tested at the place of the enclosing group; only this
            // group's own are tested against the member.
            masks = outerMasks;
            std::ranges::copy_if(group.masks, std::back_inserter(masks),
                                 [&](const SpriteMask* mask) { return mask->Reaches(member.layer, member.order); });
        }
        if (member.group) {
            Flatten(*member.group, masks, queue);
        } else {
            queue.push_back({member.renderer, std::move(masks)});
        }
    }
}

}  // namespace

std::vector<Entry> Collect() {
    Group scene;
    Group overlays;
    for (const auto& root : World::Roots()) {
        Gather(*root, &scene, overlays);
    }
    std::vector<Entry> queue;
    Flatten(scene, {}, queue);
    Flatten(overlays, {}, queue);
    return queue;
}

std::vector<Renderer*> Sorted() {
    std::vector<Renderer*> renderers;
    for (const Entry& entry : Collect()) {
        renderers.push_back(entry.renderer);
    }
    return renderers;
}

}  // namespace Engine::RenderQueue
