#include "cloud/server/orvel_server_user_data.h"

#include "cloud/server/orvel_server_prefs.h"

namespace OrvelCore::Server {

using ::Server::Model::StoreData;
using ::Server::Response::BaseResponse;

void OrvelServerUserData::Describe(engine::Type<OrvelServerUserData>& type) {
  type.Property("IsFetching", [](const OrvelServerUserData& self) { return self._storeDataProcessing; });
}

void OrvelServerUserData::OnCreate() {
  _configuration = OrvelServerConfiguration::Get();
  _serverRequests = Get<IOrvelServerRequests>();
}

void OrvelServerUserData::OnAppQuit() { OrvelServerPrefs::Save(); }

void OrvelServerUserData::GetStoreData(bool withSignalDispatch, Completion onComplete) {
  if (onComplete) _onGetStoreData.push_back(std::move(onComplete));
  if (_storeDataProcessing) return;
  const std::string base = _configuration->UrlServer();
  if (base.empty() || !_serverRequests) {  // nowhere to ask: the stored state stays
    for (const Completion& callback : std::exchange(_onGetStoreData, {})) callback(std::nullopt, false);
    return;
  }
  _storeDataProcessing = true;
  _dispatchSignal = withSignalDispatch;
  _serverRequests->GetRequest<BaseResponse<StoreData>>(
      base + (_configuration->IsDevStoreState() ? _storeDevState : _storeState),
      {this, &OrvelServerUserData::OnStoreState});
}

void OrvelServerUserData::OnStoreState(const std::optional<BaseResponse<StoreData>>& response, bool isPass) {
  const std::optional<StoreData> data = response ? response->Data : std::nullopt;
  const bool isSuccess = isPass && data.has_value();
  if (response) response->HaveError();
  OrvelServerPrefs::SetLastStoreData(data);
  if (_dispatchSignal) Utils::Signals::Get<OnGetStoreStateSignal>().Dispatch(isSuccess, data);
  const std::vector<Completion> waiting = std::move(_onGetStoreData);
  _onGetStoreData.clear();
  _storeDataProcessing = false;
  _dispatchSignal = false;
  for (const Completion& callback : waiting) callback(data, isSuccess);
}

ENGINE_COMPONENT(OrvelServerUserData);

}  // namespace OrvelCore::Server
