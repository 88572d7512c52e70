#include "cars/race/camera_track.h"

#include "cars/car/car_wheel.h"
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

}  // namespace
