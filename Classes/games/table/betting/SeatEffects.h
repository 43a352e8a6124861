// Small shows that the seats of the betting games have in common.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

// Ba Cay's and Lieng's seat pops (BaCayEffect, LiengEffect); Lieng's rising money is its view's effectMoneyChi.

// For the word of a win or of a loss: it springs to its width while its plate fades in.
void effectWinSpr(Node& word, Node& plate);
// For a word or picture that a seat shows for a moment: it springs up to its height.
void effectPopUp(Node& word);

// The note on the player's own seat while they only watch, with its blinking dots.
Ref<Node> createWatchingMark();

}  // namespace cardhall
