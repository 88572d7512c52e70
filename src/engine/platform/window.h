#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title;
  int width = 1280;  // pixels
  int height = 720;
  bool offscreen = false;  // needs no display: pictures are only read back
  // Asked for the moment the window opens, and shown before GL is loaded, which takes longer than anything else at the
  // start: at the window's height, cut to its width about the middle, as an orthographic camera sees a wider scene.
  std::function<std::optional<Image>()> picture;
};

// The app's one window and its OpenGL ES 3 context. Without one, the renderer opens an offscreen window of its own
// when it is first asked for a picture. It must outlive the Runtime that draws into it.
class Window final {
 public:
  // Throws std::runtime_error when there is no display or no OpenGL ES 3.
  explicit Window(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window that is open, if any.
  static Window* Current();

  bool IsOffscreen() const { return _offscreen; }
  glm::ivec2 PixelSize() const;
  // Pixels to one unit of the system's pointer coordinates: above 1 on a dense display.
  float PixelDensity() const;

  // Shows what has been drawn; waits for the display's refresh where the driver can.
  void Present();

 private:
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _offscreen;
};

}  // namespace engine
