// Takes the packets of a Tien Len or Sam table to its controller.
#pragma once

#include "games/table/GameListener.h"
#include "games/tienlen_sam/shedding/view/SheddingView.h"

namespace cardhall {

class SheddingListener : public GameListener<SheddingView> {
 public:
  explicit SheddingListener(const SheddingVariant& variant) : variant_(variant) {}

  void onReceived(const CPacket& packet) override;

 private:
  void receiveTableCommand(const CPacket& packet);
  void receiveGameCommand(const CPacket& packet);
  void receiveDeclaration(const CPacket& packet);
  void receiveJoin(const CPacket& packet);
  void receiveSnapshot(const CPacket& packet);

  // Settles whether declaration commands are looked at, which record reads a fine or a snapshot,
  // and what kind of table is opened.
  SheddingVariant variant_;
};

// Only fixes the variant, so that a listener can be made without arguments; the handling is all in
// the base.
struct SocketListenerTLMN : SheddingListener {
  SocketListenerTLMN() : SheddingListener(kTienLen) {}
};

struct SocketListenerSAM : SheddingListener {
  SocketListenerSAM() : SheddingListener(kSam) {}
};

}  // namespace cardhall
