// The transport with a scripted peer and two listeners that write down what they hear.
#pragma once

#include <gmock/gmock.h>

#include "com/security/network/SocketEV.h"
#include "tests/wire/ConnectNow.h"
#include "tests/wire/ScriptedPeer.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall::test {

using Events = std::vector<std::string>;

class TransportFixture : public testing::Test {
 protected:
  ~TransportFixture() override { SocketEV::destroyInstance(); }

  void installListeners() { transport.setListener(make<Listener>(*this, "lobby"), make<Listener>(*this, "game")); }

  void connect() {
    installListeners();
    connectNow(ScriptedPeer::kHost, peer.getPort());
    ASSERT_EQ(takeEvents(), (Events{"lobby connected", "game connected"}));
  }

  Events takeEvents() { return std::exchange(events_, {}); }

  // What the listeners hear in that many frames.
  Events tick(int frames = 1) {
    while (frames-- > 0) Scheduler::getInstance().tick(1.0f / 60);
    return takeEvents();
  }

  // What the listeners hear first, frame after frame, and in how many frames they hear it.
  struct FirstHeard {
    Events events;
    int ticks = 0;
  };
  FirstHeard tickUntilHeard(const std::string& what) {
    FirstHeard heard;
    waitUntil(what, [&] {
      ++heard.ticks;
      heard.events = tick();
      return !heard.events.empty();
    });
    return heard;
  }

  ScriptedPeer peer;
  SocketEV& transport = SocketEV::getInstance();
  // Runs once, inside the next callback of a listener.
  Callback insideListener;

 private:
  class Listener : public ClientListener {
   public:
    Listener(TransportFixture& test, std::string name) : test_(test), name_(std::move(name)) {}

    void onFinishConnect(bool isConnected) override { hear(isConnected ? "connected" : "failed"); }
    void onDisconnected() override { hear("lost"); }
    void onReceived(const CPacket& packet) override { hear(std::to_string(packet.commandId)); }

   private:
    void hear(const std::string& event) {
      if (const auto reaction = std::exchange(test_.insideListener, {})) reaction();
      test_.events_.push_back(name_ + " " + event);
    }

    TransportFixture& test_;
    std::string name_;
  };

  Events events_;
};

}  // namespace cardhall::test
