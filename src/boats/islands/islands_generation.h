#pragma once

#include "boats/islands/island.h"
#include "boats/islands/island_edges.h"
#include "boats/islands/random_generation_off_islands.h"
#include "boats/zones/on_boat_detected.h"
#include "engine/content/addressing.h"
#include "engine/ui/controls/control.h"

enum class PortNameEnum {
  PortDino,
  PortNorway,
  PortPirate,
  PortSeaport,
  PortWizard,
  PortHalloween,
  PortChristmas,
  None
};

// On an island's template, with its flag set: it needs free sea on both sides.
class BigIsland final : public engine::Component {
 public:
  static void Describe(engine::Type<BigIsland>& type) { type.Field("isBigIsland", &BigIsland::isBigIsland); }

  bool isBigIsland = false;
};

namespace Game::Games::Boats::Water {

struct IslandGeneratorPrefab {
  static void Describe(engine::Type<IslandGeneratorPrefab>& type);

  PortNameEnum portName = PortNameEnum::None;
  std::string prefabName;  // the address of that port's IslandsGenerationList
};

// Loads the list of the port's islands, stands them on the sand's spawn points, and ties them to the ride's buttons.
class IslandsGeneration final : public engine::Component {
 public:
  struct Generable {
    static void Describe(engine::Type<Generable>& type);

    engine::Ref<engine::Object> obj;
    bool isConsistently = false;  // placed in the list's order, before the shuffled ones
    engine::Vec2 positionMinMax{-10000, 10000};
  };

  struct PortPrefabs {
    static void Describe(engine::Type<PortPrefabs>& type);

    PortNameEnum portName = PortNameEnum::None;
    std::vector<Generable> generable;
  };

  static void Describe(engine::Type<IslandsGeneration>& type);

  static inline engine::Ref<IslandsGeneration> instance;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitializePortList();
  void OnPortListInstantiated();
  void Generate(const PortPrefabs& port);
  void HandleIsland(engine::Object& copy);
  void WireButtons(Island& island, OnBoatDetected& zone);
  void ShowButtons(bool atIsland);

  std::vector<IslandGeneratorPrefab> _prefabsLists;
  float _distance = 100;                 // nothing is placed unless it is above 0
  engine::Vec3 _objectStartPosition{1};  // only its z counts
  engine::Ref<engine::Object> _horizont;
  engine::ActionEvent _onOpen;
  engine::ActionEvent _onClose;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _openButton;
  engine::Ref<engine::Object> _sprayButton;  // shown away from the islands
  engine::Ref<Reusable::RandomGenerationOffIslands> _waterObjectsGenerator;

  engine::Pending<engine::Ref<engine::Object>> _islandsLoadOperation;
};

class IslandsGenerationList final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandsGenerationList>& type);

  std::vector<IslandsGeneration::PortPrefabs> _prefabs;  // only the first counts
};

}  // namespace Game::Games::Boats::Water
