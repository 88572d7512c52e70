// What an analytics event is made of, and who takes it.
#pragma once

#include <string_view>
#include <vector>

#include "framework/prefs/value.h"

namespace OrvelCore::Analytics {

class AnalyticCompositor;

// The backend's columns. Only their names are stored or sent. The sender itself fills param_time_4.
enum class TabixColumns {
  // clang-format off
  param_int_0, param_int_1, param_int_2, param_int_3, param_int_4,
  param_int_5, param_int_6, param_int_7, param_int_8, param_int_9,
  param_float_0, param_float_1, param_float_2, param_float_3, param_float_4,
  param_float_5, param_float_6, param_float_7, param_float_8, param_float_9,
  param_str_0, param_str_1, param_str_2, param_str_3, param_str_4,
  param_str_5, param_str_6, param_str_7, param_str_8, param_str_9,
  param_time_0, param_time_1, param_time_2, param_time_3, param_time_4, param_time_5,
  // clang-format on
};

struct Parameter {
  std::string_view name;  // for whoever reads the call: it is never stored
  TabixColumns column;
  BinMsg::Value value;  // a number or a text
};
using Parameters = std::vector<Parameter>;
using NamedValues = BinMsg::Table;

class ISender {
 public:
  virtual void SendEvent(std::string_view eventName, const Parameters& eventProperties = {}) = 0;

  // A user property, an int, a text, a bool or a double, rides along on every later event.
  virtual void SetUserProperty(std::string_view key, const BinMsg::Value& property) = 0;
  // Each entry becomes a property; `key` is not stored.
  virtual void SetUserProperty(std::string_view key, const NamedValues& property) = 0;
  virtual void SetUserProperties(const NamedValues& properties) = 0;

 protected:
  ~ISender() = default;
};

// The senders by backend, to ask the compositor for. The app has only the first.
class ITabix : public ISender {};
class IAmplitude : public ISender {};

// A component of the analytics object that the compositor initialises and hands out.
class IAnalyticComponent {
 public:
  virtual void InitComponent(AnalyticCompositor& compositor) = 0;

 protected:
  ~IAnalyticComponent() = default;
};

}  // namespace OrvelCore::Analytics
