// Plays Tien Len and Sam by taps, as a sensible player would.
#pragma once

#include "games/tienlen_sam/shedding/rules/SheddingCards.h"
#include "tests/support/AppDriver.h"

namespace cardhall {
class SheddingView;
}

namespace cardhall::test::shedding {

inline constexpr char kThrowButton[] = "play_button_danh.png";
inline constexpr char kPassButton[] = "play_button_thoi.png";
inline constexpr char kArrangeButton[] = "play_button_xep.png";
inline constexpr char kDeclareButton[] = "sambtn.png";
inline constexpr char kDeclineButton[] = "huysambtn.png";

// The open table.
SheddingView& table();
// A point on the part of an own card that its neighbour leaves uncovered.
Vec2 pointOn(Card card);

// Taps until just these are selected, whatever the assistance adds.
void select(Driver& driver, SheddingCards::View cards);
void throwCards(Driver& driver, SheddingCards::View cards);
// Throws or passes when it is the player's turn, and declines to declare when asked.
void makeMove(Driver& driver);

// From any moment until the next result is on show. False when none comes.
[[nodiscard]] bool playToResult(AppDriver& app);
// The same, and on to the end of the game. Also false when a seat's gold was not the sandbox's at the result.
[[nodiscard]] bool playOneGame(AppDriver& app);

}  // namespace cardhall::test::shedding
