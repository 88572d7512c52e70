#pragma once

#include <vector>

#include "boats/boats_signals.h"
#include "engine/engine.h"
#include "services/u_random.h"

namespace Game::Games::Boats {

// Tells the sea how much room an object takes, from its left edge to its right.
class GetObjectEdges final : public engine::Component {
 public:
  static void Describe(engine::Type<GetObjectEdges>& type);

  void GetObjectEdgePoints();  // once

 private:
  OverlappingObjectType _overlappingObjectType = OverlappingObjectType::Island;
  engine::Ref<engine::Object> _startPoint;
  engine::Ref<engine::Object> _endPoint;
  bool _isCheckedEdges = false;
};

namespace Water {

// Gives way to an object of a kind that claims the sea where one of its own edges lies.
class DisableOverlappingObject final : public engine::Component {
 public:
  static void Describe(engine::Type<DisableOverlappingObject>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Check(OverlappingObjectType type, float start, float end);

  OverlappingObjectType _checkOverlappingObject = OverlappingObjectType::Island;
  engine::Ref<engine::Object> _startPoint;
  engine::Ref<engine::Object> _endPoint;
};

}  // namespace Water
}  // namespace Game::Games::Boats

// Picks one look for a sand piece. The look's `IslandSpawn` markers are where islands may stand.
class ChangeDecoration final : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeDecoration>& type);

  void Init();
  void DisableDecoration();  // near a port: no play things, and no island

 private:
  std::vector<engine::Ref<engine::Object>> decoration;
  URandom _random;
  std::string entertainment = "Entertainment";
};

// Keeps sea creatures of one kind apart: one that finds another of its kind too near goes away.
class OverlappingObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<OverlappingObjects>& type);

  enum class Type { Fish = 0, Seahorse = 1, Waterdragon = 2 };

 private:
  void OnStart() override;
  void OnFrame() override;
  std::vector<engine::Ref<engine::Object>>* Registry() const;

  float _minDistance = 5;
  Type _type = Type::Fish;
  bool _canCheck = false;
};
