/*
 * Serves requests from the texture cache or queues them until their picture is downloaded.
 * Requests for one url share a single download, and its end serves all that still wait for it.
 */
#include "core/media/ImageSync.h"

#include <algorithm>

#include "core/media/ImageUrlLoaderUtil.h"
#include "engine/render/TextureCache.h"

namespace cardhall {

void ImageSync::add(Request request) {
  // Requests whose target has died are cleared out here too.
  std::erase_if(waiting_, [&](const Request& earlier) {
    return !earlier.target || (earlier.target.get() == request.target.get() && earlier.key == request.key);
  });
  const std::string url = request.url;
  if (Ref<Texture> cached = TextureCache::getInstance().textureForKey(url)) {
    return request.onLoaded({request.key, url, std::move(cached)});
  }
  waiting_.push_back(std::move(request));
  // A failed insert means that the url is already on its way.
  if (!downloading_.insert(url).second) return;
  ImageUrlLoaderUtil::createAsyncWithUrl(
      url, [this, url](const Ref<Texture>& texture) { onImageLoadedCallBack(url, texture); });
}

void ImageSync::unregisterDelegate(const Object* target) {
  std::erase_if(waiting_, [target](const Request& request) { return request.target.get() == target; });
}

void ImageSync::onImageLoadedCallBack(const std::string& url, const Ref<Texture>& texture) {
  // Done on failure too, so that a later request can try again.
  downloading_.erase(url);
  if (!texture) return;
  // Cached before the callbacks, so that one asking for this url again is served at once.
  TextureCache::getInstance().addTexture(url, texture);
  // One at a time, because a callback may withdraw or replace the requests that are still waiting.
  for (;;) {
    const auto next =
        std::find_if(waiting_.begin(), waiting_.end(), [&](const Request& request) { return request.url == url; });
    if (next == waiting_.end()) return;
    const Request served = std::move(*next);
    waiting_.erase(next);
    served.onLoaded({served.key, url, texture});
  }
}

}  // namespace cardhall
