// Pictures, recordings and figures of the run.
#include <bit>

#include "commands.h"
#include "engine/audio/audio.h"
#include "engine/content/type_info.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace playtest {
namespace {

// The drawing check comes first, so under --no-draw the command fails before it captures a screen
// or writes a file.
void Shot(Call call) {
  call.session.RequireDrawing();
  engine::SavePng(engine::CaptureScreen(), call.words.Text());
}

// The words are taken in order, the file and then the seconds. The recorder is made before the
// run, so it is there for each frame of it, and saving waits until those frames are over.
void Listen(Call call) {
  const std::string file = call.words.Text();
  const float seconds = call.words.Seconds();
  const engine::SoundRecorder recorder;
  call.session.Run(seconds);
  if (!recorder.SaveWav(file)) Fail("cannot write the file");
}

// "on" is checked against --no-draw before the flag changes, so a failure leaves the setting as it
// was. "off" is accepted in a run without drawing too.
void Draw(Call call) {
  const bool on = call.words.Skip("on");
  if (!on && !call.words.Skip("off")) Fail("say on or off");
  if (on) call.session.RequireDrawing();
  call.session.drawsEveryFrame = on;
}

// Takes its own copy, since it sorts. A rank is an index rounded down, with no blending between
// neighbours: of 200 samples, p50 is index 199 * 50 / 100 = 99, p99 is index 197 and max is index
// 199. With no samples each figure is 0, and the rest are rounded to three decimals.
Json Percentiles(std::vector<double> milliseconds) {
  std::ranges::sort(milliseconds);
  const auto at = [&](std::size_t percent) {
    return milliseconds.empty() ? 0 : std::round(milliseconds[(milliseconds.size() - 1) * percent / 100] * 1000) / 1000;
  };
  return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

void Stats(Call call) {
  int objects = 0;
  std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, a float at a time
  const auto mix = [&](const auto& vector) {
    // Mixes the bits of each float, not its value, so the smallest change in a pose changes the
    // input, and 0 and -0 count as different. The order of the objects matters as well.
    for (int i = 0; i < vector.length(); ++i) hash = (hash ^ std::bit_cast<std::uint32_t>(vector[i])) * 0x100000001b3;
  };
  engine::AnyObject(engine::Search::IncludeInactive, [&](const engine::Object& object) {
    ++objects;
    mix(object.LocalPosition());
    mix(object.LocalRotation());
    mix(object.LocalScale());
    // False keeps the walk going, so that every object is counted and hashed.
    return false;
  });

  // Taking the costs also clears them, so the next `stats` covers the frames after this one. The
  // two lists are moved out below, which leaves the plain numbers beside them intact.
  Costs costs = call.session.TakeCosts();
  call.answer.update({{"scene", engine::ActiveScene().Name()},
                      {"frame", engine::FrameCount()},
                      {"objects", objects},
                      {"texture_bytes", engine::Texture::TotalBytes()},
                      {"errors", call.session.UnexpectedErrors()},
                      {"hash", fmt::format("{:016x}", hash)},
                      {"urls", call.session.device.openedUrls},
                      {"quit", call.session.HasQuit()},
                      {"logic_ms", Percentiles(std::move(costs.logicMilliseconds))},
                      {"draw_ms", Percentiles(std::move(costs.drawMilliseconds))},
                      {"draw_calls", costs.drawCalls},
                      {"late_ms", std::round(costs.lateMilliseconds * 1000) / 1000}});
}

void Types(Call call) {
  // Both lists are made up front, so a script finds both keys even when one has nothing in it.
  call.answer["seen"] = Json::array();
  call.answer["unseen"] = Json::array();
  for (const engine::TypeInfo* type : engine::ComponentTypes()) {
    call.answer[type->wasEnabled ? "seen" : "unseen"].push_back(type->name);
  }
}

constexpr Command kCommands[] = {
    {"shot", "FILE.png", 1, 1, Shot},   {"listen", "FILE.wav SECONDS", 2, 2, Listen},
    {"draw", "(on | off)", 1, 1, Draw}, {"stats", "", 0, 0, Stats},
    {"types", "", 0, 0, Types},
};

}  // namespace

std::span<const Command> ReportCommands() { return kCommands; }

}  // namespace playtest
