// A constellation in the sky: each star the plane flies through pops, the picture's lines grow brighter, and when every
// star is caught the shape celebrates.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "planes/constants_planes.h"
#include "planes/world/stars/floating_star.h"

namespace Kivo::Planes::Minigames::Tricks {

// Brightens the picture's lines and sprites together, from its start colour's alpha to whatever it is told.
class ConstelationFadeController final : public engine::Component {
 public:
  static void Describe(engine::Type<ConstelationFadeController>& type) {
    type.Field("_lineRenderers", &ConstelationFadeController::_lineRenderers)
        .Field("_spriteRenderers", &ConstelationFadeController::_spriteRenderers)
        .Field("_startColor", &ConstelationFadeController::_startColor)
        .Field("_tweenDuration", &ConstelationFadeController::_tweenDuration)
        .Field("_currentAlpha", &ConstelationFadeController::_currentAlpha);
  }

  void Init() {
    // Red, green and blue are taken over here once; later updates change only the alpha.
    _currentColor = _startColor;
    _currentAlpha = _startColor.a;
    UpdateColors();
  }
  void Fade(float to) {
    // Only one tween may write _currentAlpha. Without this, two stars caught within _tweenDuration
    // of each other would leave two fades pulling it to different values.
    _colorTween.Kill();
    _colorTween = engine::tween::Field(this, _currentAlpha, to, _tweenDuration)
                      .OnUpdate(this, &ConstelationFadeController::UpdateColors);
  }
  void UpdateColors() {
    _currentColor.a = _currentAlpha;
    for (const auto& line : _lineRenderers) {
      if (line) line->SetColors(_currentColor, _currentColor);
    }
    for (const auto& sprite : _spriteRenderers) {
      if (sprite) sprite->color = _currentColor;
    }
  }

 private:
  std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;
  std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
  // With the default alpha of 0 the picture is invisible until a fade asks for more.
  engine::Color _startColor{1, 1, 1, 0};
  engine::Color _currentColor;
  float _currentAlpha = 0;
  float _tweenDuration = 0.4f;  // seconds
  engine::Tween _colorTween;
};
ENGINE_COMPONENT(ConstelationFadeController);

// The two classes refer to each other: TrickController needs only the name to hold its references,
// and its methods that call a star are defined after StarController.
class StarController;

// Counts the caught stars of one constellation and turns the count into brightness and, at the
// end, the celebration. The stars report through NextStar and may be caught in any order, so
// _currentStarIndex is a number of catches, not a place in _stars.
class TrickController final : public engine::Component {
 public:
  static void Describe(engine::Type<TrickController>& type);

  void EnableStars();
  void StopParticles();
  void PlayParticles();
  void Fade();
  void NextStar();
  void OnComplete();
  int CurrentStarIndex() const { return _currentStarIndex; }

 private:
  void OnEnable() override;

  std::vector<engine::Ref<StarController>> _stars;
  engine::Ref<StarController> _currentStar;
  int _currentStarIndex = 0;
  engine::Ref<ConstelationFadeController> _constelationFadeController;
  engine::Ref<engine::Animator> _shapeAnimator;
  std::vector<engine::Ref<engine::ParticleSystem>> _finalParticles;
};

// One star of a constellation: it floats and swings until the plane flies through it, and then pops.
class StarController final : public FloatingStar {
 public:
  static void Describe(engine::Type<StarController>& type) {
    type.Base<FloatingStar>()
        .Field("_trickController", &StarController::_trickController)
        .Field("_isCaught", &StarController::_caught);
  }

  // Makes the star ready to be caught, again after an earlier round too: DisableStar has switched
  // off the collider and the picture, and InitStar clears _caught.
  void EnableStar() {
    _starCollider = Get<engine::Collider>();
    if (_starCollider) _starCollider->SetEnabled(true);
    star->SetActive(true);
    InitStar();
  }

  void DisableStar() {
    StopMoving();
    // Pop has swollen the picture, so its size at creation is put back for the next round.
    star->SetLocalScale(_startDefaultScale);
    star->SetActive(false);
    if (_starCollider) _starCollider->SetEnabled(false);
  }

  // The picture stays until the pop has ended, and the collider stays on just as long; meanwhile
  // _caught keeps further hits out.
  void InteractionAnimation() { Pop().OnComplete(this, &StarController::DisableStar); }

  bool IsCaught() const { return _caught; }

 private:
  void OnCreate() override { _startDefaultScale = star->LocalScale(); }
  void OnTriggerEnter(engine::Collider& other) override {
    // Pop sets _caught at once, so a second touch by the plane, or by another collider with its
    // tag, can't count the same star twice.
    if (_caught || !other.Owner().HasTag(ConstantsPlanes::player)) return;
    InteractionAnimation();
    // A star without a controller still pops, but counts towards no picture.
    if (_trickController) _trickController->NextStar();
  }

