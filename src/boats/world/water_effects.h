#pragma once

#include <vector>

#include "boats/islands/random_generation.h"
#include "boats/water/water_simulation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "services/touch/touch_target_dispatcher.h"

namespace Game::Games::Boats {

namespace Water {

// A swell that runs along the sea, pushing it as it goes, then rests and runs again.
class WaterWave final : public engine::Component {
 public:
  static void Describe(engine::Type<WaterWave>& type);

  void SetWeaker();  // for a second water behind the first

  engine::Ref<WaterSimulation> water;

 private:
  void OnStart() override;
  void OnDisable() override { _wait = false; }
  void OnPhysicsStep() override;

  float distance = -10;  // how far it runs
  float duration = 3;    // seconds
  float interval = 3;    // seconds of rest between two runs
  float width = 2;
  float velocity = 4;
  engine::Vec3 _startPosition{0}, _endPosition{0};
  float _elapsed = 0;
  bool _wait = false;
};

// Spreads wave sources along the route, each on the sea, and a weaker twin on the far water.
class WavesRandomGeneration final : public Reusable::RandomGeneration {
 public:
  static void Describe(engine::Type<WavesRandomGeneration>& type);

 private:
  void Handle(engine::Object& created) override;

  engine::Ref<WaterSimulation> water;
  engine::Ref<WaterSimulation> water2;
};

class WaterBubble;

// Small bubbles that rise from under whatever carries this, while it moves. All emitters of a scene share one pool.
class PoolingWaterBubbles final : public engine::Component {
 public:
  static void Describe(engine::Type<PoolingWaterBubbles>& type);

  void InitializeBubbles();
  void DisablePooling() { _canPool = false; }

  static constexpr std::size_t MaxCount = 1000;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;
  void Spawn();

  static inline std::vector<engine::Ref<WaterBubble>> _bubbles;
  static inline engine::Ref<engine::Object> _parent;

  engine::Ref<WaterSimulation> water;
  engine::Ref<engine::Object> prefab;
  engine::Vec2 rectangle{1, 1};  // the box they start in
  int frequency = 50;            // spawns a second
  int bubbleSpawnRate = 1;       // bubbles a spawn
  bool sleeping = true;          // none while it stands still
  float minDistance = 0.02f;
  float _interval = 0.02f;
  float _elapsed = 0;
  engine::Vec3 _lastPosition{0};
  float _posZ = 0;
  bool _canPool = false;
};

// Rises to just under the surface, rides the waves a moment, and shrinks away.
class WaterBubble final : public engine::Component {
 public:
  static void Describe(engine::Type<WaterBubble>& type);

  engine::Ref<WaterSimulation> water;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  static constexpr float _upForce = 5;  // units a second
  static constexpr float _inDuration = 0.5f;
  static constexpr float _outDuration = 3;
  static constexpr float _offset = -0.05f;  // below the surface

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  bool _isUpped = false;
  bool _isOut = false;
  float startScale = 0.3f;
  engine::Tween _scaling;
};

}  // namespace Water

// A tap on the sea rings it and splashes.
class OnWaterClick final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<OnWaterClick>& type);

  bool TouchBegan(engine::Vec2, int) override { return true; }
  void TouchMoved(engine::Vec2, int) override {}
  void TouchEnded(engine::Vec2 position, int) override { _lastPoint = engine::Vec3(position, 0); }
  void TouchCanceled(engine::Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(engine::Vec2 position, int fingerId) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<WaterSimulation> water;
  engine::Vec3 _lastPoint{0};
  float _yPosOffset = 0.5f;
  float _particleSpeed = 5;
  engine::Asset<engine::AudioClip> _tapSound;  // so that a tap is heard as well as seen
};

}  // namespace Game::Games::Boats

namespace Kivo::Boats::Specials {

// Plays the splashes of the waters, which only say what to play.
class WaterSoundsPlayer final : public engine::Component {
 public:
  static void Describe(engine::Type<WaterSoundsPlayer>& type);

  void PlaySoundOneShot(const engine::Asset<engine::AudioClip>& clip) { PlaySoundOneShot(clip, 1); }
  void PlaySoundOneShot(const engine::Asset<engine::AudioClip>& clip, float volume);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::AudioSource> _audioSource;
  std::vector<engine::Ref<WaterSimulation>> _waters;
};

}  // namespace Kivo::Boats::Specials
