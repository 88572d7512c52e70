// Every thing a finger can play with, and whether each answers it.
#include "commands.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "framework/transition/scene_transition.h"
#include "screen_place.h"
#include "shell/selection/selection_list_item.h"
#include "things.h"
#include "touchables.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr float kLeast = 0.12f;    // of the screen's height: a child's target is no smaller
constexpr int kStillFrames = 4;    // before a tap, to tell a thing at rest from one that moves on its own
constexpr int kPressFrames = 3;    // as `tap` holds a finger
constexpr int kAnswerFrames = 15;  // from the press: a child takes an answer later than that for none
constexpr int kLateFrames = 60;    // after those, to tell a late answer from none
constexpr int kMostLeaving = 300;  // frames for a chosen vehicle to bounce and lead out of its scene
constexpr int kMostTaps = 60;      // in one sweep, so that a scene full of props still ends
constexpr int kMostWaysOn = 6;     // taps again on things that brought others in, such as a page's arrow
constexpr engine::PointerId kSweepingFinger = engine::kMaxFingers + 1;  // none that `down` or `tap` use

// A surface as big as half the screen, such as the sea or a page to scroll, is where a hand plays, not a thing.
bool IsSurface(const engine::Rect& area) {
  return area.Width() * area.Height() > engine::ScreenWidth() * engine::ScreenHeight() / 2.f;
}

float SizeOf(const engine::Rect& area) { return std::min(area.Width(), area.Height()) / engine::ScreenHeight(); }

Json ToFractionsJson(Vec2 pixels) {
  const Vec2 at = ToFractions(pixels);
  return {std::round(at.x * 1000) / 1000, std::round(at.y * 1000) / 1000};
}

// Names a touchable for this scene: its path, and which of the things by that path it is.
std::vector<std::string> KeysOf(const std::vector<Touchable>& touchables) {
  std::map<std::string, int> seen;
  std::vector<std::string> keys;
  for (const Touchable& each : touchables) {
    std::string path = each.object->Path();
    const int count = seen[path]++;
    keys.push_back(fmt::format("{}|{}#{}", engine::ActiveScene().Name(), path, count));
  }
  return keys;
}

// One tap where a child puts her finger on the thing, once it has shown whether it moves by itself, and what answers
// it. None when the thing is gone by then. `size` is how big a target it was just then, the finger's reach included,
// and `taker` what the finger went to, where the thing's way of hearing fingers tells.
std::optional<AnswerWatch> TapAndWatch(Session& session, engine::Object& object, Vec2& at, float* size = nullptr,
                                       engine::Ref<engine::Object>* taker = nullptr) {
  const Poses before = PosesOf(object);
  for (int frame = 0; frame < kStillFrames; ++frame) session.Step();
  const std::optional<Touchable> now = object.IsActive() ? TouchableOf(object) : std::nullopt;
  // A drag system may look past what covers the thing, so a covered one is tapped in its middle all the same, unless a
  // screen in front of it keeps the finger there.
  std::optional<Vec2> place = now ? OpenPlaceOn(*now) : std::nullopt;
  if (now && !place) {
    place = AimAt(now->area);
    if (place && BehindScreen(*now, *place)) place.reset();
  }
  if (!place) return {};
  at = *place;
  if (size) {
    *size = SizeOf(now->area) < kLeast ? ReachedSize(*now, at) : SizeOf(now->area);
  }
  const engine::Ref<engine::Object> first = FirstTakerAt(*now, at);
  if (taker) *taker = first;
  // A part of a bigger thing that takes the finger for it, such as a hen on an island far off, is as big as that.
  const std::optional<Touchable> whole =
      first && first != &object && object.IsWithin(*first) ? TouchableOf(*first) : std::nullopt;
  if (size && whole) *size = std::max(*size, SizeOf(whole->area));
  AnswerWatch watch(object, before);
  engine::FeedPress(kSweepingFinger, at);
  for (int frame = 1; frame <= kAnswerFrames; ++frame) {
    if (frame == kPressFrames + 1) engine::FeedRelease(kSweepingFinger);
    session.Step();
    watch.Look();
    if (frame > kPressFrames && (watch.left || (!watch.sounds.empty() && !watch.motions.empty()))) break;
  }
  return watch;
}

bool Answered(const AnswerWatch& watch) { return watch.left || !watch.sounds.empty() || !watch.motions.empty(); }

