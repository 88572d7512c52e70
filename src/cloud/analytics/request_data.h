#pragma once

#include "engine/engine.h"
#include "framework/prefs/value.h"

namespace OrvelCore::Utils::OrvelServer {

// The JSON-RPC client of the analytics service. The path chooses the procedure. Nothing is retried.
class RequestData final : public engine::Component {
 public:
  using Completion = engine::Listener<const std::string& /*response*/, bool /*withError*/>;

  static void Describe(engine::Type<RequestData>& type);

  // The setting "analyticsUrl", which ends in "/api/". Without it nothing is queued or asked.
  static std::string UrlServer();

  // `onComplete` is called once, in a later frame.
  void Request(std::string_view destination, const BinMsg::Table& param, Completion onComplete);

 private:
  engine::Routine Post(std::string destination, std::string body, Completion onComplete);

  bool _enableLog = false;
};

}  // namespace OrvelCore::Utils::OrvelServer
