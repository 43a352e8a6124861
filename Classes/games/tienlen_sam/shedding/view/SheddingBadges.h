// The badges over a seat of Tien Len or Sam. It shows one of each kind at most, and stands at the seat widget's centre.
#pragma once

#include "engine/scene/Node.h"
#include "games/tienlen_sam/shedding/SheddingCodes.h"
#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

namespace cardhall {

enum class SamBadge { Declaring, Won, Failed, Stopped };

class SheddingBadges : public Node {
 public:
  explicit SheddingBadges(SheddingGame game) : game_(game) {}

  void showRank(SheddingRank rank);
  void hideRank() { shrinkAway(kRankTag); }

  void showPassTurn();
  void hidePassTurn() { removeChildByTag(kPassTag); }

  void showSam(SamBadge badge);
  void hideSam() { shrinkAway(kSamTag); }

  void showSamCancel();
  void hideSamCancel() { shrinkAway(kSamCancelTag); }

  void show1Card();
  void hide1Card() { shrinkAway(kOneCardTag); }

  void hideAll();

 private:
  static constexpr int kRankTag = 1;
  static constexpr int kPassTag = 2;
  static constexpr int kSamTag = 3;
  static constexpr int kSamCancelTag = 4;
  static constexpr int kOneCardTag = 5;

  Ref<Node> addPassMark();
  void grow(const Ref<Node>& badge, int tag, Vec2 position);
  void shrinkAway(int tag);

  SheddingGame game_;
};

}  // namespace cardhall
