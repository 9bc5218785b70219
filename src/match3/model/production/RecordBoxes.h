#pragma once

#include "match3/model/production/EmitterManager.h"
#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementRecordBoxNode;

/// Record boxes launch three records at every third hit, until the level has all that its goal needs.
class RecordBoxes final : public BoardFamily {
public:
    void Init() override;

private:
    void ClearRecordBox(const Ref<ElementRecordBoxNode>& box);
    void CreateRecord3(const ElementRecordBoxNode& box);
    void Announce(const char* event, void (ElementRecordBoxNode::*reaction)()) const;

    EmitterManager _emitterManager;
};

}  // namespace Game
