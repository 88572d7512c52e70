// A pair of portals: the plane dives into one end, spins away to nothing, and comes out of the other flying right.

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/vehicle/plane_controller.h"
#include "planes/vehicle/plane_line_renderer.h"
#include "planes/vehicle/plane_manual_mode_controller.h"
#include "planes/world/devices/plane_hold.h"
#include "services/sound/sounds_player.h"

namespace Kivo::Planes::Portal {

using engine::Ref;
using engine::Vec3;
using Vehicles::PlaneBehaviour;
using Vehicles::PlaneMode;

class Portal;

// One end of the pair.
class PortalTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<PortalTrigger>& type) {
    type.Field("_portal", &PortalTrigger::_portal)
        .Field("portalTag", &PortalTrigger::portalTag)
        .Field("animator", &PortalTrigger::animator)
        .Field("_sounds", &PortalTrigger::_sounds)
        .Action("PlaySound", &PortalTrigger::PlaySound)
        .Action("Rebind", &PortalTrigger::Rebind);
  }

  void SetTriggerHit() const {
    if (animator) animator->SetTrigger("Hit");
  }
  void SetTriggerOut() const {
    if (animator) animator->SetTrigger("Out");
  }
  void Rebind() const {
    if (animator) animator->Rebind();
  }
  // From the end's animation: heard only near the plane.
  void PlaySound(int index) const {
    // An index outside _sounds is dropped in silence, as is a sound too far from the plane.
    if (index < 0 || index >= static_cast<int>(_sounds.size()) || !CanPlaySound()) return;
    Common::SoundsPlayer::Instance()->PlaySoundOneShot(_sounds[index], Owner().Position(), 1, 40);
  }
  bool CanPlaySound() const {
    const Ref<PlaneBehaviour> plane = SelectedPlane();
    if (!plane) return false;
    const Vec3 away = plane->Owner().Position() - Owner().Position();
    // A square around the end, not a circle: a plane 9 off in both x and y counts as near, one 10
    // off in x alone does not.
    return std::abs(away.x) < 10 && std::abs(away.y) < 10;
  }

  std::string portalTag;  // holds "A" or "B"
  Ref<engine::Animator> animator;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Ref<Portal> _portal;
  std::vector<engine::Asset<engine::AudioClip>> _sounds;
};
ENGINE_COMPONENT(PortalTrigger);

// Carries one plane at a time from one end to the other. Catch takes the plane's control away,
// shuts the far end for a while and starts the _passage sequence, whose last step empties _plane
// and gives control back through EnablePlane. OnDisable makes the same release early when the
// passage is cut short.
class Portal final : public engine::Component {
 public:
  static void Describe(engine::Type<Portal>& type) {
    type.Field("portalA", &Portal::portalA, engine::Required)
        .Field("portalB", &Portal::portalB, engine::Required)
        .Field("triggerA", &Portal::triggerA, engine::Required)
        .Field("triggerB", &Portal::triggerB, engine::Required)
        .Field("_delayBtwCatches", &Portal::_delayBtwCatches)
        .Property("IsCarrying", &Portal::IsCarrying);
  }

  void Catch(PortalTrigger& end, PlaneBehaviour& plane) {
    if (_plane) return;  // one passage at a time
    const bool fromA = end.portalTag.find('A') != std::string::npos;
    const bool fromB = !fromA && end.portalTag.find('B') != std::string::npos;
    // The trails are gathered, switched-off ones too, before the plane is changed; the passage and
    // OnDisable both work from this list.
    CheckPlaneForLineRenderer(plane);
    DisablePlane(plane);
    _plane = plane;
    if (!fromA && !fromB) return;
    PortalTrigger& entry = fromA ? *triggerA : *triggerB;
    PortalTrigger& exit = fromA ? *triggerB : *triggerA;
    engine::Collider& closed = fromA ? *portalB : *portalA;
    // The far end stops being a trigger, so that the plane arriving there does not start a passage
    // back.
    closed.SetTrigger(false);
    const std::string_view reopen = fromA ? "ActivatePortalB" : "ActivatePortalA";
    // A waiting call of the same name is dropped first, or it could open the end before the full
    // delay has passed.
    CancelCall(reopen);
    CallAfter(reopen, _delayBtwCatches, [&closed] { closed.SetTrigger(true); });
    Pass(plane, entry, exit);
  }

  // Places B straight above or below A, 0.3 of MaxY away. With MaxY 10 the dividing height is 5: A
  // at y 4 puts B at 7, and A at 6 puts B at 3.
  void SetRightPortalBPosition(const PlaneBehaviour& plane) const {
    const Vec3 a = portalA->Owner().Position();
    const float offset = 0.3f * plane.MaxY();
    portalB->Owner().SetPosition(a + Vec3(0, a.y < 0.5f * plane.MaxY() ? offset : -offset, 0));
  }

  void CheckPlaneForLineRenderer(PlaneBehaviour& plane) {
    _planeLineRenderer = plane.Owner().GetAllInChildren<Outdoor::PlaneLineRenderer>(engine::Search::IncludeInactive);
  }

  void DisablePlane(PlaneBehaviour& plane) const {
    // Comes while the animator is still on, because SetPlaneParticles also plays the "Right" state
    // on it.
    SetPlaneParticles(plane, false);
    if (const auto control = plane.Get<Vehicles::PlaneManualModeController>()) control->SetEnabled(false);
    if (const auto animator = plane.Get<engine::Animator>()) animator->SetEnabled(false);
    plane.SetMode(PlaneMode::None);
    plane.SetVelocity(0);
    FlyingStateSignal().Dispatch(AirVehicleFlyingState::None);
  }

