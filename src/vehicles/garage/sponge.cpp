/*
 * Runs the washing tool from its button to the clean vehicle. UseSponge marks the button, switches
 * on the trigger on the vehicle and stops the finger from painting. The trigger's events then
 * drive foam and sound, while SpongeRub adds up the time in rubElapsed. Once that reaches
 * _rubDuration, Wash covers the body in foam and schedules Clear, which puts the first pixels
 * back. SpongeTriggerSignal has to come before any rubbing, since it brings the vehicle and has
 * the trigger made.
 */
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/collider_presses.h"
#include "services/sound/audio_source_extension.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/garage/sponge_trigger.h"
#include "vehicles/garage/ui_garage.h"
#include "vehicles/vehicle_signals.h"
#include "vehicles/vehicle_view.h"

namespace Kivo::Common::Painting {

using Utils::Messaging::Signals;
using Utils::Messaging::PaintingSignals::SpongeTriggerSignal;
using Utils::Messaging::PaintingSignals::UseSpongeSignal;

// The washing tool's button. Rubbed for long enough, the vehicle vanishes under foam and comes out as it was made.
class Sponge final : public engine::Component, public Interfaces::IObserver {
 public:
  static void Describe(engine::Type<Sponge>& type) {
    type.Field("_foamSponge", &Sponge::_foamSponge, engine::Required)
        .Field("_foamOne", &Sponge::_foamOne, engine::Required)
        .Field("_foamTwo", &Sponge::_foamTwo, engine::Required)
        .Field("_rubDuration", &Sponge::_rubDuration)
        .Field("_clearDelay", &Sponge::_clearDelay)
        .Field("_minVolumeFadeDuration", &Sponge::_minVolumeFadeDuration)
        .Field("_canAnimateHero", &Sponge::_canAnimateHero)
        .Field("_audioClip", &Sponge::_audioClip)
        .Field("_selection", &Sponge::_selection, engine::Required)
        .Field("_tool", &Sponge::_tool, engine::Required)
        .Field("_active", &Sponge::_active)
        .Field("_deactive", &Sponge::_deactive)
        .Action("UseSponge", &Sponge::UseSponge);
  }

  void UseSponge() {
    PaintDepartment& department = *PaintDepartment::instance;
    // Without the engine the button does nothing, and the tool chosen before stays marked.
    if (!department.brushwick) return;
    Signals::Get<UseSpongeSignal>().Dispatch(_canAnimateHero);
    Interfaces::NotifyGroupOf(*this);
    SetChosen(true);
    department.brushwick->UsePaster({}, false);  // so that the finger paints nothing
    // UseLastBrush then finds no brush, so a return to this department does not take the sponge
    // out of the child's hand.
    department.lastBrush = nullptr;
  }
  void ResetSponge() { SetChosen(false); }
  void Notify() override { ResetSponge(); }

 private:
  void OnCreate() override {
    _source = Owner().Add<engine::AudioSource>();
    _source->SetClip(_audioClip);
    // It starts silent: SpongeStart plays the clip, and the volume rises only with the first rub.
    _source->SetVolume(0);
  }

  void OnEnable() override {
    Signals::Get<SpongeTriggerSignal>().AddListener(this, &Sponge::SetupSponge);
    // OnDisable took the listeners off a trigger that is still there, so they are put back. Before
    // the first signal there is no trigger yet.
    if (_spongeTrigger) ListenToTrigger();
  }

  void OnDisable() override {
    Signals::Get<SpongeTriggerSignal>().RemoveListener(this, &Sponge::SetupSponge);
    if (!_spongeTrigger) return;
    SpongeTrigger& trigger = *_spongeTrigger;
    for (auto* event : {&trigger.OnSpongeStart, &trigger.OnSpongeRub, &trigger.OnSpongeStop, &trigger.OnMouseDowned}) {
      event->RemoveListenersOf(this);
    }
    if (_canRub) SpongeStop();  // it will not hear the finger lift
  }

  void SetupSponge(engine::Ref<Vehicles::VehicleView> vehicleView) {
    _vehicleView = vehicleView;
    _spongeTrigger = vehicleView->Owner().Add<SpongeTrigger>();
    ListenToTrigger();
    // Both foams take the body's sprite as their shape, so they fit whichever vehicle is in the
    // garage.
    _foamOne->shapeRenderer = _foamTwo->shapeRenderer = vehicleView->BodySprite();
  }

  void ListenToTrigger() {
    _spongeTrigger->OnSpongeStart.AddListener(this, &Sponge::SpongeStart);
    _spongeTrigger->OnSpongeRub.AddListener(this, &Sponge::SpongeRub);
    _spongeTrigger->OnSpongeStop.AddListener(this, &Sponge::SpongeStop);
    _spongeTrigger->OnMouseDowned.AddListener(this, &Sponge::ResetRubTimer);
  }

