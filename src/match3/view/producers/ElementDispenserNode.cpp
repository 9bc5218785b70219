/*
 * Drives obstacles that send out an icon per hit until they are finished. Each hit reserves a time
 * slot, plays its clip and prepares a pooled icon on the node, which the caller gets to fly.
 */
#include "match3/view/producers/ElementDispenserNode.h"

#include "match3/model/elements/MachineElements.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {

namespace {

/// How many of each kind have been set up since the game started.
struct DispensersSetUp {
    std::map<ElementType, int> Count;
};

}  // namespace

void ElementDispenserNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    // A new kind starts from zero, so its first node gets order 1; a node set up again moves to
    // the top.
    _order = ++Global<DispensersSetUp>().Count[Data().Type];
    ReOrderNormal();
}

bool ElementDispenserNode::Finished() const {
    const ElementDispenser* dispenser = Data().As<ElementDispenser>();
    return !dispenser || dispenser->Finished;
}

Ref<CollectNode> ElementDispenserNode::Explode() {
    constexpr double kGapSeconds = 1 / 12.0;
    constexpr int kIconOrder = 10;
    if (Finished()) {
        return nullptr;
    }
    // Hits at the same moment queue up: three of them push the next free time 1/12, 2/12 and 3/12
    // seconds ahead.
    _nextNodeTime = std::max(_nextNodeTime, Time::Now()) + kGapSeconds;
    PlayClip(HitClip());
    const Ref<CollectNode> icon = NodePoolManager::Instance().GetZDNode(NodeType::CollectGoal).As<CollectNode>();
    if (icon) {
        icon->Node().SetParent(Node());
        icon->SetPosition2D({});
        // The icon starts at no size, so it stays unseen until it is scaled up.
        icon->SetScale(0);
        icon->SetGoalByType(GetGoalType());
        icon->SetGoalLayer(kIconOrder);
    }
    return icon;
}

void ElementDispenserNode::DidFinish() {
    Data().As<ElementDispenser>()->Finished = true;
}

void ElementSpeakerNode::DidFinish() {
    // The check lets the closing clip be queued once only.
    if (!Finished()) {
        ElementDispenserNode::DidFinish();
        QueueClip("Ani_Spaeker_close");
    }
}

}  // namespace Game
