/*
 * Rearranges or rescales the whole row at each content update. OnInit has to run first: with
 * _border still 0, ScrollInfiniteBehaviour would move every object.
 */
#include "shell/scroll/side_behaviours.h"

namespace OrvelCore::Scroll {

void ScrollInfiniteBehaviour::OnUpdateContentPosition(const ScrollRow& row) {
  auto [low, high] = row.direction.SpanOf(row.objects);
  for (const auto& object : row.objects) {
    const float place = row.direction.Place(*object);
    if (place >= _border) {
      // The low end moves on with each jump, so two objects passing in one update land a spacing
      // apart.
      row.direction.SetPlace(*object, low -= row.spacing);
    } else if (place <= -_border) {
      row.direction.SetPlace(*object, high += row.spacing);
    }
  }
}

void ScrollResizingBehaviour::OnInit(const ScrollRow& row) {
  if (row.objects.empty()) return;
  _maxObjectSize = row.objects.front()->LocalScale().x;
  OnUpdateContentPosition(row);
}

void ScrollResizingBehaviour::OnUpdateContentPosition(const ScrollRow& row) {
  for (const auto& object : row.objects) {
    // With sizes 0.6 and 1, half a spacing away loses 0.3 and gives 0.7; a whole spacing gives
    // 0.4, held at 0.6.
    const float loss = std::abs(row.direction.Place(*object)) / row.spacing * _minObjectSize;
    object->SetLocalScale(loss == 0 ? _maxObjectSize
                                    : engine::Clamp(_maxObjectSize - loss, _minObjectSize, _maxObjectSize));
  }
}

}  // namespace OrvelCore::Scroll
