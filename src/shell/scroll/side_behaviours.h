// What a scroll can do besides following the finger.
#pragma once

#include "shell/scroll/scroll_direction.h"

namespace OrvelCore::Scroll {

// The scrolled objects, as the scroll and its side behaviours share them.
struct ScrollRow {
  ScrollDirection direction;
  float spacing = 0;
  engine::Ref<engine::Object> root;
  Objects objects;
};

class BaseScrollBehaviour {
 public:
  virtual ~BaseScrollBehaviour() = default;
  virtual void OnUpdateContentPosition(const ScrollRow&) {}
  virtual void OnInit(const ScrollRow&) {}  // whenever the objects have been laid out
};

// An object that passes one end comes back a spacing beyond the other.
class ScrollInfiniteBehaviour final : public BaseScrollBehaviour {
 public:
  void OnUpdateContentPosition(const ScrollRow& row) override;
  void OnInit(const ScrollRow& row) override { _border = row.direction.SpanOf(row.objects).high; }

 private:
  float _border = 0;  // on either side of the centre
};

// Shrinks the objects with their distance from the centre.
class ScrollResizingBehaviour final : public BaseScrollBehaviour {
 public:
  void SetMinimalObjectSize(float size) { _minObjectSize = size; }
  void OnUpdateContentPosition(const ScrollRow& row) override;
  void OnInit(const ScrollRow& row) override;

 private:
  float _minObjectSize = 0.6f;
  float _maxObjectSize = 1;
};

}  // namespace OrvelCore::Scroll
