// Doing what a player and a device do.
#include "commands.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "monkey.h"
#include "screen_place.h"
#include "things.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr engine::PointerId kTappingFinger = engine::kMaxFingers;  // none that `down` can name
// With the frame after the release, a tap takes four frames.
constexpr int kTapFrames = 3;

// "X Y", or the THING nearest the middle of the screen.
Vec2 ReadPoint(Words& words) {
  // A number with no second word after it is taken as the name of a thing.
  if (words.IsNumberNext() && words.Left() >= 2) {
    const float x = words.Number();
    return ToPixels({x, words.Number()});
  }
  const auto offCentre = [](Vec2 pixels) { return engine::Distance(pixels, engine::ScreenSize() / 2.f); };
  std::optional<Vec2> nearest;
  for (const Thing& thing : RequireThings(words.Text())) {
    const ScreenPlace place = PlaceOf(*thing.object);
    // Things out of sight are passed over, so the failure below means that there are matches but
    // none of them is visible. Of two equally near, the first stays.
    if (place.visible && (!nearest || offCentre(place.pixels) < offCentre(*nearest))) nearest = place.pixels;
  }
  if (!nearest) Fail("it is not on the screen");
  return *nearest;
}

// A finger is down exactly while heldFingers has an entry for it. Every command that names a
// finger comes through here, so none can press one twice or release one that is up.
engine::PointerId ReadFinger(Call call, bool mustBeDown) {
  const std::int64_t finger = call.words.Integer();
  if (finger < 0 || finger >= engine::kMaxFingers) Fail("fingers go from 0 to {}", engine::kMaxFingers - 1);
  if (call.session.heldFingers.contains(finger) != mustBeDown) Fail("that finger is {}", mustBeDown ? "up" : "down");
  return finger;
}

void TapAt(Session& session, Vec2 pixels) {
  engine::FeedPress(kTappingFinger, pixels);
  for (int frame = 0; frame < kTapFrames; ++frame) session.Step();
  engine::FeedRelease(kTappingFinger);
  session.Step();
}

void Tap(Call call) { TapAt(call.session, ReadPoint(call.words)); }

// Reads the parental gate's sum off the screen, as a parent would.
void Answer(Call call) {
  const std::string how = call.words.Text();
  if (how != "right" && how != "wrong") Fail("an answer is 'right' or 'wrong'");
  const auto textOf = [](const Thing& thing) { return thing.object->Get<engine::Text>()->Content(); };
  const std::string question = textOf(RequireThings("Card/Question").front());
  // stoi stops at the first character that is not part of the number and skips leading spaces: "3
  // + 4" gives 3, the rest after the plus gives 4, and the sum is 7.
  const int sum = std::stoi(question) + std::stoi(question.substr(question.find('+') + 1));
  for (const Thing& number : RequireThings("Answer*/Number")) {
    // For "right" this takes the first number that equals the sum, for "wrong" the first that
    // differs.
    if ((std::stoi(textOf(number)) == sum) == (how == "right"))
      return TapAt(call.session, PlaceOf(*number.object).pixels);
  }
  Fail("the gate offers no such answer");
}

// Where a child chasing the THING nearest the middle of the screen puts her finger: on it, or at the edge of the screen
// toward it. Only what a finger can still touch counts: an object without a collider, or with one switched on.
std::optional<Vec2> Chase(const std::string& name) {
  const auto touchable = [](engine::Object& object) {
    const auto colliders = object.GetAll<engine::Collider>();
    return colliders.empty() || std::ranges::any_of(colliders, [](const auto& each) { return each->IsEnabled(); });
  };
  const Vec2 middle = engine::ScreenSize() / 2.f, margin = 0.05f * engine::ScreenSize();
  std::optional<Vec2> nearest;
  for (const Thing& thing : FindThings(name)) {
    if (!touchable(*thing.object)) continue;
    // Things off the screen are pulled to within 5% of its edge: on a screen 1000 wide, 1400
    // becomes 950. The distance to the middle is measured after that.
    const Vec2 pixels = glm::clamp(PlaceOf(*thing.object).pixels, margin, engine::ScreenSize() - margin);
    if (!nearest || engine::Distance(pixels, middle) < engine::Distance(*nearest, middle)) nearest = pixels;
  }
  return nearest;
}

