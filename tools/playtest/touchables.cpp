#include "touchables.h"

#include <bit>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/content/type_info.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/collider_presses.h"
#include "engine/ui/pointer/gestures.h"
#include "engine/ui/pointer/picking.h"
#include "engine/ui/pointer/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "services/touch/drag_touchable.h"
#include "services/touch/touch_target_dispatcher.h"

namespace playtest {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

bool Listens(const engine::Component& component) {
  using Game::Reusable::Touchable::IDragTouchable;
  if (component.GetType().name.find(".Analytics.") != std::string::npos) return false;  // counts touches, answers none
  const auto is = [&]<class Interface>(Interface*) { return dynamic_cast<const Interface*>(&component) != nullptr; };
  // A gesture's listener hears every finger, and answers those that come down on its object's colliders.
  const auto hearsGestures = [&] {
    return engine::Gestures().touchStart.HasListenerOf(component) || engine::Gestures().tap.HasListenerOf(component);
  };
  return component.GetType().takesPresses || hearsGestures() || is(static_cast<engine::IPressHandler*>(nullptr)) ||
         is(static_cast<engine::IClickHandler*>(nullptr)) || is(static_cast<engine::IDragHandler*>(nullptr)) ||
         is(static_cast<ITouchTarget*>(nullptr)) || is(static_cast<IDragTouchable*>(nullptr));
}

std::optional<Rect> Including(std::optional<Rect> area, Vec2 point) {
  return area ? area->Including(point) : Rect{point, point};
}

std::optional<Rect> UiAreaOf(engine::Object& object, const engine::RectTransform& box) {
  const auto canvas = object.GetInParents<engine::Canvas>();
  if (!canvas) return {};
  std::optional<Rect> area;
  for (const Vec3& corner : box.WorldCorners()) area = Including(area, canvas->WorldToScreen(corner));
  return area;
}

// Its enabled colliders as the main camera shows them, and whether a finger picks any of them.
std::optional<Rect> ColliderAreaOf(engine::Object& object, bool& picked) {
  const auto camera = engine::Camera::Main();
  if (!camera || !camera->Draws(object)) return {};  // not drawn, not on the screen
  std::optional<Rect> area;
  picked = false;
  const float depth = object.Position().z;
  for (const auto& collider : object.GetAll<engine::Collider>()) {
    if (!collider->IsEnabled()) continue;
    picked |= engine::PickedLayers().Contains(object.Layer());
    const Rect bounds = collider->WorldBounds();
    for (const Vec2& corner :
         {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
      const Vec3 point = camera->WorldToScreen({corner, depth});
      if (!camera->orthographic && point.z <= 0) return {};  // behind the camera
      area = Including(area, Vec2(point));
    }
  }
  return area;
}

void Mix(std::uint64_t& hash, const auto& vector) {
  for (int i = 0; i < vector.length(); ++i) hash = (hash ^ std::bit_cast<std::uint32_t>(vector[i])) * 0x100000001b3;
}

}  // namespace

std::optional<Touchable> TouchableOf(engine::Object& object) {
  const auto listener = std::ranges::find_if(object.Components(), [](const engine::Component* component) {
    return component->IsEnabled() && Listens(*component);
  });
  if (listener == object.Components().end()) return {};
  Touchable touchable{object, std::string((*listener)->GetType().ShortName()), {}};
  const auto box = object.Get<engine::RectTransform>();
  const std::optional<Rect> area = box ? UiAreaOf(object, *box) : ColliderAreaOf(object, touchable.picked);
  const Rect screen{.max = engine::ScreenSize()};
  if (!area || !area->Overlaps(screen) || area->Width() <= 0 || area->Height() <= 0) return {};
  touchable.area = *area;
  return touchable;
}

std::vector<Touchable> FindTouchables() {
  std::vector<Touchable> found;
  engine::AnyObject(engine::Search::Active, [&](engine::Object& object) {
    if (std::optional<Touchable> touchable = TouchableOf(object)) found.push_back(std::move(*touchable));
    return false;
  });
  return found;
}

std::optional<Vec2> AimAt(const Rect& area) {
  const Vec2 margin = 0.02f * engine::ScreenSize();
  const Rect shown{glm::max(area.min, margin), glm::min(area.max, engine::ScreenSize() - margin)};
  if (shown.Width() <= 0 || shown.Height() <= 0) return {};
  // Half of it, or a child's finger of it, so that a big thing at the edge counts and a sliver does not.
  const float least = 0.06f * engine::ScreenHeight();
  const bool enough =
      (shown.Width() >= std::min(area.Width() / 2, least) && shown.Height() >= std::min(area.Height() / 2, least));
  if (!enough) return {};
  return shown.Center();
}

engine::Ref<engine::Object> TopUnder(Vec2 pixels, bool ofUi) {
  // A button, a panel or a backdrop in front of the world keeps the finger from what lies behind it.
  if (!ofUi && !engine::CanvasKeepsFinger(pixels)) return engine::Pick(pixels);
  for (const auto& canvas : engine::CanvasesFromFront()) {
    if (const auto graphic = canvas->GraphicAt(pixels)) return &graphic->Owner();
  }
  return {};
}

float ReachedSize(const Touchable& touchable, Vec2 at) {
  const float shorter = std::min(touchable.area.Width(), touchable.area.Height()) / engine::ScreenHeight();
  using Game::Reusable::Touchable::IDragTouchable;
  if (!touchable.object || touchable.object->Get<engine::RectTransform>()) return shorter;
  const engine::Object& thing = *touchable.object;
  const auto isIt = [&](const engine::Ref<engine::Collider>& each) {
    const auto body = each->AttachedBody();
    return each->Owner().IsWithin(thing) || (body && body->Owner().IsWithin(thing));
  };
  // Collider presses, the touch dispatcher and the drag objects' touch system pick with a finger's reach; the
  // dispatcher offers a finger to every target it means, the others give it to the first.
  std::function<bool(Vec2)> means;
  if (thing.Get<ITouchTarget>() && TouchTargetDispatcher::Instance) {
    means = [&](Vec2 pixel) {
      return std::ranges::any_of(CollidersUnderFinger(pixel, TouchTargetDispatcher::Instance->TouchMask()), isIt);
    };
  } else if (thing.Get<IDragTouchable>() && TouchTargetDispatcher::Instance) {
    means = [&](Vec2 pixel) {
      const auto under = CollidersUnderFinger(pixel, TouchTargetDispatcher::Instance->TouchMask());
      return !under.empty() && isIt(under.front());
    };
  } else if (std::ranges::any_of(thing.Components(), [](const engine::Component* each) {
               return each->IsEnabled() && each->GetType().takesPresses;
             })) {
    means = [&](Vec2 pixel) {
      const engine::Ref<engine::Object> pressed = engine::PressedAt(pixel);
      return pressed && pressed->IsWithin(thing);
    };
  } else {
    return shorter;
  }
  if (!means(at)) return shorter;
  const float step = 0.005f * engine::ScreenHeight();
  const float farthest = std::max(touchable.area.Width(), touchable.area.Height()) + engine::ScreenHeight() / 4;
  const auto reach = [&](Vec2 way) {
    float last = 0;
    for (float distance = step; distance < farthest && means(at + way * distance); distance += step) last = distance;
    return last;
  };
  const float across = reach({1, 0}) + reach({-1, 0}), upright = reach({0, 1}) + reach({0, -1});
  return std::max(shorter, std::min(across, upright) / engine::ScreenHeight());
}

engine::Ref<engine::Object> FirstTakerAt(const Touchable& touchable, Vec2 at) {
  using Game::Reusable::Touchable::IDragTouchable;
  if (!touchable.object || touchable.object->Get<engine::RectTransform>()) return {};
  const engine::Object& thing = *touchable.object;
  if (thing.Get<IDragTouchable>() && TouchTargetDispatcher::Instance) {
    const auto under = CollidersUnderFinger(at, TouchTargetDispatcher::Instance->TouchMask());
    if (under.empty()) return {};
    const auto body = under.front()->AttachedBody();
    return body ? body->Owner() : under.front()->Owner();
  }
  if (std::ranges::any_of(thing.Components(), [](const engine::Component* each) {
        return each->IsEnabled() && each->GetType().takesPresses;
      })) {
    return engine::PressedAt(at);
  }
  return {};
}

bool BehindScreen(const Touchable& touchable, Vec2 at) {
  if (!touchable.object) return false;
  const engine::Object& thing = *touchable.object;
  if (!thing.Get<engine::RectTransform>()) return engine::CanvasKeepsFinger(at);
  const engine::Ref<engine::Object> top = TopUnder(at, true);
  if (!top || top->IsWithin(thing)) return false;
  // The part of the tree that holds what lies on top, below what holds the thing as well: a popup's, or the thing's
  // own.
  engine::Object* branch = top.Get();
  while (branch->Parent() && !thing.IsWithin(*branch->Parent())) branch = branch->Parent().Get();
  if (!branch->Parent()) return false;
  const Rect screen{.max = engine::ScreenSize()};
  return branch->AnyInTree(engine::Search::Active, [&](engine::Object& each) {
    const auto graphic = each.Get<engine::Graphic>();
    const auto box = each.Get<engine::RectTransform>();
    if (!graphic || !graphic->IsEnabled() || !graphic->tappable || !box) return false;
    const std::optional<Rect> area = UiAreaOf(each, *box);
    return area && area->Contains(screen.min + 1.f) && area->Contains(screen.max - 1.f);
  });
}

std::optional<Vec2> OpenPlaceOn(const Touchable& touchable) {
  const std::optional<Vec2> middle = AimAt(touchable.area);
  if (!middle) return {};
  const bool ofUi = touchable.object->Get<engine::RectTransform>() != nullptr;
  // Where nothing lies on it, no canvas in front keeps the finger, and its way of hearing fingers gives it the finger
  // rather than a thing near by.
  const auto open = [&](Vec2 at) {
    if (!ofUi && engine::CanvasKeepsFinger(at)) return false;
    const engine::Ref<engine::Object> top = TopUnder(at, ofUi), taker = FirstTakerAt(touchable, at);
    return top && top->IsWithin(*touchable.object) && (!taker || taker->IsWithin(*touchable.object));
  };
  if (open(*middle)) return middle;
  constexpr int kSteps = 8;  // fine enough to find the strip of a landmark that shows beside a vehicle
  for (int row = 1; row < kSteps; ++row) {
    for (int column = 1; column < kSteps; ++column) {
      const Vec2 at = touchable.area.min + touchable.area.Size() * Vec2(column, row) / float(kSteps);
      if (engine::Rect{.max = engine::ScreenSize()}.Contains(at) && open(at)) return at;
    }
  }
  return {};
}

Poses PosesOf(engine::Object& object) {
  constexpr std::uint64_t kStart = 0xcbf29ce484222325;  // FNV-1a, a float at a time
  Poses poses{kStart, kStart};
  const auto mix = [](std::uint64_t& hash, const engine::Object& each) {
    Mix(hash, each.LocalPosition());
    Mix(hash, each.LocalRotation());
    Mix(hash, each.LocalScale());
  };
  object.AnyInTree(engine::Search::Active, [&](const engine::Object& each) {
    mix(poses.own, each);
    return false;
  });
  for (const engine::Object* each = object.Parent().Get(); each; each = each->Parent().Get()) mix(poses.holders, *each);
  return poses;
}

AnswerWatch::AnswerWatch(engine::Object& object, const Poses& before)
    : _object(object),
      _path(object.Path()),
      _scene(engine::ActiveScene().Name()),
      _playback(engine::NewestPlayback()),
      _poses(PosesOf(object)),
      _wasStill(_poses.own == before.own),
      _holdersWereStill(_poses.holders == before.holders) {
  const auto keep = [&](engine::Entity& entity) {
    _tweens.push_back({engine::Ref<engine::Entity>(entity), engine::tween::Playing(entity)});
  };
  const auto watchAnimators = [&](engine::Object& each) {
    for (const auto& animator : each.GetAll<engine::Animator>()) {
      // Each of its layers, such as one that a tap plays over the rest.
      for (int layer = 0;; ++layer) {
        const engine::StateInfo state = animator->State(layer);
        if (layer > 0 && state.name.empty()) break;
        _animators.push_back({engine::Ref<engine::Component>(*animator), layer, std::string(state.name), state.time,
                              animator->IsEnabled()});
      }
    }
  };
  // Below it, such as the pilot of a plane who laughs at a tap on the plane,
  object.AnyInTree(engine::Search::Active, [&](engine::Object& each) {
    keep(each);
    for (engine::Component* component : each.Components()) keep(*component);
    for (const auto& body : each.GetAll<engine::Body>()) _bodies.push_back({body, body->Velocity()});
    watchAnimators(each);
    return false;
  });
  // and above it, with the body that a part of a thing belongs to, such as the wide area where a finger pokes a ball.
  for (engine::Object* each = object.Parent().Get(); each; each = each->Parent().Get()) {
    keep(*each);
    watchAnimators(*each);
  }
  const engine::Ref<engine::Body> holder = engine::NearestBody(object);
  if (holder && &holder->Owner() != &object) _bodies.push_back({holder, holder->Velocity()});
  // A part that draws nothing only takes the finger for the thing it belongs to, such as a bird's body: what begins
  // anywhere in that thing answers, as the bird that ruffles its feathers.
  engine::Object* shown = &object;
  const auto draws = [](engine::Object& each) { return each.GetInChildren<engine::Renderer>() != nullptr; };
  while (!draws(*shown) && shown->Parent()) shown = shown->Parent().Get();
  if (shown != &object) {
    shown->AnyInTree(engine::Search::Active, [&](engine::Object& each) {
      if (!each.IsWithin(object)) keep(each);
      return false;
    });
  }
}

void AnswerWatch::Note(std::string motion) {
  if (std::ranges::find(motions, motion) == motions.end()) motions.push_back(std::move(motion));
}

void AnswerWatch::Look() {
  if (engine::AreTouchesHeld() || engine::ActiveScene().Name() != _scene) left = true;
  engine::AnyObject(engine::Search::Active, [&](engine::Object& object) {
    for (const auto& source : object.GetAll<engine::AudioSource>()) {
      if (source->NewestPlayback() > _playback && std::ranges::find(sounds, object.Path()) == sounds.end()) {
        sounds.push_back(object.Path());
      }
    }
    return false;
  });
  if (!_object || !_object->IsActive()) return Note("gone");
  const Poses now = PosesOf(*_object);
  if (_wasStill && now.own != _poses.own) Note("moves");
  if (_holdersWereStill && now.holders != _poses.holders) Note("its holder moves");
  // A thing that rolls or flies already answers by a hop, which no fall and hardly a push gives in one frame.
  constexpr float kHop = 2.5f;  // units a second, upward
  for (BodyState& each : _bodies) {
    if (!each.body) continue;
    const engine::Vec2 now = each.body->Velocity();
    if (now.y - each.velocity.y > kHop) Note("hops");
    each.velocity = now;
  }
  // A control's picture dips as it is drawn, and leaves its transform alone.
  const auto control = _object->Get<engine::Control>();
  if (control && control->ShownScale() != 1) Note("dips");
  for (const AnimatorState& before : _animators) {
    const auto animator = before.animator.As<engine::Animator>();
    if (!animator) continue;
    const engine::StateInfo now = animator->State(before.layer);
    if (!before.enabled && animator->IsEnabled()) Note(fmt::format("{} starts", animator->Owner().Path()));
    // A state's time runs on past the end of a loop, so it goes back only when the state begins again, as a tap on a
    // boat whose toot is still playing begins the toot again.
    if (now.name != before.state || now.time < before.time) {
      Note(fmt::format("{} plays {}", animator->Owner().Path(), now.name));
    }
  }
  // A tween that begins, also one that takes the place of another, as a bird that flies off from its way to a buoy.
  for (const TweenState& before : _tweens) {
    if (!before.entity) continue;
    for (const engine::Tween& each : engine::tween::Playing(before.entity)) {
      if (std::ranges::find(before.playing, each) == before.playing.end()) Note("tweens");
    }
  }
}

}  // namespace playtest
