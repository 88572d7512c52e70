// Private to engine/net.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/net/http_message.h"
#include "engine/platform/disk.h"

namespace engine {

// One exchange. The network thread owns it until IsDone; other threads may call only the last three functions.
class Transfer final {
 public:
  explicit Transfer(HttpRequest request) : _request(std::move(request)) {}

  CURL* Begin();
  void Finish(CURLcode result);

  std::int64_t BytesReceived() const { return _received; }
  bool IsDone() const { return _done; }
  HttpResponse TakeResponse() { return std::move(_response); }

 private:
  void Configure();
  void ConfigureDownload();
  void ReceiveHeader(std::string_view line);
  void ReceiveBody(std::string_view bytes);
  void CompleteDownload();
  void Fail(HttpError error, std::string text);
  int Status() const;
  std::filesystem::path PartialPath() const;

  HttpRequest _request;
  HttpResponse _response;
  std::optional<OutputFile> _file;
  std::array<char, CURL_ERROR_SIZE> _errorText{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{nullptr, curl_easy_cleanup};

  std::atomic<std::int64_t> _received = 0;  // with what an earlier try left
  std::atomic<bool> _done = false;
};

}  // namespace engine
