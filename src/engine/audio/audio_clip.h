#pragma once

#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace engine {

// A sound or a tune. It stays compressed until it is heard.
class AudioClip final : public Resource {
 public:
  static Asset<AudioClip> Load(std::string_view address);

  explicit AudioClip(std::string oggVorbis);  // throws ContentError

  float Length() const { return _length; }  // seconds
  std::string_view Encoded() const { return _encoded; }

 private:
  std::string _encoded;
  float _length = 0;
};

}  // namespace engine
