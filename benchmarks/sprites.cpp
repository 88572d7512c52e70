// The renderer beside SDL's own, and the yardsticks of the scenes' figures: the full-screen layer that their drawing is
// measured in, and the bare GL window that the first picture is.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

namespace {

using namespace engine;

constexpr int kSprites = 10'000;
constexpr int kWidth = 1280, kHeight = 720;  // pixels, which here are units too
constexpr int kSide = 32;
constexpr int kCells = 8;  // along each side of the atlas

Image Atlas() {
  Image atlas(kSide * kCells, kSide * kCells);
  for (int y = 0; y < atlas.height; ++y) {
    for (int x = 0; x < atlas.width; ++x) {
      // Distance in pixels to the edge of a disc of radius 16, used as alpha: 16 in the middle of
      // a cell, 0 at the rim and negative in the corners. The edge therefore fades over about one
      // pixel.
      const float inside = kSide / 2.f - Length(Vec2(x % kSide, y % kSide) - kSide / 2.f);
      atlas.At(x, y) = ToColor32({x / 255.f, y / 255.f, 0.5f, inside});
    }
  }
  return atlas;
}

// Counts along a row first and wraps after 64 cells: sprite 9 gives the corner (32, 32), and
// sprite 64 is cell 0 again.
PixelRect Cell(int sprite) { return {sprite % kCells * kSide, sprite / kCells % kCells * kSide, kSide, kSide}; }

// A fixed function of sprite and frame, so both renderers get the same load. Sprite 100 starts at
// (1170, 450), which is 3730 wrapped at 1280 and 1170 wrapped at 720.
Vec2 Place(int sprite, int frame) {
  return {Repeat(sprite * 37.3f + frame * 1.5f, kWidth), Repeat(sprite * 11.7f + frame * 0.5f, kHeight)};
}

void AddCamera() {
  SetScreenSize(kWidth, kHeight);
  Camera& camera = CreateObject("Camera").Add<Camera>();
  camera.Owner().SetPosition(Vec3(ScreenSize() / 2.f, -10));
  // The orthographic size is half the view's height. With 360 here and the camera at (640, 360),
  // one unit is one pixel and the view begins at the world's origin.
  camera.orthographicSize = kHeight / 2.f;
}

void MovingSprites(benchmark::State& state) {
  Runtime runtime({});
  AddCamera();
  const Asset<Texture> atlas = MakeAsset<Texture>(Atlas());
  std::vector<Asset<Sprite>> cells;
  for (int i = 0; i < kCells * kCells; ++i) {
    // One pixel per unit keeps a cell 32 units wide, the size that the SDL version draws.
    cells.push_back(MakeAsset<Sprite>(atlas, SpriteSettings{.rect = Cell(i), .pixelsPerUnit = 1}));
  }
  std::vector<Ref<Object>> objects;
  for (int i = 0; i < kSprites; ++i) {
    objects.emplace_back(CreateObject("Sprite"))->Add<SpriteRenderer>().sprite = cells[i % cells.size()];
  }

  int frame = 0;
  const auto draw = [&] {
    for (int i = 0; i < kSprites; ++i) objects[i]->SetLocalPosition(Place(i, frame));
    ++frame;
    // Drawing is passed into the frame, so the figure includes the runtime's own work on 10,000
    // objects.
    runtime.RunFrame([] { DrawFrame(); });
  };
  draw();  // compiles the shader
  for (auto _ : state) draw();
}

void MovingSpritesBySdl(benchmark::State& state) {
  // The override priority makes this hint win over an environment variable that names another
  // driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL reads this hint when a texture is created, so it has to be set before the atlas is.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return state.SkipWithError(SDL_GetError());
  const Image image = Atlas();
  SDL_Texture* atlas =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  // The last argument is the length of a row in bytes: 256 pixels of 4 bytes make 1024.
  SDL_UpdateTexture(atlas, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);

  int frame = 0;
  const auto draw = [&] {
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect from{Cell(i).x, Cell(i).y, kSide, kSide};
      // Place gives a sprite's centre, while SDL wants the corner of its rectangle.
      const Vec2 corner = Place(i, frame) - kSide / 2.f;
      const SDL_FRect to{corner.x, corner.y, kSide, kSide};
      SDL_RenderCopyF(renderer, atlas, &from, &to);
    }
    ++frame;
    // Reading a pixel waits for the picture, as DrawFrame does.
    const SDL_Rect corner{0, 0, 1, 1};
    Color32 pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  };
  draw();
  for (auto _ : state) draw();

  // Destroying the renderer frees its textures too, so the atlas needs no call of its own.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void FullScreenLayer(benchmark::State& state) {
  const Runtime runtime({});
  AddCamera();
  SpriteRenderer& layer = CreateObject("Layer").Add<SpriteRenderer>();
  layer.Owner().SetPosition(ScreenSize() / 2.f);
  // An alpha of 128 makes the layer translucent, so its pixels have to be blended with what lies
  // below.
  layer.sprite = MakeAsset<Sprite>(MakeAsset<Texture>(Image(kWidth, kHeight, {200, 100, 50, 128})));
  layer.size = ScreenSize();
  DrawFrame();
  for (auto _ : state) DrawFrame();
}

// Opens a window with its GL context, clears it and waits until that is done, as the first picture of an app that
// draws nothing would.
void BareWindow(benchmark::State& state) {
  for (auto _ : state) {
    // The window lives for one iteration, so closing it is part of the measured time.
    const Window window({.width = kWidth, .height = kHeight, .offscreen = true});
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
  }
}

// Wall-clock time is used because waiting for the graphics card takes hardly any CPU time on this
// thread.
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MovingSpritesBySdl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FullScreenLayer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
