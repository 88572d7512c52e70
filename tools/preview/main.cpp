// Draws content to a PNG, so that art and animation can be judged without playing to them.
#include <cstdio>

#include "engine/content/store.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/platform/window.h"
#include "engine/render/drawing.h"
#include "tools/preview/stage.h"

namespace preview {
namespace {

using namespace engine;

constexpr int kSheetWidth = 1920;  // pixels
constexpr int kGap = 4;

// An address without a star goes through unchecked. One with a star at its end is a prefix, looked
// up in the content store of a Runtime that lasts only for this call. Patterns that overlap add an
// address twice.
std::vector<std::string> Expand(const std::vector<std::string>& patterns) {
  const Runtime runtime(RunOptions());
  std::vector<std::string> addresses;
  for (const std::string& pattern : patterns) {
    if (!pattern.ends_with('*')) {
      addresses.push_back(pattern);
      continue;
    }
    for (const auto& [address, entry] : Service<ContentStore>().Entries()) {
      const bool matches = address.starts_with(pattern.substr(0, pattern.size() - 1));
      if (matches && (entry.kind == "template" || entry.kind == "scene")) addresses.push_back(address);
    }
  }
  if (addresses.empty()) throw std::runtime_error("no template or scene matches");
  return addresses;
}

bool IsScene(const std::string& address) {
  const Runtime runtime(RunOptions());
  const ContentEntry* entry = Service<ContentStore>().Find(address);
  return entry && entry->kind == "scene";
}

// A rehearsal finds the area that holds every frame. None when the thing brings its own camera.
std::optional<Rect> AreaFor(const Options& options, const std::string& address, const std::string& state) {
  if (options.area) return options.area;
  Stage stage(options, address, state);
  // With --whole the rehearsal goes on even if the thing has a camera.
  if (stage.HasCamera() && !options.whole) return std::nullopt;
  std::optional<Rect> all;
  stage.Play([&] {
    if (const std::optional<Rect> now = stage.Bounds()) all = all.value_or(*now).Including(*now);
  });
  // 8 percent larger than what was seen, about the same center. If no frame had bounds, a 10 by 10
  // area around the origin stands in.
  return all ? Rect::Around(all->Center(), all->Size() * 1.08f) : Rect::Around(Vec2(0), Vec2(10));
}

// The rehearsal's stage is gone when AreaFor returns, so the second one plays from the start, now
// with the area known. Pictures are appended in playing order, which ContactSheet relies on.
void Shoot(const Options& options, const std::string& address, const std::string& state, std::vector<Image>& pictures) {
  const std::optional<Rect> area = AreaFor(options, address, state);
  Stage stage(options, address, state);
  if (area) stage.Frame(*area);
  stage.Play([&] { pictures.push_back(CaptureScreen()); });

  fmt::print("{}: {} draw calls", state.empty() ? address : address + " " + state, DrawFrame().drawCalls);
  if (area) fmt::print(", area {:.2f},{:.2f},{:.2f},{:.2f}", area->min.x, area->min.y, area->Width(), area->Height());
  fmt::print("\n");
}

// Needs at least one picture, and takes the cell size from the first. Rows round up: 7 pictures in
// 3 columns make 3 rows.
Image ContactSheet(const std::vector<Image>& pictures, int columns) {
  const int count = static_cast<int>(pictures.size()), rows = (count + columns - 1) / columns;
  const int stepX = pictures.front().width + kGap, stepY = pictures.front().height + kGap;
  Image sheet(columns * stepX - kGap, rows * stepY - kGap, {255, 255, 255, 255});
  // The first row gets the largest y: of those 7, picture 0 goes to y = 2 * stepY and picture 6 to
  // y = 0.
  for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * stepX, (rows - 1 - i / columns) * stepY);
  return sheet;
}

void Run(const Options& options) {
  const std::vector<std::string> addresses = Expand(options.addresses);
  // Without states, one empty name keeps the loop below running once for each address.
  const std::vector<std::string> states = options.states.empty() ? std::vector<std::string>(1) : options.states;
  const int rows = static_cast<int>(addresses.size() * states.size());
  const int count = rows * (options.IsStrip() ? options.frames : 1);
  // Strips of several things get a row each. Otherwise the grid is wider than high: 6 pictures
  // give ceil(3 - 0.25) = 3 columns. Taking off 0.25 keeps a single picture at 1 column, since
  // sqrt(1.5) is about 1.22.
  int columns =
      options.IsStrip() && rows > 1 ? options.frames : static_cast<int>(std::ceil(std::sqrt(count * 1.5) - 0.25));
  if (options.columns > 0) columns = options.columns;

  const int width = kSheetWidth / columns;
  // The first address decides the shape for all: 5 columns give cells 384 wide, and 216 high for a
  // scene. The gaps come on top, so the sheet is 1936 wide.
  const int height = IsScene(addresses.front()) ? width * 9 / 16 : width;
  const glm::ivec2 size = options.size.value_or(count == 1 ? glm::ivec2(1280, 720) : glm::ivec2(width, height));
  SetScreenSize(size.x, size.y);

  const Window window({.offscreen = true});  // one GL context for all the stages
  std::vector<Image> pictures;
  for (const std::string& address : addresses) {
    for (const std::string& state : states) Shoot(options, address, state, pictures);
  }
  SavePng(ContactSheet(pictures, columns), options.output);
}

}  // namespace
}  // namespace preview

int main(int argc, char** argv) {
  int errors = 0;
  // Counts errors that are logged but not thrown, so that a run which still wrote its PNG returns
  // 1.
  const engine::LogHook counter(
      [&](engine::LogLevel level, std::string_view) { errors += level >= engine::LogLevel::Error; });
  try {
    preview::Run(preview::ReadOptions(std::vector<std::string>(argv + 1, argv + argc)));
    return errors == 0 ? 0 : 1;
  } catch (const std::invalid_argument& error) {
    // Caught ahead of std::exception, its base, so that only a bad argument brings up the usage
    // text.
    fmt::print(stderr, "preview: {}\n{}\n", error.what(), preview::kUsage);
  } catch (const std::exception& error) {
    fmt::print(stderr, "preview: {}\n", error.what());
  }
  return 1;
}
