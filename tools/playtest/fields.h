#pragma once

#include <optional>

#include "commands.h"
#include "things.h"

namespace playtest {

// Of the first thing by that name that has it: a described field or property, or one of the object's own. A last
// ".x", ".y", ".z" or ".N" picks from a list, and ".size" counts it.
std::optional<Json> FindField(std::string_view thing, std::string_view field);
void SetField(std::string_view thing, std::string_view field, const std::string& word);

// JSON where the word is that, and otherwise a text.
nlohmann::json ToValue(const std::string& word);
Json ToJson(engine::Vec3 vector);

// The words "OP VALUE".
class Comparison final {
 public:
  explicit Comparison(Words& words);
  bool Holds(const Json& actual) const;

 private:
  std::string _operator;
  std::string _word;
};

}  // namespace playtest
