// Reads every scene, template and asset as the game would, and reports what is wrong with them.
#include <cstdio>
#include <deque>
#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/addressing.h"
#include "engine/content/document.h"
#include "engine/content/reader.h"
#include "engine/content/store.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "engine/runtime.h"
#include "engine/text/utf8.h"

namespace {

using engine::ContentEntry;

constexpr const char* kUsage = "usage: content-check [--unused] [PREFIX...]";

bool IsDocument(const ContentEntry& entry) {
  return entry.kind == "scene" || entry.kind == "template" || entry.kind == "asset";
}

// A prefix is of an address, or of a source's path with or without "content/". The fixtures are checked only when
// one asks for them, since some are bad on purpose.
bool IsWanted(const ContentEntry& entry, const std::vector<std::string>& prefixes) {
  if (!IsDocument(entry)) return false;
  if (prefixes.empty()) return entry.pack != "fixtures";
  return std::ranges::any_of(prefixes, [&](const std::string& prefix) {
    return entry.address.starts_with(prefix) || entry.source.starts_with(prefix) ||
           entry.source.starts_with("content/" + prefix);
  });
}

// What a document or the code may name a document by: its address, "@" and its address, a label that it has, or, for
// a template whose address ends in ".prefab", a folder it lies in, which code joins to a key ("Upgrades" or "Upgrades/"
// for "Upgrades/Roof/Hat.prefab").
class Names {
 public:
  Names(const engine::ContentStore& store, bool withFixtures) {
    for (const auto& [address, entry] : store.Entries()) {
      if (!IsDocument(entry) || (entry.pack == "fixtures" && !withFixtures)) continue;
      _named[address].push_back(&entry);
      for (const std::string& label : entry.labels) _named[label].push_back(&entry);
      if (!address.ends_with(".prefab")) continue;
      for (auto slash = address.rfind('/'); slash != std::string::npos && slash > 0;
           slash = address.rfind('/', slash - 1)) {
        _named[address.substr(0, slash)].push_back(&entry);
      }
    }
  }

  void Visit(std::string_view text, const std::function<void(const ContentEntry&)>& reach) const {
    if (text.starts_with('@')) text.remove_prefix(1);
    if (text.ends_with('/')) text.remove_suffix(1);
    if (const auto found = _named.find(text); found != _named.end()) {
      for (const ContentEntry* entry : found->second) reach(*entry);
    }
  }

 private:
  std::map<std::string, std::vector<const ContentEntry*>, std::less<>> _named;
};

void VisitTexts(const nlohmann::json& value, const std::function<void(std::string_view)>& visit) {
  if (value.is_string()) return visit(value.get_ref<const std::string&>());
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) VisitTexts(member, visit);
  } else if (value.is_array()) {
    for (const auto& member : value) VisitTexts(member, visit);
  }
}

// A literal's text, with the escapes that a name may hold: "\\u0421onstruction1/" is "Сonstruction1/".
std::string Unescape(std::string_view literal) {
  std::string text;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] != '\\' || i + 1 == literal.size()) {
      text += literal[i];
    } else if (literal[++i] == 'u' && i + 4 < literal.size()) {
      const auto code = static_cast<char32_t>(std::stoul(std::string(literal.substr(i + 1, 4)), nullptr, 16));
      text += engine::EncodeUtf8(std::u32string(1, code));
      i += 4;
    } else {
      text += literal[i];
    }
  }
  return text;
}

// The texts written in the game's code: "PortDino", "Brushwick/BrushParticle", "Christmas_Boats/".
std::vector<std::string> CodeTexts(const std::filesystem::path& sources) {
  if (!std::filesystem::is_directory(sources)) {
    engine::LogError("There is no code at {} to look for names in", sources.string());
    return {};
  }
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::vector<std::string> texts;
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
    std::ifstream stream(file.path());
    const std::string code((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
         ++match) {
      texts.push_back(Unescape((*match)[1].str()));
    }
  }
  return texts;
}

// Reads one document, counting its errors, and gives the component types it holds.
std::set<const engine::TypeInfo*> Check(const ContentEntry& entry) {
  std::set<const engine::TypeInfo*> types;
  try {
    for (const auto& root : engine::CheckDocument(entry.address)) {
      for (const auto& component : root->GetAllInChildren<engine::Component>(engine::Search::IncludeInactive)) {
        types.insert(&component->GetType());
      }
    }
  } catch (const engine::ContentError& error) {
    engine::LogError("{}", error.what());
  }
  return types;
}

// A type is in use when a document that the game can come to holds it: a scene, or what a document so reached or the
// code names. A template that nothing names places nothing, however many types it holds. Asked about some documents,
// those are where the game starts.
class Reach {
 public:
  // The fixtures are in reach only when one asks for them: the game never goes to the test scenes that code names.
  Reach(const engine::ContentStore& store, bool withFixtures) : _names(store, withFixtures) {}

  void Start(const ContentEntry& entry) {
    if (_reached.insert(&entry).second) _waiting.push_back(&entry);
  }
  void StartFromText(std::string_view text) {
    _names.Visit(text, [this](const ContentEntry& entry) { Start(entry); });
  }

  // Gives the next document to read, with what it names already waiting.
  const ContentEntry* Next() {
    if (_waiting.empty()) return nullptr;
    const ContentEntry* entry = _waiting.front();
    _waiting.pop_front();
    try {
      engine::ReadDocument(*entry, [this](const engine::Reader& document) {
        VisitTexts(document.Json(), [this](std::string_view text) { StartFromText(text); });
      });
    } catch (const engine::ContentError&) {
      // Check reports it, with the rest of what is wrong.
    }
    return entry;
  }

 private:
  Names _names;
  std::set<const ContentEntry*> _reached;
  std::deque<const ContentEntry*> _waiting;
};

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

  std::set<const engine::TypeInfo*> usedTypes;
  Reach reach(store, !prefixes.empty());
  for (const auto& [address, entry] : store.Entries()) {
    if (!IsWanted(entry, prefixes)) continue;
    if (!prefixes.empty() || entry.kind == "scene") reach.Start(entry);
  }
  if (listUnused && prefixes.empty()) {
    for (const std::string& text : CodeTexts(KIVO_SOURCE_FOLDER "/src")) reach.StartFromText(text);
  }

  std::set<const ContentEntry*> checked;
  const auto check = [&](const ContentEntry& entry, bool used) {
    checked.insert(&entry);
    std::set<const engine::TypeInfo*> types = Check(entry);
    if (used) usedTypes.merge(types);
    runtime.RunFrame();  // frees what was read
    documents += IsWanted(entry, prefixes);
  };
  while (const ContentEntry* entry = reach.Next()) check(*entry, true);
  for (const auto& [address, entry] : store.Entries()) {
    if (!IsWanted(entry, prefixes) || checked.contains(&entry)) continue;
    if (listUnused) engine::LogWarning("{}: {} is in no scene, and nothing names it", entry.source, entry.address);
    check(entry, false);
  }
  if (documents == 0) engine::LogError("There is no document to check");

  for (const engine::TypeInfo* type : engine::ComponentTypes()) {
    if (listUnused && !usedTypes.contains(type)) fmt::print("{}\n", type->name);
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
