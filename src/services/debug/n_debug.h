#pragma once

#include <exception>

#include "engine/core/log.h"

// A log that is silent unless somebody switches it on. Each item gets a line.
struct NDebug {
  static inline bool debugMode = false;

  static std::string ConvertToString(const auto&... items) {
    return (std::string() + ... + fmt::format("{}\n", items));
  }

  static void Log(const auto&... items) { Write(engine::LogLevel::Info, items...); }
  static void LogWarning(const auto&... items) { Write(engine::LogLevel::Warning, items...); }
  static void LogError(const auto&... items) { Write(engine::LogLevel::Error, items...); }
  static void LogException(const std::exception& exception) { Write(engine::LogLevel::Exception, exception.what()); }

 private:
  static void Write(engine::LogLevel level, const auto&... items) {
    if (debugMode) engine::Log(level, ConvertToString(items...));
  }
};
