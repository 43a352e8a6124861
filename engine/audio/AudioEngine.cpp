/*
 * Plays short sounds through SDL_mixer. Each sound is decoded on first use and kept by name, so
 * later plays only look it up. With no device open, playing stays silent but effectPlayed is still
 * emitted.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 ms, which is not heard as a delay.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

Mix_Chunk* decode(const std::string& path) {
  // The file stays ours to close, because the mixer forgets to when it cannot decode it.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
  return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

}  // namespace

void AudioEngine::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void AudioEngine::openDevice() {
  if (isOpen_) return;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    return log::debug("playing without sound: {}", Mix_GetError());
  }
  Mix_AllocateChannels(kVoices);
  // Sounds asked for while the device was closed are kept as null and would otherwise stay silent.
  effects_.clear();
  isOpen_ = true;
}

void AudioEngine::closeDevice() {
  if (!std::exchange(isOpen_, false)) return;
  // The chunks have to be freed while the mixer is still open.
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void AudioEngine::setEffectsVolume(float volume) { volume_ = std::clamp(volume, 0.F, 1.F); }

void AudioEngine::playEffect(std::string_view name) {
  if (Mix_Chunk* chunk = load(name)) {
    // With every voice busy, the oldest gives way.
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) voice = Mix_GroupOldest(-1);
    // Set on the voice for this one play, so a later change of volume leaves sounds that are
    // already playing as they are. A volume of 0.5 becomes 64 of 128.
    Mix_Volume(voice, static_cast<int>(volume_ * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, chunk, 0);
  }
  effectPlayed.emit(name, volume_);
}

Mix_Chunk* AudioEngine::load(std::string_view name) {
  if (const auto found = effects_.find(name); found != effects_.end()) return found->second.get();

  const std::string path = FileUtils::getInstance().fullPath(name);
  Chunk chunk(isOpen_ && !path.empty() ? decode(path) : nullptr);
  // A null for want of a device is not reported as missing. Failures are kept as null too, so a
  // missing file is searched for and logged once until the cache is cleared.
  if (path.empty() || (isOpen_ && !chunk)) log::missingAsset("sound", name);
  return effects_.emplace(name, std::move(chunk)).first->second.get();
}

}  // namespace cardhall
