// The pictures of the loaded sprite sheets, and the look-up of any picture by name.
#pragma once

#include <map>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace cardhall {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& getInstance() { return immortal<SpriteFrameCache>(); }

  // Loads a ".plist" sheet, once; its picture is not decoded yet. A missing or damaged sheet is logged and gives false.
  bool addSpriteFramesWithFile(std::string_view name);
  void removeSpriteFramesFromFile(std::string_view name);
  // Under the frame's own name.
  void addSpriteFrame(const Ref<SpriteFrame>& frame);

  // Among the loaded frames only. Null when there is none; nothing is logged.
  Ref<SpriteFrame> spriteFrameByName(std::string_view name) const;

 private:
  std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
  std::map<std::string, Ref<Texture>, std::less<>> sheets_;
};

// A picture is looked up among the loaded frames, then as a file. Null when it is missing; nothing is logged.
Ref<SpriteFrame> findPicture(std::string_view name);
// The same for a picture that ought to exist: a missing one is logged once.
Ref<SpriteFrame> requirePicture(std::string_view name);

bool pictureExists(std::string_view name);
// Zero when it is missing; nothing is logged.
Size pictureSize(std::string_view name);

}  // namespace cardhall
