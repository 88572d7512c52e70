/*
 * Reports what each finger does as global gesture events, and builds tapping and dragging of
 * single objects on them. A stroke is started when a finger comes down and keeps the object picked
 * then, so later events refer to that object wherever the finger has moved. The two components
 * listen while enabled and pick out the gestures that concern their own object.
 */
#include "engine/ui/pointer/gestures.h"

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/pointer/picking.h"

namespace engine {
namespace {

// Generous, since small fingers linger and slip.
constexpr float kLongestTap = 1;    // seconds
// On a screen 1000 pixels high, a finger may move 40 pixels and still tap.
constexpr float kTapReach = 0.04f;  // of the screen's height

struct Stroke {
  Gesture gesture;
  float startTime = 0;
  bool strayed = false;
};

struct Strokes {
  std::array<Stroke, kMaxFingers> byFinger;
};

void Raise(const Event<const Gesture&>& event, const Gesture& gesture) {
  Guarded(nullptr, [&] { event.Dispatch(gesture); });
}

}  // namespace

Ref<Object> Gesture::CurrentlyPicked() const { return Pick(position); }

GestureEvents& Gestures() { return Service<GestureEvents>(); }

void DispatchGestures() {
  for (const Touch& touch : Touches()) {
    Stroke& stroke = Service<Strokes>().byFinger[static_cast<size_t>(touch.fingerId)];
    Gesture& gesture = stroke.gesture;
    if (touch.phase == TouchPhase::Began) {
      // A finger that comes down on a button is the button's, whatever lies under it in the world.
      const Ref<Object> picked = IsOverUi(touch.position) ? nullptr : Pick(touch.position);
      stroke = {.gesture = {touch.fingerId, touch.position, touch.position, picked}, .startTime = RealTime()};
      Raise(Gestures().touchStart, gesture);
      continue;
    }
    gesture.position = touch.position;
    // Once set it stays set until the next touch begins, so a finger that wanders off and comes
    // back makes no tap.
    stroke.strayed |= Distance(gesture.position, gesture.startPosition) > kTapReach * ScreenSize().y;
    Raise(touch.IsLifted() ? Gestures().touchUp : Gestures().touchDown, gesture);
    // A canceled touch raises touchUp but no tap.
    if (touch.phase == TouchPhase::Ended && !stroke.strayed && RealTime() - stroke.startTime < kLongestTap) {
      Raise(Gestures().tap, gesture);
    }
  }
}

void TapGesture::Describe(Type<TapGesture>& type) { type.Field("onTap", &TapGesture::onTap); }

void TapGesture::OnTap(const Gesture& gesture) {
  if (gesture.picked == Ref(Owner())) onTap.Dispatch();
}

ENGINE_COMPONENT(TapGesture);

void DragGesture::Describe(Type<DragGesture>& type) {
  type.Field("onDragStart", &DragGesture::onDragStart)
      .Field("onDrag", &DragGesture::onDrag)
      .Field("onDragEnd", &DragGesture::onDragEnd)
      .Action("StopDrag", &DragGesture::StopDrag);
}

void DragGesture::OnEnable() {
  Gestures().touchStart.AddListener(this, &DragGesture::Grab);
  Gestures().touchDown.AddListener(this, &DragGesture::Carry);
  Gestures().touchUp.AddListener(this, &DragGesture::LetGo);
}

void DragGesture::OnDisable() {
  for (auto* event : {&Gestures().touchStart, &Gestures().touchDown, &Gestures().touchUp})
    event->RemoveListenersOf(this);
  // Reset directly, since StopDrag would raise onDragEnd.
  _finger.reset();
}

void DragGesture::Grab(const Gesture& gesture) {
  // The first finger keeps the object; a second one on it is ignored until the drag ends.
  if (IsDragging() || gesture.picked != Ref(Owner())) return;
  _finger = gesture.fingerId;
  // Keeps the object from jumping to the finger: an object at x 3 gripped at x 2.5 has a grip of
  // 0.5, and follows the finger to x 4 by moving to 4.5.
  _grip = Owner().Position() - ScreenToWorld(gesture.position, Owner().Position().z);
  onDragStart.Dispatch();
}

void DragGesture::Carry(const Gesture& gesture) {
  // An empty optional equals no id, so this also returns when nothing is being dragged.
  if (_finger != gesture.fingerId) return;
  Owner().SetPosition(Vec2(ScreenToWorld(gesture.position, Owner().Position().z)) + _grip);
  onDrag.Dispatch();
}

void DragGesture::LetGo(const Gesture& gesture) {
  if (_finger == gesture.fingerId) StopDrag();
}

void DragGesture::StopDrag() {
  // The finger is cleared before the event, so listeners see the drag as over, and a repeated call
  // raises nothing.
  if (std::exchange(_finger, std::nullopt)) onDragEnd.Dispatch();
}

ENGINE_COMPONENT(DragGesture);

}  // namespace engine
