// The base of a mini game's board: it announces itself to the server while it is on screen and, on the mini game's
// own connection, watches that connection's silence and closes it when it goes.
#pragma once

#include "com/security/network/DisconnectDetector.h"
#include "engine/render/ColorLayer.h"

namespace cardhall {

class BaseMiniGameView : public ColorLayer, public DisconnectDetectorDelegate {
 public:
  // On the mini game's own connection.
  static constexpr int kWaitSeconds = 15;

  BaseMiniGameView(std::string name, Color color, int opacity);
  ~BaseMiniGameView() override;

  const std::string& getName() const { return name_; }
  int getWaitTime() const override { return kWaitSeconds; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  std::string name_;
};

}  // namespace cardhall
