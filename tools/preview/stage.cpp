/*
 * Puts one sprite, scene or template into its own engine runtime and steps it frame by frame for a
 * caller to capture. The constructor loads the thing, runs the warm-up, starts the clip or state,
 * then sets the frame count to zero, so Play measures its times from there. Both warm-up and strip
 * advance through RunUntil.
 */
#include "tools/preview/stage.h"

#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/content/addressing.h"
#include "engine/content/store.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/platform/files.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace preview {
namespace {

using namespace engine;

// Game code expects a game around it, and a body would fall out of the picture.
void KeepOnlyLooks(Object& root) {
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Search::IncludeInactive)) {
    const Component& each = *component;
    // Relies on Itanium ABI type names, where engine::Body is "N6engine4BodyE": 6 is the length of
    // "engine". Renaming the namespace or using another ABI breaks the match.
    const bool isEngines = std::string_view(typeid(each).name()).starts_with("N6engine");
    if (!isEngines || component.As<Body>() || component.As<Joint>()) DestroyNow(component);
  }
}

Object& AddCanvas() {
  Object& object = CreateObject("Preview canvas");
  object.Add<RectTransform>();
  object.Add<Canvas>();
  return object;
}

Asset<AnimatorController> ControllerOf(const std::string& clip) {
  const Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
  // The single state bears the clip's address as its name, which is how Animate finds it.
  controller->layers.push_back({.states = {{.name = clip, .clip = RequireAsset<AnimationClip>(clip)}}});
  controller->OnLoaded();
  return controller;
}

}  // namespace

RuntimeOptions RunOptions() { return {.contentFolder = ContentFolder(), .simulatedStart = Clock::WallTime()}; }

// Keeps a reference to `options`, which must outlive the stage. A clip takes precedence over
// `state`.
Stage::Stage(const Options& options, const std::string& address, const std::string& state)
    : _options(options), _runtime(RunOptions()), _interval(options.every) {
  PutOn(address);
  // At least one frame runs even when `after` is 0.
  RunUntil(std::max(options.after, kFrameSeconds));
  if (!options.clip.empty()) {
    Ref<Animator> animator = Find<Animator>();
    if (!animator) animator = RootObjects().at(0)->Add<Animator>();
    animator->SetController(ControllerOf(options.clip));
    Animate(options.clip);
  } else if (!state.empty()) {
    Animate(state);
  }
  _framesRun = 0;
}

void Stage::PutOn(const std::string& address) {
  const ContentEntry* entry = Service<ContentStore>().Find(address);
  if (address.find('#') != std::string::npos) {
    CreateObject(address).Add<SpriteRenderer>().sprite = RequireAsset<Sprite>(address);
  } else if (entry && entry->kind == "scene") {
    const SceneLoad load = LoadScene(address);
    while (!load.IsDone()) _runtime.RunFrame();
    if (!load.Succeeded()) throw std::runtime_error(load.Error());
  } else {
    const Ref<Object> original = LoadTemplate(address);
    if (!original) throw std::runtime_error("cannot show " + address);
    // Strips the loaded template itself, so the instance made below never has those components.
    if (!_options.live) KeepOnlyLooks(*original);
    const bool needsCanvas = original->Get<RectTransform>() && !original->Get<Canvas>();
    Instantiate(original, {.parent = needsCanvas ? &AddCanvas() : nullptr})->SetActive(true);
  }
}

void Stage::Animate(const std::string& state) {
  // Stays negative if no animator has the state, which tells that case from a state of zero
  // length.
  float length = -1;
  for (const Ref<Animator>& animator : FindAll<Animator>()) {
    if (!animator->HasState(state)) continue;
    animator->SetEnabled(true);
    animator->PlayFrom(state, 0);
    for (int layer = 0; !animator->State(layer).name.empty(); ++layer) {
      if (animator->IsInState(state, layer)) length = std::max(length, animator->State(layer).length);
    }
    // Play's first visit comes before any further frame runs, so the state is applied here,
    // without moving time.
    animator->Step(0);
  }
  if (length < 0) throw std::runtime_error("no animator has the state " + state);
  // A 2 second state in 8 frames gives 0.25, so the pictures fall at 0 to 1.75 and leave out the
  // end.
  if (_interval <= 0) _interval = length / static_cast<float>(_options.frames);
}

void Stage::Play(const std::function<void()>& visit) {
  for (int frame = 0; frame < (_options.IsStrip() ? _options.frames : 1); ++frame) {
    RunUntil(_interval * static_cast<float>(frame));
    visit();
  }
}

// `seconds` is a total since the last reset, not a step, so rounding does not add up over a strip.
// An earlier time runs nothing.
void Stage::RunUntil(float seconds) {
  for (; _framesRun < RoundToInt(seconds / kFrameSeconds); ++_framesRun) _runtime.RunFrame();
}

bool Stage::HasCamera() const { return bool(Camera::Main()); }

std::optional<Rect> Stage::Bounds() const {
  std::optional<Rect> all;
  for (const Ref<Renderer>& renderer : FindAll<Renderer>()) {
    const Rect bounds = renderer->WorldBounds();
    if (!renderer->IsEnabled() || renderer->IsOverlay() || bounds.Size() == Vec2(0)) continue;
    // The first renderer seeds the area, so the world's origin is not drawn in. The result stays
    // empty if nothing counts.
    all = all.value_or(bounds).Including(bounds);
  }
  return all;
}

void Stage::Frame(const Rect& area) {
  Camera& camera = CreateObject("Preview camera").Add<Camera>();
  camera.Owner().SetPosition(Vec3(area.Center(), -10));
  // This is half the visible height. A 20 by 5 area at aspect 2 needs max(5, 10) / 2 = 5, so the
  // width fits too.
  camera.orthographicSize = std::max(area.Height(), area.Width() / ScreenAspect()) / 2;
  camera.background = _options.background;
  camera.depth = std::numeric_limits<float>::max();
}

}  // namespace preview
