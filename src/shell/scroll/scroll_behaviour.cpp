/*
 * Moves a row or wheel of objects by moving their root. A drag places the root by the finger's way
 * since the press, the release starts a glide that dies down, and CompleteScroll then picks the
 * nearest object as the current one and may snap to it. Movement passes through
 * SetContentPosition, which keeps the borders, runs the side behaviours and hides far objects.
 * UpdateContent must run after the children change, since it rebuilds the list and borders the
 * other steps rely on.
 */
#include "shell/scroll/scroll_behaviour.h"

#include "engine/tween/tween.h"

namespace OrvelCore::Scroll {
namespace {

using engine::Ease;

constexpr float kSecondsPerUnit = 0.05f;  // of a snap, or of a way to a tapped object

}  // namespace

ScrollMotion::ScrollMotion(const BaseScrollConfiguration& configuration, ScrollDirection direction, float spacing,
                           Feel feel)
    : _configuration(configuration), _feel(feel), _row{.direction = direction, .spacing = spacing} {
  if (configuration.isScrollInfinite) AddSide<ScrollInfiniteBehaviour>();
}

ScrollMotion::~ScrollMotion() {
  // Both tweens call back into this object, so they must not outlive it.
  _moveTween.Kill();
  _snapTween.Kill();
}

void ScrollMotion::SetContentRoot(engine::Object& root) {
  _row.root = root;
  UpdateContent();
}

void ScrollMotion::UpdateContent() {
  _moveTween.Kill();
  _snapTween.Kill();
  _row.objects = _row.root->Children();
  const int count = _row.root->ChildCount();
  if (count == 0) return;

  // The borders bound the root's own place, so they are only true when measured from its resting place.
  _row.direction.SetLocalPlace(*_row.root, 0);
  // Wraps a stale id: if id 2 is current and only two objects remain, object 0 becomes current.
  _currentIdOfObject = engine::Modulo(_currentIdOfObject, count);
  for (int i = 0; i < count; ++i) {
    // With five objects, 3 before the current one, current id 0 and spacing 5, the first turn
    // gives slot -3, id 2 and place -15; the last gives slot 1, id 1 and place 5.
    const int slot = i - _configuration.countObjectsCreatedBeforeCurrent;
    const int id = engine::Modulo(_currentIdOfObject + slot, count);
    engine::Object& object = *_row.objects[id];
    // View dereferences what it finds, so each object needs some view before the calls below.
    if (!object.Get<IContentView>()) object.Add<ContentView>();
    View(id).SetIdOfObject(id);
    View(id).SubscribeToTap({this, &ScrollMotion::ScrollContentToTargetById});
    Lay(object, static_cast<float>(slot) * _row.spacing);
  }
  OnLaidOut(View(_currentIdOfObject));
  // Measured once all objects are laid out, and before the sides get to work on the row.
  _borders = _row.direction.SpanOf(_row.objects);
  for (const auto& side : _sides) side->OnInit(_row);
  HideFarObjects();
}

void ScrollMotion::OnBeginScroll(engine::Vec2 point) {
  _moveTween.Kill();
  _snapTween.Kill();
  _startPressPosition = _pressPosition = point;
  _contentBeginDragPosition = RootPlace();
  _startDragTime = engine::Time();
  TellViews(&IContentView::OnStartScroll);
}

void ScrollMotion::OnContinueScroll(engine::Vec2 point) {
  _pressPosition = point;
  // Counted from the start of the drag, not from the last move, so clamping at a border adds up no
  // error.
  SetContentPosition(_contentBeginDragPosition + Pull(point - _startPressPosition) * _configuration.clampDragValue);
}

void ScrollMotion::OnEndScroll(engine::Vec2) {
  const float seconds = engine::Time() - _startDragTime;
  // The drag's average speed, as a way per frame: 4 units in 0.5 s at 0.02 s a frame give 0.16. A
  // speed gain of 10 makes the step 1.6, within the row's limit of 2.5. A drag of no duration
  // gives 0 instead of a division by zero.
  const float rawStep = seconds > 0 ? Pull(_pressPosition - _startPressPosition) / seconds * engine::DeltaTime() : 0;
  const float step =
      engine::Clamp(rawStep * _configuration.clampSpeedValue, -_feel.inertiaRestriction, _feel.inertiaRestriction);
  const auto glide = [this](float by) { SetContentPosition(RootPlace() + by); };
  // The tween's value is the step added at each update, not a place; as it falls to 0 the content
  // slows down.
  _moveTween = engine::tween::Value(_row.root, step, 0,
                                    GlideLength(rawStep, step) * _configuration.clampInertiaDelayValue, glide)
                   .SetEase(Ease::Linear)
                   .OnComplete([this] { CompleteScroll(); });
}

void ScrollMotion::OnPauseScroll(bool isPause) {
  _moveTween.Kill();
  _contentBeginDragPosition = RootPlace();
  // The stopped glide is not resumed; the scroll settles on whatever is nearest.
  if (!isPause) CompleteScroll();
}

void ScrollMotion::ScrollContentToTargetById(int id, bool callCompleteScroll) {
  _moveTween.Kill();
  _snapTween.Kill();
  // The time depends on the spacing and not on the way: spacing 5 takes 0.25 s for near and far
  // objects alike.
  _moveTween = BringToCentre(id, _row.spacing * kSecondsPerUnit, _feel.scrollToEase).OnStart([this] {
    TellViews(&IContentView::OnStartScroll);
  });
  if (callCompleteScroll) _moveTween.OnComplete([this] { CompleteScroll(); });
}

void ScrollMotion::TellViews(void (IContentView::*news)()) const {
  for (int id = 0; id < std::ssize(_row.objects); ++id) (View(id).*news)();
}

void ScrollMotion::SetContentPosition(float place) {
  if (_row.objects.empty()) return;
  // The root moves against its objects, hence the swapped signs: objects laid from -15 to 5 let it
  // go from -5 to 15.
  if (!_configuration.isScrollInfinite) place = engine::Clamp(place, -_borders.high, -_borders.low);
  _row.direction.SetLocalPlace(*_row.root, place);
  OnContentMoved();
}

void ScrollMotion::OnContentMoved() const {
  // The sides go first, so that hiding judges the places they leave behind.
  for (const auto& side : _sides) side->OnUpdateContentPosition(_row);
  HideFarObjects();
}

void ScrollMotion::HideFarObjects() const {
  for (const auto& object : _row.objects)
    object->SetActive(std::abs(_row.direction.Place(*object)) < _configuration.hideObjectBorderPosition);
}

engine::Tween ScrollMotion::BringToCentre(int id, float seconds, Ease ease) {
  const float from = RootPlace();
  // An object at 3 with the root at 2 sends the root to -1, which brings the object to 0.
  const float to = from - _row.direction.Place(*_row.objects.at(id));
  return engine::tween::Value(_row.root, from, to, seconds, [this](float place) { SetContentPosition(place); })
      .SetEase(ease);
}

void ScrollMotion::CompleteScroll() {
  if (_row.objects.empty()) return;
  const auto distance = [this](int id) { return std::abs(_row.direction.Place(*_row.objects[id])); };
  int nearest = 0;
  for (int id = 1; id < std::ssize(_row.objects); ++id) {
    // For objects at -2.5 and 2.5 a row keeps the lower id and a wheel takes the higher.
    if (distance(id) < distance(nearest) || (_feel.laterWinsTie && distance(id) == distance(nearest))) nearest = id;
  }
  // Set before the views are told, so a view that asks for the current id gets the new one.
  _currentIdOfObject = nearest;
  TellViews(&IContentView::OnEndScroll);
  View(nearest).OnCenterPosition();

  if (!_configuration.isScrollSnapping) return;
  _snapTween.Kill();
  // An object 2 units off snaps in 0.1 s. The views have already had their news, and the snap's
  // end sends no more.
  _snapTween = BringToCentre(nearest, distance(nearest) * kSecondsPerUnit, _feel.snapEase);
}

ScrollBehaviour::ScrollBehaviour(const ScrollConfiguration& configuration)
    : ScrollMotion(configuration, ScrollDirection(configuration.scrollType), configuration.DistanceBetweenObjects(),
                   {.inertiaRestriction = 2.5f,
                    .snapEase = Ease::Linear,
                    .scrollToEase = Ease::InOutSine,
                    .laterWinsTie = false}),
      _axis(AxisOf(configuration.scrollType)),
      _size(configuration.objectMaxSizeValue) {
  // The base constructor has already added the infinite side, if wanted, so resizing runs after it
  // on each move.
  if (configuration.isScrollShouldResizing)
    AddSide<ScrollResizingBehaviour>().SetMinimalObjectSize(configuration.objectMinSizeValue);
}

void ScrollBehaviour::Lay(engine::Object& object, float place) const {
  // The other axes stay at 0, which puts the row on a line through the world's origin.
  engine::Vec3 position(0);
  position[_axis] = place;
  object.SetPosition(position);
  object.SetLocalScale({_size, _size, 1});
}

RoundScroll::RoundScrollBehaviour::RoundScrollBehaviour(const RoundScrollConfiguration& configuration)
    : ScrollMotion(
          configuration, ScrollDirection::Round(), configuration.rotateObjectOffset,
          {.inertiaRestriction = 3, .snapEase = Ease::InSine, .scrollToEase = Ease::OutQuad, .laterWinsTie = true}) {}

}  // namespace OrvelCore::Scroll
