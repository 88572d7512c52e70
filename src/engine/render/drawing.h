#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/image.h"

namespace engine {

class Camera;

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  int textureUploads = 0;
  std::int64_t textureBytesHeld = 0;  // on the graphics card once the picture is drawn, smaller levels included
};

// Draws every camera and then the overlays, into the window if one is open. Otherwise it draws offscreen, at the
// screen's size, and returns only when the picture is done, so that it can be timed.
// Like CaptureScreen, it throws std::runtime_error where there is no GL at all.
DrawStats DrawFrame();

// Draws the same into an image.
Image CaptureScreen();

// What one camera sees, without overlays. It is plain background in a run that does not draw. Given a part of the
// screen, in its pixels, it draws only that part, at the image's size.
Image CaptureCamera(const Camera& camera, int width, int height, std::optional<PixelRect> part = {});

// Makes this a run that draws, although it has no window and has drawn nothing yet.
void AllowOffscreenDrawing();

}  // namespace engine
