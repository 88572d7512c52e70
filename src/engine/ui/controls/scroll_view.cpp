#include "engine/ui/controls/scroll_view.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kRestingSpeed = 1;      // units a second
constexpr float kRestingOffset = 0.1f;  // units beyond an end
constexpr float kSpeedFollowing = 20;   // how quickly the velocity takes up the finger's, per second
constexpr float kSpeedKept = 0.135f;    // the part of a glide's speed that is left after a second

// How far the content follows a finger that is `pull` beyond the end: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
  constexpr float kGive = 0.55f;
  return viewSize > 0 ? Sign(pull) * viewSize * (1 - 1 / (std::abs(pull) * kGive / viewSize + 1)) : 0;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movement", &ScrollView::movement)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Property("position", &ScrollView::NormalizedPosition)
      .Action("SetHorizontalPosition", &ScrollView::SetHorizontalPosition)
      .Action("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

// The anchored positions at which the content covers the view. Content that is too small has one, given by its pivot.
Rect ScrollView::Range() const {
  const std::array<Vec3, 4> corners = content->WorldCorners();
  const Vec2 corner = Owner().ToLocal(corners[0]);
  const Rect box = Rect{corner, corner}.Including(Vec2(Owner().ToLocal(corners[2])));
  const Rect view = Box().LocalRect();
  const Vec2 slack = glm::max(view.Size() - box.Size(), Vec2(0));
  const Vec2 highest = content->AnchoredPosition() + view.min - box.min + slack * content->Pivot();
  return {highest - glm::max(box.Size() - view.Size(), Vec2(0)), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return Vec2(0);
  const Rect range = Range();
  const Vec2 moved = range.max - content->AnchoredPosition();
  return {range.Width() > 0 ? moved.x / range.Width() : 0, range.Height() > 0 ? moved.y / range.Height() : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Rect range = Range();
  const Vec2 wanted = range.max - range.Size() * position, now = content->AnchoredPosition();
  content->SetAnchoredPosition({horizontal ? wanted.x : now.x, vertical ? wanted.y : now.y});
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
  if (!content) return;
  _finger = pointer.fingerId;  // the newest finger takes over, so a resting palm blocks nothing
  _grip = content->AnchoredPosition() - Box().ScreenToLocal(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  if (_finger != pointer.fingerId || !content) return;
  const Vec2 wanted = Box().ScreenToLocal(pointer.position) + _grip;
  const Rect range = Range();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float held = Clamp(wanted[axis], range.min[axis], range.max[axis]);
    switch (movement) {
      case ScrollMovement::Unrestricted: position[axis] = wanted[axis]; break;
      case ScrollMovement::Elastic: position[axis] = held + Stretch(wanted[axis] - held, Box().Size()[axis]); break;
      case ScrollMovement::Clamped: position[axis] = held; break;
    }
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
  if (_finger == pointer.fingerId) _finger.reset();
}

void ScrollView::OnDisable() {
  _finger.reset();
  _lastPosition.reset();
  StopMovement();
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  // A view that a popup grows from nothing has no size to measure its content against: it would pull the content
  // towards its own middle, and leave it there once it has grown.
  const Vec3 scale = Owner().Scale();
  if (scale.x == 0 || scale.y == 0) return;
  if (!IsDragging()) Glide();
  const Vec2 position = content->AnchoredPosition();
  const std::optional<Vec2> last = std::exchange(_lastPosition, position);
  if (IsDragging() && inertia && last) {
    velocity = Lerp(velocity, (position - *last) / kFrameSeconds, kSpeedFollowing * kFrameSeconds);
  }
  if (last != position) onValueChanged.Dispatch();
}

void ScrollView::Glide() {
  const Rect range = Range();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    float &at = position[axis], &speed = velocity[axis];
    if (!Scrolls(axis)) continue;
    const auto beyondEnd = [&] { return at - Clamp(at, range.min[axis], range.max[axis]); };
    if (movement == ScrollMovement::Elastic && std::abs(beyondEnd()) > kRestingOffset) {
      at = SmoothDamp(at, at - beyondEnd(), speed, elasticity, kFrameSeconds);
      if (std::abs(beyondEnd()) <= kRestingOffset) speed = 0;
      continue;
    }
    speed = inertia && std::abs(speed) >= kRestingSpeed ? speed * std::pow(kSpeedKept, kFrameSeconds) : 0;
    at += speed * kFrameSeconds;
    if (movement == ScrollMovement::Clamped && std::abs(beyondEnd()) > kRestingOffset) {
      at -= beyondEnd();
      speed = 0;
    }
  }
  content->SetAnchoredPosition(position);
}

ENGINE_COMPONENT(ScrollView);

}  // namespace engine
