// The gift that the cauldron brews, and the splat of a spoilt one.
#include "boats/islands/games/brew/brew.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace Boats::MiniGame::WunchPunchMiniGame {

using engine::Ref;
using engine::Vec3;
using OrvelCore::Utils::Signals;

// What the cauldron brewed. It floats, bobbing, until a finger takes it; left alone, it falls by itself.
class GiftWunchPunch final : public ObjectDrag {
 public:
  static void Describe(engine::Type<GiftWunchPunch>& type) {
    type.Base<ObjectDrag>()
        .Field("_guaranteedFallTime", &GiftWunchPunch::_guaranteedFallTime)
        .Field("_motionMagnitude", &GiftWunchPunch::_motionMagnitude)
        .Field("_motionFrequency", &GiftWunchPunch::_motionFrequency)
        .Field("isGrabbed", &GiftWunchPunch::_isGrabbed, engine::ReadOnly);
  }

  void OnTouchBegan(engine::Vec2 point, int touchId) override {
    ObjectDrag::OnTouchBegan(point, touchId);
    if (!_isGrabbed) GrabGift();
    CallAfter("BeginDrag", 0.5f, [this] {
      if (touching) Signals::Get<BeginDragWunchPunchIngredient>().Dispatch(&Owner());
    });
  }
  void OnTouchMoved(engine::Vec2 point, int touchId) override {
    ObjectDrag::OnTouchMoved(point, touchId);
    Signals::Get<KeepDragWunchPunchIngredient>().Dispatch(&Owner());
  }
  void OnTouchEnded(engine::Vec2 point, int touchId) override {
    ObjectDrag::OnTouchEnded(point, touchId);
    Signals::Get<EndDragWunchPunchIngredient>().Dispatch();
  }
  void OnClick() override {
    ObjectDrag::OnClick();
    GrabGift();
  }

  void GrabGift() {
    if (!_isActive || _isGrabbed) return;
    _isGrabbed = true;
    Signals::Get<GiftGrabbed>().Dispatch();
    _fall.Stop();
  }

 private:
  void OnStart() override {
    ObjectDrag::OnStart();
    _fall = Start(GuaranteedGiftActivation());
  }

  void OnFrame() override {
    if (_isGrabbed) return;
    engine::Object& gift = Owner();
    gift.SetPosition(gift.Position() + Vec3(0, std::cos(engine::Time() * _motionFrequency) * _motionMagnitude, 0));
  }

  engine::Routine GuaranteedGiftActivation() {
    co_await engine::Seconds(_guaranteedFallTime);
    _isGrabbed = true;
    Signals::Get<GiftGrabbed>().Dispatch();
    SetActive(true);
    Play();
  }

  float _guaranteedFallTime = 7;  // seconds from its making
  float _motionMagnitude = 0.01f;
  float _motionFrequency = 3;
  bool _isGrabbed = false;
  engine::RoutineHandle _fall;
};
ENGINE_COMPONENT(GiftWunchPunch);

// A spoilt gift lands with a splat of muck, whenever it falls onto something.
class SpoiltGiftSplash final : public engine::Component {
 public:
  static void Describe(engine::Type<SpoiltGiftSplash>& type) {
    type.Field("_splash", &SpoiltGiftSplash::_splash, engine::Required)
        .Field("_sound", &SpoiltGiftSplash::_sound)
        .Field("_fallSpeed", &SpoiltGiftSplash::_fallSpeed)
        .Field("splashes", &SpoiltGiftSplash::_splashes, engine::ReadOnly);
  }

 private:
  void OnCreate() override { _body = Get<engine::Body>(); }
  // Contacts are told after the step that resolved them, so the speed of the fall is the frame's before.
  void OnFrame() override { _downwards = _body ? -_body->Velocity().y : 0; }

  void OnCollisionEnter(const engine::Collision&) override {
    if (_downwards < _fallSpeed || IsCallPending("Settle")) return;
    _splash->Restart();
    if (_sound) _sound->Play();
    ++_splashes;
    CallAfter("Settle", 0.4f, [] {});  // one splat for one landing, not for each bounce
  }

  Ref<engine::ParticleSystem> _splash;
  Ref<engine::AudioSource> _sound;
  float _fallSpeed = 1.5f;  // units a second, downwards
  Ref<engine::Body> _body;
  float _downwards = 0;
  int _splashes = 0;  // for scripts
};
ENGINE_COMPONENT(SpoiltGiftSplash);

}  // namespace Boats::MiniGame::WunchPunchMiniGame
