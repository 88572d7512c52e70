// The store's one-off actions, for a feature that asks whether one has been done and marks it so.

#include "cloud/server/orvel_server_requests.h"

namespace OrvelCore::Server {

class IOrvelServerAction {
 public:
  using Completion = engine::Listener<const std::optional<::Server::Response::ActionResponse>&>;
  virtual void CheckAction(std::string actionKey, Completion onComplete) = 0;
  virtual void InitAction(std::string actionKey, Completion onComplete) = 0;

 protected:
  ~IOrvelServerAction() = default;
};

class OrvelServerActions final : public engine::Component, public IOrvelServerAction {
 public:
  static void Describe(engine::Type<OrvelServerActions>&) {}

  void CheckAction(std::string actionKey, Completion onComplete) override {
    Post(_actionCheck, std::move(actionKey), std::move(onComplete));
  }
  void InitAction(std::string actionKey, Completion onComplete) override {
    Post(_actionInit, std::move(actionKey), std::move(onComplete));
  }

 private:
  void OnCreate() override {
    _configuration = OrvelServerConfiguration::Get();
    _orvelRequests = Get<IOrvelServerRequests>();
  }

  void Post(std::string_view path, std::string actionKey, Completion onComplete) {
    using Answer = ::Server::Response::BaseResponse<::Server::Response::ActionResponse>;
    if (!_orvelRequests || _configuration->UrlServer().empty()) return onComplete(std::nullopt);
    _orvelRequests->PostRequest<Answer>(
        _configuration->UrlServer() + std::string(path),
        ::Server::ModelRequest::OrvelAction(std::move(actionKey)).ToJson(),
        {this, [onComplete](const std::optional<Answer>& response, bool isPass) {
           onComplete(isPass && response && !response->HaveError() ? response->Data : std::nullopt);
         }});
  }

  std::string _actionInit = "action/init";
  std::string _actionCheck = "action/check";
  engine::Ref<IOrvelServerRequests> _orvelRequests;
  engine::Asset<OrvelServerConfiguration> _configuration;
};
ENGINE_COMPONENT(OrvelServerActions);

}  // namespace OrvelCore::Server
