/*
 * Looks up the current island's entry on creation, loads that entry's template and hands its clips
 * to the base player. The load is asynchronous, so the base's OnStart can run Init first, on the
 * list set in the scene or on none; OnContainerLoaded then runs Init again. With no record, no
 * matching entry or a failed load, the base player keeps the list it has.
 */
#include <algorithm>

#include "engine/content/addressing.h"
#include "engine/engine.h"
#include "services/island_type.h"
#include "services/sound/music/music_player.h"

namespace Kivo::Common::Audio {

// An island's playlist, on the root of a template in the island's pack.
class LocationMusicData final : public engine::Component {
 public:
  static void Describe(engine::Type<LocationMusicData>& type) {
    type.Field("_musicClips", &LocationMusicData::_musicClips);
  }

  const ClipList& MusicClips() const { return _musicClips; }

 private:
  ClipList _musicClips;
};
ENGINE_COMPONENT(LocationMusicData);

// For a scene that several islands share: takes its playlist from the island of the current vehicle.
class MusicPlayerByIslandType final : public MusicPlayer {
 public:
  struct MusicData {
    static void Describe(engine::Type<MusicData>& type) {
      type.Field("_musicContainer", &MusicData::_musicContainer).Field("_islandType", &MusicData::_islandType);
    }

    std::string _musicContainer;  // a template's address
    IslandType _islandType = IslandType::None;
  };

  static void Describe(engine::Type<MusicPlayerByIslandType>& type) {
    type.Base<MusicPlayer>().Field("_musicData", &MusicPlayerByIslandType::_musicData);
  }

 private:
  void OnAwaken() override {
    const engine::Ref<IIslandRecord> record = engine::Find<IIslandRecord>();
    if (!record) return;
    // The first entry for the island wins; later ones of the same type are not reached.
    const auto data = std::ranges::find(_musicData, record->Island(), &MusicData::_islandType);
    if (data == _musicData.end()) return;
    _musicOperationHandle = engine::InstantiateAsync(data->_musicContainer);
    _musicOperationHandle.OnComplete(this, &MusicPlayerByIslandType::OnContainerLoaded);
  }

  void OnDestroy() override { _musicOperationHandle.Release(); }

  void OnContainerLoaded() {
    const engine::Ref<engine::Object> container = _musicOperationHandle.Result();
    if (!container) return engine::LogError("The island's music did not load: {}", _musicOperationHandle.Error());
    // Copies the list, so the playlist does not depend on the container's component. A root
    // without LocationMusicData leaves musicSongs as it was, and Init still runs on it.
    if (const auto location = container->Get<LocationMusicData>()) musicSongs = location->MusicClips();
    Init();
  }

  std::vector<MusicData> _musicData;
  engine::Pending<engine::Ref<engine::Object>> _musicOperationHandle;
};
ENGINE_COMPONENT(MusicPlayerByIslandType);

}  // namespace Kivo::Common::Audio
