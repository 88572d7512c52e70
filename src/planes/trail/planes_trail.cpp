/*
 * Draws the plane's line and its matching sparkles, both steered by signals alone. Flying states
 * and emission signals decide whether PlanesTrail draws; a colour signal decides which of its
 * lines does so. Each of these ends in SwitchTrail, which sets every line's emission from
 * `_isEmitting`, `_lastColor` and the current index, then announces whether a coloured line is
 * drawing. PlanesColoredParticles takes its colour straight from the colour signal but waits for
 * that announcement before it emits.
 */
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shapes/trail_renderer.h"
#include "engine/tween/tween.h"
#include "planes/trail/trail_signals.h"
#include "planes/vehicle/flying_state.h"

namespace Kivo::Planes::Trail {
namespace {

using engine::Gradient;
using Utils::Messaging::PlanesTrailColorChangeSignal;
using Utils::Messaging::PlanesTrailColoredEmittingSignal;
using Utils::Messaging::PlanesTrailInitializeSignal;
using Utils::Messaging::PlanesTrailSetEmissionSignal;

// Compares the keys' times and colours in order; gradients with different numbers of keys are
// never the same.
bool AreSame(const Gradient& a, const Gradient& b) {
  return std::ranges::equal(a.keys, b.keys, [](auto x, auto y) { return x.time == y.time && x.color == y.color; });
}

}  // namespace

// The line that the plane draws in some flying states. A blot of paint colours it for a while; the coloured lines take
// turns, so that what has been drawn keeps its colour.
class PlanesTrail final : public engine::Component {
 public:
  static void Describe(engine::Type<PlanesTrail>& type) {
    type.Field("_trailType", &PlanesTrail::_trailType)
        .Field("_defaultTrail", &PlanesTrail::_defaultTrail, engine::Required)
        .Field("_enabledStates", &PlanesTrail::_enabledStates)
        .Field("_coloredTrail", &PlanesTrail::_coloredTrail)
        .Field("_coloredTrailDuration", &PlanesTrail::_coloredTrailDuration);
  }

 private:
  void OnEnable() override {
    FlyingStateSignal().AddListener(this, &PlanesTrail::OnPlaneModeChanged);
    Signals::Get<PlanesTrailColorChangeSignal>().AddListener(this, &PlanesTrail::PaintTrail);
    Signals::Get<PlanesTrailSetEmissionSignal>().AddListener(this, &PlanesTrail::SetTrailEmitting);
    Signals::Get<PlanesTrailInitializeSignal>().AddListener(this, &PlanesTrail::Init);
  }

  void OnDisable() override {
    FlyingStateSignal().RemoveListenersOf(this);
    Signals::Get<PlanesTrailColorChangeSignal>().RemoveListenersOf(this);
    Signals::Get<PlanesTrailSetEmissionSignal>().RemoveListenersOf(this);
    Signals::Get<PlanesTrailInitializeSignal>().RemoveListenersOf(this);
    // Comes after the listeners are gone, and still tells the particles that the coloured line has
    // stopped.
    Init(false);
  }

  // The flag is ignored: parts switched on and parts switched off both start from a clean, silent
  // trail. Pending calls go first, so that no earlier flip or blot can switch a line later.
  void Init(bool) {
    CancelAllCalls();
    for (const auto& trail : _coloredTrail) engine::tween::KillAll(*trail);
    _currentColoredTrailIndex = 0;
    _lastColor.reset();
    SetTrailEmitting(false);
  }

  void SetTrailEmitting(bool on) {
    // The newest decision wins: a re-enable still waiting from a flip must not override it.
    CancelCall("EnableTrailAfterDelay");
    _isEmitting = on;
    SwitchTrail();
  }

  // A flip leaves a gap, where the line would jump from one side of the plane to the other.
  void OnPlaneModeChanged(AirVehicleFlyingState state) {
    // Read before SetTrailEmitting overwrites it. A plane drawing in Turbo that flips stops
    // drawing, unless Flip is itself listed, and starts again 0.3 seconds later; one that was not
    // drawing stays off.
    const bool wasEmitting = _isEmitting;
    SetTrailEmitting(std::ranges::count(_enabledStates, state) > 0);
    if (state == AirVehicleFlyingState::Flip && wasEmitting)
      CallAfter("EnableTrailAfterDelay", 0.3f, [this] { SetTrailEmitting(true); });
  }

