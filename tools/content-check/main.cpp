// Reads every scene, template and asset as the game would, and reports what is wrong with them.
#include <cstdio>
#include <set>

#include "engine/content/addressing.h"
#include "engine/content/store.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"

namespace {

using engine::ContentEntry;

constexpr const char* kUsage = "usage: content-check [--unused] [PREFIX...]";

// A prefix is of an address, or of a source's path with or without "content/". The fixtures are checked only when
// one asks for them, since some are bad on purpose.
bool IsWanted(const ContentEntry& entry, const std::vector<std::string>& prefixes) {
  if (entry.kind != "scene" && entry.kind != "template" && entry.kind != "asset") return false;
  if (prefixes.empty()) return entry.pack != "fixtures";
  return std::ranges::any_of(prefixes, [&](const std::string& prefix) {
    return entry.address.starts_with(prefix) || entry.source.starts_with(prefix) ||
           entry.source.starts_with("content/" + prefix);
  });
}

void Check(const ContentEntry& entry, std::set<const engine::TypeInfo*>& namedTypes) {
  try {
    for (const auto& root : engine::CheckDocument(entry.address)) {
      for (const auto& component : root->GetAllInChildren<engine::Component>(engine::Search::IncludeInactive)) {
        namedTypes.insert(&component->GetType());
      }
    }
  } catch (const engine::ContentError& error) {
    engine::LogError("{}", error.what());
  }
}

// Gives the number of errors.
int CheckAll(const std::vector<std::string>& prefixes, bool listUnused) {
  int errors = 0, documents = 0;
  const engine::LogHook counter(
      [&](engine::LogLevel level, std::string_view) { errors += level >= engine::LogLevel::Error; });
  engine::Runtime runtime({.contentFolder = engine::ContentFolder()});
  auto& store = engine::Service<engine::ContentStore>();
  for (const auto& [name, pack] : store.Packs()) {
    if (!pack.shipped) store.Mount(pack, engine::ContentFolder() / "downloads" / pack.file);
  }

  std::set<const engine::TypeInfo*> namedTypes;
  for (const auto& [address, entry] : store.Entries()) {
    if (!IsWanted(entry, prefixes)) continue;
    Check(entry, namedTypes);
    runtime.RunFrame();  // frees what was read
    ++documents;
  }
  if (documents == 0) engine::LogError("There is no document to check");

  for (const engine::TypeInfo* type : engine::ComponentTypes()) {
    if (listUnused && !namedTypes.contains(type)) fmt::print("{}\n", type->name);
  }
  fmt::print(stderr, "{} documents checked, {} errors\n", documents, errors);
  return errors;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> prefixes(argv + 1, argv + argc);
  const bool listUnused = std::erase(prefixes, "--unused") > 0;
  try {
    if (std::ranges::any_of(prefixes, [](const std::string& word) { return word.starts_with("-"); })) {
      throw std::invalid_argument(kUsage);
    }
    return CheckAll(prefixes, listUnused) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
