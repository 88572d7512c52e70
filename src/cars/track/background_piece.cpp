/*
 * Carries a fixed set of background tiles along with a moving car by reusing them. PlaceBackground
 * lays them in a row and has to run first, since it sets the position, counter and direction that
 * later moves build on. TryUpdateBackgroud then takes the car's x, shifts at most one tile per
 * call and measures the middle afresh.
 */
#include "cars/track/background_piece.h"

namespace Roadvale {

void BackgroundPiece::Describe(engine::Type<BackgroundPiece>& type) {
  type.Field("length", &BackgroundPiece::length)
      .Field("positionY", &BackgroundPiece::positionY)
      .Field("botColor", &BackgroundPiece::botColor)
      .Field("topColor", &BackgroundPiece::topColor)
      .Field("_backgroundSky", &BackgroundPiece::_backgroundSky)
      .Field("_backgrounds", &BackgroundPiece::_backgrounds)
      .Field("_firstBackgroundBeginPoint", &BackgroundPiece::_firstBackgroundBeginPoint, engine::Required)
      .Field("_currentBackgroundPieceIndex", &BackgroundPiece::_currentBackgroundPieceIndex, engine::ReadOnly)
      .Field("_middlePosition", &BackgroundPiece::_middlePosition, engine::ReadOnly);
}
ENGINE_COMPONENT(BackgroundPiece);

void BackgroundPiece::OnCreate() {
  if (!_backgroundSky) return;
  engine::Material& sky = _backgroundSky->OwnMaterial();
  sky.shading = engine::Shading::Gradient;
  sky.SetColor("_Color", botColor);
  sky.SetColor("_Color2", topColor);
}

void BackgroundPiece::PlaceBackground() {
  const engine::Vec3 begin = _firstBackgroundBeginPoint->Position();
  _currentBackgroundPosition = {begin.x, positionY, begin.z};
  for (std::size_t i = 0; i < _backgrounds.size(); ++i) {
    if (i > 0) _currentBackgroundPosition.x += length;
    _backgrounds[i]->SetPosition(_currentBackgroundPosition);
    _backgrounds[i]->SetActive(true);
  }
  // The counter and direction that match this layout, so that every move keeps the ring closed.
  _currentBackgroundPieceIndex = static_cast<int>(_backgrounds.size());
  _previousMove = true;
  UpdateMiddle();
}

void BackgroundPiece::TryUpdateBackgroud(float carPositionX) {
  // With length 100 and tiles at 0, 100 and 200 the middle is 100, so x = 151 sends the tile at 0
  // to 300, while x = 150 moves nothing. The empty check also keeps MoveTile from taking a
  // remainder by zero.
  if (_backgrounds.empty() || std::abs(_middlePosition - carPositionX) <= length / 2) return;
  MoveTile(_middlePosition < carPositionX ? 1 : -1);
  UpdateMiddle();
}

void BackgroundPiece::MoveTile(int direction) {
  const int count = static_cast<int>(_backgrounds.size());
  // Moves to the left can take the counter below zero, where % gives a negative result: with 3
  // tiles, -1 becomes 2.
  const int tile = ((_currentBackgroundPieceIndex % count) + count) % count;
  _currentBackgroundPieceIndex += direction;
  const bool right = direction > 0;
  // On a turn the step spans the row to its other end, where the chosen tile already stands: from
  // 300 with 3 tiles of 100, back to 100. That move only turns the bookkeeping round; the next one
  // in the same direction carries a tile across.
  const float step = right == _previousMove ? length : length * static_cast<float>(count - 1);
  _currentBackgroundPosition.x += static_cast<float>(direction) * step;
  _backgrounds[tile]->SetPosition(_currentBackgroundPosition);
  _previousMove = right;
}

void BackgroundPiece::UpdateMiddle() {
  // With no tiles the old middle stays, and the division by their number is never reached.
  if (_backgrounds.empty()) return;
  float sum = 0;
  for (const auto& tile : _backgrounds) sum += tile->Position().x;
  _middlePosition = sum / static_cast<float>(_backgrounds.size());
}

}  // namespace Roadvale
