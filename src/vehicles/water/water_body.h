#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/sorting.h"
#include "vehicles/water/buoyancy.h"
#include "vehicles/water/water_surface.h"

namespace Kivo::Water {

enum class BuoyantForceMode { None, PhysicsBased, Linear };
enum class WaterType { Dynamic, Decorative };
enum class ClippingMethod { Simple, Complex };  // by a level line, or by the waves

enum class CharacterControllerType { PhysicsBased, RaycastBased };

// A collider in the water, from its entry until its exit.
struct FloatingObject {
  float VerticalSpeed() const;

  engine::Ref<engine::Collider> collider;
  bool isPlayer = false;
  bool particlesMade = false;
  bool soundPlayed = false;
};

// Water that carries the bodies in its trigger and splashes when they fall in. The cars' pools and the boats' sea
// differ only in how things ripple and splash.
class WaterBody : public WaterSurface, public Buoyancy {
 public:
  static void Describe(engine::Type<WaterBody>& type);

 protected:
  // Something other than the player has come in.
  virtual void OnObjectEntered(FloatingObject& object);
  // At every step of the springs.
  virtual void GenerateWaterWaves(FloatingObject& /*object*/) {}
  virtual void InstantiateParticleSystem(engine::Vec3 position) = 0;
  // Says whether it was played.
  virtual bool PlaySoundEffect(engine::Vec3 position) = 0;

  // For the object that came in last.
  void GenerateParticleSystemAndSoundEffect(engine::Vec3 position);
  engine::Vec3 OnWaterLine(engine::Vec3 position) const { return {position.x, waterLineCurrentWorldPos.y, position.z}; }
  // A copy of `particleS` under the water's object, which lasts that many seconds.
  engine::Object& PlaceSplash(engine::Vec3 position, float seconds);
  void SortSplash(engine::Object& splash) const;

  float velocityFilter = -2;  // an object ripples only while its vertical speed is below this
  engine::LayerMask collisionLayers = engine::LayerMask::All();
  engine::Ref<engine::Object> particleS;
  engine::Asset<engine::AudioClip> splashSound;

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void OnPlayerExit(engine::Vec3 position);
  void GenerateRippleAtPosition(engine::Vec3 position, float width, float speed, bool withEffects);
  void WaterDisplacement();
  void Float(const FloatingObject& object) const;
  engine::Polygon GetPlayerBoudingBoxVerticesGlobalPos(const engine::Object& player) const;
  engine::Polygon WaterUnder(const engine::Rect& bounds) const;

  BuoyantForceMode buoyantForceMode = BuoyantForceMode::PhysicsBased;
  WaterType waterType = WaterType::Dynamic;
  ClippingMethod clippingMethod = ClippingMethod::Simple;
  bool waterDisplacement = false;  // what is in the water raises it
  int polygonCorners = 8;          // of a round collider's outline
  int meshSegmentsPerWaterLineSegment = 4;
  float scaleFactor = 100000;  // complex clipping works in steps of a unit over this

  CharacterControllerType characterControllerType = CharacterControllerType::PhysicsBased;
  engine::Vec2 playerBoundingBoxSize{1};  // the player floats by this box, not by its outline
  engine::Vec2 playerBoundingBoxCenter{0};
  float playerBuoyantForceScale = 3;
  float rippleWidth = 1;
  float playerOnEnterVelocity = -0.2f;
  float playerOnExitVelocity = 0.2f;
  bool playerOnExitRipple = false;
  bool playerOnExitPSAndSound = false;

  engine::Vec3 particleSystemPosOffset{0};
  bool particleSystemSorting = false;
  engine::SortingLayer particleSystemSortingLayerName;
  int particleSystemOrderInLayer = 0;

  std::vector<FloatingObject> floatingObjects;
};

}  // namespace Kivo::Water
