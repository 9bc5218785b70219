/*
 * Steps through a list of boosters and shows the current one, either as a sprite or as a child
 * object. The clip drives it by calling OnFlickerMiddle by name.
 */
#pragma once

#include "economy/presentation/props/PropFactory.h"
#include "engine/ui/Image.h"

namespace Game {

/// Shows the next booster on its image each time that a flicker clip passes its middle.
class ImageFlickerCtrl final : public Component {
public:
    std::vector<PropID> BoosterPropId{PropID::RowCol, PropID::Bomb, PropID::Rainbow, PropID::Add3Moves};

    void SetSprite() {
        // The list must hold at least one booster, here and for the remainder below.
        const PropID booster = BoosterPropId[_index];
        const bool isMoves = booster == PropID::Add3Moves;
        Child("Add3Balls")->SetActive(isMoves);
        Get<Image>()->Enable(!isMoves);
        Get<Image>()->SetSprite(isMoves ? nullptr : PropFactory::GetPropSprite(booster));
    }

    void OnFlickerMiddle() {
        // Wraps round: with four boosters, index 3 goes to 0.
        _index = (_index + 1) % BoosterPropId.size();
        SetSprite();
    }

    void Expose(Fields& fields) override {
        fields("boosters", BoosterPropId);
        fields.Method("OnFlickerMiddle", Bind(this, &ImageFlickerCtrl::OnFlickerMiddle));
    }

private:
    void Start() override { SetSprite(); }

    size_t _index = 0;
};

}  // namespace Game
