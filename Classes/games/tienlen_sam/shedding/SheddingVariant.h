// What sets the tables of Tien Len and Sam apart. They are one implementation, which is handed one of these.
#pragma once

#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

namespace cardhall {

struct SheddingVariant {
  static constexpr int kChairCount = 4;

  constexpr SheddingLogic logic() const { return SheddingLogic(game); }
  constexpr bool isSam() const { return game == SheddingGame::Sam; }

  SheddingGame game;
  int handSize;
  // Neighbours in the player's hand are half a card less this apart.
  int cardSpacing;
  // The table is played in one of the SheddingModes.
  bool hasModes = false;
  // A losing hand is revealed with the cards that count against it picked out.
  bool marksPenaltyCards = false;
  // After the deal a player may declare "Sam": that nobody will beat a single one of their plays.
  bool hasDeclaration = false;
  bool announcesLastCard = false;
};

inline constexpr SheddingVariant kTienLen{
    .game = SheddingGame::TienLen, .handSize = 13, .cardSpacing = -10, .hasModes = true, .marksPenaltyCards = true};
inline constexpr SheddingVariant kSam{
    .game = SheddingGame::Sam, .handSize = 10, .cardSpacing = -20, .hasDeclaration = true, .announcesLastCard = true};

}  // namespace cardhall
