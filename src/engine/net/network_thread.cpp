/*
 * Drives the transfers on one background thread through a curl multi handle. Add queues a transfer
 * under the mutex and wakes the poll; the loop in Work attaches what was queued, lets curl move
 * data and finishes what curl reports as done. _running has no lock, as the destructor touches it
 * only after the join.
 */
#include "engine/net/network_thread.h"

#include <csignal>
#include <utility>

namespace engine {
namespace {

constexpr int kPollMilliseconds = 1000;

CURLM* StartCurl() {
  std::signal(SIGPIPE, SIG_IGN);  // a peer that hangs up is a failed write, not the app's end
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

// The thread starts last, since _thread is declared after the members that Work uses.
NetworkThread::NetworkThread() : _multi(StartCurl()), _thread([this](std::stop_token stop) { Work(stop); }) {}

NetworkThread::~NetworkThread() {
  _thread.request_stop();
  // Without this the join could wait up to a second for the poll to time out.
  curl_multi_wakeup(_multi);
  _thread.join();
  while (!_running.empty()) Finish(_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void NetworkThread::Add(std::shared_ptr<Transfer> transfer) {
  const std::scoped_lock lock(_mutex);
  _new.push_back(std::move(transfer));
  curl_multi_wakeup(_multi);
}

void NetworkThread::Work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    BeginNew();
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
    curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
}

void NetworkThread::BeginNew() {
  std::vector<std::shared_ptr<Transfer>> added;
  {
    const std::scoped_lock lock(_mutex);
    added.swap(_new);
  }
  for (auto& transfer : added) {
    CURL* handle = transfer->Begin();
    curl_multi_add_handle(_multi, handle);
    _running.emplace(handle, std::move(transfer));
  }
}

void NetworkThread::Finish(CURL* handle, CURLcode result) {
  // Must come first, as the transfer frees the handle when it finishes.
  curl_multi_remove_handle(_multi, handle);
  _running.extract(handle).mapped()->Finish(result);
}

}  // namespace engine
