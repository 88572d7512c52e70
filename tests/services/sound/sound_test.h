#pragma once

#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

class SoundTest : public EngineTest {
 protected:
  static engine::Asset<engine::AudioClip> Tone(const std::string& name) {
    return engine::RequireAsset<engine::AudioClip>("fixtures/audio/tones/" + name);
  }

  // Builds an object from the JSON of its components, in which "~" stands for the folder of the test tones.
  engine::Object& BuildWith(std::string components) {
    for (std::size_t at; (at = components.find('~')) != std::string::npos;) {
      components.replace(at, 1, "fixtures/audio/tones/");
    }
    return Build(R"({"name": "Thing", "components": [)" + components + "]}");
  }
};
