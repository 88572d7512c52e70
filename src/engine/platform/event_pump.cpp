/*
 * Drains SDL's event queue and passes pointers, keys, text and focus on to the input. PumpEvents
 * first matches SDL's text input to what the input wants, sleeps if the app is suspended, then
 * drops echoed events and hands the rest to Handle. Positions leave here in pixels from the bottom
 * left, whichever device they came from. The screen's size is refreshed last, on every call.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/platform/window.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// SDL counts the mouse in window units from the top left. At a density of 2 on a screen 1000
// pixels high, (100, 50) becomes (200, 900).
Vec2 FromMouse(int x, int y, const Window& window) {
  const Vec2 pixels = Vec2(x, y) * window.PixelDensity();
  return {pixels.x, ScreenSize().y - pixels.y};
}

// SDL gives fingers as fractions of the window from the top left. On a screen of 800 by 400,
// (0.25, 0.25) becomes (200, 300).
Vec2 FromFinger(const SDL_TouchFingerEvent& finger) { return Vec2(finger.x, 1 - finger.y) * ScreenSize(); }

// The system echoes touches as mouse events and the mouse as touches. We do our own mirroring.
bool IsEcho(const SDL_Event& event) {
  // SDL_Event is a union, so the type decides which member may be read.
  switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default: return false;
  }
}

void HandleKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key repeats, but must go back only once. Backspace and Enter below do repeat, as in
      // any text field.
      if (!key.repeat) FeedBack();
      break;
    // SDL reports these keys as key presses and not as text, so they are put into the text as
    // control characters.
    case SDLK_BACKSPACE: FeedText("\b"); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: FeedText("\n"); break;
    default: break;
  }
}

void Handle(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEMOTION: FeedMove(kMousePointer, FromMouse(event.motion.x, event.motion.y, window)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      FeedPress(kMousePointer, FromMouse(event.button.x, event.button.y, window));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) FeedRelease(kMousePointer);
      break;
    case SDL_FINGERDOWN: FeedPress(event.tfinger.fingerId, FromFinger(event.tfinger)); break;
    case SDL_FINGERMOTION: FeedMove(event.tfinger.fingerId, FromFinger(event.tfinger)); break;
    case SDL_FINGERUP: FeedRelease(event.tfinger.fingerId); break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT: FeedText(event.text.text); break;
    // Going to the background and losing the window's focus both reach the input as lost focus,
    // and it may hear of one change twice.
    case SDL_APP_WILLENTERBACKGROUND: FeedFocus(false); break;
    case SDL_APP_DIDENTERFOREGROUND: FeedFocus(true); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FeedFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FeedFocus(true);
      break;
    default: break;
  }
}

}  // namespace

bool PumpEvents(const Window& window) {
  // SDL is told only when the two disagree, so that text input is not restarted at each call.
  if (IsTextInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    IsTextInputWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  // Out of sight it sleeps until something happens, looking up now and then for a stop asked from outside.
  if (IsSuspended()) {
    // With a null event SDL leaves what arrived in the queue, for the loop below to handle. The
    // 100 milliseconds bound how long a quit request can go unseen.
    while (!SDL_WaitEventTimeout(nullptr, 100) && !IsQuitRequested()) {
    }
  }

  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The loop goes on after a quit, so the events behind it are still handled.
    if (event.type == SDL_QUIT) open = false;
    if (!IsEcho(event)) Handle(event, window);
  }
  SetScreenSize(window.PixelSize().x, window.PixelSize().y);
  return open;
}

}  // namespace engine
