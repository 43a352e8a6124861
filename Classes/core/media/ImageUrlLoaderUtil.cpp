/*
 * Fetches a picture over HTTP and decodes it into a texture, either in the background or while the
 * caller waits. Both ways share decode(), which turns each kind of failure into null.
 */
#include "core/media/ImageUrlLoaderUtil.h"

#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Sprite.h"

namespace cardhall::ImageUrlLoaderUtil {
namespace {

// Other players choose these pictures, and a tiny file can describe a huge one.
constexpr int kMaxSide = 2048;

Ref<Texture> decode(const HttpResponse& response) {
  // A failed download ends here, so the warning below is only about bytes that arrived but gave no
  // texture.
  if (!response.isSucceed) return nullptr;
  Ref<Texture> texture = Texture::createFromBytes(response.body, kMaxSide);
  if (texture) {
    texture->setFilter(Filter::Nearest);
  } else {
    log::warning("a downloaded picture is damaged, too large, or neither PNG nor JPEG");
  }
  return texture;
}

}  // namespace

void createAsyncWithUrl(std::string url, std::function<void(const Ref<Texture>&)> onLoaded) {
  HttpClient::getInstance().get(
      std::move(url), [onLoaded = std::move(onLoaded)](const HttpResponse& response) { onLoaded(decode(response)); });
}

Ref<Sprite> createWithUrl(std::string url) {
  const HttpRequest request{.url = std::move(url), .userAgent = "libcurl-agent/1.0"};
  // A null texture from decode() gives the empty sprite.
  return Sprite::createWithTexture(decode(HttpClient::getInstance().sendAndWait(request)));
}

}  // namespace cardhall::ImageUrlLoaderUtil
