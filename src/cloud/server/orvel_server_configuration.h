#pragma once

#include "engine/engine.h"

namespace OrvelCore::Server {

// Where the cloud store is, and what this build asks of it. The address, the store key and the client certificate are
// settings of the device ("cloudUrl", "cloudStoreKey", "cloudCertificate"), empty unless set: with no address no
// request leaves the device.
class OrvelServerConfiguration final : public engine::Resource {
 public:
  static void Describe(engine::Type<OrvelServerConfiguration>& type);
  static engine::Asset<OrvelServerConfiguration> Get();  // by its name, "OrvelServerConfiguration"

  // The store API, which each request's path follows directly: "cloudUrl" + "/api/v1/". Empty without the setting.
  std::string UrlServer() const;
  std::string StoreKey() const;
  const std::string& SelectedVersionStore() const { return _selectedVersionStore; }
  bool EnableLog() const { return _enableLog; }
  bool IsDevStoreState() const { return _isDevStoreState; }
  const std::vector<std::string>& StoreVersions() const { return _storeVersions; }
  // The PKCS #12 file that "cloudCertificate" names (in the data folder unless the path is absolute), with its private
  // key and no password. Empty when none is set.
  std::string CertificateBytes() const;
  // A PEM file to verify the store with in place of the system's authorities ("cloudAuthority"), for a test server.
  std::filesystem::path TrustedAuthority() const;
  // Where downloadable packs are until the store says otherwise: the selected link, or else the setting "packsUrl".
  std::string RemoteAssetsDownloadingPath() const;

 private:
  std::string _urlServer;  // in place of the setting, for a build that is pointed somewhere for good
  std::string _storeKey;
  int _selectedIdStore = 0;
  std::string _selectedVersionStore;
  bool _enableLog = false;
  bool _isDevStoreState = false;
  std::vector<std::string> _storeVersions;
  std::vector<std::string> _storeAddressableLink;
};

}  // namespace OrvelCore::Server
