// A whale in the sky that lifts the plane up on its fountain, or bounces it when it comes in high.

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "planes/world/devices/plane_hold.h"

namespace Kivo::Planes {

using engine::Ref;
using engine::Vec3;
using Vehicles::PlaneBehaviour;
using Vehicles::PlaneMode;

// Takes the plane over when it enters and gives it back to the autopilot when the lift or bounce
// ends. PlaneEnter chooses between JumpPlane, a short tween, and ForcePlane, which runs MovePlane
// frame by frame. The flags record who holds the plane, and EnablePlane clears them as it hands
// the plane back.
class WhalePlane final : public engine::Component {
 public:
  static void Describe(engine::Type<WhalePlane>& type) {
    type.Field("_particle", &WhalePlane::_particle, engine::Required)
        .Field("_topFountain", &WhalePlane::_topFountain, engine::Required)
        .Field("_jumpHeight", &WhalePlane::_jumpHeight)
        .Field("_fountainPower", &WhalePlane::_fountainPower)
        .Action("PlaneEnter", &WhalePlane::PlaneEnter)
        .Action("PlaneExit", &WhalePlane::PlaneExit)
        .Action("ForcePlane", &WhalePlane::ForcePlane)
        .Property("IsCarrying", &WhalePlane::IsCarrying);
  }

  void PlaneEnter() {
    if (_planeOnFountain || !_plane) return;
    if (_plane->Mode() == PlaneMode::None || _plane->Mode() == PlaneMode::Slave) return;  // parked, or carried already
    _planeOnFountain = true;
    _plane->DisablePlane(PlaneMode::Slave);
    // With the fountain's top at 20, a plane at 18.5 is bounced and one at 17 is lifted.
    if (_plane->Owner().Position().y > _topFountain->Position().y - 2) {
      JumpPlane();
    } else {
      _particle->SetEmission(true);
      ForcePlane();
    }
  }

  void PlaneExit() {
    // Leaving the whale's reach does not cut a lift or bounce short.
    if (_planeOnFountain || _jumping) return;
    KillTweens();
    EnablePlane();
  }

  void ForcePlane() {
    if (_jumping || moveRoutine.IsRunning()) return;
    moveRoutine = Start(MovePlane());
  }

  void JumpPlane() {
    _jumping = true;
    _tween.Kill();
    engine::Object& plane = _plane->Owner();
    // When the bounce completes, PlaneExit still sees _jumping and returns, so the handing back
    // rests on EnablePlane in OnKill.
    _tween = engine::tween::MoveY(plane, plane.Position().y + _jumpHeight, 0.5f)
                 .OnComplete(this, &WhalePlane::PlaneExit)
                 .OnKill(this, &WhalePlane::EnablePlane);
  }

  void EnablePlane() {
    // Only a plane the whale took is given back, so a stray exit leaves its mode alone. _holding
    // covers the end of a lift, where _planeOnFountain is already cleared.
    const bool held = _planeOnFountain || _jumping || _holding;
    _planeOnFountain = false;
    _jumping = false;
    _holding = false;
    if (held && _plane) _plane->EnablePlane(PlaneMode::Autopilot, false);
  }

  void KillTweens() {
    _tween.Kill();
    moveRoutine.Stop();
    moveRoutine = {};  // the next entry lifts again
    StopParticles();
  }

  void PlayParticles() {
    const Vec3 plane = _plane->Owner().Position();
    _particle->Owner().SetPosition({plane.x, plane.y - 2, 0});
    _particle->velocityX = _plane->Direction().x < 0 ? 4.f : -4.f;  // the spray trails behind the plane
  }
  void StopParticles() { _particle->SetEmission(false); }

  bool IsCarrying() const { return _planeOnFountain || _jumping; }

 private:
  void OnStart() override {
    _plane = SelectedPlane();
    StopParticles();
  }
  // Recycled with the plane on its fountain, it gives the plane back at once.
  void OnDisable() override {
    // Read before KillTweens, since killing a bounce runs EnablePlane, which clears these flags.
    // Stopping a lift gives nothing back by itself.
    const bool held = _planeOnFountain || _jumping;
    KillTweens();
    _planeOnFountain = false;
    _jumping = false;
    if (held && _plane) _plane->EnablePlane(PlaneMode::Autopilot, false);
  }

  engine::Routine MovePlane() {
    _holding = true;
    for (;; co_await engine::NextFrame()) {
      if (!_planeOnFountain || !_plane) break;
      PlayParticles();
      _plane->SetVelocity(0);
      const Vec3 top = _topFountain->Position();
      // The aim lies 2 above the finish, because steps of a fixed share approach a target without
      // reaching it. With the top at 20 the aim is 25 and the lift ends at 23; from 15, the
      // default share moves the plane to 15.5 first and needs 32 frames.
      const engine::Vec2 target{top.x, top.y + _jumpHeight + 2};
      const float k = engine::Clamp01(_fountainPower);  // a share of the way in each frame
      engine::Object& plane = _plane->Owner();
      const Vec3 at = plane.Position();
      plane.SetPosition({at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, 0});
      _plane->SetDirectionTarget({0, 1, 0});
      if (plane.Position().y >= target.y - 2) {
        // The flag must fall first, or PlaneExit would refuse. The handle is emptied so that
        // KillTweens does not stop the routine it is called from.
        _planeOnFountain = false;
        moveRoutine = {};
        PlaneExit();
        co_return;
      }
    }
    moveRoutine = {};
  }

  Ref<engine::ParticleSystem> _particle;  // the fountain
  Ref<engine::Object> _topFountain;
  float _jumpHeight = 3;
  float _fountainPower = 0.05f;
  Ref<PlaneBehaviour> _plane;
  engine::RoutineHandle moveRoutine;
  engine::Tween _tween;
  bool _planeOnFountain = false;
  bool _jumping = false;
  bool _holding = false;  // lifted, and not yet given back
};
ENGINE_COMPONENT(WhalePlane);

}  // namespace Kivo::Planes
