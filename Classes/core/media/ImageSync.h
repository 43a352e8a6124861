// Hands remote pictures to those who wait for them. A picture is downloaded once and then kept in the texture cache.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace cardhall {

class Texture;

struct AsyncData {
  std::string key;
  std::string url;
  // Never null.
  Ref<Texture> texture;
};

class ImageSync {
 public:
  static ImageSync& getIns() { return immortal<ImageSync>(); }

  // `onLoaded` is as for guarded() and is given an AsyncData: before this returns if the picture is cached, and never
  // if it cannot be had. The request replaces the target's earlier one under the same key.
  template <class Target, class Function>
  void createAsyncWithUrl(std::string url, Target* target, Function onLoaded, std::string key = {}) {
    add({target, std::move(key), std::move(url), guarded(target, std::move(onLoaded))});
  }

  // Withdraws the target's requests, as a seat must when it shows another picture. Dying does so by itself.
  void unregisterDelegate(const Object* target);

 private:
  struct Request {
    Handle<const Object> target;
    std::string key;
    std::string url;
    std::function<void(const AsyncData&)> onLoaded;
  };

  void add(Request request);
  void onImageLoadedCallBack(const std::string& url, const Ref<Texture>& texture);

  std::vector<Request> waiting_;
  std::set<std::string> downloading_;
};

}  // namespace cardhall
