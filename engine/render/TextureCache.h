// Shares textures by name: a file's name, or any key such as the address that a picture was fetched from.
#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace cardhall {

class TextureCache {
 public:
  static TextureCache& getInstance() { return immortal<TextureCache>(); }

  // The cached texture, or else that of the file. Null when there is neither; nothing is logged.
  Ref<Texture> addImage(std::string_view name);
  void addTexture(std::string key, Ref<Texture> texture);
  // Null when it is not cached.
  Ref<Texture> textureForKey(std::string_view key) const;

  void removeTextureForKey(std::string_view key);
  // Drops those that nothing else holds.
  void removeUnusedTextures();

  // Loads every cached texture now, so that no later frame has to wait for one. Needs a context.
  void preload();

 private:
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace cardhall
