// Downloads a PNG or JPEG and makes a texture of it.
#pragma once

#include <string>

#include "engine/base/Object.h"

namespace cardhall {

class Sprite;
class Texture;

namespace ImageUrlLoaderUtil {

// `onLoaded` is called once, in a later frame: with null when the download failed, is no picture or is absurdly large.
void createAsyncWithUrl(std::string url, std::function<void(const Ref<Texture>&)> onLoaded);

// Holds up the main thread until the picture is there. The sprite is empty when it could not be had.
Ref<Sprite> createWithUrl(std::string url);

}  // namespace ImageUrlLoaderUtil
}  // namespace cardhall