  void SetChosen(bool chosen) const {
    if (_spongeTrigger) _spongeTrigger->SetActive(chosen);
    _selection->color = chosen ? _active : _deactive;
    for (engine::Object* part : {&_selection->Owner(), &*_tool}) part->SetAngle(chosen ? Interfaces::kChosenTilt : 0);
  }

  // Called as the first finger goes down, so one second of rubbing in each of two presses does not
  // add up to a wash. A second finger put down meanwhile does not reset the count.
  void ResetRubTimer() { rubElapsed = 0; }

  void SpongeStart() {
    _canRub = true;
    SetFoamPosition();
    _foamSponge->Play();
    _source->Play();
  }

  void SpongeRub() {
    // Once a wash has begun, the same press goes on sending rubs. They are ignored until the rub
    // has stopped and SpongeStart is called again.
    if (!_canRub) return;
    const engine::Ref<Brushwick> brushwick = PaintDepartment::instance->brushwick;
    if (!brushwick || !brushwick->Owner().IsActive()) return SpongeStop();  // a popup has opened
    SetFoamPosition();
    // Time is summed, not calls: with one call a frame at 60 frames a second, the default 1.5
    // seconds take about 90 of them.
    rubElapsed += engine::DeltaTime();
    FadeVolume(1, _clearDelay);
    if (rubElapsed >= _rubDuration) Wash();
  }

  // Ends a rub broken off as well as a finished wash, so it stops all the foam, whichever was
  // playing. A finger lifted during the wash comes here too, but the Clear already scheduled still
  // runs.
  void SpongeStop() {
    FadeVolume(0, _minVolumeFadeDuration);
    for (const auto& foam : {_foamSponge, _foamOne, _foamTwo}) foam->Stop();
    _canRub = false;
  }

  // Under the finger that rubs.
  void SetFoamPosition() const {
    const engine::Touch* finger = engine::PressingTouch();
    if (!finger) return;
    _foamSponge->Owner().SetPosition(engine::Vec2(engine::ScreenToWorld(finger->position)));
  }

  void FadeVolume(float volume, float seconds) {
    // The old fade has to go first, or one fading in and one fading out would both set the volume.
    _volumeTweener.Kill();
    _volumeTweener = Audio::AudioSourceExtension::ChangeVolume(*_source, volume, seconds);
  }

  // From here on it ends with a clean vehicle, whatever the finger does.
  void Wash() {
    _foamOne->Play();
    _foamTwo->Play();
    ResetRubTimer();
    _canRub = false;
    // With the defaults the vehicle is clean 1.5 seconds after the wash begins, and SetLastBrush
    // follows at 2 seconds. Both delays run on even if game time is slowed or stopped.
    engine::tween::After(this, _clearDelay, this, &Sponge::Clear).IgnoreTimeScale();
    engine::tween::After(this, _clearDelay + 0.5f, this, &Sponge::SetLastBrush).IgnoreTimeScale();
  }

  void Clear() {
    ResetRubTimer();
    if (_vehicleView) {
      // The texture itself stays and only its pixels are replaced, so the paint is gone wherever
      // that texture is shown.
      _vehicleView->MainTexture()->SetPixels(_vehicleView->FirstLoadTexture()->Pixels().pixels);
      PaintDepartment::instance->SetPaintTexture(_vehicleView->MainTexture());
    }
    SpongeStop();
  }

  void SetLastBrush() {
    // The child may have walked on to another department during the delay, and no brush should be
    // taken up there.
    if (UIGarage::instance->CurrentDepartmentIndex() == 0) PaintDepartment::instance->UseLastBrush();
  }

  engine::Ref<engine::ParticleSystem> _foamSponge;         // under the finger
  engine::Ref<engine::ParticleSystem> _foamOne, _foamTwo;  // all over the body
  float _rubDuration = 1.5f;                               // seconds of rubbing, in one press, that start the wash
  float _clearDelay = 1.5f;                                // seconds from then until it is clean
  float _minVolumeFadeDuration = 0.5f;
  bool _canAnimateHero = true;
  engine::Asset<engine::AudioClip> _audioClip;
  engine::Ref<engine::SpriteRenderer> _selection;
  engine::Ref<engine::Object> _tool;
  engine::Color _active = Interfaces::kChosenColor;
  engine::Color _deactive = Interfaces::kNotChosenColor;

  engine::Ref<SpongeTrigger> _spongeTrigger;
  engine::Ref<engine::AudioSource> _source;
  engine::Ref<Vehicles::VehicleView> _vehicleView;
  engine::Tween _volumeTweener;
  // True from SpongeStart until a stop or the start of the wash. OnDisable reads it to see whether
  // a rub has to be ended.
  bool _canRub = false;
  float rubElapsed = 0;
};
ENGINE_COMPONENT(Sponge);

}  // namespace Kivo::Common::Painting
