/*
 * Replaces the shelf's jump with a straight slide, while stocking, turning and handing over stay
 * with the base class. The animator's flag is on from the start of the move until its end.
 */
#include "boats/shelves/object_on_shelf.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

// A shelf whose things arrive down a chute.
class ObjectOnSlider final : public ObjectOnShelf {
 public:
  static void Describe(engine::Type<ObjectOnSlider>& type) {
    type.Base<ObjectOnShelf>()
        .Field("sliderAnimator", &ObjectOnSlider::sliderAnimator)
        .Field("destinationPoint", &ObjectOnSlider::destinationPoint);
  }

  void MoveObject() override {
    engine::Vec3 destination{0};
    // The resting place is added to the point's x and y: a point at (3, -2) and an offset of (0,
    // 1) give (3, -1). Without a point the thing slides to the local origin.
    if (destinationPoint)
      destination = engine::Vec3(engine::Vec2(destinationPoint->LocalPosition()), 0) + RestingPlace();
    SetSliding(true);
    engine::tween::LocalMove(_onshelf->Owner(), destination, _duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete(this, [this, thing = _onshelf] {
          SetSliding(false);
          thing->SetEnabled(true);
        });
  }

 private:
  void SetSliding(bool sliding) {
    if (sliderAnimator) sliderAnimator->SetBool("ShouldSlide", sliding);
  }

  engine::Ref<engine::Animator> sliderAnimator;
  engine::Ref<engine::Object> destinationPoint;  // a child, at the foot of the chute
};
ENGINE_COMPONENT(ObjectOnSlider);
