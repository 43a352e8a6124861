/*
 * Plays the game's sound effects through the shared AudioEngine. Each effect is a constant that
 * pairs a file with a volume, and each public function hands one constant to play(), which sets
 * the volume and then starts the file. cacheAllSound() walks a separate list and only preloads, so
 * the two paths share the constants but no state of their own.
 */
#include "core/media/SoundManager.h"

#include <array>

#include "engine/audio/AudioEngine.h"

namespace cardhall::SoundManager {
namespace {

struct Effect {
  // Points at a string literal, so it stays valid for the whole run and copies of an Effect can
  // share it.
  const char* file;
  float volume = 1;
};

constexpr Effect kArrangeCard{"d8.mp3"};
constexpr Effect kButtonClick{"d11.mp3"};
constexpr Effect kCloseWindow{"d20.mp3"};
constexpr Effect kDealCard{"d4.mp3"};
constexpr Effect kEatCard{"d7.mp3"};
constexpr Effect kEndGame{"d6.mp3"};
constexpr Effect kGetCard{"d16.mp3", 0.8F};
constexpr Effect kGetChip{"d13.mp3"};
constexpr Effect kMom{"d18.mp3"};
constexpr Effect kShowPhom{"d14.mp3"};
constexpr Effect kShowWindow{"d2.mp3"};
constexpr Effect kSpendCard{"d21.mp3"};
constexpr Effect kThrowCard{"d1.mp3"};
constexpr Effect kTimeUp{"d12.mp3"};
constexpr Effect kU{"d15.mp3"};
constexpr Effect kWin{"d3.mp3"};
constexpr Effect kPlayerInRoom{"d10.mp3"};
constexpr Effect kPlayerOutRoom{"d5.mp3"};
constexpr Effect kDiceRolling{"d22.mp3"};
constexpr Effect kWining{"d17.mp3"};
constexpr Effect kLost{"d23.mp3"};

// Holds copies of the constants, so it has to come after them. A new effect is preloaded only if
// it is also entered here; the array's length follows from the entries.
constexpr std::array kPreloaded{kArrangeCard, kButtonClick, kCloseWindow, kDealCard,     kEatCard,       kEndGame,
                                kGetCard,     kGetChip,     kMom,         kShowPhom,     kShowWindow,    kSpendCard,
                                kThrowCard,   kTimeUp,      kU,           kPlayerInRoom, kPlayerOutRoom, kDiceRolling};

void play(const Effect& effect) {
  // The volume belongs to the engine and not to the single call, so it is set before every effect,
  // even at the default of 1. Without this, whatever follows kGetCard would be left at 0.8.
  AudioEngine::getInstance().setEffectsVolume(effect.volume);
  AudioEngine::getInstance().playEffect(effect.file);
}

}  // namespace

void cacheAllSound() {
  for (const Effect& effect : kPreloaded) AudioEngine::getInstance().preloadEffect(effect.file);
}

void playArrangeCard() { play(kArrangeCard); }
void playButtonClick() { play(kButtonClick); }
void playCloseWindow() { play(kCloseWindow); }
void playDealCard() { play(kDealCard); }
void playEatCard() { play(kEatCard); }
void playEndGame() { play(kEndGame); }
void playGetCard() { play(kGetCard); }
void playGetChip() { play(kGetChip); }
void playMom() { play(kMom); }
void playShowPhom() { play(kShowPhom); }
void playShowWindow() { play(kShowWindow); }
void playSpendCard() { play(kSpendCard); }
void playThrowCard() { play(kThrowCard); }
void playTimeUp() { play(kTimeUp); }
void playU() { play(kU); }
void playWin() { play(kWin); }
void playerInRoom() { play(kPlayerInRoom); }
void playerOutRoom() { play(kPlayerOutRoom); }
void playDiceRolling() { play(kDiceRolling); }
void playWining() { play(kWining); }
void playLost() { play(kLost); }

}  // namespace cardhall::SoundManager
