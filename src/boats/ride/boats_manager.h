#pragma once

#include "cloud/analytics/game_state.h"
#include "engine/engine.h"
#include "services/island_type.h"

// Puts a copy of the island's port at each end of the route.
class BoatsManager final : public engine::Component, public OrvelCore::Analytics::ICurrentPort {
 public:
  struct PortData {
    static void Describe(engine::Type<PortData>& type);

    std::string portPrefab;  // an address, since each port is in its island's pack
    IslandType islandType = IslandType::None;
  };

  static void Describe(engine::Type<BoatsManager>& type);

  static inline engine::Ref<BoatsManager> instance;
  static engine::Object& viewer();  // the main camera

  void CloseIsland();

  std::string CurrentPortName() const override { return CurrentPort; }
  std::string PortName() const;  // the template's: "PortSeaport"

  std::string CurrentPort;  // "PortSeaport(Clone)"

 private:
  void OnCreate() override;

  void Init();
  const PortData& PortOfBoat() const;
  void CreateStart();
  void CreateFinish();

  std::vector<PortData> _portDatas;
  float _finishPortDistance = 1000;

  engine::Ref<engine::Object> _finish;
};
