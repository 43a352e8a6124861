/*
 * Fills the lobby's catalogue with the games on offer and ties them to the listeners that handle
 * their packets. An entry holds a function that makes the listener, not a listener, so filling the
 * catalogue creates none.
 */
#include "app/Wiring.h"
#include "com/security/network/GameId.h"
#include "games/bacay_lieng_maubinh/bacay/SocketListenerBaCay.h"
#include "games/bacay_lieng_maubinh/lieng/SocketListenerLieng.h"
#include "games/bacay_lieng_maubinh/maubinh/SocketListenerMB.h"
#include "games/tienlen_sam/shedding/SheddingListener.h"
#include "games/xocdia_taixiu/xocdia/SocketListenerXocDia.h"
#include "lobby/GameCatalogue.h"

namespace cardhall {
namespace {

// Gives the different listener types one return type, so that a plain function fits the same field
// in every entry.
template <class Listener>
Ref<ClientListener> listenWith() {
  return make<Listener>();
}

}  // namespace

// Assigns the whole list, so a second call would replace the entries and not add to them.
// kTienLenDL and kTienLenTT share port 666 and SocketListenerTLMN, so only the id, icon and title
// tell them apart here. kPhom is given neither a port nor a listener and keeps the defaults of
// those fields.
void fillGameCatalogue() {
  // Designated initializers have to follow the order in which the entry's type declares its
  // fields.
  GameCatalogue::games = {
      {.id = game_id::kBaCay,
       .icon = "contentUI/common/login/game_3cay.png",
       .titleKey = "c_m36",
       .developerPort = 686,
       .createListener = listenWith<SocketListenerBaCay>},
      {.id = game_id::kXocDia,
       .icon = "contentUI/common/login/game_xocxoc.png",
       .titleKey = "c_m40",
       .developerPort = 7777,
       .createListener = listenWith<SocketListenerXocDia>},
      {.id = game_id::kTienLenDL,
       .icon = "contentUI/common/login/game_tldl.png",
       .titleKey = "c_m44",
       .developerPort = 666,
       .createListener = listenWith<SocketListenerTLMN>},
      {.id = game_id::kSam,
       .icon = "contentUI/common/login/game_samloc.png",
       .titleKey = "c_m35",
       .developerPort = 688,
       .createListener = listenWith<SocketListenerSAM>},
      {.id = game_id::kMauBinh,
       .icon = "contentUI/common/login/game_binh.png",
       .titleKey = "c_m38",
       .developerPort = 862,
       .createListener = listenWith<SocketListenerMB>},
      {.id = game_id::kLieng,
       .icon = "contentUI/common/login/game_lieng.png",
       .titleKey = "c_m39",
       .developerPort = 687,
       .createListener = listenWith<SocketListenerLieng>},
      {.id = game_id::kPhom, .icon = "contentUI/common/login/game_tala.png", .titleKey = "c_m37"},
      {.id = game_id::kTienLenTT,
       .icon = "contentUI/common/login/game_tltt.png",
       .titleKey = "c_m46",
       .developerPort = 666,
       .createListener = listenWith<SocketListenerTLMN>},
  };
}

}  // namespace cardhall
