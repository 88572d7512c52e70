#pragma once

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace OrvelCore::Utils::Downloading {

class GetJsonData final : public engine::Component {
 public:
  // T is anything that the JSON library can read. A failure is only a warning in the log: `onComplete` does not run.
  template <class T>
  void DownloadJson(std::string url, engine::Listener<T> onComplete = {}) {
    Start(Download(std::move(url), [onComplete](const std::string& text) {
      const std::optional<T> value = DeserializeJson<T>(text);
      value ? onComplete(*value) : engine::LogWarning("Null/Wrong Data");
    }));
  }

  template <class T>
  static std::optional<T> DeserializeJson(const std::string& text) {
    try {
      const nlohmann::json json = nlohmann::json::parse(text);
      return json.is_null() ? std::nullopt : std::optional(json.get<T>());
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }

 private:
  static engine::Routine Download(std::string url, std::function<void(const std::string& text)> onText);
};

}  // namespace OrvelCore::Utils::Downloading
