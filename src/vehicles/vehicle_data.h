#pragma once

#include <string>

#include "engine/content/addressing.h"
#include "engine/engine.h"
#include "services/island_type.h"

namespace Kivo::Common::Vehicles {

// What the three games' records share: the chosen vehicle and its hero, loaded by address and kept from one selection
// scene to the next, and the ways to the track and back. A game derives from VehicleData<T>.
class VehicleRecord : public engine::Component, public IIslandRecord {
 public:
  static void Describe(engine::Type<VehicleRecord>& type);

  IslandType Island() const final { return _islandType; }
  // The scene where this game's vehicle is painted, which opens as soon as a vehicle has loaded.
  virtual std::string GarageSceneName() const = 0;

  // Replaces the vehicle by the one at that address. In later frames it is kept, its garage starts loading and then
  // comes SetupHero; none of this for a load that failed.
  void SetVehicleInMemoryAddress(std::string vehicle);

  // Makes this the chosen vehicle: it outlives scenes, and is hidden until a scene shows it. The record does so with
  // each vehicle it loads; a test may hand one over itself.
  void KeepVehicle(engine::Object& vehicle);
  const engine::Ref<engine::Object>& Vehicle() const { return _vehicle; }  // empty until one is kept
  void ShowVehicle();
  void HideVehicle();
  // Shows it, ready to be handled: the garage does so as it starts. A game adds what its vehicle needs for that.
  virtual void SetVehicleActive() { ShowVehicle(); }
  // Lets the vehicle and the hero go and leaves the game without a record, so that the next one switched on is elected.
  void Retire() { DestroySelf(); }

 protected:
  virtual void SetupHero(engine::Object& hero) = 0;
  virtual void OnVehicleKept(engine::Object& /*vehicle*/) {}  // finds the game's parts in it, before it is hidden
  virtual void OnVehicleUnload() {}                           // just before a loaded vehicle is released
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnAwakened() {}  // only on the record that is elected
  // What the track is loaded for, which keys its chance (engine::SceneOptions): the island, since the boats and the
  // planes ride one scene from every island and each island is to have its own way there.
  virtual std::string TrackLoadedFor() const { return std::string(engine::EnumName(_islandType)); }

 private:
  // Makes this its game's record unless there is one, and says whether it is.
  virtual bool IsInstanceCreated() = 0;
  virtual void ForgetInstance() = 0;

  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final;

  void OnVehicleLoaded();
  void LoadHero();
  void OnHeroLoaded();
  void UnloadVehicle();
  void UnloadHero() { _heroOperationHandle.Release(); }
  void SetSelectionSceneName();
  void OnSelectionLoaded();
  void GoSelectionScene();
  void GoRaceScene();
  void DestroySelf();

  std::string _heroAsset;  // an address, like the track's name
  std::string _trackSceneName;
  IslandType _islandType = IslandType::None;
  engine::Pending<engine::Ref<engine::Object>> _vehicleLoadOperation;
  engine::Ref<engine::Object> _vehicle;
  engine::Pending<engine::Ref<engine::Object>> _heroOperationHandle;
  std::string _currentSelectionScene;
};

// One for each game, T being the subclass itself. The first one created lasts until the main menu starts loading.
template <class T>
class VehicleData : public VehicleRecord {
 public:
  static inline engine::Ref<T> instance;

 private:
  bool IsInstanceCreated() final {
    if (!instance) instance = static_cast<T*>(this);
    return instance.Id() == Id();
  }
  void ForgetInstance() final { instance = nullptr; }
};

}  // namespace Kivo::Common::Vehicles
