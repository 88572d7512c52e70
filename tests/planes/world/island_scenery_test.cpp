// The flight's open water and far sky: an island sees its own, and an island without any sees the one for everyone.
#include <fmt/format.h>

#include "services/island_type.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Object;

// Tells the scenery which island is being played; the test sets the field before the scenery is
// built.
struct Record final : engine::Component, IIslandRecord {
  IslandType Island() const override { return island; }
  IslandType island = IslandType::None;
};
ENGINE_COMPONENT(Record);

class IslandSceneryTest : public EngineTest {};

TEST_F(IslandSceneryTest, EachIslandSeesItsOwnOrTheSharedOne) {
  // The last island has no scenery of its own in the list below, so it falls to the entry that
  // names no islandType.
  const struct {
    IslandType playing;
    const char* shown;
  } cases[] = {
      {IslandType::PlanesChristmas, "Winter"},
      {IslandType::PlanesHalloween, "Spooky"},
      {IslandType::PlaneStandart, "Everyone"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.shown);
    Object& record = engine::CreateObject("Record");
    record.Add<Record>().island = each.playing;
    // All three pictures start inactive, so whichever is active afterwards was switched on by the
    // component.
    Object& root = Build(R"({"name": "Scenery", "children": [{"name": "Everyone", "active": false},
        {"name": "Winter", "active": false}, {"name": "Spooky", "active": false}],
        "components": [{"type": "Kivo.Planes.IslandScenery", "_sceneries": [{"scenery": "Everyone"},
        {"scenery": "Winter", "islandType": "PlanesChristmas"}, {"scenery": "Spooky", "islandType": "PlanesHalloween"}]}]})");
    for (const char* name : {"Everyone", "Winter", "Spooky"})
      EXPECT_EQ(root.FindChild(name)->IsActive(), std::string_view(name) == each.shown) << name;
    // Both go at once, before the next case, which would otherwise run with two records around.
    engine::DestroyNow(root);
    engine::DestroyNow(record);
  }
}

}  // namespace
