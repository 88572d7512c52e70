/*
 * Resolves where the store and the packs are from two sources: values held in the resource and
 * settings of the device. For the address, the store key and the pack path, the resource's value
 * wins and the setting fills in when it is empty; the certificate and the authority come from
 * settings alone. The settings are read anew on each call.
 */
#include "cloud/server/orvel_server_configuration.h"

#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace OrvelCore::Server {

void OrvelServerConfiguration::Describe(engine::Type<OrvelServerConfiguration>& type) {
  type.Field("_urlServer", &OrvelServerConfiguration::_urlServer)
      .Field("_storeKey", &OrvelServerConfiguration::_storeKey)
      .Field("_selectedIdStore", &OrvelServerConfiguration::_selectedIdStore)
      .Field("_selectedVersionStore", &OrvelServerConfiguration::_selectedVersionStore)
      .Field("_enableLog", &OrvelServerConfiguration::_enableLog)
      .Field("_isDevStoreState", &OrvelServerConfiguration::_isDevStoreState)
      .Field("_storeVersions", &OrvelServerConfiguration::_storeVersions)
      .Field("_storeAddressableLink", &OrvelServerConfiguration::_storeAddressableLink);
}
ENGINE_RESOURCE(OrvelServerConfiguration);

engine::Asset<OrvelServerConfiguration> OrvelServerConfiguration::Get() {
  engine::Asset<OrvelServerConfiguration> asset =
      engine::LoadAsset<OrvelServerConfiguration>("OrvelServerConfiguration");
  // Without the resource the callers get one with default values, which lets them use the result
  // with no null check.
  return asset ? asset : engine::MakeAsset<OrvelServerConfiguration>();
}

std::string OrvelServerConfiguration::UrlServer() const {
  // Returned as it stands, without "/api/v1/", so it must already hold the whole prefix and its
  // final slash.
  if (!_urlServer.empty()) return _urlServer;
  const std::string address = engine::Setting("cloudUrl");
  return address.empty() ? "" : address + "/api/v1/";
}

std::string OrvelServerConfiguration::StoreKey() const {
  return _storeKey.empty() ? engine::Setting("cloudStoreKey") : _storeKey;
}

std::string OrvelServerConfiguration::CertificateBytes() const {
  const std::string file = engine::Setting("cloudCertificate");
  if (file.empty()) return "";
  std::optional<std::string> bytes = engine::LoadFile(engine::DataFolder() / file);
  // An unreadable file is logged, then treated like no certificate at all.
  if (!bytes) engine::LogError("The client certificate {} cannot be read", file);
  return bytes.value_or("");
}

std::filesystem::path OrvelServerConfiguration::TrustedAuthority() const {
  const std::string file = engine::Setting("cloudAuthority");
  return file.empty() ? std::filesystem::path() : engine::DataFolder() / file;
}

std::string OrvelServerConfiguration::RemoteAssetsDownloadingPath() const {
  // The index is checked because the vector does not check it. With two links, index 2 or -1 falls
  // back to "packsUrl", as does an empty link.
  if (_selectedIdStore >= 0 && _selectedIdStore < std::ssize(_storeAddressableLink) &&
      !_storeAddressableLink[_selectedIdStore].empty())
    return _storeAddressableLink[_selectedIdStore];
  return engine::Setting("packsUrl");
}

}  // namespace OrvelCore::Server
