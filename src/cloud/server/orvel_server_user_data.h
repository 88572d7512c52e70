#pragma once

#include "cloud/server/account_signals.h"
#include "cloud/server/orvel_server_requests.h"

namespace OrvelCore::Server {

class IOrvelServerUserData {
 public:
  using Completion = engine::Listener<const std::optional<::Server::Model::StoreData>&, bool /*isSuccess*/>;
  // Fetches the store state, or joins the fetch under way, whose caller alone decides whether the signal goes out.
  virtual void GetStoreData(bool withSignalDispatch, Completion onComplete = {}) = 0;

 protected:
  ~IOrvelServerUserData() = default;
};

// The store state: fetched after each ident and sign-in, kept in OrvelServerPrefs, announced by OnGetStoreStateSignal.
class OrvelServerUserData final : public engine::Component, public IOrvelServerUserData {
 public:
  static void Describe(engine::Type<OrvelServerUserData>& type);

  void GetStoreData(bool withSignalDispatch, Completion onComplete = {}) override;

 private:
  void OnCreate() override;
  void OnAppQuit() override;
  void OnStoreState(const std::optional<::Server::Response::BaseResponse<::Server::Model::StoreData>>& response,
                    bool isPass);

  engine::Asset<OrvelServerConfiguration> _configuration;
  engine::Ref<IOrvelServerRequests> _serverRequests;
  std::string _storeState = "store/state";
  std::string _storeDevState = "store/devState";
  std::vector<Completion> _onGetStoreData;
  bool _storeDataProcessing = false;
  bool _dispatchSignal = false;
};

}  // namespace OrvelCore::Server