  void PaintTrail(const Gradient& gradient) {
    if (_coloredTrail.empty()) return;
    // Every blot restarts the countdown, even one of the same colour. With 10 seconds, blots of
    // one colour at 0 and 4 seconds bring the default line back at 14.
    CancelCall("SwitchToDefaultTrail");
    CallAfter("SwitchToDefaultTrail", _coloredTrailDuration, &PlanesTrail::SwitchToDefaultTrail);
    // The same paint only buys more time; the line and its run through the gradient carry on
    // undisturbed.
    if (_lastColor && AreSame(*_lastColor, gradient)) return;

    _lastColor = gradient;
    // With three lines the index runs 1, 2, 0, 1; with a single one it stays 0. The line just left
    // keeps its colour until its turn comes round again.
    _currentColoredTrailIndex = (_currentColoredTrailIndex + 1) % _coloredTrail.size();
    engine::TrailRenderer& trail = *_coloredTrail[_currentColoredTrailIndex];
    // A line whose turn has come again may still be running its previous gradient, and two tweens
    // would fight over its colour.
    engine::tween::KillAll(trail);
    // The gradient is captured by value because the tween outlives the signal that passed it by
    // reference.
    engine::tween::Value(trail, 0.f, 1.f, _coloredTrailDuration, [&trail, gradient](float share) {
      trail.color = gradient.Evaluate(share);
    }).SetEase(engine::Ease::Linear);
    SwitchTrail();
  }

  void SwitchToDefaultTrail() {
    // Once forgotten, the same paint counts as new when the plane next meets it.
    _lastColor.reset();
    SwitchTrail();
  }

  // At most one of the lines emits.
  void SwitchTrail() {
    // Both are needed: paint picked up while the line is off is remembered, and shows if emission
    // returns before its time runs out.
    const bool inColor = _isEmitting && _lastColor;
    _defaultTrail->emitting = _isEmitting && !inColor;
    for (std::size_t i = 0; i < _coloredTrail.size(); ++i)
      _coloredTrail[i]->emitting = inColor && i == _currentColoredTrailIndex;
    Signals::Get<PlanesTrailColoredEmittingSignal>().Dispatch(_trailType, inColor);
  }

  TrailType _trailType = TrailType::All;
  engine::Ref<engine::TrailRenderer> _defaultTrail;
  std::vector<AirVehicleFlyingState> _enabledStates;
  std::vector<engine::Ref<engine::TrailRenderer>> _coloredTrail;
  float _coloredTrailDuration = 10;  // seconds

  // Empty means the default line draws. PaintTrail sets it only when there are coloured lines, so
  // the index is never used on an empty list.
  std::optional<Gradient> _lastColor;  // while it is coloured
  std::size_t _currentColoredTrailIndex = 0;
  bool _isEmitting = false;
};
ENGINE_COMPONENT(PlanesTrail);

// Sparkles in the paint's colours, for as long as one of the lines is drawn in them.
class PlanesColoredParticles final : public engine::Component {
 public:
  static void Describe(engine::Type<PlanesColoredParticles>& type) {
    type.Field("_listenTrail", &PlanesColoredParticles::_listenTrail)
        .Field("_particle", &PlanesColoredParticles::_particle, engine::Required);
  }

 private:
  void OnEnable() override {
    Signals::Get<PlanesTrailInitializeSignal>().AddListener(this, &PlanesColoredParticles::Init);
    Signals::Get<PlanesTrailColoredEmittingSignal>().AddListener(this, &PlanesColoredParticles::SetEmissionState);
    Signals::Get<PlanesTrailColorChangeSignal>().AddListener(this, &PlanesColoredParticles::PaintTrail);
  }

  void OnDisable() override {
    Signals::Get<PlanesTrailInitializeSignal>().RemoveListenersOf(this);
    Signals::Get<PlanesTrailColoredEmittingSignal>().RemoveListenersOf(this);
    Signals::Get<PlanesTrailColorChangeSignal>().RemoveListenersOf(this);
    Init(false);
  }

  void Init(bool on) {
    // Play starts the system with emission off, so nothing shows until a coloured line reports
    // that it is drawing.
    _particle->SetEmission(false);
    on ? _particle->Play() : _particle->Stop();
  }

  void SetEmissionState(TrailType type, bool emitting) {
    // The match is exact: All is a value like any other here, not a wildcard.
    if (type == _listenTrail) _particle->SetEmission(emitting);
  }

  void PaintTrail(const Gradient& gradient) { _particle->startColor = gradient; }

  TrailType _listenTrail = TrailType::Main;
  engine::Ref<engine::ParticleSystem> _particle;
};
ENGINE_COMPONENT(PlanesColoredParticles);

}  // namespace Kivo::Planes::Trail
