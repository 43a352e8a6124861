/*
 * Holds one reference per key, so a picture stays in memory until its key is removed or replaced,
 * or a sweep finds it unused.
 */
#include "engine/render/TextureCache.h"

namespace cardhall {

Ref<Texture> TextureCache::addImage(std::string_view name) {
  if (auto cached = textureForKey(name)) return cached;
  auto texture = Texture::createFromFile(name);
  addTexture(std::string(name), texture);
  return texture;
}

void TextureCache::addTexture(std::string key, Ref<Texture> texture) {
  // A null is not stored, so addImage() tries a failed file again next time. Under a known key the
  // new texture replaces the old, which lives on with its holders.
  if (texture) textures_[std::move(key)] = std::move(texture);
}

Ref<Texture> TextureCache::textureForKey(std::string_view key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(std::string_view key) { textures_.erase(std::string(key)); }

void TextureCache::removeUnusedTextures() {
  // A count of 1 is the map's own reference.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::preload() {
  std::vector<Ref<Texture>> textures;
  for (const auto& [key, texture] : textures_) textures.push_back(texture);
  Texture::preload(textures);
}

}  // namespace cardhall
