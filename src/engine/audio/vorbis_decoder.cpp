/*
 * Lets vorbisfile read Ogg data straight from memory, through callbacks that keep their place in
 * `_cursor`, and decodes it into 16-bit samples.
 */
#include "engine/audio/vorbis_decoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "engine/content/reader.h"

namespace engine {

VorbisDecoder::VorbisDecoder(std::string_view bytes) : _bytes(bytes) {
  const ov_callbacks inMemory{
      .read_func =
          [](void* to, std::size_t size, std::size_t count, void* source) {
            auto& self = *static_cast<VorbisDecoder*>(source);
            // Copies only what is left, so at the end it returns 0, which vorbisfile takes as the
            // end of the file.
            const std::size_t copied = self._bytes.copy(static_cast<char*>(to), size * count, self._cursor);
            self._cursor += copied;
            return copied / size;
          },
      .seek_func =
          [](void* source, ogg_int64_t offset, int origin) {
            auto& self = *static_cast<VorbisDecoder*>(source);
            const std::size_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self._cursor : self._bytes.size();
            // The clamp keeps the cursor within the bytes, as `copy` throws for a start beyond
            // them.
            self._cursor = std::min(from + offset, self._bytes.size());
            return 0;
          },
      .close_func = nullptr,
      .tell_func = [](void* source) { return static_cast<long>(static_cast<VorbisDecoder*>(source)->_cursor); },
  };
  if (ov_open_callbacks(this, &_file, nullptr, 0, inMemory) != 0) throw ContentError("the sound is not Ogg Vorbis");
}

std::vector<std::int16_t> VorbisDecoder::Read(float seconds) {
  constexpr int kSampleBytes = sizeof(std::int16_t);
  // Half a second of stereo at 44100 Hz makes 22050 * 2 = 44100 samples.
  std::vector<std::int16_t> samples(std::lround(seconds * static_cast<float>(Rate())) * Channels());
  std::span<std::int16_t> room = samples;
  // One ov_read may give far less than the room asked for, so it repeats until the room is full.
  while (!room.empty()) {
    const long bytes = ov_read(&_file, reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()),
                               std::endian::native == std::endian::big, kSampleBytes, /*sgned=*/1, nullptr);
    // 0 is the end of the stream, and a negative value is an error or a gap in the data.
    if (bytes <= 0) break;
    room = room.subspan(bytes / kSampleBytes);
  }
  samples.resize(samples.size() - room.size());
  return samples;
}

}  // namespace engine
