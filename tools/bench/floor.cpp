// What the game is measured against: a bare SDL window that draws one background and 50 blended
// sprites, 60 times a second. It has no sound, no text and no save.
//
//     bench_floor BACKGROUND.png SPRITE.png FRAMES
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "bench/gauges.h"

namespace {

using namespace bench;

constexpr int spriteCount = 50;
constexpr int spriteSide = 140;
// In whole nanoseconds this is 16,666,666, a little under a sixtieth of a second.
constexpr std::chrono::nanoseconds frameTime{1'000'000'000 / 60};

void draw(SDL_Renderer* renderer, SDL_Texture* background, SDL_Texture* sprite, int frame) {
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, background, nullptr, nullptr);
  for (int n = 0; n < spriteCount; ++n) {
    // A sprite moves one pixel right and down in a frame, and wraps before it would leave the
    // window. Sprite 5 in frame 0 has x = 415 % 400 = 15 and y = 785 % 778 = 7.
    const SDL_Rect place{(n * 83 + frame) % (windowWidth - spriteSide),
                         (n * 157 + frame) % (windowHeight - spriteSide), spriteSide, spriteSide};
    SDL_RenderCopy(renderer, sprite, nullptr, &place);
  }
  SDL_RenderPresent(renderer);
  finishDrawing();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return EXIT_FAILURE;
  const int frames = std::atoi(argv[3]);

  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        windowWidth, windowHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* background = IMG_LoadTexture(renderer, argv[1]);
  SDL_Texture* sprite = IMG_LoadTexture(renderer, argv[2]);
  // A window or renderer that could not be made shows up here too, since a texture needs a
  // renderer.
  if (!background || !sprite) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }

  draw(renderer, background, sprite, 0);
  report("firstFrameAt", now());

  const auto start = std::chrono::steady_clock::now();
  const double timeBefore = processorTime();
  for (int frame = 1; frame <= frames; ++frame) {
    // The deadline counts from the start, not from the last frame, so a late frame does not push
    // back those after it.
    std::this_thread::sleep_until(start + frame * frameTime);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // The failure makes Readings::gather throw, so a run cut short adds no figures.
      if (event.type == SDL_QUIT) return EXIT_FAILURE;
    }
    draw(renderer, background, sprite, frame);
  }
  // Processor time leaves out the sleep between frames. With 0 frames there is nothing to divide
  // by, and no frame time is reported.
  if (frames > 0) report("frameTime", (processorTime() - timeBefore) / frames);
  report("peakMemory", takePeakMemory());

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
