// Points the downloads of content packs at the remote path of this build's store version.
#pragma once

#include "cloud/server/orvel_server_configuration.h"
#include "cloud/server/server_model.h"

namespace OrvelCore::Server {

class OrvelServerAddressable final : public engine::Component {
 public:
  static void Describe(engine::Type<OrvelServerAddressable>& type) {
    type.Property("RemotePath", [](const OrvelServerAddressable& self) { return self._lastUrlPathAddressable; });
  }

  // A pack's location starts with the marker, and every marker in it gives way to the remote path.
  std::string ReplaceInternalId(const std::string& location) const;
  void OnStoreStateInitialized(bool isSuccess, const std::optional<::Server::Model::StoreData>& storeData);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Asset<OrvelServerConfiguration> _configuration;
  std::string _lastUrlPathAddressable;
  std::string _changebleInternalId = "http";
};

}  // namespace OrvelCore::Server
