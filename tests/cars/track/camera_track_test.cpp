#include "cars/race/camera_track.h"

#include "cars/car/car_wheel.h"
#include "engine/render/camera/camera.h"
#include "tests/support/engine_test.h"

namespace {

class CameraTrackTest : public EngineTest {};

// The test road's car, held still so that its speed is only what the test gives it.
TEST_F(CameraTrackTest, PullsBackWithSpeedUnlessASetPieceChoosesTheDistance) {
  Load("fixtures/drive");
  const auto car = Roadvale::CarWheel::instance;
  ASSERT_TRUE(car);
  car->rb2d->kind = engine::BodyKind::Kinematic;
  auto& camera = *Build(R"({"name": "Rig", "components": [{"type": "FollowRig"}, {"type": "Cars.CameraTrack"}]})")
                      .Get<Cars::CameraTrack>();
  const struct {
    float speed;
    float offset;
  } speeds[] = {{0, 0}, {50, -2.5f}, {-50, -2.5f}, {-150, -5}, {100, -5}};
  for (const auto& each : speeds) {
    car->rb2d->SetVelocity({each.speed, 0});
    RunFrames(1);
    EXPECT_NEAR(camera.TargetOffset(), each.offset, 0.01f) << each.speed;
  }
  camera.SetOffsetDistance(-7);
  car->rb2d->SetVelocity({0, 0});
  RunFrames(2);
  EXPECT_FLOAT_EQ(camera.TargetOffset(), -7) << "a set piece's distance holds whatever the speed";
  camera.DisableCustomOffset();
  RunFrames(1);
  EXPECT_FLOAT_EQ(camera.TargetOffset(), 0);
}

// The car is carried up far above the view's reach and brought down again, as a jump would throw it: the picture
// takes in the road under it as well, the camera's motion never jumps on the way, and once the car is back on the road
// the camera frames it as before.
TEST_F(CameraTrackTest, KeepsTheRoadInThePictureWhileTheCarFliesHigh) {
  Load("fixtures/drive");
  const auto car = Roadvale::CarWheel::instance;
  ASSERT_TRUE(car);
  car->rb2d->kind = engine::BodyKind::Kinematic;
  car->rb2d->SetVelocity({0, 0});
  auto& rig = Build(R"({"name": "Rig", "components": [
    {"type": "Camera", "orthographic": false, "fieldOfView": 80},
    {"type": "FollowRig", "distance": 12.5, "deadZone": [0.06, 0.28], "softZone": [0.7, 0.75],
     "damping": [0.25, 0.7, 0.6], "targetOffset": [0, 1.5, 0]},
    {"type": "Cars.CameraTrack"}]})");
  auto& camera = *rig.Get<Cars::CameraTrack>();
  auto& follow = *rig.Get<engine::FollowRig>();
  RunSeconds(1);
  ASSERT_TRUE(camera.ShowsCar() && camera.ShowsRoad());
  const float restingDepth = rig.Position().z;

  // Every frame's step of the camera against the one before: a cut or a snap shows as a sudden change of speed.
  engine::Vec3 last = rig.Position(), step{0};
  float sharpest = 0;
  const auto watch = [&](float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames(1);
      const engine::Vec3 now = rig.Position() - last;
      sharpest = std::max(sharpest, glm::length(now - step) / (engine::DeltaTime() * engine::DeltaTime()));
      step = now, last = rig.Position();
    }
  };
  car->rb2d->SetVelocity({0, 24});
  watch(1.5f);  // 36 units up: with the road, more than the resting view's height
  car->rb2d->SetVelocity({0, 0});
  watch(1.5f);
  EXPECT_TRUE(camera.ShowsCar());
  EXPECT_TRUE(camera.ShowsRoad());
  EXPECT_LT(rig.Position().z, restingDepth - 5) << "it draws back to take in the road";

  car->rb2d->SetVelocity({0, -24});
  watch(1.5f);
  car->rb2d->SetVelocity({0, 0});
  watch(3);
  EXPECT_LT(sharpest, 200) << "units a second, a second: no sharper than the rig takes up the car";
  EXPECT_TRUE(RunUntil([&] { return std::abs(rig.Position().z - restingDepth) < 0.01f; }, 5));
  EXPECT_NEAR(follow.targetOffset.y, 1.5f, 0.01f) << "it aims at the car again";
}

}  // namespace
