// The instant-photo frames of the sky: which square of a picture they show, and one photo for each trip of a frame.
#include "engine/content/action_event.h"
#include "engine/render/sprite_renderer.h"
#include "planes/world/photos/polaroid_photo.h"
#include "planes/world/spawning/spawned_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::PixelRect;
using engine::Vec2;
using namespace Kivo::Planes::InstaShoot;

TEST(PolaroidCropTest, TheSquareFollowsThePilotAndStaysInsideThePicture) {
  const struct {
    Vec2 offset;
    PixelRect expected;
  } crops[] = {
      {{0, 0}, {192, 192, 128, 128}},      // the middle, a quarter of 512
      {{40, -30}, {232, 162, 128, 128}},   // moved the pilot's way
      {{300, -300}, {384, 0, 128, 128}},   // pushed back inside at the right and the bottom
      {{-500, 1000}, {0, 384, 128, 128}},  // and at the left and the top
  };
  for (const auto& each : crops) {
    EXPECT_EQ(CroppedRect({512, 512}, 0.25f, each.offset), each.expected) << each.offset.x << ", " << each.offset.y;
  }
  // A wide screen's picture keeps its height: half the screen's height is half the picture's.
  EXPECT_EQ(ScreenToPicture({540, -270}, 1080, 512), Vec2(256, -128));

  const struct {
    Vec2 hero;
    PixelRect expected;
  } squares[] = {
      {{960, 540}, {690, 270, 540, 540}},
      {{100, 1000}, {0, 540, 540, 540}},
      {{1900, 50}, {1380, 0, 540, 540}},
  };
  for (const auto& each : squares) {
    EXPECT_EQ(CenteredSquare({1920, 1080}, 2, each.hero), each.expected) << each.hero.x << ", " << each.hero.y;
  }
}

class PolaroidTest : public EngineTest {
 protected:
  PolaroidTest() {
    _camera = Build(
        R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    _plane = Build(R"({"name": "Plane", "position": [-50, 0], "components": [{"type": "Body", "kind": "Kinematic"},
        {"type": "CircleCollider", "radius": 0.5}, {"type": "Kivo.Planes.Vehicles.PlaneHitTrigger"}]})");
  }

  void FlyThrough() {
    _plane->SetPosition(Vec2(0, 0));
    RunFrames(2);
    _plane->SetPosition(Vec2(-50, 0));
    RunFrames(2);
  }

  engine::Ref<engine::Object> _camera, _plane;
};

// Flown through twice, a frame takes one photo; once its spawner has sent it out again, it takes another, into the
// texture that every frame shares.
TEST_F(PolaroidTest, AFrameTakesOnePhotoEachTimeItIsSpawned) {
  engine::Object& frame = Build(R"({"name": "Frame", "components": [
      {"type": "CircleCollider", "radius": 1, "isTrigger": true},
      {"type": "Kivo.Planes.InstaShoot.PolaroidPhoto", "imageSprite": "Picture"}],
    "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer"}]}]})");
  auto& spawned = frame.Add<Kivo::Planes::Environment::Spawning::SpawnedObject>();
  spawned.Init(*_camera, {}, 1000, "Player");
  const auto picture = frame.FindChild("Picture")->Get<engine::SpriteRenderer>();
  RunFrames(1);

  FlyThrough();
  const auto first = picture->sprite;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->TextureRect(), (PixelRect{0, 0, 128, 128})) << "the photo is the square, a quarter of 512";
  const engine::Texture* shared = PolaroidPhoto::SharedTexture().Get();
  EXPECT_EQ(&first->GetTexture(), shared);

  FlyThrough();
  EXPECT_EQ(picture->sprite, first) << "a second photo in the same trip";

  spawned.Reset();
  FlyThrough();
  ASSERT_NE(picture->sprite, first);
  EXPECT_EQ(&picture->sprite->GetTexture(), shared) << "the earlier frames' texture is drawn over, not replaced";
}

// The second form photographs only the square around the pilot, and lets its last photo go for the next once it is
// armed again.
TEST_F(PolaroidTest, TheScreenFrameFreesItsLastPhoto) {
  engine::Object& frame = Build(R"({"name": "Frame", "components": [
      {"type": "Kivo.Planes.InstaShoot.PolaroidPhotoNew", "_imageSprite": "Picture"}],
    "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer"}]}]})");
  RunFrames(1);
  auto call = [&](std::string_view action) { engine::BoundAction(frame, action, std::nullopt).Invoke(); };
  call("TakePolaroidPhoto");
  const auto picture = frame.FindChild("Picture")->Get<engine::SpriteRenderer>();
  ASSERT_TRUE(picture->sprite);
  const auto photo = frame.Get<PolaroidPhotoNew>();
  EXPECT_EQ(&picture->sprite->GetTexture(), photo->Picture().Get());
  const std::weak_ptr<engine::Texture> first = photo->Picture().Shared();
  call("TakePolaroidPhoto");
  EXPECT_FALSE(first.expired()) << "disarmed until reset";
  call("ResetPolaroidPhoto");
  call("TakePolaroidPhoto");
  EXPECT_TRUE(first.expired());
  const float side = engine::ScreenHeight() / 2.f;
  EXPECT_EQ(picture->sprite->TextureRect().width, std::lround(side));
  EXPECT_EQ(picture->sprite->TextureRect(), picture->sprite->GetTexture().Area()) << "the photo is the square";
}

}  // namespace
