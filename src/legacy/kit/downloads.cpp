/*
 * Fetches files over HTTP and writes their bodies to disk, in three layers driven by one polled
 * update. DownloadManager::Download takes a pooled DownLoader or makes one, fills in its request
 * and sends it; Update steps the running ones and disposes the finished ones into the pool. A
 * DownLoader raises its events only from its own Update, so no handler runs unless the manager is
 * updated. DownloadQueue listens to those events and starts its next item from inside the done
 * handler of the previous one.
 */
#include "legacy/kit/downloads.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace Engine::Common {

namespace {

void DeleteFile(const std::string& path) {
  // The error_code overload reports through its argument instead of throwing; a file that does not
  // exist is no error.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::error_code ignored;
  const std::filesystem::path file(path);
  // A folder that cannot be made is not reported here: opening the stream then fails and the
  // result is false.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

// DownLoader

void DownLoader::Create(std::string url, std::string filePath) {
  mUrl = std::move(url);
  mFilePath = std::move(filePath);
  // The body limit is 1 << 30 = 1073741824 bytes.
  mRequest = {.url = mUrl,
              .headers = {{"Accept", "*/*"},
                          {"Accept-Language", "en-US"},
                          {"Content-Language", "en-US"},
                          {"Accept-Encoding", "gzip, deflate"},
                          {"User-Agent", "Kivo/" KIVO_VERSION}},
              .maxBodyBytes = std::int64_t{1} << 30};
}

bool DownLoader::SendRequest() {
  mAsyncOperation = engine::SendHttp(mRequest);
  mReported = false;
  return mAsyncOperation->IsValid();
}

std::string DownLoader::FileName() const { return std::filesystem::path(mFilePath).filename().string(); }

void DownLoader::Update(float) {
  if (!mAsyncOperation || mReported) return;
  if (mAsyncOperation->Progress() != mProgress) {
    mProgress = mAsyncOperation->Progress();
    mProgressEvent.Invoke(*this);
  }
  if (!mAsyncOperation->IsDone()) return;
  // Set before the done event, so later updates return early and the outcome is reported once per
  // SendRequest.
  mReported = true;
  if (!mAsyncOperation->Succeeded()) {
    // A call that is no longer valid, as after Abort, is logged as aborted without being asked for
    // its error.
    const std::string error = mAsyncOperation->IsValid() ? mAsyncOperation->Error() : "aborted";
    engine::LogWarning("Url={} Error={}", mUrl, error);
    mIsFail = true;
  } else if (!WriteFile(mFilePath, mAsyncOperation->Response().body)) {
    engine::LogWarning("Url={} Error={}", mUrl, "the file cannot be written");
    DeleteFile(mFilePath);
    mIsFail = true;
  }
  mDoneEvent.Invoke(*this);
}

bool DownLoader::Abort() {
  if (!mAsyncOperation || !mAsyncOperation->IsValid()) return false;
  mAsyncOperation->Release();
  return true;
}

void DownLoader::Expose() {
  mUrl.clear();
  mFilePath.clear();
  mProgress = 0;
  mIsFail = false;
  mReported = false;
}

void DownLoader::Dispose() {
  mRequest = {};
  mAsyncOperation.reset();
  mProgressEvent.Clear();
  mDoneEvent.Clear();
}

// DownloadManager

std::shared_ptr<DownLoader> DownloadManager::Download(std::string url, std::string filePath) {
  std::shared_ptr<DownLoader> downloader;
  if (mPool.empty()) {
    downloader = std::make_shared<DownLoader>();
  } else {
    // Pooled loaders have been through Dispose, which dropped their handlers; Expose then resets
    // the progress and flags of the last transfer.
    downloader = std::move(mPool.back());
    mPool.pop_back();
    downloader->Expose();
  }
  downloader->Create(std::move(url), std::move(filePath));
  if (!downloader->SendRequest()) {
    downloader->Dispose();
    mPool.push_back(std::move(downloader));
    return nullptr;
  }
  mItems.push_back(downloader);
  return downloader;
}

void DownloadManager::Update(float delta) {
  // Those that a done handler starts are stepped from the next update on.
  const std::vector<std::shared_ptr<DownLoader>> running(mItems.begin(), mItems.end());
  for (const auto& downloader : running) {
    downloader->Update(delta);
    if (downloader->IsDone()) {
      mItems.remove(downloader);
      downloader->Dispose();
      mPool.push_back(downloader);
    }
  }
}

void DownloadManager::AbortAll() {
  // Aborted loaders stay in mItems, and in RunningCount, until an Update finds them done.
  for (const auto& downloader : mItems) downloader->Abort();
}

// DownloadQueue

void DownloadQueue::Expose() {
  mIndex = 0;
  mProgress = mProgressAddend = 0;
  mProgressFactor = 1;
  mIsFail = false;
}

void DownloadQueue::Dispose() {
  Clear();
  mProgressEvent.Clear();
  mDoneEvent.Clear();
}

bool DownloadQueue::Download() {
  if (mDownLoader || !mDownloadManager || mQueue.empty()) return false;
  mIsFail = false;
  mProgressAddend = 0;
  mIndex = 0;
  mProgress = 0;
  // Each item gets an equal share of the progress, whatever its size. The list is not emptied at
  // the end, so another call fetches the same items again.
  mProgressFactor = 1.f / static_cast<float>(mQueue.size());
  // If the first item cannot start, the caller learns it from false alone; the done event is not
  // raised.
  return DownloadRaw();
}

void DownloadQueue::Abort() {
  if (mDownLoader) mDownLoader->Abort();
}

bool DownloadQueue::DownloadRaw() {
  const DownloadQueueItem& item = mQueue[mIndex];
  // Whatever an earlier run left at this path goes first, so an old file cannot pass for the new
  // one.
  DeleteFile(item.FilePath);
  mDownLoader = mDownloadManager->Download(item.FileUrl, item.FilePath);
  if (!mDownLoader) return false;
  // Adding handlers after the request was sent loses nothing, since events come only from Update.
  // They capture this, so the queue must outlive the transfer.
  mDownLoader->ProgressEvent().Add([this](DownLoader& downloader) { OnDownloadProgress(downloader); });
  mDownLoader->DoneEvent().Add([this](DownLoader& downloader) { OnDownloadDone(downloader); });
  return true;
}

void DownloadQueue::OnDownloadProgress(DownLoader& downloader) {
  // With four items, the third one half loaded gives 2/4 + 0.5 * 0.25 = 0.625.
  mProgress = mProgressAddend + downloader.Progress() * mProgressFactor;
  mProgressEvent.Invoke(*this);
}

void DownloadQueue::OnDownloadDone(DownLoader& downloader) {
  if (downloader.IsFail()) {
    DeleteFile(mQueue[mIndex].FilePath);
    mIsFail = true;
    engine::LogWarning("Url={} Fail={}", downloader.Url(), mIsFail);
    return Finish();
  }
  ++mIndex;
  if (mIndex < mQueue.size()) {
    mProgressAddend = static_cast<float>(mIndex) / static_cast<float>(mQueue.size());
    if (DownloadRaw()) return;
    mIsFail = true;  // an item that cannot even start ends the queue as a failure, and says so
  }
  Finish();
}

void DownloadQueue::Finish() {
  // Cleared before the event, so a done handler sees IsRunning as false and may call Download
  // again.
  mDownLoader = nullptr;
  mDoneEvent.Invoke(*this);
}

}  // namespace Engine::Common
