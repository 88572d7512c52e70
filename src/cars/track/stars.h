#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_handle.h"
#include "services/sound/sound.h"

namespace Roadvale::Track {

class StarOnRoad;

// A floating, spinning star that a marker borrows from the pool. The car blows it up as it drives through.
class StarObject final : public engine::Component {
 public:
  static void Describe(engine::Type<StarObject>& type);

  bool IsFree() const { return _isFree; }
  void ShowStar(StarOnRoad& marker);
  void KillTweens();

 private:
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Leave();

  engine::Ref<engine::ParticleSystem> _particle;
  engine::Ref<engine::Object> _gameObjectStar;   // the picture
  engine::Ref<engine::Object> _transformObject;  // the carrier, put under a marker
  engine::Ref<engine::Object> _transformStar;    // what spins and pulses
  engine::Ref<Kivo::Common::Sound> _soundPlayer;
  bool _canMove = true;  // it bobs up and down
  engine::Vec3 _scale{1};

  bool _isFree = true;
  bool _hasCatch = false;
  float _time = 1;          // seconds of a swing, new at every showing
  float _rotateDelta = 10;  // degrees
  float _defaultYPosition = 0;
  engine::Ref<StarOnRoad> _starOnRoad;
  engine::Tween _bob, _swing, _pulse, _burst;
};

// All the stars that a track may show at once.
class StarsPool final : public engine::Component {
 public:
  static void Describe(engine::Type<StarsPool>& type);

  engine::Ref<StarObject> GetFreeStar() const;

 private:
  std::vector<engine::Ref<StarObject>> _starObjects;
};

// A place on a piece where a star floats whenever the piece is on.
class StarOnRoad final : public engine::Component {
 public:
  static void Describe(engine::Type<StarOnRoad>& type);

  void ClearCurrentStar() { _currentStar = nullptr; }

 private:
  void OnEnable() override;

  engine::Ref<StarsPool> _starsPool;
  engine::Ref<StarObject> _currentStar;
};

}  // namespace Roadvale::Track
