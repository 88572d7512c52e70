/*
 * Works through a queue of downloads with a single routine. StartLoad adds an entry and wakes the
 * routine, RunQueue hands the front entry to Fetch, and the entry leaves the queue when Fetch has
 * ended, whether it succeeded or not.
 */
#include "framework/remote/texture_downloader.h"

#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "framework/connection.h"

namespace OrvelCore::Utils::Downloading {

void TextureDownloader::StartLoad(std::string urlToDownload, std::filesystem::path pathToSave,
                                  engine::Listener<> onComplete) {
  _downloads.push_back({std::move(urlToDownload), std::move(pathToSave), std::move(onComplete)});
  // The entry being fetched stays in the queue, so a size of 1 means that nothing was under way.
  // With 2 or more, the loop in RunQueue gets there by itself.
  if (_downloads.size() == 1) Resume();
}

void TextureDownloader::StartLoadPack(const std::map<std::string, std::filesystem::path>& imageProps,
                                      engine::Listener<> onComplete) {
  // Copies of a listener share their closure, and so the count.
  const engine::Listener<> countOne([left = imageProps.size(), onComplete]() mutable {
    // A file that fails never counts down, so a pack of 3 with one failure stops at 1 and
    // `onComplete` does not run.
    if (--left == 0) onComplete();
  });
  for (const auto& [url, path] : imageProps) StartLoad(url, path, countOne);
  // With no entries nothing would ever count down, so the listener is called here.
  if (imageProps.empty()) onComplete();
}

void TextureDownloader::Resume() {
  if (!_running.IsRunning()) _running = Start(RunQueue());
}

engine::Routine TextureDownloader::RunQueue() {
  for (; !_downloads.empty(); _downloads.pop_front()) co_await Fetch(_downloads.front());
}

engine::Routine TextureDownloader::Fetch(Load load) {
  // This comes before the connection check, so a file already on disk completes offline too.
  if (!engine::FileExists(load.path)) {
    if (!InternetConnection::Connection()->IsInternetAvailable()) co_return;
    const engine::HttpCall request = engine::SendHttp({.url = load.url});
    co_await request;
    if (request.Failed()) co_return engine::LogWarning("url - {}\n error: {}", load.url, request.Error());
    const std::string& bytes = request.Response().body;
    bytes.empty() ? engine::LogWarning("texture data is null") : engine::SaveFile(load.path, bytes);
  }
  engine::Guarded(nullptr, load.onComplete);
}

ENGINE_COMPONENT(TextureDownloader);

}  // namespace OrvelCore::Utils::Downloading
