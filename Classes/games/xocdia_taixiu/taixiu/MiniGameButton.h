// The round button that floats over the lobby's screens and every table, and opens the Tai Xiu board. It can be
// dragged, and snaps to the nearer side. Its badge counts the betting down and, for a while, shows the last winner.
#pragma once

#include "core/model/TaiXiuVO.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

namespace cardhall {

class TaiXiuButton : public Node {
 public:
  enum class State { Created = -1, Counting = 1, ShowingResult = 2 };

  static Ref<TaiXiuButton> create() { return make<TaiXiuButton>(); }
  TaiXiuButton();

  void setTime(int seconds);
  // The winner shows four seconds later, once, however often it is announced before.
  void showResult(bool isTai);
  // Runs the countdown's tick anew.
  void activeTick();
  // Of a move to another screen: the winner that was to show, or shows, goes.
  void stopShowing();

  State getState() const { return state_; }
  float getSecondsLeft() const { return secondsLeft_; }

 protected:
  void onEnter() override;

 private:
  void tick(float elapsed);
  void reveal();
  void restartCountdown();
  void clearResult();

  float secondsLeft_ = -1;
  Ref<Label> timeLabel_;
  Ref<Sprite> circle_;
  Ref<Sprite> dice_;
  State state_ = State::Created;
  bool isTai_ = false;
  Ref<Node> resultHolder_;
};

class MiniGameButton : public Layer {
 public:
  static MiniGameButton& getInstace();
  MiniGameButton();

  // Takes it off the screen that it floated over.
  void addToParent(Node& screen);
  void showContent();
  void onConnectServer();
  // A phase of 1 counts `seconds` down; 2 shows the winner of side 0 (Tai) or 1 (Xiu).
  void updateTaiXiuOverView(TaiXiuPhase phase, int seconds, TaiXiuSide side);

  TaiXiuButton& badge() const { return *badge_; }

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

 protected:
  void onEnter() override;

 private:
  Vec2 clamped(Vec2 point) const;

  Ref<TaiXiuButton> badge_;
};

}  // namespace cardhall
