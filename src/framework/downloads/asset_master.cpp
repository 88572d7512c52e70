/*
 * Deletes downloaded packs, and empties two lists of load handles whenever a scene transition
 * reports that loading is done. That listener lives only between OnEnable and OnDisable.
 * ClearCache also resets the stored flag and sends a signal, while DeleteByPath does neither.
 */
#include "framework/downloads/asset_master.h"

#include "engine/content/pack_downloads.h"
#include "engine/content/store.h"
#include "framework/downloads/addressable_asset_prefs.h"
#include "framework/downloads/download_signals.h"
#include "framework/transition/scene_transition.h"

using namespace Kivo::Utils::AssetManagement;

void AssetMaster::OnEnable() {
  SceneTransition::onSceneLoadingDone.AddListener(this, &AssetMaster::ReleaseHandleObjects);
}

void AssetMaster::OnDisable() {
  SceneTransition::onSceneLoadingDone.RemoveListener(this, &AssetMaster::ReleaseHandleObjects);
}

void AssetMaster::ReleaseHandleObjects() {
  for (std::vector<Handle>* list : {&HandleTextures, &HandleSprites}) {
    // The list is emptied before the first release, so no handle can be released again at the next
    // scene.
    for (Handle& handle : std::exchange(*list, {})) {
      engine::LogInfo("{}", handle.debugName);
      handle.load.Release();
    }
  }
}

void AssetMaster::ClearCache(std::string_view key) {
  if (engine::ShipsWithApp(key)) return;
  engine::ClearDownloads(key);
  AddressableAssetPrefs::SetStatusOfAddressables(key, false);
  // Sent last, so listeners run after the clearing call and the reset of the flag.
  Kivo::Utils::Messaging::Signals::Get<DeleteAddressablesGameSignal>().Dispatch();
}

void AssetMaster::DeleteAsset(std::string_view label) {
  if (engine::IsKnownKey(label)) DeleteByPath(label);
}

void AssetMaster::DeleteByPath(std::string_view label) {
  engine::ClearDownloads(label);
  engine::ClearDownloadsByPrefix(label);
}

std::string AssetMaster::GetAddress(std::string_view location) {
  // A linear search: pack "ui" with path "a.png" matches the location "ui/a.png".
  for (const auto& [address, entry] : engine::Service<engine::ContentStore>().Entries()) {
    if (location == entry.pack + "/" + entry.path) return address;
  }
  throw engine::ContentError("Asset no exist");
}

ENGINE_COMPONENT(AssetMaster);
