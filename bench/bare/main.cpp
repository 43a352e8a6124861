// The yardstick of the start-up: opens a GL window, loads the pictures that it is given, shows a frame and ends.
#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;

  for (int i = 1; i < argc; ++i) {
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(IMG_Load(argv[i]), SDL_PIXELFORMAT_RGBA32, 0);
    if (!picture) return EXIT_FAILURE;
    glBindTexture(GL_TEXTURE_2D, i);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
  }
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
  // Tidying up is no part of the time.
  std::_Exit(EXIT_SUCCESS);
}
