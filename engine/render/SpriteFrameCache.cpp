/*
 * Loads sprite sheets into a table of frames by name and finds pictures there or as single files.
 * All frames of a sheet share one texture, which the sheet table also keeps, and that link is how
 * removal finds them. The free functions ask the frame table first and the texture cache second.
 */
#include "engine/render/SpriteFrameCache.h"

#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace cardhall {
namespace {

Ref<Texture> textureOf(const SpriteSheet& sheet, std::filesystem::path sheetName) {
  // The picture lies in the sheet's folder: "ui/cards.plist" gives "ui/cards.png", or "ui/a.png"
  // if the sheet names "a.png".
  const std::string name =
      sheet.textureFile.empty() ? sheetName.replace_extension("png") : sheetName.replace_filename(sheet.textureFile);
  auto& cache = TextureCache::getInstance();
  if (!cache.textureForKey(name)) cache.addTexture(name, Texture::createFromFile(name, sheet.textureSize));
  auto texture = cache.textureForKey(name);
  if (!texture) log::missingAsset("picture", name);
  return texture;
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view name) {
  if (sheets_.contains(name)) return true;
  auto sheet = SpriteSheet::parse(FileUtils::getInstance().read(name).value_or(""));
  if (!sheet) {
    log::missingAsset("sheet", name);
    return false;
  }
  const Ref<Texture> texture = textureOf(*sheet, name);
  if (!texture) return false;

  // Recorded only once the texture is there, so a sheet that failed can be tried again.
  sheets_.emplace(name, texture);
  for (SpriteFrame& frame : sheet->frames) {
    frame.texture = texture;
    addSpriteFrame(make<SpriteFrame>(std::move(frame)));
  }
  return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view name) {
  const auto sheet = sheets_.find(name);
  if (sheet == sheets_.end()) return;
  // Frames are matched by texture, not by name. This has to come before the sheet's entry is
  // erased, because the test reads the texture from it.
  std::erase_if(frames_, [&sheet](const auto& entry) { return entry.second->texture == sheet->second; });
  sheets_.erase(sheet);
}

void SpriteFrameCache::addSpriteFrame(const Ref<SpriteFrame>& frame) {
  // A later frame replaces an earlier one of the same name.
  if (frame) frames_[frame->name] = frame;
}

Ref<SpriteFrame> SpriteFrameCache::spriteFrameByName(std::string_view name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second;
}

Ref<SpriteFrame> findPicture(std::string_view name) {
  if (auto frame = SpriteFrameCache::getInstance().spriteFrameByName(name)) return frame;
  return SpriteFrame::create(TextureCache::getInstance().addImage(name));
}

Ref<SpriteFrame> requirePicture(std::string_view name) {
  auto frame = findPicture(name);
  if (!frame) log::missingAsset("picture", name);
  return frame;
}

bool pictureExists(std::string_view name) { return findPicture(name) != nullptr; }

Size pictureSize(std::string_view name) {
  const auto frame = findPicture(name);
  return frame ? frame->size : Size{};
}

}  // namespace cardhall
