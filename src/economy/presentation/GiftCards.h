#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

/// What the cards of a chain of paid and free gift levels do alike, whichever event shows them.
namespace Game::GiftCards {

/// Cuts empty cents off a store price (".00" or ",00" at its end) and answers the font size that fits what is left.
int FitPrice(std::string& price);

/// Turns a card golden: after `delay` its golden picture, shown over the blue one, fades in from half its opacity,
/// and `done` runs. The picture keeps its own colour.
void TurnGolden(Component& owner, const Ref<Image>& golden, float delay, Action<> done);

/// A claimed card's button shrinks away and its claimed mark springs up in its place.
void MarkClaimed(Component& owner, const Ref<GameObject>& button, const Ref<GameObject>& mark);

}  // namespace Game::GiftCards
