/*
 * Plays at random for a number of frames, each time acting first and then stepping the session.
 * Every finger has a Stroke, which is begun by chance, moved along frame by frame and cleared on
 * release. All chances come from the session's random numbers, so the order of the draws is part
 * of what a seed repeats.
 */
#include "monkey.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kFingers = 5;
constexpr engine::PointerId kFirstPointer = 100;  // clear of the script's own fingers
constexpr const char* kSizes[] = {"1280x720", "1024x768", "1680x720", "960x600"};

// The mean seconds between two of each.
constexpr float kFirstFingerPause = 0.25f, kOtherFingerPause = 5, kPalmPause = 15;
constexpr float kBackPause = 20, kFocusPause = 30, kResizePause = 40;

struct Stroke {
  Vec2 from{}, to{};
  int frames = 0;  // 0 while the finger is up
  int age = 0;
};

class Monkey {
 public:
  explicit Monkey(engine::Random& random) : _random(random) {}

  void Act() {
    // A palm puts down every finger that is still up, all in the same frame.
    const bool palm = Happens(kPalmPause);
    for (int finger = 0; finger < kFingers; ++finger) {
      if (_strokes[finger].frames > 0) {
        Continue(finger);
      } else if (palm || Happens(finger == 0 ? kFirstFingerPause : kOtherFingerPause)) {
        Begin(finger);
      }
    }
    if (Happens(kBackPause)) engine::FeedBack();
    if (Happens(kResizePause)) Resize(kSizes[_random.Range(0, static_cast<int>(std::size(kSizes)))]);
    if (Happens(kFocusPause)) engine::FeedFocus(false);
    // Runs every frame, so a loss of focus is always followed by its return before the next step.
    engine::FeedFocus(true);
  }

  // Releases all fingers, whether or not they are down.
  void LetGo() {
    for (int finger = 0; finger < kFingers; ++finger) engine::FeedRelease(kFirstPointer + finger);
  }

 private:
  // Turns a mean pause into a chance per frame: if a frame took 0.02 seconds, a pause of 5 would
  // give 0.004, or once in 250 frames.
  bool Happens(float meanPause) { return _random.Value() < engine::kFrameSeconds / meanPause; }

  Vec2 Anywhere() {
    // Drawn in a statement of its own, because the order in which constructor arguments are
    // evaluated is not fixed and x and y could swap.
    const float x = _random.Value();
    return Vec2(x, _random.Value()) * engine::ScreenSize();
  }

  void Begin(int finger) {
    const Vec2 point = Anywhere();
    // Of all strokes 60% are taps, 25% swipes and 15% holds.
    const float kind = _random.Value();
    if (kind < 0.6f) {
      _strokes[finger] = {point, point, _random.Range(1, 8)};  // a tap
    } else if (kind < 0.85f) {
      _strokes[finger] = {point, Anywhere(), _random.Range(4, 45)};  // a swipe
    } else {
      _strokes[finger] = {point, point, _random.Range(30, 180)};  // a hold
    }
    engine::FeedPress(kFirstPointer + finger, point);
  }

  void Continue(int finger) {
    Stroke& stroke = _strokes[finger];
    const float part = static_cast<float>(++stroke.age) / static_cast<float>(stroke.frames);
    engine::FeedMove(kFirstPointer + finger, engine::Lerp(stroke.from, stroke.to, part));
    if (stroke.age < stroke.frames) return;
    engine::FeedRelease(kFirstPointer + finger);
    // Clearing sets frames to 0, which lets Act begin a new stroke with this finger.
    stroke = {};
  }

  engine::Random& _random;
  std::array<Stroke, kFingers> _strokes;
};

}  // namespace

void RunMonkey(Session& session, float seconds) {
  // Kept because the monkey may resize the screen, and restored at the end.
  const int width = engine::ScreenWidth(), height = engine::ScreenHeight();
  session.ignoresQuit = true;
  Monkey monkey(session.random);
  for (int frame = FramesIn(seconds); frame > 0; --frame) {
    monkey.Act();
    session.Step();
  }
  monkey.LetGo();
  engine::SetScreenSize(width, height);
  // A release that came with its press shows a frame later, and is listed for one more.
  for (int frame = 0; frame < 3; ++frame) session.Step();
  session.ignoresQuit = false;
}

}  // namespace playtest
