// An opponent's seat at the Mau Binh table, whose cards lie face down until they are compared.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/view/BinhDeck.h"

namespace cardhall {

class BinhOppDeck : public BinhDeck {
 public:
  BinhOppDeck(const st_PlayerFull& player, MBLocation location);

  Vec2 getLocationByIndex(int position) const override;
  void reload() override;
  void onReady(bool isReady) override;
  void notiEndGame() override;
  void compareBai(bool isAboutSpecialHands) override;

 private:
  Vec2 getCardLocationOpenChi(int position) const override;
  void onCardDealEnd() override { onReady(false); }
  bool isAtTop() const { return getLoc() == MBLocation::Top; }
  float getStartX() const;

  Ref<Sprite> doneBadge_;
  Ref<Sprite> arrangingBadge_;
};

}  // namespace cardhall
