// Plays sound effects, found by name on the search paths.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

struct Mix_Chunk;

namespace cardhall {

class AudioEngine {
 public:
  static AudioEngine& getInstance() { return immortal<AudioEngine>(); }

  // For the host. Until a device is open, and where there is none, effects are looked up but neither decoded nor heard.
  void openDevice();
  void closeDevice();

  void preloadEffect(std::string_view name) { load(name); }
  // Once, loading it first if need be.
  void playEffect(std::string_view name);

  // 0 to 1, for the effects played from now on.
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return volume_; }

  // Announces every effect with its volume, whether or not there is a device.
  Signal<std::string_view, float> effectPlayed;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  Mix_Chunk* load(std::string_view name);

  std::map<std::string, Chunk, std::less<>> effects_;
  float volume_ = 1;
  bool isOpen_ = false;
};

}  // namespace cardhall
