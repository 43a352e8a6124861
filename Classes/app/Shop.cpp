/*
 * Opens the payment, news, mail, vote and shop screens when the lobby signals for them, so that
 * the lobby need not include their headers.
 */
#include "app/Wiring.h"
#include "lobby/LobbyEvents.h"
#include "lobby/PaymentGuiDelegate.h"
#include "shop/EmailView.h"
#include "shop/GiftCard.h"
#include "shop/MenuSubView.h"
#include "shop/NewsView.h"
#include "shop/PaymentPopupView.h"
#include "shop/ShopView.h"
#include "shop/VendorPayment.h"
#include "shop/VoteView.h"

namespace cardhall {

void connectShop() {
  auto& lobby = LobbyEvents::getInstance();
  // The host that asks also receives the panel. Top-up and exchange panels are given a pointer to
  // it as well; the packages panel is not.
  lobby.topUpRequested.connect([](PaymentGuiDelegate& host) { host.addPanel(VendorPayment::create(&host)); });
  lobby.exchangeRequested.connect([](PaymentGuiDelegate& host) { host.addPanel(GiftCard::create(&host)); });
  lobby.packagesRequested.connect([](PaymentGuiDelegate& host) { host.addPanel(PaymentPopupView::create()); });
  lobby.newsRequested.connect([] { NewsView::open(LobbyEvents::kNewsTag); });
  lobby.mailRequested.connect(EmailView::open);
  lobby.votesRequested.connect(VoteView::open);
  lobby.shopRequested.connect(ShopView::open);
  lobby.subMenuRequested.connect(MenuSubView::open);
}

}  // namespace cardhall
