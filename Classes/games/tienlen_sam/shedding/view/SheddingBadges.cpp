/*
 * Shows status pictures over a seat as child nodes, each kind known by its own tag. The badges for
 * rank, Sam, cancelling and the last card come in through grow() and go through shrinkAway(), so a
 * new one replaces the old one of its kind and hiding an absent one does nothing. The pass mark
 * goes its own way: a tagged copy stays until hidePassTurn(), and an untagged copy fades in and
 * removes itself.
 */
#include "games/tienlen_sam/shedding/view/SheddingBadges.h"

#include <array>

#include "engine/render/Sprite.h"
#include "games/tienlen_sam/shedding/view/SheddingEffect.h"
#include "ui/effects/Motion.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kPass = "contentUI/contentTLMN/game/text/bo-luot.png";
constexpr auto kSamCancel = "contentUI/contentSAM/text_huysam.png";
constexpr auto kOneCard = "contentUI/contentSAM/bao_con1cay.png";
// By SamBadge.
constexpr std::array kSamBadges{"contentUI/contentSAM/dang-bao-sam.png", "contentUI/contentSAM/sam-thanh-cong.png",
                                "contentUI/contentSAM/sam-that-bai.png",
                                "contentUI/contentSAM/text_chatsamthanhcong.png"};

// Null for a rank that the game does not know.
const char* rank(SheddingGame game, SheddingRank rank) {
  switch (rank) {
    case SheddingRank::InstantWin: return "contentUI/contentTLMN/game/text/toi_trang.png";
    case SheddingRank::First: return "contentUI/contentTLMN/game/text/nhat.png";
    case SheddingRank::Second: return "contentUI/contentTLMN/game/text/nhi.png";
    case SheddingRank::Third: return "contentUI/contentTLMN/game/text/ba.png";
    case SheddingRank::Last: return "contentUI/contentTLMN/game/text/bet.png";
    case SheddingRank::NeverPlayed: return "contentUI/contentTLMN/game/text/cong.png";
    case SheddingRank::Compensating:
      return game == SheddingGame::Sam ? "contentUI/contentTL/play/text/text_den.png" : nullptr;
    default: return nullptr;
  }
}
}  // namespace art

constexpr int kRankZ = -1;
constexpr float kGrowSeconds = 1;
constexpr float kShrinkSeconds = 0.3F;
constexpr float kPassFadeSeconds = 0.2F;
constexpr float kPassRestSeconds = 2;

// Rests for 2 seconds, then shakes left and right three times, 0.6 seconds in all. Each move of -3
// is undone by one of 3, so the mark does not drift however long this runs.
ActionPtr wobbleNowAndThen() {
  const auto shift = [](float x) { return eased(ease::inOut(2), moveBy(0.1F, {x, 0})); };
  return repeatForever(sequence(delay(kPassRestSeconds), repeat(sequence(shift(-3), shift(3)), 3)));
}

}  // namespace

void SheddingBadges::showRank(SheddingRank rank) {
  const char* picture = art::rank(game_, rank);
  if (rank == SheddingRank::None || (!picture && game_ == SheddingGame::Sam)) return;

  const auto badge = Node::create();
  // A rank without a picture gets this far only in Tien Len and shows the halo alone, as
  // Compensating does there.
  const bool glows = !picture || rank == SheddingRank::InstantWin || rank == SheddingRank::First;
  if (glows) badge->addChild(SheddingEffect::createHalo(1));
  if (picture) badge->addChild(Sprite::create(picture));
  badge->setZOrder(kRankZ);
  grow(badge, kRankTag, {0, 10});
}

// There are two marks, so that the last pass of a trick is still seen when the next trick takes the lasting one away.
void SheddingBadges::showPassTurn() {
  hidePassTurn();
  const auto lasting = addPassMark();
  lasting->setTag(kPassTag);
  lasting->setVisible(false);
  // The lasting mark waits out the 0.2 seconds of the other's fade-in. Its first wobble comes
  // after another 2 seconds, at 2.2, which is when the brief one removes itself.
  lasting->runAction(sequence(delay(kPassFadeSeconds), setShown(true), wobbleNowAndThen()));

  const auto brief = addPassMark();
  brief->setOpacity(0);
  brief->runAction(sequence(fadeIn(kPassFadeSeconds), delay(kPassRestSeconds), removeSelf()));
}

void SheddingBadges::showSam(SamBadge badge) {
  // The enum value is the index, so SamBadge and kSamBadges must keep the same order: Stopped is 3
  // and takes the fourth picture.
  grow(Sprite::create(art::kSamBadges[static_cast<int>(badge)]), kSamTag, {4, 10});
}

void SheddingBadges::showSamCancel() { grow(Sprite::create(art::kSamCancel), kSamCancelTag, {4, 10}); }

void SheddingBadges::show1Card() { grow(Sprite::create(art::kOneCard), kOneCardTag, {4, 50}); }

void SheddingBadges::hideAll() {
  hideRank();
  hidePassTurn();
  hideSam();
  hideSamCancel();
  hide1Card();
}

Ref<Node> SheddingBadges::addPassMark() {
  const auto mark = addAt(Sprite::create(art::kPass), {10, 10});
  mark->setScale(0.5F);
  return mark;
}

void SheddingBadges::grow(const Ref<Node>& badge, int tag, Vec2 position) {
  removeChildByTag(tag);
  addAt(badge, position)->setTag(tag);
  badge->setScale(0);
  badge->runAction(eased(ease::elasticOut(), scaleTo(kGrowSeconds, 1)));
}

void SheddingBadges::shrinkAway(int tag) {
  const auto badge = getChildByTag(tag);
  if (!badge) return;
  // A badge hidden while it still grows would otherwise be scaled by two actions at once.
  badge->stopAllActions();
  badge->runAction(sequence(eased(ease::in(2), scaleTo(kShrinkSeconds, 0)), removeSelf()));
}

}  // namespace cardhall
