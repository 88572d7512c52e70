#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class ParticleSystem;
class ShapeRenderer;
}  // namespace engine

// Shuffles the sand pieces along the route once a ride. Each piece's decoration brings the places where islands stand.
class RandomSandGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<RandomSandGenerator>& type);

  static inline engine::Ref<RandomSandGenerator> instance;

  std::vector<engine::Ref<engine::Object>> islandSpawns;  // in the order of the pieces' slots

  static constexpr float kFirstSpawnX = 60;  // nearer the ports than these, no island
  static constexpr float kLastSpawnX = 900;

 private:
  void OnCreate() override;

  std::vector<engine::Ref<engine::Object>> _intervalSand;
  std::vector<float> _sandPositionX;
};

namespace Game::Games::Boats {

// Sends the sand's colours when the boat passes, unless the sand already has them.
class SandColorChanger final : public engine::Component {
 public:
  static void Describe(engine::Type<SandColorChanger>& type);

  enum class ColorType { Default = 0, Dark = 1 };

  void ChangeSandColor();

  static inline ColorType _currentColorType = ColorType::Default;  // for the whole run of the app

 private:
  ColorType _colorType = ColorType::Default;
  engine::Color _frontSandColor{1, 1, 1, 1};
  engine::Color _backSandColor{1, 1, 1, 1};
  float _changeDuration = 0.5f;  // seconds
};

// The two sand shapes, which take the colours that are sent.
class ChangeSandColor final : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeSandColor>& type);

  void ChangeColor(engine::Color frontSandColor, engine::Color backSandColor, float duration);
  void KillTweens();

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ShapeRenderer> _frontSandSpriteShape;
  engine::Ref<engine::ShapeRenderer> _backSandSpriteShape;
  engine::Tween _frontSandColorTweener;
  engine::Tween _backSandColorTweener;
};

}  // namespace Game::Games::Boats

// Sand that sprays where the boat scrapes over it.
class SandParticles final : public engine::Component {
 public:
  static void Describe(engine::Type<SandParticles>& type);

 private:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  engine::Ref<engine::ParticleSystem> _sandParticles;
  engine::Ref<engine::ParticleSystem> _sandCollideParticles;
};
