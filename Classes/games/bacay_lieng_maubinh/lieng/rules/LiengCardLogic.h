// A Lieng card as its server describes one: a rank and a suit, each counted from 1.
#pragma once

#include <optional>

#include "games/table/rules/Card.h"

namespace cardhall {

struct LiengCardLogic {
  // 1 the ace, 11..13 the jack, queen and king; 0 for a card that is not revealed.
  int id = 0;
  // The server's own value of the card, which the client does not interpret.
  int value = 0;
  // 1 spade, 2 club, 3 heart, 4 diamond.
  int chat = 0;

  bool isBlank() const { return id == 0 && value == 0 && chat == 0; }

  // Nothing, to be shown face down, unless both the rank and the suit are in range.
  std::optional<Card> toCard() const {
    const bool isKnown = id >= 1 && id <= Card::kRankCount && chat >= 1 && chat <= Card::kSuitCount;
    return isKnown ? std::optional(Card::of(id - 1, chat - 1)) : std::nullopt;
  }
  static LiengCardLogic fromCard(Card card) {
    return {.id = card.rankIndex() + 1, .value = card.rankIndex() + 1, .chat = card.suitIndex() + 1};
  }
};

// The hand points that the server gives, each with a picture of its own.
enum class LiengHandPoint { Sap = 1, Lieng = 2, Anh = 3, Points = 4 };
inline constexpr int kLiengHandPointCount = 4;

// Nothing compares hands in the client: the server decides. These two are kept for the shape of a rule class.
struct LiengGameRule {
  static int SoSanhChi(int, int) { return 0; }
  static int SoSanhBai(int, int) { return 0; }
};

}  // namespace cardhall
