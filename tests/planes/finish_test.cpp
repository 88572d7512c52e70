#include "engine/content/addressing.h"
#include "engine/core/screen.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/transition/scene_transition.h"
#include "planes/hero/hero_planes.h"
#include "planes/plane_data.h"
#include "tests/support/touch_test.h"
#include "vehicles/photo/photograph.h"

namespace {

using namespace engine;
using Kivo::Planes::Controllers::HeroPlanes;
using Kivo::Planes::Outdoor::PlaneData;

struct Aircraft {
  const char* address;
  const char* pilot;  // the costume of its island
};

constexpr std::array kFleet{
    Aircraft{"Standart/PropPlane.prefab", "pilot_pilot"},
    Aircraft{"Standart/Jet.prefab", "pilot_pilot"},
    Aircraft{"Standart/Biplane.prefab", "pilot_pilot"},
    Aircraft{"Standart/Seaplane.prefab", "pilot_pilot"},
    Aircraft{"Helicopters_New/Bubble.prefab", "pilot_helicopter"},
    Aircraft{"Helicopters_New/Rescue.prefab", "pilot_helicopter"},
    Aircraft{"Helicopters_New/Tandem.prefab", "pilot_helicopter"},
    Aircraft{"Helicopters_New/FanCopter.prefab", "pilot_helicopter"},
};
// 16:9; 4:3, as narrow as the photo; 21:9.
constexpr std::array kScreens{Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)};

// What the object's sprites cover, itself and below.
Rect SpriteBounds(Object& object, Search search = Search::Active) {
  std::optional<Rect> bounds;
  for (const Ref<SpriteRenderer>& sprite : object.GetAllInChildren<SpriteRenderer>(search)) {
    if (sprite->IsEnabled() && sprite->sprite)
      bounds = bounds ? bounds->Including(sprite->WorldBounds()) : sprite->WorldBounds();
  }
  return bounds.value();
}

bool Within(const Rect& inner, const Rect& outer) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

// A whole flight to the finish, on a screen of the case's size, with the pilot of the aircraft's island.
class FinishTest : public TouchTest, public testing::WithParamInterface<std::tuple<Aircraft, Vec2>> {
 protected:
  FinishTest() {
    const auto [aircraft, screen] = GetParam();
    SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Build(R"({"name": "Record", "components": [{"type": "Kivo.Planes.Outdoor.PlaneData",
              "_heroAsset": "planes/fleet/pilot_pilot", "_trackSceneName": "Planes", "_islandType": "PlaneStandart"}]})");
    PlaneData::instance->KeepVehicle(*Instantiate(LoadTemplate(aircraft.address)));
    Instantiate(LoadTemplate(std::string("planes/fleet/") + aircraft.pilot));
  }
  ~FinishTest() override { SetScreenSize(1280, 720); }

  // Up with one press, straight down to the runway and let go there, until the photo is taken.
  [[nodiscard]] bool FlyToThePhoto() {
    PlaneData::instance->Init();
    SceneTransition::Instance()->LoadSceneAddress("Planes");
    if (!RunUntil([] { return SceneTransition::CurrentSceneName() == "Planes" && !SceneTransition::IsLoading(); }, 30))
      return false;
    RunSeconds(4.5f);
    Tap(ScreenSize() / 2.f);
    RunSeconds(3);
    Press(ScreenSize() * Vec2(0.8f, 0.02f));
    RunSeconds(8);
    Release();
    return RunUntil([] { return FindObject("Photo") != nullptr; }, 40);
  }
};

// The photo is narrower than a wide screen: the plane and its pilot are whole in both, and the screen shows the sticker
// that he held out before, with the paints that it flew to.
TEST_P(FinishTest, ThePhotoAndTheScreenShowTheWholePlaneAndItsPilot) {
  ASSERT_TRUE(FlyToThePhoto());
  const Camera& camera = *Camera::Main();
  const Rect screen = camera.VisibleArea(0);
  const Rect photo = Rect::Around(screen.Center(), {screen.Height() * Game::Reusable::kPhotoAspect, screen.Height()});
  Object& pilot = HeroPlanes::instance->Owner();
  const Rect plane = SpriteBounds(*PlaneData::instance->Vehicle()), body = SpriteBounds(*pilot.FindChild("Rig"));
  const Rect sticker = SpriteBounds(*pilot.FindChild("Sticker"), Search::IncludeInactive);
  const std::array<std::tuple<const char*, Rect, const char*, Rect>, 5> cases{{
      {"the plane", plane, "the screen", screen},
      {"the plane", plane, "the photo", photo},
      {"the pilot", body, "the screen", screen},
      {"the pilot", body, "the photo", photo},
      {"the sticker", sticker, "the screen", screen},
  }};
  for (const auto& [what, area, where, view] : cases) {
    EXPECT_TRUE(Within(area, view)) << what << ", " << area.min.x << " to " << area.max.x << " and " << area.min.y
                                    << " to " << area.max.y << ", is cut by " << where << ", " << view.min.x << " to "
                                    << view.max.x << " and " << view.min.y << " to " << view.max.y;
  }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Aircraft, Vec2>>& info) {
  std::string name = std::get<Aircraft>(info.param).address;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  const Vec2 screen = std::get<Vec2>(info.param);
  return fmt::format("{}_{}x{}", name, screen.x, screen.y);
}

INSTANTIATE_TEST_SUITE_P(EveryAircraftAndScreen, FinishTest,
                         testing::Combine(testing::ValuesIn(kFleet), testing::ValuesIn(kScreens)), CaseName);

}  // namespace
