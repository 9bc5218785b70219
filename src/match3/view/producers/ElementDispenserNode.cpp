#include "match3/view/producers/ElementDispenserNode.h"

#include "match3/model/elements/MachineElements.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {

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
    _nextNodeTime = std::max(_nextNodeTime, Time::Now()) + kGapSeconds;
    PlayClip(HitClip());
    const Ref<CollectNode> icon = NodePoolManager::Instance().GetZDNode(NodeType::CollectGoal).As<CollectNode>();
    if (icon) {
        icon->Node().SetParent(Node());
        icon->SetPosition2D({});
        icon->SetScale(0);
        icon->SetGoalByType(GetGoalType());
        icon->SetGoalLayer(kIconOrder);
    }
    return icon;
}

void ElementDispenserNode::DidFinish() {
    Data().As<ElementDispenser>()->Finished = true;
}

namespace {

struct Speakers {
    int Initialised = 0;
};

}  // namespace

void ElementSpeakerNode::InitElementNode() {
    ElementDispenserNode::InitElementNode();
    _order = ++Global<Speakers>().Initialised;
    ReOrderNormal();
}

void ElementSpeakerNode::DidFinish() {
    if (!Finished()) {
        ElementDispenserNode::DidFinish();
        QueueClip("Ani_Spaeker_close");
    }
}

}  // namespace Game