  void EnablePlane(PlaneBehaviour& plane) const {
    // The animator goes on before SetPlaneParticles, which plays a state on it.
    if (const auto animator = plane.Get<engine::Animator>()) animator->SetEnabled(true);
    SetPlaneParticles(plane, true);
    // Whichever end it entered, the plane leaves facing and heading right.
    plane.SetOrientation(1);
    plane.PlayDirectionAnimation(1);
    plane.HoldDirection({1, 0, 0});
    if (const auto control = plane.Get<Vehicles::PlaneManualModeController>()) control->SetEnabled(true);
    FlyingStateSignal().Dispatch(AirVehicleFlyingState::CalmFlying);
    plane.SetMode(PlaneMode::Autopilot);
  }

  // The first particle switch under the plane, and its picture facing right again.
  static void SetPlaneParticles(PlaneBehaviour& plane, bool state) {
    engine::Object* particles = nullptr;
    plane.Owner().AnyInTree(engine::Search::IncludeInactive, [&](engine::Object& each) {
      // The plane's own object does not count as the switch, even under that name.
      if (&each == &plane.Owner() || each.Name() != "PlayParticles") return false;
      particles = &each;
      return true;
    });
    // Without a switch the method ends here, so the animation below is not played either.
    if (!particles) return;
    particles->SetActive(state);
    if (const auto animator = plane.Get<engine::Animator>(); animator && animator->HasState("Right"))
      animator->Play("Right");
  }

  bool IsCarrying() const { return static_cast<bool>(_plane); }

  Ref<engine::Collider> portalA;
  Ref<engine::Collider> portalB;
  Ref<PortalTrigger> triggerA;
  Ref<PortalTrigger> triggerB;

 private:
  void OnEnable() override {
    // Both ends are opened here, because OnDisable cancels the call that would have reopened a
    // shut one.
    portalA->SetTrigger(true);
    portalB->SetTrigger(true);
    if (const Ref<PlaneBehaviour> plane = SelectedPlane()) SetRightPortalBPosition(*plane);
  }

  // Recycled with the plane inside, it lets the plane out where it is.
  void OnDisable() override {
    CancelAllCalls();
    _passage.Kill();
    if (const Ref<PlaneBehaviour> plane = std::exchange(_plane, nullptr)) {
      // The passage may stop while the picture is shrunk and partly turned, so size and angle are
      // put back directly.
      Devices::PlanePicture(*plane).SetLocalScale(engine::Vec3(1));
      Devices::PlanePicture(*plane).SetLocalRotation(engine::FromAngle(0));
      for (const auto& line : _planeLineRenderer) line->TweenResetWidth(0);
      EnablePlane(*plane);
    }
  }

  void Pass(PlaneBehaviour& plane, PortalTrigger& entry, PortalTrigger& exit) {
    namespace tween = engine::tween;
    engine::Object& root = plane.Owner();
    engine::Object& picture = Devices::PlanePicture(plane);
    // Both places are read once, so the path does not follow an end that moves during the passage.
    const Vec3 from = entry.Owner().Position();
    const Vec3 to = exit.Owner().Position();
    _passage.Kill();
    // In seconds: 0.3 to the entry, 1 to shrink with two full turns, 0.5 of waiting, 1.5 to the
    // exit, 1 to grow with two more turns, together 4.3. Each Join runs beside the step before it.
    _passage = engine::Sequence(*this)
                   .Append(tween::Move(root, engine::Vec2(from), 0.3f).SetEase(engine::Ease::Linear))
                   .AppendCall(this,
                               [this, &entry, &exit] {
                                 entry.SetTriggerHit();
                                 exit.SetTriggerOut();
                                 for (const auto& line : _planeLineRenderer) line->TweenWidth(0, 1);
                               })
                   .Append(tween::Scale(picture, 0, 1))
                   .Join(tween::LocalRotate(picture, 720, 1, engine::RotateMode::By))
                   .AppendCall(this, [&exit] { exit.SetTriggerOut(); })
                   .AppendInterval(0.5f)
                   .Append(tween::Move(root, engine::Vec2(to), 1.5f))
                   .AppendCall(this,
                               [this, &entry] {
                                 entry.SetTriggerOut();
                                 for (const auto& line : _planeLineRenderer) line->TweenResetWidth(1);
                               })
                   .Append(tween::Scale(picture, 1, 1))
                   .Join(tween::LocalRotate(picture, 720, 1, engine::RotateMode::By))
                   .AppendCall(this, [this] {
                     // Emptying _plane ends the passage and lets Catch accept a plane again.
                     if (const Ref<PlaneBehaviour> carried = std::exchange(_plane, nullptr)) {
                       // The turns are relative, so a tilt the picture had at the entry would
                       // remain without this.
                       Devices::PlanePicture(*carried).SetLocalRotation(engine::FromAngle(0));
                       EnablePlane(*carried);
                     }
                   });
  }

  // Longer than the 4.3 seconds of a passage, so by default the far end stays shut for about 2.2
  // seconds after the plane is let go.
  float _delayBtwCatches = 6.5f;                                    // seconds that the far end stays shut after a catch
  std::vector<Ref<Outdoor::PlaneLineRenderer>> _planeLineRenderer;  // one on each of its trails
  Ref<PlaneBehaviour> _plane;                                       // while it is inside
  engine::Tween _passage;
};
ENGINE_COMPONENT(Portal);

void PortalTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!_portal) return;
  Devices::SendCompanyAway();
  // Passing this end along lets Catch read portalTag and tell which way the plane is going.
  if (const Ref<PlaneBehaviour> plane = Devices::PlaneOf(other)) _portal->Catch(*this, *plane);
}

}  // namespace Kivo::Planes::Portal
