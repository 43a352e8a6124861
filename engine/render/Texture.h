// A picture on the GPU. It knows where its pixels come from, and fetches them when it is first drawn and again after a
// lost context; until then it needs no context.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Image.h"
#include "engine/base/Object.h"

namespace cardhall {

enum class Filter { Linear, Nearest };

class Texture {
 public:
  // Any thread may be the one that calls it.
  using Source = std::function<std::optional<Image>()>;

  // Null when the file is missing or its header is not a picture's. Prefer TextureCache, which shares them.
  // Its size is the file's unless another is given.
  static Ref<Texture> createFromFile(std::string_view name, std::optional<Size> size = std::nullopt);
  // From a PNG or JPEG in memory, such as a download; only the encoded bytes are kept. Null unless they decode.
  static Ref<Texture> createFromBytes(std::string bytes, int maxSide = Image::kMaxSide);
  static Ref<Texture> createFromImage(Image image);

  // `size` is in design units; the source may deliver more pixels than that, for a sharper picture. Without a source
  // the texture starts with undefined pixels, to be written or drawn into.
  Texture(Size size, Source source, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // How many textures exist, for finding leaks.
  static int getLiveCount();

  const std::string& getName() const { return name_; }
  Size getSize() const { return size_; }
  float getWidth() const { return size_.width; }
  float getHeight() const { return size_.height; }

  void setFilter(Filter filter) { filter_ = filter; }

  // Whether its pixels are in the present context.
  bool isLoaded() const { return context_ == currentContext_; }

  // The rest needs a context.
  // Loads them now rather than at their first draw, decoding several at a time.
  static void preload(std::span<const Ref<Texture>> textures);
  // Replaces a block of a texture that has no source. The colours must be multiplied by alpha already.
  void write(int x, int y, const Image& block);
  // False when the source has failed, which is logged once.
  bool load() { return isLoaded() || loadFromSource(); }

 private:
  friend class GlDevice;
  friend class Renderer;

  bool loadFromSource();
  void upload(const std::optional<Image>& image);
  void create(int width, int height, const Pixel* pixels);

  // Counts the contexts that there have been.
  static inline int currentContext_ = 1;

  Size size_;
  Size sizeInPixels_;
  Source source_;
  std::string name_;
  Filter filter_ = Filter::Linear;
  std::optional<Filter> appliedFilter_;
  unsigned id_ = 0;
  int context_ = 0;
  bool isOpaque_ = false;
  bool hasFailed_ = false;
};

}  // namespace cardhall
