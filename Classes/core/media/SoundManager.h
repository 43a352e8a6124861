// The game's sound effects by name. No screen knows a sound's file.
#pragma once

namespace cardhall::SoundManager {

// Loads all but the sounds of winning and losing, which can wait until they are played.
void cacheAllSound();

void playArrangeCard();
void playButtonClick();
void playCloseWindow();
void playDealCard();
// Taking ("eating") the card that the previous player threw.
void playEatCard();
void playEndGame();
void playGetCard();
void playGetChip();
// "Mom" is ending a game of Phom without a single meld.
void playMom();
// A "phom" is a meld.
void playShowPhom();
void playShowWindow();
void playSpendCard();
void playThrowCard();
void playTimeUp();
// "U" is going out with every card melded.
void playU();
void playWin();
void playerInRoom();
void playerOutRoom();
void playDiceRolling();
void playWining();
void playLost();

}  // namespace cardhall::SoundManager
