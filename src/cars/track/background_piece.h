#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace Roadvale {

// A ring of background tiles that walks along with the car: whenever the car strays half a tile from the ring's
// middle, the tile farthest behind it moves ahead.
class BackgroundPiece final : public engine::Component {
 public:
  static void Describe(engine::Type<BackgroundPiece>& type);

  void PlaceBackground();
  void TryUpdateBackgroud(float carPositionX);

 private:
  void OnCreate() override;
  void MoveTile(int direction);  // +1 right, -1 left
  void UpdateMiddle();

  float length = 100;  // of one tile, world units
  float positionY = 0;
  engine::Color botColor{1}, topColor{1};
  engine::Ref<engine::SpriteRenderer> _backgroundSky;
  std::vector<engine::Ref<engine::Object>> _backgrounds;
  engine::Ref<engine::Object> _firstBackgroundBeginPoint;

  engine::Vec3 _currentBackgroundPosition{0};  // where the last tile was put
  int _currentBackgroundPieceIndex = 0;        // counts moves: up to the right, down to the left
  float _middlePosition = 0;
  bool _previousMove = true;  // the last move went right
};

}  // namespace Roadvale
