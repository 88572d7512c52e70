/*
 * Moves a camera so that its target stays at a chosen place in the view. Each update sets the
 * lens, finds where the camera would frame the target exactly, and moves `_framed` some of the way
 * there. The offset and the confiner are applied to the camera's position alone and never to
 * `_framed`, so they do not disturb the damping. UpdateFollowRigs runs this for the enabled rigs.
 */
#include "engine/render/camera/follow_rig.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// In the order of enabling, so of two rigs that follow with one camera, the later enabled places
// it last.
struct EnabledRigs {
  std::vector<FollowRig*> list;
};

// The share of a gap that one frame closes, if 99% of it is to be closed in `seconds`.
float Closing(float seconds) { return seconds > 0 ? 1 - std::pow(0.01f, DeltaTime() / seconds) : 1; }

// How far a value lies outside the limits, with its sign: for a limit of 5, 7 gives 2, -7 gives -2
// and 3 gives 0.
float Beyond(float value, float limit) { return value - Clamp(value, -limit, limit); }

}  // namespace

void FollowRig::Describe(Type<FollowRig>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("target", &FollowRig::target)
      .Field("targetOffset", &FollowRig::targetOffset)
      .Field("distance", &FollowRig::distance)
      .Field("screenPosition", &FollowRig::screenPosition)
      .Field("deadZone", &FollowRig::deadZone)
      .Field("softZone", &FollowRig::softZone)
      .Field("damping", &FollowRig::damping)
      .Field("offset", &FollowRig::offset)
      .Field("fieldOfView", &FollowRig::fieldOfView)
      .Field("orthographicSize", &FollowRig::orthographicSize)
      .Field("confiner", &FollowRig::confiner)
      .Field("confinerArea", &FollowRig::confinerArea)
      .Field("confineView", &FollowRig::confineView);
}
ENGINE_COMPONENT(FollowRig);

void FollowRig::OnEnable() {
  Service<EnabledRigs>().list.push_back(this);
  // No positive lens value equals 0, so the next ApplyLens writes the rig's lens to the camera
  // again.
  _appliedLens = Vec2(0);
  Snap();
}

void FollowRig::OnStart() {
  const Ref<Camera> camera = DrivenCamera();
  // A lens value of 0 or less means the camera's own, and is replaced by it here.
  if (camera && fieldOfView <= 0) fieldOfView = camera->fieldOfView;
  if (camera && orthographicSize <= 0) orthographicSize = camera->orthographicSize;
}

void FollowRig::OnDisable() { std::erase(Service<EnabledRigs>().list, this); }

Ref<Camera> FollowRig::DrivenCamera() const {
  if (const Ref<Camera> own = Get<Camera>()) return own;
  // While the next scene loads, its camera is the main one, and none of this rig's business.
  const Ref<Camera> main = Camera::Main();
  return main && &main->Owner().OwningScene() == &Owner().OwningScene() ? main : nullptr;
}

void FollowRig::Update(Camera& camera) {
  // Comes first, because the framing and the confining measure the view through the camera's lens.
  ApplyLens(camera);
  // If something else has moved the rig's object since the last update, the framing goes on from
  // there.
  if (_snap || Owner().Position() != _leftAt) _framed = Owner().Position();
  const Vec3 point = target->Position() + targetOffset;
  Frame(camera, point);
  _snap = false;

  camera.Owner().SetPosition(Confined(camera, _framed + offset, point.z));
  if (&camera.Owner() != &Owner()) Owner().SetPosition(_framed);
  // When the camera sits on the rig's own object, this is the confined and offset position.
  // Remembering it keeps the rig from taking its own move for someone else's.
  _leftAt = Owner().Position();
}

void FollowRig::ApplyLens(Camera& camera) {
  // Written only when the rig's value changes, so a change made directly to the camera lasts until
  // then.
  if (fieldOfView > 0 && fieldOfView != _appliedLens.x) camera.fieldOfView = fieldOfView;
  if (orthographicSize > 0 && orthographicSize != _appliedLens.y) camera.orthographicSize = orthographicSize;
  _appliedLens = {fieldOfView, orthographicSize};
}

void FollowRig::Frame(const Camera& camera, Vec3 point) {
  const Vec2 view = Vec2(camera.Aspect(), 1) * (2 * camera.HalfHeightAt(distance));
  // With a view 20 wide and a screen position of 0.25, the camera belongs 5 units to the right of
  // the point, which then appears left of centre.
  const Vec3 wanted = point - Vec3((screenPosition - 0.5f) * view, distance);
  if (_snap) _framed = wanted;

  // After a snap the gap is already zero and nothing here moves.
  for (int axis : {0, 1}) {
    const float dead = std::min(deadZone[axis], softZone[axis]);
    // First the damped move, for what exceeds the dead zone; then what still exceeds the soft zone
    // is closed at once. With limits of 1 and 8, a gap of 12 and a share of 0.1, the first step
    // moves 1.1 and the second 2.9, which leaves 8.
    _framed[axis] += Beyond(wanted[axis] - _framed[axis], dead * view[axis] / 2) * Closing(damping[axis]);
    _framed[axis] += Beyond(wanted[axis] - _framed[axis], softZone[axis] * view[axis] / 2);
  }
  // Depth has no zones, so the damping works on the whole gap.
  _framed.z += (wanted.z - _framed.z) * Closing(damping.z);
}

Vec3 FollowRig::Confined(const Camera& camera, Vec3 position, float z) const {
  if (!confiner) return position;
  const Rect area = Transformed(confinerArea, confiner->WorldMatrix());
  // Half the view at the target's depth, so that the view's edges, not just its centre, stay
  // inside the area.
  const Vec2 margin = confineView ? Vec2(camera.Aspect(), 1) * camera.HalfHeightAt(z - position.z) : Vec2(0);
  // An area 30 wide and a view 20 wide leave 15 - 10 = 5 units either side of the centre.
  const Vec2 room = glm::max(area.Size() / 2.f - margin, Vec2(0));  // a view that is too big is centred
  return {glm::clamp(Vec2(position), area.Center() - room, area.Center() + room), position.z};
}

void UpdateFollowRigs() {
  for (FollowRig* rig : Service<EnabledRigs>().list) {
    const Ref<Camera> camera = rig->DrivenCamera();
    // Skipped for this frame only; the camera is looked up afresh at each update.
    if (!camera) continue;
    // Without an active target it stays where it is, but a zoom still reaches the camera.
    if (rig->target && rig->target->IsActive()) {
      rig->Update(*camera);
    } else {
      rig->ApplyLens(*camera);
    }
  }
}

}  // namespace engine
