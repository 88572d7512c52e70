#include "vehicles/hero/eye.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"

void Eye::Describe(engine::Type<Eye>& type) {
  type.Field("eyeParent", &Eye::eyeParent, engine::Required)
      .Field("eye", &Eye::eye, engine::Required)
      .Field("radiusOfMovement", &Eye::radiusOfMovement);
}

// The pupil keeps its depth, or a nearer or farther target would pull it out of the face's order of drawing.
void Eye::Follow(engine::Vec3 target, float speed) const {
  const engine::Vec2 position = eye->Position2D();
  const engine::Vec2 offset = engine::ClampLength(engine::Vec2(target) - position, radiusOfMovement);
  eye->SetPosition(engine::Lerp(position, eyeParent->Position2D() + offset, engine::DeltaTime() * speed));
}

void Eye::Recenter() const {
  engine::tween::KillAll(*eye);
  eye->SetLocalPosition(engine::Vec3(0));
}

void Eye::Recenter(float seconds) const {
  engine::tween::KillAll(*eye);
  engine::tween::LocalMove(*eye, engine::Vec3(0), seconds);
}
