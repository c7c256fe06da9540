// The dealer: one fresh random card per call, no deck.
#pragma once

// Puts a random face-down card at position cardMarker, redrawing it while it equals a card
// at a lower position, then advances cardMarker (4 wraps to 0).
void cardGenerator();
