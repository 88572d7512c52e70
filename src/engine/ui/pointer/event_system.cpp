#include "engine/ui/pointer/event_system.h"

#include <algorithm>
#include <span>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/collider_presses.h"
#include "engine/ui/pointer/gestures.h"
#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

template <class Handler>
bool Handles(const Object& object) {
  return std::ranges::any_of(object.Components(), [](Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component);
  });
}

template <class... Handlers>
Ref<Object> NearestWith(Ref<Object> object) {
  while (object && !(Handles<Handlers>(*object) || ...)) object = object->Parent();
  return object;
}

template <class Handler>
void Send(Ref<Object> target, void (Handler::*method)(const PointerEvent&), const PointerEvent& pointer) {
  if (!target) return;
  for (const Ref<Component>& component : target->GetAll<Component>()) {
    const Ref<Handler> handler = component.As<Handler>();
    if (handler && component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { (*handler.*method)(pointer); });
  }
}

// Front to back. Colliders lie behind every canvas but those on a background layer, and count only if they listen.
std::vector<Ref<Object>> ObjectsUnder(Vec2 screenPoint) {
  std::vector<Ref<Object>> front, back;
  for (const Ref<Canvas>& canvas : CanvasesFromFront()) {
    if (const Ref<Graphic> graphic = canvas->GraphicAt(screenPoint)) {
      (canvas->IsOverlay() || canvas->sortingLayer >= SortingLayer() ? front : back).emplace_back(graphic->Owner());
    }
  }
  if (!front.empty()) return {front.front()};
  for (const Ref<Object>& object : PickAll(screenPoint)) {
    if (!NearestWith<IPressHandler, IClickHandler, IHoverHandler, IDragHandler>(object)) continue;
    front.push_back(object);
    break;
  }
  if (!back.empty()) front.push_back(back.front());
  return front;
}

class Finger final {
 public:
  bool IsDown() const { return _down; }
  bool Drags(const Ref<Object>& object) const { return _event.dragging && _dragged && _dragged == object; }
  void CancelDrag() { _dragged = nullptr; }

  // `fingers` are all of them, this one among them.
  void Follow(const Touch& touch, float dragThreshold, std::span<const Finger> fingers) {
    const std::vector<Ref<Object>> under = ObjectsUnder(touch.position);
    _event.delta = touch.position - _event.position;
    _event.position = touch.position;
    _event.under = under.empty() ? nullptr : under.front();
    // A finger that was already down when the events came on, or that pressed nothing and has stayed where it came
    // down, presses what comes to listen under it.
    const bool waits = _down && !_pressed && !_clicked && !_dragged && !_event.dragging &&
                       Distance(touch.position, _downAt) < dragThreshold && Listens(under);
    if (!_down || touch.phase == TouchPhase::Began || waits) Press(touch, under);
    Hover(NearestWith<IHoverHandler>(_event.under));
    Drag(dragThreshold, fingers);
    if (touch.IsLifted()) Release(touch.phase == TouchPhase::Canceled);
  }

  void Release(bool canceled) {
    _down = false;
    _event.canceled = canceled;
    Send(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _event);
    const Ref<Object> clicked = std::exchange(_clicked, {});
    if (!canceled && clicked == NearestWith<IClickHandler>(_event.under)) {
      Send(clicked, &IClickHandler::OnPointerClick, _event);
    }
    const Ref<Object> dragged = std::exchange(_dragged, {});
    if (_event.dragging) Send(dragged, &IDragHandler::OnEndDrag, _event);
    Hover(nullptr);
  }

 private:
  static bool Listens(const std::vector<Ref<Object>>& under) {
    return std::ranges::any_of(under, [](const Ref<Object>& object) {
      return bool(NearestWith<IPressHandler, IClickHandler, IDragHandler>(object));
    });
  }

  void Press(const Touch& touch, const std::vector<Ref<Object>>& under) {
    if (!std::exchange(_down, true)) _downAt = touch.position;
    _event = {
        .fingerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position, .under = _event.under};
    _pressed = NearestWith<IPressHandler>(_event.under);
    _clicked = NearestWith<IClickHandler>(_event.under);
    // A toy that can only be tapped leaves the drag to the scroll view behind it.
    for (const Ref<Object>& object : under) {
      if (!_dragged) _dragged = NearestWith<IDragHandler>(object);
    }
    Send(_pressed, &IPressHandler::OnPointerDown, _event);
    Send(_dragged, &IDragHandler::OnDragPossible, _event);
  }

  void Hover(Ref<Object> object) {
    if (object == _hovered) return;
    Send(std::exchange(_hovered, object), &IHoverHandler::OnPointerExit, _event);
    Send(object, &IHoverHandler::OnPointerEnter, _event);
  }

  // One finger at a time drags a thing: another that moves on it meanwhile only presses it, and takes the drag up once
  // the first has let go. Its slide is no tap, even while it waits for the drag.
  void Drag(float threshold, std::span<const Finger> fingers) {
    if (!_dragged || _event.delta == Vec2(0)) return;
    if (!_event.dragging) {
      if (Distance(_event.position, _event.pressPosition) < threshold) return;
      if (std::ranges::any_of(fingers, [&](const Finger& other) { return other.Drags(_dragged); })) {
        if (_clicked == _dragged) _clicked = nullptr;
        return;
      }
      _event.dragging = true;
      if (_clicked != _dragged) _clicked = nullptr;
      if (_pressed != _dragged) Send(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _event);
      Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    }
    Send(_dragged, &IDragHandler::OnDrag, _event);
  }

  PointerEvent _event;
  Vec2 _downAt{};  // where the finger came down, whatever it pressed then
  bool _down = false;
  Ref<Object> _pressed, _clicked, _dragged, _hovered;
};

struct Pointers {
  bool IsLocked() const { return system && !system->IsEnabled(); }
  float DragThreshold() const {
    return static_cast<float>(system ? system->dragThreshold : EventSystem::kDefaultDragThreshold);
  }

  Ref<EventSystem> system;
  std::array<Finger, kMaxFingers> fingers;
};

void DispatchPointerEvents() {
  Pointers& pointers = Service<Pointers>();
  for (int id = 0; id < kMaxFingers && !pointers.IsLocked(); ++id) {
    Finger& finger = pointers.fingers[static_cast<size_t>(id)];
    const Touch* touch = FindTouch(id);
    const bool began = touch && touch->phase == TouchPhase::Began;
    if (finger.IsDown() && (!touch || began)) finger.Release(true);  // it lifted while the events were off
    if (touch && (finger.IsDown() || !touch->IsLifted()))
      finger.Follow(*touch, pointers.DragThreshold(), pointers.fingers);
  }
}

}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
  type.StepOrder(kEngineStepOrder).Field("dragThreshold", &EventSystem::dragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
  Ref<EventSystem>& current = Service<Pointers>().system;
  if (!current) current = CreateObject("EventSystem").Add<EventSystem>();
  return current;
}

void EventSystem::OnCreate() { Service<Pointers>().system = this; }

ENGINE_COMPONENT(EventSystem);

void CancelDrag(int fingerId) { Service<Pointers>().fingers.at(static_cast<size_t>(fingerId)).CancelDrag(); }

void DispatchPointers() {
  DispatchPointerEvents();
  DispatchColliderPresses(Service<Pointers>().DragThreshold());
  DispatchGestures();
}

}  // namespace engine
