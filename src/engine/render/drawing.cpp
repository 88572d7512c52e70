/*
 * Gathers what the cameras and overlays paint into draw lists, one for each pass, and hands all
 * the passes of a picture to the GL device at once. The free functions share one Studio, which
 * owns the device, the reused lists and the offscreen target. A whole screen goes through
 * DrawScreen, and a single camera through DrawCamera; both queue passes with NextPass and end in
 * Submit, which draws the queue and empties it. Passes are drawn in the order they were queued, so
 * a texture that a camera fills must be queued before the pictures that show it.
 */
#include "engine/render/drawing.h"

#include <deque>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/platform/window.h"
#include "engine/render/camera/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/scene_painting.h"

namespace engine {
namespace {

constexpr Color kNoCamera{0.227f, 0.18f, 0.361f};  // the palette's darkest

// Opens GL when the first picture is asked for.
class Studio {
 public:
  bool Draws() const { return _allowed || Window::Current(); }
  void Allow() { _allowed = true; }

  gl::Device& Device() {
    // The device needs a current GL context, so a window comes first. An offscreen one can be
    // tiny, since pictures drawn without a visible window go into textures of their own size.
    if (!_device) {
      if (!Window::Current()) _window.emplace(WindowSettings{.width = 16, .height = 16, .offscreen = true});
      _device.emplace();
    }
    return *_device;
  }

  const Texture& OffscreenTarget() {
    if (!_target || _target->Size() != ScreenSize()) _target.emplace(ScreenWidth(), ScreenHeight());
    return *_target;
  }

  void DrawCamera(const Camera& camera, const Texture* target, Vec2 size, std::optional<Color> clear,
                  std::optional<PixelRect> part) {
    PaintCamera(camera, target, size, clear, part);
    Submit();
  }

  DrawStats DrawScreen(const Texture* target) {
    _stats = {};
    // Also moves the texture cache on by one frame. DrawCamera does not, so captures of one camera
    // do not age the textures.
    Device().Textures().FreeUnused();
    std::vector<Camera*> cameras = Camera::All();
    for (const Camera* camera : cameras) {
      if (const Texture* own = camera->targetTexture.Get()) PaintCamera(*camera, own, own->Size(), camera->background);
    }
    // These cameras have had their pass, ahead of the screen's, and must not be drawn on the
    // screen too.
    std::erase_if(cameras, [](const Camera* camera) { return bool(camera->targetTexture); });

    // The last camera that clears hides all before it.
    size_t first = cameras.size();
    // With four cameras of which the first and third clear, this stops at index 2 and the first
    // two are skipped. If none clears, it ends at 0 and all are drawn over kNoCamera.
    while (first > 0 && cameras[--first]->clear != ClearMode::Background) {
    }
    std::optional<Color> clear = kNoCamera;
    for (const Camera* camera : std::span(cameras).subspan(first)) {
      if (camera->clear == ClearMode::Background) clear = camera->background.WithAlpha(1);
      // The exchange gives the clear to the first pass alone, and later ones draw over it. Without
      // any camera it is left for the overlays' pass.
      PaintCamera(*camera, target, ScreenSize(), std::exchange(clear, std::nullopt));
    }
    constexpr float kAnyDepth = 1e6f;
    {
      Painter painter(NextPass(target, clear),
                      {glm::ortho(0.f, ScreenSize().x, 0.f, ScreenSize().y, -kAnyDepth, kAnyDepth), ScreenSize()});
      PaintOverlays(painter);
    }
    Submit();
    return _stats;
  }

 private:
  // A list of its own for each pass, so that the device sees all that the picture draws before it uploads any of it.
  DrawList& NextPass(const Texture* target, std::optional<Color> clear) {
    // Passes hold pointers to their lists, and a deque does not move its elements when it grows at
    // the end. Submit empties the passes, so the next picture starts again from the first list.
    if (_passes.size() == _lists.size()) _lists.emplace_back();
    DrawList& list = _lists[_passes.size()];
    _passes.push_back({.list = &list, .target = target, .clear = clear});
    return list;
  }

  void PaintCamera(const Camera& camera, const Texture* target, Vec2 size, std::optional<Color> clear,
                   std::optional<PixelRect> part = {}) {
    Painter painter(NextPass(target, clear),
                    part ? camera.ViewOf(camera.PixelSize()).Part(*part, size) : camera.ViewOf(size));
    PaintWorld(painter, camera.cullingMask, camera.drawnOnly);
  }

  void Submit() {
    // The cache keeps a running count, so this picture's share is the difference.
    const int earlierUploads = Device().Textures().Uploads();
    _stats.drawCalls += Device().Draw(_passes);
    _stats.textureUploads += Device().Textures().Uploads() - earlierUploads;
    _stats.textureBytesHeld = Device().Textures().HeldBytes();
    // Counted from the lists, three indices to a triangle, so batches that the device skips are
    // included.
    for (const gl::DrawPass& pass : _passes) _stats.triangles += static_cast<int>(pass.list->indices.size() / 3);
    _passes.clear();
  }

  bool _allowed = false;
  std::optional<Window> _window;
  std::optional<gl::Device> _device;
  std::optional<Texture> _target;
  std::deque<DrawList> _lists;  // kept from picture to picture, with their storage
  std::vector<gl::DrawPass> _passes;
  DrawStats _stats;
};

}  // namespace

DrawStats DrawFrame() {
  Studio& studio = Service<Studio>();
  if (Window::Current() && !Window::Current()->IsOffscreen()) return studio.DrawScreen(nullptr);
  const DrawStats stats = studio.DrawScreen(&studio.OffscreenTarget());
  studio.Device().Finish();
  return stats;
}

Image CaptureScreen() {
  Studio& studio = Service<Studio>();
  const Texture target(ScreenWidth(), ScreenHeight());
  studio.DrawScreen(&target);
  return studio.Device().ReadBack(target);
}

Image CaptureCamera(const Camera& camera, int width, int height, std::optional<PixelRect> part) {
  Studio& studio = Service<Studio>();
  const Texture target(width, height);
  if (!studio.Draws()) return {target.Width(), target.Height(), ToColor32(camera.background)};
  // An empty part counts as none, and the whole view is drawn.
  if (part && part->IsEmpty()) part.reset();
  studio.DrawCamera(camera, &target, target.Size(), camera.background, part);
  return studio.Device().ReadBack(target);
}

void AllowOffscreenDrawing() { Service<Studio>().Allow(); }

}  // namespace engine
