/*
 * Checks how a camera maps between screen and world, which camera counts as the main one, when
 * renderers are told they came into view, and how a rig moves the camera after a target.
 * CameraTest sets a fixed screen and camera place so that results can be worked out by hand;
 * FollowRigTest adds a car and a rig on the camera's own object. The rig acts as frames run, so
 * its tests change a field, run frames and read the camera's position.
 */
#include "engine/render/camera/camera.h"

#include "engine/content/addressing.h"
#include "engine/render/camera/follow_rig.h"
#include "engine/render/shapes/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

MATCHER_P3(IsAt, x, y, z, "") { return Distance(arg, Vec3(x, y, z)) < 0.01f; }

class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    // Twice as wide as high. With the orthographic size of 5 the view is 20 by 10 units, so a unit
    // takes 50 pixels.
    SetScreenSize(1000, 500);
    camera.Owner().SetPosition(Vec3(0, 0, -10));
  }

  Camera& camera = CreateObject("Camera").Add<Camera>();
};

TEST_F(CameraTest, ConvertsPointsWithEitherLens) {
  camera.Owner().SetPosition(Vec2(100, 0));
  // The camera is at z = -10, so the depth is 17. The point is 10 right of the camera and 5 above
  // it, the top right corner of the view.
  EXPECT_THAT(camera.WorldToScreen({110, 5, 7}), IsAt(1000, 500, 17));
  EXPECT_THAT(camera.ScreenToPlane({250, 250}), IsAt(95, 0, 0));

  camera.orthographic = false;
  camera.fieldOfView = 90;
  // At 90 degrees half the view's height equals the depth. At depth 20 the view reaches 40 to the
  // side and 20 up, so offsets of 20 and 10 land halfway between the centre and the edges.
  EXPECT_THAT(camera.WorldToScreen({120, 10, 10}), IsAt(750, 375, 20));
  EXPECT_THAT(camera.ViewportToWorld({0.75f, 0.75f, 20}), IsAt(120, 10, 10));
  EXPECT_THAT(camera.ScreenToPlane({0, 500}, -5), IsAt(90, 5, -5));
  EXPECT_NEAR(camera.VisibleArea().Width(), 40, 0.01);

  camera.Owner().SetAngle(90);
  EXPECT_THAT(camera.ScreenToPlane({1000, 250}), IsAt(100, 20, 0));
}

TEST_F(CameraTest, ARayFindsTheTexelOfAMirroredQuad) {
  MeshRenderer& quad = CreateObject("Quad").Add<MeshRenderer>();
  quad.mesh = Mesh::Quad({{-2, -1}, {2, 1}});
  quad.Owner().SetLocalScale(Vec3(-2, 2, 1));
  const std::optional<Vec2> uv = quad.UvAt(camera.ScreenRay({600, 300}));
  ASSERT_TRUE(uv);
  // The ray passes through (2, 1) in the world, which is (-1, 0.5) on the unscaled quad: u = (-1 +
  // 2) / 4 and v = (0.5 + 1) / 2.
  EXPECT_THAT(Vec3(*uv, 0), IsAt(0.25, 0.75, 0));
  EXPECT_FALSE(quad.UvAt(camera.ScreenRay({710, 300})));
}

TEST_F(CameraTest, AFingerMeetsTheWorldThroughTheMainCameraOrStandsForItsPoint) {
  EXPECT_THAT(ScreenToWorld({750, 375}, 3), IsAt(5, 2.5, 3));
  camera.orthographic = false;
  camera.fieldOfView = 90;
  EXPECT_THAT(ScreenToWorld({750, 375}, 10), IsAt(20, 10, 10));
  camera.SetEnabled(false);
  // With no camera the screen point comes back unchanged, with the given z.
  EXPECT_THAT(ScreenToWorld({750, 375}, 3), IsAt(750, 375, 3));
}

