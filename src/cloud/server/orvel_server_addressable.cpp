/*
 * Gives content packs a remote path that can change during the run. A rewrite hook set at creation
 * passes pack locations through ReplaceInternalId, which reads the path at call time, so a new
 * path needs no new hook. The path starts from the configuration and changes when a store state
 * arrives that lists the selected version.
 */
#include "cloud/server/orvel_server_addressable.h"

#include "cloud/server/account_signals.h"
#include "engine/content/pack_downloads.h"

namespace OrvelCore::Server {

void OrvelServerAddressable::OnCreate() {
  _configuration = OrvelServerConfiguration::Get();
  _lastUrlPathAddressable = _configuration->RemoteAssetsDownloadingPath();
  // The hook can be called after the component is gone; the reference then tests false and the
  // location comes back as it was.
  engine::SetLocationRewrite([self = engine::Ref<OrvelServerAddressable>(this)](const std::string& location) {
    return self ? self->ReplaceInternalId(location) : location;
  });
}

void OrvelServerAddressable::OnEnable() {
  Utils::Signals::Get<OnGetStoreStateSignal>().AddListener(this, &OrvelServerAddressable::OnStoreStateInitialized);
}

void OrvelServerAddressable::OnDisable() { Utils::Signals::Get<OnGetStoreStateSignal>().RemoveListenersOf(this); }

std::string OrvelServerAddressable::ReplaceInternalId(const std::string& location) const {
  if (!location.starts_with(_changebleInternalId)) return location;
  std::string id;
  // The search runs over the location, not the result, so a marker inside the inserted path is
  // left alone. With path "P", "http/a/http" becomes "P/a/P".
  for (std::size_t from = 0;;) {
    const std::size_t at = location.find(_changebleInternalId, from);
    id.append(location, from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) return id;
    id += _lastUrlPathAddressable;
    from = at + _changebleInternalId.size();
  }
}

void OrvelServerAddressable::OnStoreStateInitialized(bool isSuccess,
                                                     const std::optional<::Server::Model::StoreData>& storeData) {
  // A failed or empty state keeps the path already in use.
  if (!isSuccess || !storeData || !storeData->StoreVersions || storeData->StoreVersions->empty()) return;
  for (const ::Server::Model::StoreVersion& version : *storeData->StoreVersions) {
    if (version.Version != _configuration->SelectedVersionStore()) continue;
    const auto& location = version.GoogleAddressable;
    _lastUrlPathAddressable = location && location->Location ? *location->Location : "";
    break;
  }
  engine::LogInfo("Set new addressable profile remote path {}", _lastUrlPathAddressable);
}

ENGINE_COMPONENT(OrvelServerAddressable);

}  // namespace OrvelCore::Server
