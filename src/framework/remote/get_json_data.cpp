/*
 * Sends one request to the address, waits for it without blocking, and hands the raw body to
 * `onText`, where the callback from DownloadJson parses it into a value.
 */
#include "framework/remote/get_json_data.h"

#include "engine/net/http.h"

namespace OrvelCore::Utils::Downloading {

engine::Routine GetJsonData::Download(std::string url, std::function<void(const std::string&)> onText) {
  engine::LogInfo("Download JSON from - {}", url);
  if (url.empty()) co_return engine::LogWarning("Url is empty");
  const engine::HttpCall request = engine::SendHttp({.url = url});
  co_await request;
  request.Succeeded() ? onText(request.Response().body) : engine::LogWarning("{}", request.Error());
}

ENGINE_COMPONENT(GetJsonData);

}  // namespace OrvelCore::Utils::Downloading
