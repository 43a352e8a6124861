/*
 * Turns pictures into OpenGL ES textures on demand. The create functions learn a picture's size
 * and wrap it in a source; load() or preload() later runs that source, multiplies the colours by
 * alpha and uploads the result. create() stamps the texture with the number of the present
 * context, and isLoaded() compares that stamp, so a change of number makes a texture load again.
 * Decoding in preload() runs on other threads, while the GL calls stay on the caller's.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <deque>
#include <future>

#include <GLES2/gl2.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

// Bounds the memory that decoded pictures take while they wait for their upload.
constexpr std::size_t kParallelDecodes = 4;
constexpr std::size_t kUsualHeaderBytes = 1024;

int liveTextures = 0;

// An empty image passes through, so that upload() can record the failure.
std::optional<Image> premultiplied(std::optional<Image> image) {
  if (!image) return image;
  for (Pixel& pixel : image->pixels()) {
    if (pixel.a == kOpaque) continue;
    pixel = {modulate(pixel.r, pixel.a), modulate(pixel.g, pixel.a), modulate(pixel.b, pixel.a), pixel.a};
  }
  return image;
}

std::optional<Size> measureFile(const std::string& path) {
  // A header that reaches past the first 1024 bytes costs a second read, of the whole file.
  if (const auto size = Image::measure(readFile(path, kUsualHeaderBytes).value_or(""))) return size;
  return Image::measure(readFile(path).value_or(""));
}

}  // namespace

Ref<Texture> Texture::createFromFile(std::string_view name, std::optional<Size> size) {
  const std::string path = FileUtils::getInstance().fullPath(name);
  const auto measured = measureFile(path);
  if (!measured) return nullptr;
  return make<Texture>(
      size.value_or(*measured), [path] { return Image::decode(readFile(path).value_or("")); }, std::string(name));
}

Ref<Texture> Texture::createFromBytes(std::string bytes, int maxSide) {
  // This decode only proves the bytes good and gives the size; its pixels are dropped, and each
  // load decodes again.
  const auto image = Image::decode(bytes, maxSide);
  if (!image) return nullptr;
  return make<Texture>(image->getSize(), [bytes = std::move(bytes), maxSide] { return Image::decode(bytes, maxSide); });
}

Ref<Texture> Texture::createFromImage(Image image) {
  // Read before the capture below moves the image away. The source hands out a copy each time, so
  // it can serve again after a lost context.
  const Size size = image.getSize();
  return make<Texture>(size, [image = std::move(image)] { return image; });
}

Texture::Texture(Size size, Source source, std::string name)
    : size_(size), source_(std::move(source)), name_(std::move(name)) {
  ++liveTextures;
}

Texture::~Texture() {
  --liveTextures;
  // An id from a lost context may by now name another texture, so only a loaded one is deleted.
  if (isLoaded()) glDeleteTextures(1, &id_);
}

int Texture::getLiveCount() { return liveTextures; }

void Texture::preload(std::span<const Ref<Texture>> textures) {
  std::deque<std::pair<Texture*, std::future<std::optional<Image>>>> decoding;
  const auto uploadOldest = [&decoding] {
    decoding.front().first->upload(decoding.front().second.get());
    decoding.pop_front();
  };
  for (const auto& texture : textures) {
    if (texture->isLoaded() || texture->hasFailed_ || !texture->source_) continue;
    // With four decodes under way, a fifth waits until the first is uploaded.
    if (decoding.size() == kParallelDecodes) uploadOldest();
    // The raw pointer and the captured reference hold because every decode is collected before
    // this returns, while the caller's span still stands.
    decoding.emplace_back(texture.get(),
                          std::async(std::launch::async, [&texture] { return premultiplied(texture->source_()); }));
  }
  while (!decoding.empty()) uploadOldest();
}

void Texture::write(int x, int y, const Image& block) {
  if (!load()) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, block.getWidth(), block.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                  block.pixels().data());
}

bool Texture::loadFromSource() {
  // A failure is final: the source is not asked again, not even in a new context.
  if (hasFailed_) return false;
  if (source_) {
    upload(premultiplied(source_()));
  } else {
    create(static_cast<int>(size_.width), static_cast<int>(size_.height), nullptr);
  }
  return !hasFailed_;
}

void Texture::upload(const std::optional<Image>& image) {
  // A texture listed twice in preload() may be decoded twice; the second picture is dropped here,
  // or its new id would overwrite the first.
  if (isLoaded()) return;
  if (!image) {
    hasFailed_ = true;
    return log::missingAsset("picture", name_);
  }
  const auto pixels = image->pixels();
  isOpaque_ = std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == kOpaque; });
  create(image->getWidth(), image->getHeight(), pixels.data());
}

void Texture::create(int width, int height, const Pixel* pixels) {
  context_ = currentContext_;
  sizeInPixels_ = {width, height};
  // A new GL texture starts with default filters, so what was applied to the old one no longer
  // counts.
  appliedFilter_.reset();
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // GLES 2 cannot sample a texture whose sides are not powers of two under the default repeat
  // mode.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace cardhall
