#pragma once

#include <optional>
#include <vector>

#include "boats/boats_signals.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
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

// A snapshot of a decorated tree of objects: names, poses, sprites and orders, which can be built again elsewhere.
struct DecorTransform {
  engine::Vec3 _localPos{0};
  engine::Quat _localRot{1, 0, 0, 0};
  engine::Vec3 _localSca{1};
};

struct DecorRenderer {
  engine::Asset<engine::Sprite> _sprite;
  engine::Color _color;
  bool _flipX = false, _flipY = false;
  engine::SpriteFit _dmode = engine::SpriteFit::Simple;
  engine::Vec2 _dsize{0};
  int _order = 0;
};

struct DecorSorting {
  std::optional<int> _order;
};

class Decor {
 public:
  explicit Decor(const engine::Object& from);

  const std::string& Name() const { return _name; }
  engine::Ref<engine::Object> Create(engine::Object& parent) const;
  // Takes out every child of that name, at any depth.
  void RemoveByName(std::string_view value);
  const std::vector<Decor>& Children() const { return _children; }

 private:
  std::string _name;
  DecorTransform _dtransform;
  std::optional<DecorRenderer> _drenderer;
  DecorSorting _dsorting;
  std::vector<Decor> _children;
};