TEST_F(CameraTest, TheMainCameraIsTheActiveScenes) {
  camera.Owner().SetTag("MainCamera");
  camera.Owner().KeepAcrossScenes();
  const Ref<Scene> scene = Load("fixtures/render/masks");
  EXPECT_EQ(&Camera::Main()->Owner().OwningScene(), scene.Get());
  UnloadSceneNow(scene);
  // The kept camera takes over again once the scene with its own camera is gone.
  EXPECT_EQ(Camera::Main().Get(), &camera);
  camera.SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

struct Watcher final : Component {
  void OnBecameVisible() override { events += '+'; }
  void OnBecameInvisible() override { events += '-'; }
  std::string events;
};
ENGINE_COMPONENT(Watcher);

TEST_F(CameraTest, ReportsVisibilityWithoutDrawing) {
  camera.orthographic = false;
  camera.fieldOfView = 90;
  Object& thing = CreateObject("Thing");
  thing.Add<SpriteRenderer>().size = {2, 2};
  const Watcher& watcher = thing.Add<Watcher>();
  // The sprite reaches 1 unit from its centre and the view 10 up at z = 0. At 10.9 its lower edge
  // is still inside, at 11.1 it is not, and 5 units further away the view has widened enough to
  // show it again. At z = -20 it is behind the camera.
  const std::pair<Vec3, const char*> steps[] = {
      {{0, 10.9f, 0}, "+"}, {{0, 11.1f, 0}, "+-"}, {{0, 11.1f, 5}, "+-+"}, {{0, 0, -20}, "+-+-"}, {{0, 0, 0}, "+-+-+"}};
  for (const auto& [position, events] : steps) {
    thing.SetPosition(position);
    RunFrames(2);
    EXPECT_EQ(watcher.events, events);
  }
  thing.SetActive(false);
  // Switching off is reported at once, with no frame in between.
  EXPECT_EQ(watcher.events, "+-+-+-");
}

class FollowRigTest : public CameraTest {
 protected:
  FollowRigTest() {
    rig.target = car;
    RunFrames();
  }

  Vec3 Position() const { return camera.Owner().Position(); }

  Object& car = CreateObject("Car");
  FollowRig& rig = camera.Owner().Add<FollowRig>();
};

TEST_F(FollowRigTest, CatchesUpInTheDampingTimeWithinItsZones) {
  car.SetPosition(Vec2(4, 0));
  RunSeconds(0.5f);
  // Half a second covers nine tenths of the 4 units.
  EXPECT_THAT(Position(), IsAt(3.6, 0, -10));

  car.SetPosition(Vec2(100, 0));
  RunFrames();
  EXPECT_THAT(Position(), IsAt(92, 0, -10)) << "the soft zone is 16 of the view's 20 units";

  // A fifth of 20 units is 4, so the camera stops as soon as the car is within 2 of its centre, at
  // 98.
  rig.deadZone = {0.2f, 0};
  RunSeconds(3);
  EXPECT_THAT(Position(), IsAt(98, 0, -10));
}

TEST_F(FollowRigTest, OffsetAndConfinerDoNotFeedBack) {
  rig.offset = {1, 0, -5};
  rig.screenPosition = {0.25f, 0.5f};
  rig.confiner = CreateObject("Border");
  rig.confiner->SetPosition(Vec2(0, 50));
  rig.confinerArea = Rect::Around({0, 0}, {100, 100});
  RunSeconds(3);
  // Showing the car a quarter in from the left puts the camera 5 to its right, and the offset adds
  // 1 more. The border spans y from 0 to 100, so a camera at 0 is just allowed.
  EXPECT_THAT(Position(), IsAt(6, 0, -15));
  rig.confineView = true;
  RunFrames();
  // Now the whole view must fit, and its lower half takes 5 units. Without the border the camera
  // is back at 0 after one frame, so the confined place was not used as the start of the next
  // move.
  EXPECT_THAT(Position(), IsAt(6, 5, -15));
  rig.confiner = nullptr;
  RunFrames();
  EXPECT_THAT(Position(), IsAt(6, 0, -15));
}

TEST_F(FollowRigTest, RestsWhileDisabledOrWithoutAnActiveTarget) {
  car.SetPosition(Vec2(4, 0));
  car.SetActive(false);
  RunFrames();
  rig.SetEnabled(false);
  car.SetActive(true);
  rig.orthographicSize = 7;
  RunFrames();
  // Neither an inactive target nor a disabled rig moves the camera, and a disabled rig doesn't
  // pass on its size either.
  EXPECT_THAT(Position(), IsAt(0, 0, -10));
  EXPECT_EQ(camera.orthographicSize, 5);

  rig.SetEnabled(true);
  RunFrames();
  // After being enabled the rig goes straight to the target instead of easing towards it.
  EXPECT_THAT(Position(), IsAt(4, 0, -10));
  EXPECT_EQ(camera.orthographicSize, 7);
}

TEST_F(FollowRigTest, ZoomsInPlaceWhileItsTargetIsAway) {
  car.SetActive(false);
  car.SetPosition(Vec2(4, 0));
  rig.orthographicSize = 3;
  RunFrames();
  // The rig itself is still enabled, so the size is applied although there is nothing to follow.
  EXPECT_THAT(Position(), IsAt(0, 0, -10));
  EXPECT_EQ(camera.orthographicSize, 3);
}

}  // namespace
}  // namespace engine
