// A table's felt, seats to put on it, and a server to talk to.
#pragma once

#include "com/security/network/SocketEV.h"
#include "engine/text/Label.h"
#include "tests/ui/KitFixture.h"
#include "tests/wire/ConnectNow.h"
#include "tests/wire/ScriptedPeer.h"
#include "ui/table/GameProfile.h"

namespace cardhall::test {

// Lays the felt first, so seats added later come on top of it. The peer plays the server, and
// transport is the one shared connection that the tested code uses too.
class TableKitFixture : public KitFixture {
 protected:
  TableKitFixture() { scene().addAt(Sprite::create("contentUI/contentTL/play/bg_play.png"), scene().getCenter()); }
  // The connection is shared by the whole process, so it is dropped here, while the peer is still
  // alive, and the next test starts with a new one.
  ~TableKitFixture() override { SocketEV::destroyInstance(); }

  Ref<GameProfile> addSeat(const st_PlayerFull& player, Vec2 center = {400, 300}) {
    auto seat = scene().addAt(GameProfile::create(), center);
    seat->setPlayer(player);
    return seat;
  }

  // The game's name is set before the connection opens.
  void connectTo(const char* game) {
    transport.gameName = game;
    connectNow(ScriptedPeer::kHost, peer.getPort());
  }

  const st_PlayerFull lan{.avatarUrl = "", .userId = 7, .name = "Lan", .gold = 5000, .avatarId = 2};
  ScriptedPeer peer;
  SocketEV& transport = SocketEV::getInstance();
};

}  // namespace cardhall::test