  engine::Ref<TrickController> _trickController;
  engine::Ref<engine::Collider> _starCollider;
  engine::Vec3 _startDefaultScale{1};
};
ENGINE_COMPONENT(StarController);

void TrickController::Describe(engine::Type<TrickController>& type) {
  type.Field("_stars", &TrickController::_stars)
      .Field("_constelationFadeController", &TrickController::_constelationFadeController)
      .Field("_shapeAnimator", &TrickController::_shapeAnimator)
      .Field("_finalParticles", &TrickController::_finalParticles)
      .Field("_currentStarIndex", &TrickController::_currentStarIndex);
}

// Each enabling starts the round afresh: the count returns to 0, the stars come back, the final
// particles stop and the picture returns to its start colour.
void TrickController::OnEnable() {
  _currentStarIndex = 0;
  _currentStar = _stars.empty() ? engine::Ref<StarController>{} : _stars.front();
  EnableStars();
  StopParticles();
  if (_constelationFadeController) _constelationFadeController->Init();
}

void TrickController::EnableStars() {
  for (const auto& each : _stars) {
    if (each) each->EnableStar();
  }
}
void TrickController::StopParticles() {
  for (const auto& each : _finalParticles) {
    if (each) each->Stop();
  }
}
void TrickController::PlayParticles() {
  for (const auto& each : _finalParticles) {
    if (each) each->Play();
  }
}

// Taken before the count grows: the first star brings nothing, the last full brightness.
void TrickController::Fade() {
  if (!_constelationFadeController) return;
  // With five stars the range is 0 to 4, so the catches ask for alphas of 0, 0.25, 0.5, 0.75 and
  // 1.
  _constelationFadeController->Fade(engine::InverseLerp(0, float(_stars.size()) - 1, float(_currentStarIndex)));
}

void TrickController::NextStar() {
  Fade();
  ++_currentStarIndex;
  // With three stars the third catch raises the count from 2 to 3 and completes the shape. Empty
  // entries of _stars are skipped elsewhere but still count in its size, so each entry has to be a
  // star that reports here.
  if (_currentStarIndex == int(_stars.size())) OnComplete();
}

void TrickController::OnComplete() {
  if (_shapeAnimator) _shapeAnimator->SetTrigger("Complete");
  PlayParticles();
}
ENGINE_COMPONENT(TrickController);

}  // namespace Kivo::Planes::Minigames::Tricks

namespace Kivo::Planes {

// The line of a constellation's picture, which glows in slowly and can be told to fade away.
class ConstellarFade final : public engine::Component {
 public:
  static void Describe(engine::Type<ConstellarFade>& type) {
    type.Field("connectionColorO", &ConstellarFade::connectionColorO)
        .Field("connectionColorI", &ConstellarFade::connectionColorI)
        .Action("ConstellarFadeOut", &ConstellarFade::ConstellarFadeOut);
  }

  void ConstellarFadeOut() {
    // The animator and the line fade side by side; either may be missing without stopping the
    // other.
    if (_animator) _animator->SetBool(kShouldDisappear, true);
    FadeLine(connectionColorI, connectionColorO, 2);
  }

 private:
  static constexpr std::string_view kShouldDisappear = "ShouldDisappear";

  void OnCreate() override {
    // Inactive children are searched too, so a line or animator that is switched off at creation
    // is still found.
    _connection = Owner().GetInChildren<engine::LineRenderer>(engine::Search::IncludeInactive);
    _animator = Owner().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
  }
  void OnEnable() override {
    FadeLine(connectionColorO, connectionColorI, 5);
    // Clears what ConstellarFadeOut set, or a picture enabled again would still be told to
    // disappear.
    if (_animator) _animator->SetBool(kShouldDisappear, false);
  }
  void FadeLine(engine::Color from, engine::Color to, float seconds) {
    if (!_connection) return;
    engine::LineRenderer& line = *_connection;
    // A fade-out may be asked for during the five seconds of glowing in; the older tween must
    // stop, or both would set the line's colours.
    _lineTween.Kill();
    _lineTween = engine::tween::Value(_connection, from, to, seconds,
                                      [&line](engine::Color color) { line.SetColors(color, color); });
  }

  engine::Ref<engine::LineRenderer> _connection;
  engine::Ref<engine::Animator> _animator;
  engine::Color connectionColorO{1, 1, 1, 0};
  engine::Color connectionColorI{1, 1, 1, 0.15f};
  engine::Tween _lineTween;
};
ENGINE_COMPONENT(ConstellarFade);

}  // namespace Kivo::Planes
