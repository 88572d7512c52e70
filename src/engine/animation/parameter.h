/*
 * Gives the inputs of a state machine one form: whatever its type, a parameter's value is a float,
 * so conditions, blends and speeds read it alike.
 */
#pragma once

#include <string>

#include "engine/content/type.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  static void Describe(Type<AnimatorParameter>& fields) {
    fields.Field("name", &AnimatorParameter::name, Required)
        .Field("type", &AnimatorParameter::type)
        .Field("value", &AnimatorParameter::value);
  }

  std::string name;
  ParameterType type = ParameterType::Float;
  float value = 0;  // 0 or 1 for flags and triggers
};

}  // namespace engine
