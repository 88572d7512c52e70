/*
 * Opens the single SDL window with its GL context, and closes both in reverse order. The
 * constructor goes from the choice of video driver through the context format and the window to
 * the context, and may paint a first picture in software before GL starts. The new window is
 * published through `current` only when all of that has succeeded. A failure on the way undoes
 * what was opened and throws.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

namespace engine {
namespace {

// Set as the constructor's last step, so a window that failed to open is never found here.
Window* current = nullptr;

// Left to itself, SDL would quietly fall back to drawing offscreen. The user's SDL_VIDEODRIVER still wins.
void RequestRealDisplay() {
  // SDL tries these in order. Wayland is offered only where its variable is set, and even there
  // after X11.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

// SDL takes these into account when it creates the window, so they must be set before that.
void RequestContextFormat() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // everything is sorted and drawn back to front
}

// Mesa's driver is unloaded with the last context but keeps a few allocations, which then look like leaks of ours.
void KeepDriverLoaded() {
  std::string driver;
  const auto find = [](dl_phdr_info* library, size_t, void* found) {
    if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
      *static_cast<std::string*>(found) = library->dlpi_name;
    // Zero lets the walk over the loaded libraries go on.
    return 0;
  };
  dl_iterate_phdr(find, &driver);
  // RTLD_NOLOAD loads nothing: it only adds a reference to the library that is already there. The
  // handle is dropped on purpose, so that reference lasts until the process ends.
  if (!driver.empty()) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

// Draws into the window's own pixels: no GL, and no renderer, which would open GL to do it.
void Show(SDL_Window* window, const Image& picture) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (!screen || screen->h <= 0 || picture.pixels.empty()) return;
  // An image is bottom row first, a surface top row first.
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(picture.pixels.data()), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  // Copies the pixels as they are; a surface with alpha would otherwise be blended with what the
  // screen holds.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  // The part of the picture with the window's proportions. A 1920 by 1080 picture in an 800 by 600
  // window gives 800 * 1080 / 600 = 1440 columns, starting at column 240.
  const int width = std::min(picture.width, screen->w * picture.height / screen->h);
  const int left = (picture.width - width) / 2;
  // With equal heights no scaling is needed, so rows are copied one by one, the picture's last row
  // to the top of the screen.
  if (screen->h == picture.height) {
    for (int y = 0; y < picture.height; ++y) {
      SDL_Rect row{left, picture.height - 1 - y, width, 1}, to{0, y, width, 1};
      SDL_BlitSurface(source, &row, screen, &to);
    }
  } else if (SDL_Surface* upright = source ? SDL_ConvertSurface(source, screen->format, 0) : nullptr) {
    // The stretch cannot flip, so the rows of the converted copy are swapped in pairs first; in an
    // odd height the middle row stays. The conversion gives both surfaces the same format, which
    // the stretch needs.
    for (int y = 0; y < picture.height / 2; ++y) {
      auto* top = static_cast<Uint8*>(upright->pixels) + y * upright->pitch;
      std::swap_ranges(top, top + upright->pitch,
                       static_cast<Uint8*>(upright->pixels) + (picture.height - 1 - y) * upright->pitch);
    }
    SDL_Rect part{left, 0, width, picture.height};
    SDL_SoftStretchLinear(upright, &part, screen, nullptr);
    SDL_FreeSurface(upright);
  }
  // The surface only borrowed the picture's pixels, so this leaves them alone.
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window);
}

}  // namespace

Window::Window(const WindowSettings& settings) : _offscreen(settings.offscreen) {
  if (current) throw std::runtime_error("A window is already open");
  // The override priority beats even SDL_VIDEODRIVER in the environment, which the plain hint for
  // a real display gives way to.
  if (_offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (!_offscreen) RequestRealDisplay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("No display: {}", SDL_GetError()));

  RequestContextFormat();
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (_offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (_window && settings.picture && !_offscreen) {
    if (const std::optional<Image> picture = settings.picture()) Show(_window, *picture);
  }
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Also true when the window itself could not be made.
  if (!_context) {
    // Copied before Close, whose SDL calls may replace the message. Close is called by hand
    // because a constructor that throws gets no destructor call.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(fmt::format("No OpenGL ES 3 window: {}", reason));
  }
  if (!_offscreen) {
    SDL_SetWindowMinimumSize(_window, 320, 180);
    // Applies to the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
  }
  // Must follow the context's creation, which is what loads the driver.
  KeepDriverLoaded();
  current = this;
}

Window::~Window() {
  current = nullptr;
  Close();
}

Window* Window::Current() { return current; }

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

float Window::PixelDensity() const {
  int width = 0;
  SDL_GetWindowSize(_window, &width, nullptr);
  // A window 1280 units wide with 2560 pixels across gives 2.
  return width > 0 ? static_cast<float>(PixelSize().x) / static_cast<float>(width) : 1.0f;
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

void Window::Close() {
  // The context goes before its window, and the video subsystem last, to match the constructor's
  // SDL_InitSubSystem.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
