/*
 * Deals the sand pieces out over their places, recolours the sand, and sprays particles where the
 * boat touches it. Colour travels by signal: SandColorChanger checks a type shared by all changers
 * and dispatches, and ChangeSandColor, which listens while it is enabled, tweens the two shapes.
 * The pieces are dealt once, on creation. The spray follows the collision from enter through stay
 * to exit and shares nothing with the colours.
 */
#include "boats/world/sand.h"

#include "boats/boats_signals.h"
#include "boats/constants_boat.h"
#include "boats/world/decorations.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/shapes/shape_renderer.h"
#include "engine/tween/tween.h"
#include "services/extended_methods.h"

using Kivo::Utils::Messaging::Signals;

namespace {

// Moves in x and y and keeps the object's own z, so its depth in the scene is unchanged.
void PutAt(engine::Object& object, engine::Vec2 point) { object.SetPosition(engine::Vec3(point, object.Position().z)); }

}  // namespace

using Kivo::Utils::Messaging::BoatsSignals::ChangeSandColorSignal;

void RandomSandGenerator::Describe(engine::Type<RandomSandGenerator>& type) {
  type.Field("_intervalSand", &RandomSandGenerator::_intervalSand);
}
ENGINE_COMPONENT(RandomSandGenerator);

void RandomSandGenerator::OnCreate() {
  instance = this;
  // The places are saved before a piece moves. Read during the second loop, a place could already
  // have changed with its piece.
  for (const auto& piece : _intervalSand) _sandPositionX.push_back(piece->Position().x);
  if (_intervalSand.empty()) return;
  // The bounds are inclusive, hence the -1, and an empty list has to return first. There are as
  // many draws as numbers, so draws without repeats put each piece in one place.
  URandom draw(0, static_cast<int>(_intervalSand.size()) - 1);
  for (const float x : _sandPositionX) {
    engine::Object& piece = *_intervalSand[draw.Next()];
    ExtendedMethods::SetPositionX(piece, x);
    const auto decoration = piece.Get<ChangeDecoration>();
    if (!decoration) continue;
    decoration->Init();
    // Judged by the new place, not the one the piece came from. The limits themselves still count
    // as inside: 60 and 900 keep the decoration, 59 and 901 lose it.
    if (x > kLastSpawnX || x < kFirstSpawnX) decoration->DisableDecoration();
  }
}

namespace Game::Games::Boats {

void SandColorChanger::Describe(engine::Type<SandColorChanger>& type) {
  type.Field("_colorType", &SandColorChanger::_colorType)
      .Field("_frontSandColor", &SandColorChanger::_frontSandColor)
      .Field("_backSandColor", &SandColorChanger::_backSandColor)
      .Field("_changeDuration", &SandColorChanger::_changeDuration)
      .Action("ChangeSandColor", &SandColorChanger::ChangeSandColor);
}
ENGINE_COMPONENT(SandColorChanger);

void SandColorChanger::ChangeSandColor() {
  // Types are compared, not colours: after one Dark changer, a second Dark one sends nothing even
  // if its colours differ.
  if (_colorType == _currentColorType) return;
  _currentColorType = _colorType;
  Signals::Get<ChangeSandColorSignal>().Dispatch(_frontSandColor, _backSandColor, _changeDuration);
}

void ChangeSandColor::Describe(engine::Type<ChangeSandColor>& type) {
  type.Field("_frontSandSpriteShape", &ChangeSandColor::_frontSandSpriteShape, engine::Required)
      .Field("_backSandSpriteShape", &ChangeSandColor::_backSandSpriteShape, engine::Required);
}
ENGINE_COMPONENT(ChangeSandColor);

void ChangeSandColor::OnEnable() {
  Signals::Get<ChangeSandColorSignal>().AddListener(this, &ChangeSandColor::ChangeColor);
}

void ChangeSandColor::OnDisable() {
  Signals::Get<ChangeSandColorSignal>().RemoveListener(this, &ChangeSandColor::ChangeColor);
}

void ChangeSandColor::KillTweens() {
  _frontSandColorTweener.Kill();
  _backSandColorTweener.Kill();
}

void ChangeSandColor::ChangeColor(engine::Color frontSandColor, engine::Color backSandColor, float duration) {
  // Otherwise an unfinished tween would go on writing to the same shape as the new one.
  KillTweens();
  const auto recolour = [duration](engine::Ref<engine::ShapeRenderer> shape, engine::Color to) {
    // Starts from the colour shown now, so a change in mid-fade does not jump. The shape is
    // captured by value and checked on each write, as it may be gone before the tween ends.
    return engine::tween::Value(shape, shape->color, to, duration, [shape](engine::Color shown) {
      if (shape) shape->color = shown;
    });
  };
  _frontSandColorTweener = recolour(_frontSandSpriteShape, frontSandColor);
  _backSandColorTweener = recolour(_backSandSpriteShape, backSandColor);
}

}  // namespace Game::Games::Boats

void SandParticles::Describe(engine::Type<SandParticles>& type) {
  type.Field("_sandParticles", &SandParticles::_sandParticles, engine::Required)
      .Field("_sandCollideParticles", &SandParticles::_sandCollideParticles, engine::Required);
}
ENGINE_COMPONENT(SandParticles);

void SandParticles::OnCollisionEnter(const engine::Collision& collision) {
  // The check for contacts guards front() below, which must not be called on an empty list.
  if (!collision.other.Owner().HasTag(ConstantsBoat::boatTag) || collision.contacts.empty()) return;
  const engine::Vec2 point = collision.contacts.front().point;
  PutAt(_sandCollideParticles->Owner(), point);
  _sandCollideParticles->Play();
  PutAt(_sandParticles->Owner(), point);
  // OnCollisionExit switched emission off, so a second touch needs it switched on again.
  _sandParticles->SetEmission(true);
  _sandParticles->Play();
}

// The running spray follows the contact; the burst stays where the touch began.
void SandParticles::OnCollisionStay(const engine::Collision& collision) {
  if (!collision.other.Owner().HasTag(ConstantsBoat::boatTag) || collision.contacts.empty()) return;
  PutAt(_sandParticles->Owner(), collision.contacts.front().point);
}

void SandParticles::OnCollisionExit(const engine::Collision& collision) {
  if (collision.other.Owner().HasTag(ConstantsBoat::boatTag)) _sandParticles->SetEmission(false);
}
