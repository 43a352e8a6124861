// Frames, the envelopes that packets travel in: a flags byte, a length of two or four bytes, and the body.
#pragma once

#include <optional>

#include "com/security/network/CPacket.h"

namespace cardhall {

class PacketFactory {
 public:
  static constexpr int kMaxShortBodySize = 32767;
  static constexpr int kMaxBodySize = 4 << 20;
  static constexpr int kMaxInflatedSize = 16 << 20;

  // What getValidSize() answers when it has no size.
  static constexpr int kIncomplete = -1;
  static constexpr int kInvalid = -2;

  static int genHeader(bool isLongLength, bool isCompressed);

  // The frame of an outgoing packet; none when the payload is too long for the short form.
  static std::optional<std::string> packPacket(const CPacket& packet);

  // The whole size of the frame that `stream` starts with, which may be more than has arrived. kIncomplete until its
  // length has arrived; kInvalid when that is negative or above kMaxBodySize.
  static int getValidSize(std::string_view stream);

  // The packet in one whole frame from a server, with its header parsed; none when the body does not inflate or is
  // shorter than a header.
  static std::optional<CPacket> analyzeData(std::string_view frame);
};

}  // namespace cardhall
