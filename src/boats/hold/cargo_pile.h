#pragma once

#include <vector>

#include "boats/touch/object_drag.h"

namespace Game::Games::Boats {

// Things heaped in one place, of which only the top one shows. Any of them may be destroyed meanwhile.
class CargoPile {
 public:
  static constexpr float kTilt = -15;  // degrees, of the top one

  // Of the top one; those below are drawn just behind it.
  CargoPile(float scale, int order) : _scale(scale), _order(order) {}

  engine::Ref<ObjectDrag> Top() const { return _top; }
  int HiddenCount() const;

  // The old top sinks out of sight, under `place`.
  void Push(ObjectDrag& thing, engine::Object& place);
  // Forgets the top, and raises the next.
  void Pop();
  void ForgetHidden() { _hidden.clear(); }
  void Clear() { _top = nullptr, _hidden.clear(); }

 private:
  void Hide(ObjectDrag& thing, engine::Object& place) const;
  void Reveal(ObjectDrag& thing) const;

  float _scale;
  int _order;
  engine::Ref<ObjectDrag> _top;
  std::vector<engine::Ref<ObjectDrag>> _hidden;  // the latest last
};

}  // namespace Game::Games::Boats
