#include <algorithm>

#include "engine/content/addressing.h"
#include "engine/engine.h"
#include "services/island_type.h"

namespace Kivo::Common::Painting {

// Dresses a garage that the islands of a game share for the island of the vehicle being painted: a copy of that
// island's room goes under this object as the scene starts, and the plain furniture (`_plain`) is put away. An island
// with no room of its own keeps the plain one.
class IslandRoom final : public engine::Component {
 public:
  struct Room {
    static void Describe(engine::Type<Room>& type) {
      type.Field("island", &Room::island).Field("room", &Room::room, engine::Required);
    }

    IslandType island = IslandType::None;
    std::string room;  // an address, since each room is in its island's pack
  };

  static void Describe(engine::Type<IslandRoom>& type) {
    type.Field("_rooms", &IslandRoom::_rooms).Field("_plain", &IslandRoom::_plain);
  }

 private:
  void OnCreate() override {
    const engine::Ref<IIslandRecord> record = engine::Find<IIslandRecord>();
    if (!record) return;
    const auto own = std::ranges::find(_rooms, record->Island(), &Room::island);
    if (own == _rooms.end()) return;
    if (const engine::Ref<engine::Object> room = engine::LoadTemplate(own->room)) {
      engine::Instantiate(room, {.parent = Owner()});
      if (_plain) _plain->SetActive(false);
    }
  }

  std::vector<Room> _rooms;
  engine::Ref<engine::Object> _plain;
};
ENGINE_COMPONENT(IslandRoom);

}  // namespace Kivo::Common::Painting