// A vehicle once chosen bounces, and only then leads to its garage: what a sweep would tap meanwhile has no say.
bool ChoiceUnderWay() {
  using Kivo::Common::SceneSelection::SelectionListItem;
  return SceneTransition::IsLoading() || (SelectionListItem::IsClicked && engine::Find<SelectionListItem>());
}

// Lifts the fingers that the script holds, and puts them back as they were.
void LiftHeld(Session& session) {
  for (const auto& [finger, at] : session.heldFingers) engine::FeedRelease(finger);
  session.Step();
}
void PutBackHeld(Session& session) {
  for (const auto& [finger, at] : session.heldFingers) engine::FeedPress(finger, at);
  session.Step();
}

// sweep [COUNT] [SCENE] [-NAME...]: taps, one at a time, each thing on the screen that takes a finger and that no sweep
// of this run has tapped in this scene, with the fingers that the script holds left where they are. A thing that brings
// others in (a page's arrow, an island's open button) may be tapped again once nothing new is left. It ends when the
// scene changes, with what it did not reach. In another scene than SCENE it does nothing; things called NAME it leaves
// alone.
void Sweep(Call call) {
  Session& session = call.session;
  const int most = call.words.IsNumberNext() ? static_cast<int>(call.words.Integer()) : kMostTaps;
  const std::string scene = engine::ActiveScene().Name();
  std::vector<std::string> spared;  // names of things to leave alone, such as the way home
  std::optional<std::string> wanted;
  while (!call.words.AtEnd()) {
    std::string word = call.words.Text();
    if (word.starts_with('-')) {
      spared.push_back(word.substr(1));
    } else {
      wanted = std::move(word);
    }
  }
  if (wanted && !Glob(*wanted, scene)) return;  // an earlier tap has led elsewhere
  const auto isSpared = [&](const Touchable& each) {
    return std::ranges::any_of(spared, [&](const std::string& name) { return Glob(name, each.object->Name()); });
  };
  Json swept = Json::array(), findings = Json::array();
  std::string leftBy;  // the thing whose tap changed the scene
  const auto find = [&](std::string text) { findings.push_back(fmt::format("{}: {}", scene, text)); };
  std::set<std::string> waysTaken;

  for (int taps = 0, waysOn = 0; taps < most; ++taps) {
    std::vector<Touchable> touchables = FindTouchables();
    std::erase_if(touchables, isSpared);
    const std::vector<std::string> keys = KeysOf(touchables);
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < touchables.size() && !next; ++i) {
      if (!session.sweptThings.contains(keys[i]) && AimAt(touchables[i].area)) next = i;
    }
    for (std::size_t i = 0; i < touchables.size() && !next && waysOn < kMostWaysOn; ++i) {
      const auto tapped = session.sweptThings.find(keys[i]);
      if (tapped != session.sweptThings.end() && tapped->second && AimAt(touchables[i].area) &&
          waysTaken.insert(keys[i]).second)
        next = i, ++waysOn;
    }
    if (!next) break;

    const Touchable& thing = touchables[*next];
    const std::string path = thing.object->Path();
    const std::set<std::string> shownBefore(keys.begin(), keys.end());
    Vec2 at = thing.area.Center();
    float size = SizeOf(thing.area);
    engine::Ref<engine::Object> taker;
    std::optional<AnswerWatch> watch = TapAndWatch(session, *thing.object, at, &size, &taker);
    session.sweptThings[keys[*next]] = false;
    if (!watch) continue;  // gone, or off the screen
    // What took the finger, where the thing's way of hearing fingers tells, or else what lies on top there. A bigger
    // thing that holds it and takes the finger for it, as an island far off does for its hen, does not cover it.
    const engine::Ref<engine::Object> top = taker ? taker
                                            : thing.object
                                                ? TopUnder(at, thing.object->Get<engine::RectTransform>() != nullptr)
                                                : nullptr;
    const bool covered =
        top && thing.object && !top->IsWithin(*thing.object) && !(taker && thing.object->IsWithin(*taker));
    // A thing under the finger that answers a finger itself, and is not the sea or a page under the hand, takes the
    // tap from what lies behind it: a collider of its own, or one of a part of it, such as the reach of a boat.
    std::optional<Touchable> cover;
    for (engine::Object* each = covered ? top.Get() : nullptr; each && !cover && !thing.object->IsWithin(*each);
         each = each->Parent().Get()) {
      cover = TouchableOf(*each);
    }
    const bool taken = cover && !IsSurface(cover->area);

    // What answers only after a while is no answer to a child, and no sign of a finger that blocks it either.
    bool late = false;
    for (int frame = 0; frame < kLateFrames && !Answered(*watch); ++frame) {
      session.Step();
      watch->Look();
      late = Answered(*watch);
    }
    bool blocked = false;
    // What covers it is why it did not answer, and not a resting finger; tapped again later, it may have moved away.
    if (!Answered(*watch) && !session.heldFingers.empty() && !covered) {
      LiftHeld(session);
      Vec2 alone = at;
      if (thing.object) blocked = Answered(TapAndWatch(session, *thing.object, alone).value_or(*watch));
      if (engine::ActiveScene().Name() == scene) PutBackHeld(session);
    }

    // Only a control counts, since in a ride the world brings things in by itself.
    bool bringsIn = false;
    if (!watch->left && thing.object && thing.object->Get<engine::RectTransform>()) {
      for (const std::string& key : KeysOf(FindTouchables())) bringsIn |= !shownBefore.contains(key);
    }
    session.sweptThings[keys[*next]] = bringsIn;

    swept.push_back({{"path", path},
                     {"listener", thing.listener},
                     {"at", ToFractionsJson(at)},
                     {"size", std::round(size * 1000) / 1000},
                     {"sounds", watch->sounds},
                     {"motions", watch->motions}});
    const bool isSurface = IsSurface(thing.area);
    if (!thing.picked) find(fmt::format("{} lies on a layer that no finger picks", path));
    if (size < kLeast) find(fmt::format("{} is {:.3f} of the screen's height", path, size));
    if (isSurface) {
      // It answers the hand's motion, which a tap does not show.
    } else if (taken && !watch->left && watch->motions.empty()) {
      // Then what a sound answers is what covers it.
      find(fmt::format("{} does not answer, covered by {}", path, cover->object->Path()));
    } else if (blocked) {
      find(fmt::format("{} answers only when no other finger rests on the glass", path));
    } else if (late) {
      find(fmt::format("{} answers only after more than {} frames", path, kAnswerFrames));
    } else if (!Answered(*watch)) {
      find(fmt::format("{} does not answer{}", path, covered ? fmt::format(", covered by {}", top->Path()) : ""));
    } else if (!watch->left && watch->sounds.empty()) {
      find(fmt::format("{} answers without a sound", path));
    } else if (!watch->left && watch->motions.empty()) {
      find(fmt::format("{} answers without a motion", path));
    }
    for (int frame = 0; frame < kMostLeaving && engine::ActiveScene().Name() == scene && ChoiceUnderWay(); ++frame)
      session.Step();
    if (watch->left || engine::ActiveScene().Name() != scene) {
      leftBy = path;
      break;
    }
  }

  int remaining = 0;
  if (engine::ActiveScene().Name() == scene) {
    const std::vector<Touchable> touchables = FindTouchables();
    const std::vector<std::string> keys = KeysOf(touchables);
    for (std::size_t i = 0; i < touchables.size(); ++i) remaining += !session.sweptThings.contains(keys[i]);
  }
  call.answer.update(
      {{"scene", scene}, {"swept", swept}, {"findings", findings}, {"left_by", leftBy}, {"remaining", remaining}});
}

// touchables: what takes a finger on the screen now, with its place and its size as a share of the screen's height.
void ListTouchables(Call call) {
  Json& listed = call.answer["touchables"] = Json::array();
  for (const Touchable& each : FindTouchables()) {
    // Reached where a finger meets it first, as the game hands that finger on; not where something lies in front.
    const std::optional<Vec2> open = each.picked ? OpenPlaceOn(each) : std::nullopt;
    listed.push_back({{"path", each.object->Path()},
                      {"listener", each.listener},
                      {"screen", ToFractionsJson(open.value_or(AimAt(each.area).value_or(each.area.Center())))},
                      {"size", std::round(SizeOf(each.area) * 1000) / 1000},
                      {"reachable", open.has_value()}});
  }
}

constexpr Command kCommands[] = {
    {"sweep", "[COUNT] [SCENE] [-NAME...]", 0, kAnyNumber, Sweep},
    {"touchables", "", 0, 0, ListTouchables},
};

}  // namespace

std::span<const Command> TouchCommands() { return kCommands; }

}  // namespace playtest
