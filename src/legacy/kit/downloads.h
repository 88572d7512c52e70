// Files fetched one request each, polled by their owner's Update once a frame.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "legacy/kit/handlers.h"

namespace Engine::Common {

// One transfer into a file. The file is written once the answer is whole; a failed one leaves no file.
class DownLoader {
 public:
  void Create(std::string url, std::string filePath);
  bool SendRequest();
  void Update(float delta);
  bool Abort();

  const std::string& Url() const { return mUrl; }
  const std::string& FilePath() const { return mFilePath; }
  std::string FileName() const;
  const engine::HttpRequest& Request() const { return mRequest; }
  float Progress() const { return mProgress; }
  bool IsFail() const { return mIsFail; }
  bool IsDone() const { return !mAsyncOperation || mAsyncOperation->IsDone(); }
  bool IsComplete() const { return mAsyncOperation && mAsyncOperation->IsDone() && !mIsFail && mReported; }
  Handlers<DownLoader&>& ProgressEvent() { return mProgressEvent; }
  Handlers<DownLoader&>& DoneEvent() { return mDoneEvent; }

  void Expose();
  void Dispose();

 private:
  std::string mUrl, mFilePath;
  engine::HttpRequest mRequest;
  std::optional<engine::HttpCall> mAsyncOperation;
  float mProgress = 0;
  bool mIsFail = false;
  bool mReported = false;
  Handlers<DownLoader&> mProgressEvent, mDoneEvent;
};

class DownloadManager {
 public:
  // None when the request cannot be sent.
  std::shared_ptr<DownLoader> Download(std::string url, std::string filePath);
  void Update(float delta);
  void AbortAll();
  std::size_t RunningCount() const { return mItems.size(); }

 private:
  std::list<std::shared_ptr<DownLoader>> mItems;
  std::vector<std::shared_ptr<DownLoader>> mPool;
};

struct DownloadQueueItem {
  std::string FileUrl;
  std::string FilePath;
};

// Files one after another. A failure deletes that file and ends the queue with IsFail; later ones never start.
class DownloadQueue {
 public:
  explicit DownloadQueue(DownloadManager* manager) : mDownloadManager(manager) {}

  void Add(std::string fileUrl, std::string filePath) { mQueue.push_back({std::move(fileUrl), std::move(filePath)}); }
  void Clear() { mQueue.clear(); }
  void Expose();
  void Dispose();

  // False while one runs, without a manager, or with nothing queued.
  bool Download();
  void Abort();

  float Progress() const { return mProgress; }
  bool IsFail() const { return mIsFail; }
  bool IsRunning() const { return mDownLoader != nullptr; }
  Handlers<DownloadQueue&>& ProgressEvent() { return mProgressEvent; }
  Handlers<DownloadQueue&>& DoneEvent() { return mDoneEvent; }

 private:
  bool DownloadRaw();
  void OnDownloadProgress(DownLoader& downloader);
  void OnDownloadDone(DownLoader& downloader);
  void Finish();

  std::vector<DownloadQueueItem> mQueue;
  std::size_t mIndex = 0;
  float mProgress = 0, mProgressAddend = 0, mProgressFactor = 1;
  bool mIsFail = false;
  DownloadManager* mDownloadManager;
  std::shared_ptr<DownLoader> mDownLoader;
  Handlers<DownloadQueue&> mProgressEvent, mDoneEvent;
};

}  // namespace Engine::Common
