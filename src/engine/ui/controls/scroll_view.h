#pragma once

#include "engine/content/action_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// What the content does at its ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Lets one finger drag a content box within the object's own box, and lets it glide on. The object, or something
// under it, needs a tappable graphic.
class ScrollView final : public UiComponent, public IDragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  // From (0, 0), with the content's bottom left in view, to (1, 1).
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  bool IsDragging() const { return _finger.has_value(); }
  void StopMovement() { velocity = Vec2(0); }

  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  Vec2 velocity{0};            // of the content, in units a second
  ActionEvent onValueChanged;  // once in each frame in which the content has moved, whoever moved it

 private:
  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void OnDisable() override;
  void OnLateFrame() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Rect Range() const;
  void Glide();

  std::optional<int> _finger;
  Vec2 _grip{0};  // from the finger to the content
  std::optional<Vec2> _lastPosition;
};

}  // namespace engine
