#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "engine/engine.h"

namespace OrvelCore::Utils::Downloading {

// Fetches files to local paths, one after the other. A file that is already there is not fetched again.
class TextureDownloader final : public engine::Component {
 public:
  // `onComplete` runs once the file is there: not after a failure, nor while the device is offline.
  void StartLoad(std::string urlToDownload, std::filesystem::path pathToSave, engine::Listener<> onComplete = {});
  // From each URL to its path. `onComplete` runs once all are there.
  void StartLoadPack(const std::map<std::string, std::filesystem::path>& imageProps,
                     engine::Listener<> onComplete = {});

 private:
  struct Load {
    std::string url;
    std::filesystem::path path;
    engine::Listener<> onComplete;
  };

  void OnEnable() override { Resume(); }
  void Resume();
  engine::Routine RunQueue();
  static engine::Routine Fetch(Load load);

  std::deque<Load> _downloads;  // the first is the one that runs
  engine::RoutineHandle _running;
};

}  // namespace OrvelCore::Utils::Downloading
