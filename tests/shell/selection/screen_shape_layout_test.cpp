/*
 * Loads the same scene on three shapes of screen and checks that an object beside the view and the
 * length of a strip follow from the camera's size and the aspect ratio. Each pass sets the screen
 * before the load and unloads its scene before the next.
 */
#include "engine/content/addressing.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

using ScreenShapeLayoutTest = EngineTest;

TEST_F(ScreenShapeLayoutTest, AStripIsAsLongAsItsMarkersSayOnEveryShapeOfScreen) {
  struct Case {
    glm::ivec2 screen;
    float cameraSize;
    float pixelsPerUnit;
    float extra;
  };
  for (const Case& each : {Case{{1024, 768}, 8.5f, 95.29f, 921.6f}, Case{{1280, 720}, 7.5f, 102.22f, 1167.36f},
                           Case{{2100, 900}, 7.5f, 95, 1474.56f}}) {
    SCOPED_TRACE(each.screen.x);
    engine::SetScreenSize(each.screen.x, each.screen.y);
    const auto scene = Load("fixtures/shell/screen_shape");
    // On 1024x768 this is 8.5 * 4 / 3 = 11.33, so Beside belongs at 13.33 and Strip is about 4860
    // long.
    const float halfView = each.cameraSize * engine::ScreenAspect();
    EXPECT_EQ(engine::Camera::Main()->orthographicSize, each.cameraSize);
    EXPECT_NEAR(engine::FindObject("Beside")->Position().x, halfView + 2, 0.01f);
    EXPECT_NEAR(engine::FindObject("Strip")->Get<engine::RectTransform>()->Size().x,
                (halfView + 30) * each.pixelsPerUnit + each.extra, 1);
    engine::UnloadSceneNow(scene);
  }
}

}  // namespace
