// The yardstick for drawing: the reference scene through SDL's own renderer, on the same OpenGL ES driver.
#include <GLES2/gl2.h>
#include <SDL.h>

#include "bench/Bench.h"
#include "bench/engine/Scenery.h"

namespace cardhall::bench {
namespace {

SDL_Texture* upload(SDL_Renderer* renderer, const Image& image, SDL_BlendMode blendMode) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.getWidth(),
                                           image.getHeight());
  // The last argument is the length of one row of pixels in bytes, not in pixels.
  SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.getWidth() * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureBlendMode(texture, blendMode);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void drawWithSdl(benchmark::State& state) {
  // The hints are read when the video system and the renderer are created, so they come first. The
  // override priority makes them win over environment variables.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
  // SDL leaves batching off by default once a render driver is asked for by name, so it is asked
  // for as well.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("reference", 0, 0, static_cast<int>(kScreen.width),
                                        static_cast<int>(kScreen.height), SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_RendererInfo info{};
  // SDL can fall back to another renderer when the one hinted at is not available, and its times
  // would be no yardstick for OpenGL ES.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengles2") {
    return state.SkipWithError("SDL has no opengles2 renderer");
  }

  SDL_Texture* background = upload(renderer, paintBackground(), SDL_BLENDMODE_NONE);
  SDL_Texture* sheet = upload(renderer, paintSheet(), SDL_BLENDMODE_BLEND);
  const auto cards = scatterCards(kReferenceCards);
  const auto drawFrame = [&] {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (const auto& [onSheet, position] : cards) {
      const SDL_Rect from{static_cast<int>(onSheet.left()), static_cast<int>(onSheet.bottom()),
                          static_cast<int>(kCard.width), static_cast<int>(kCard.height)};
      // SDL counts y from the top, while `position` is a card's bottom left corner counted from
      // the bottom: at y = 0 the card's lower edge lies on the lower edge of the screen.
      const SDL_FRect to{position.x, kScreen.height - kCard.height - position.y, kCard.width, kCard.height};
      SDL_RenderCopyF(renderer, sheet, &from, &to);
    }
    // Batched copies wait in SDL's own queue; unless they are flushed first, glFinish has nothing
    // of them to wait for.
    SDL_RenderFlush(renderer);
    glFinish();
  };
  // One frame outside the timing takes the work that the driver does only at first use.
  drawFrame();
  for (auto _ : state) drawFrame();

  // Frees the two textures along with the renderer.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
BENCHMARK(drawWithSdl)->Name(kReferenceScene)->Iterations(60);

}  // namespace
}  // namespace cardhall::bench
