#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

// Reads 16-bit samples from Ogg Vorbis bytes, which must outlive it. Private to the audio module.
class VorbisDecoder final {
 public:
  explicit VorbisDecoder(std::string_view bytes);  // throws ContentError
  ~VorbisDecoder() { ov_clear(&_file); }
  VorbisDecoder(const VorbisDecoder&) = delete;
  VorbisDecoder& operator=(const VorbisDecoder&) = delete;

  int Channels() const { return _file.vi->channels; }
  int Rate() const { return static_cast<int>(_file.vi->rate); }
  float Length() { return static_cast<float>(ov_time_total(&_file, -1)); }  // seconds

  void Seek(double seconds) { ov_time_seek(&_file, seconds); }
  // The next samples, interleaved: fewer than asked for at the end, or where the data is damaged.
  std::vector<std::int16_t> Read(float seconds);

 private:
  std::string_view _bytes;
  std::size_t _cursor = 0;
  OggVorbis_File _file{};
};

}  // namespace engine
