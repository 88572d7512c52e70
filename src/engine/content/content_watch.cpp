/*
 * Compares the catalogue's time with the last one seen and, on a change, refreshes the store,
 * empties the cache and loads the scene, in that order, so that the scene is built from the new
 * content.
 */
#include "engine/content/content_watch.h"

#include "engine/content/addressing.h"
#include "engine/content/asset_cache.h"
#include "engine/content/reader.h"
#include "engine/content/store.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kLookEvery = 0.5;  // seconds

}  // namespace

// _folder is declared before _seen, so it is set by the time CatalogueTime uses it.
ContentWatch::ContentWatch(std::filesystem::path folder) : _folder(std::move(folder)), _seen(CatalogueTime()) {}

std::filesystem::file_time_type ContentWatch::CatalogueTime() const {
  // With an error code, a missing file gives a fixed minimum time instead of an exception.
  std::error_code missing;
  return std::filesystem::last_write_time(_folder / "catalogue.json", missing);
}

void ContentWatch::Poll(double now) {
  if (now < _nextLook) return;
  _nextLook = now + kLookEvery;
  const std::filesystem::file_time_type time = CatalogueTime();
  if (time == _seen) return;
  // Noted before the refresh, so content that fails is reported once and tried again only after
  // another change.
  _seen = time;

  try {
    if (!Service<ContentStore>().Refresh(_folder)) return;
  } catch (const ContentError& error) {
    LogWarning("The new content is not taken in: {}", error.what());
    return;
  }
  Service<AssetCache>().Forget();
  Service<World>().FreeDestroyed();
  const std::string scene = ActiveScene().Name();
  LogInfo("The content has changed: loading {} again", scene);
  if (!scene.empty()) LoadScene(scene, {.mode = SceneMode::Single});
}

}  // namespace engine
