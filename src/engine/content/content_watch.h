#pragma once

#include <filesystem>

namespace engine {

// Notices a new bake beside the running app. Now and then it looks at the time of the folder's catalogue; when that
// has changed, it takes the new packs in and loads the active scene again, so that a changed picture or scene is on
// the screen a moment after it is saved. An installed app's content never changes, so it never fires there.
class ContentWatch {
 public:
  explicit ContentWatch(std::filesystem::path folder);

  // Between frames, with the seconds of real time since the start.
  void Poll(double now);

 private:
  std::filesystem::file_time_type CatalogueTime() const;

  std::filesystem::path _folder;
  std::filesystem::file_time_type _seen;
  double _nextLook = 0;
};

}  // namespace engine