void Follow(Call call) {
  const engine::PointerId finger = ReadFinger(call, true);
  // The name is captured by value because the function stays in the session after this call and
  // its words are gone.
  call.session.followingFingers[finger] = [name = call.words.Text()] { return Chase(name); };
  call.session.Step();
}

// Both reads can throw, so they come before any change: a failed command leaves the finger up and
// unrecorded.
void Down(Call call) {
  const engine::PointerId finger = ReadFinger(call, false);
  const Vec2 point = ReadPoint(call.words);
  call.session.heldFingers[finger] = point;
  engine::FeedPress(finger, point);
  call.session.Step();
}

void Move(Call call) {
  const engine::PointerId finger = ReadFinger(call, true);
  // A move takes the finger over from a follow.
  call.session.followingFingers.erase(finger);
  // The exchange records the new point and hands back the old one, where the glide starts.
  const Vec2 to = ReadPoint(call.words), from = std::exchange(call.session.heldFingers[finger], to);
  // At least one frame, so without SECONDS the finger jumps to its goal in a single step.
  const int frames = std::max(1, FramesIn(call.words.Seconds(0)));
  for (int frame = 1; frame <= frames; ++frame) {
    // With 4 frames the parts are 0.25, 0.5, 0.75 and 1, so the last one lands on the goal.
    engine::FeedMove(finger, engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    call.session.Step();
  }
}

void Up(Call call) {
  const engine::PointerId finger = ReadFinger(call, true);
  call.session.heldFingers.erase(finger);
  call.session.followingFingers.erase(finger);
  engine::FeedRelease(finger);
  call.session.Step();
}

void Type(Call call) {
  if (!engine::IsTextInputWanted()) Fail("nothing is waiting for text");
  std::string text = call.words.Rest();
  // A script line cannot hold a newline, so a backslash with b or n stands for the control
  // character. Each replacement removes the pair it found, which is what ends the inner loop.
  for (const auto& [written, meant] : {std::pair("\\b", "\b"), std::pair("\\n", "\n")}) {
    for (std::size_t at; (at = text.find(written)) != std::string::npos;) text.replace(at, 2, meant);
  }
  engine::FeedText(text);
}

// Gives the app a frame to notice what `feed` did.
template <void (*feed)(Call)>
void ThenStep(Call call) {
  feed(call);
  call.session.Step();
}

void Back(Call) { engine::FeedBack(); }
void Pause(Call) { engine::FeedFocus(false); }
void Resume(Call) { engine::FeedFocus(true); }
void ResizeWindow(Call call) { Resize(call.words.Text()); }

// The limits count words after the name, and a place is one word or two: "down 0 Door" has 2 and
// "down 0 0.5 0.5" has 3. A surplus word within the limits, as in "tap Door Door", is caught by
// Execute once the command has run. Type and the commands after it up to resize do not step by
// themselves, hence ThenStep.
constexpr Command kCommands[] = {
    {"tap", "(X Y | THING)", 1, 2, Tap},
    {"answer", "right|wrong", 1, 1, Answer},
    {"down", "FINGER (X Y | THING)", 2, 3, Down},
    {"move", "FINGER (X Y | THING) [SECONDS]", 2, 4, Move},
    {"follow", "FINGER THING", 2, 2, Follow},
    {"up", "FINGER", 1, 1, Up},
    {"type", "TEXT", 1, kAnyNumber, ThenStep<Type>},
    {"back", "", 0, 0, ThenStep<Back>},
    {"pause", "", 0, 0, ThenStep<Pause>},
    {"resume", "", 0, 0, ThenStep<Resume>},
    {"resize", "WxH", 1, 1, ThenStep<ResizeWindow>},
    {"monkey", "SECONDS", 1, 1, [](Call call) { RunMonkey(call.session, call.words.Seconds()); }},
};

}  // namespace

std::span<const Command> InputCommands() { return kCommands; }

}  // namespace playtest
