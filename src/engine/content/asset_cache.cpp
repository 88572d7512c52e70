/*
 * Finds resources by address and keeps them for later requests. On a miss, Load runs the loader it
 * is given, which may come back into Load for assets named in the fields, so an entry stands in
 * the map before its loading starts. RequestRelease only sets a flag; ReleaseIfRequested does the
 * work later. The functions in detail join the cache to the codecs and the document reader.
 */
#include "engine/content/asset_cache.h"

#include "engine/content/codecs.h"
#include "engine/content/document.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/core/service.h"
#include "engine/platform/memory.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Asset<Resource> ReadDescribed(const TypeInfo& type, const Reader& fields, std::string_view address) {
  if (!type.makeResource) fields.Fail(type.name + " is not a resource");
  const Asset<Resource> resource(type.makeResource());
  resource->SetAddress(std::string(address));
  type.Read(resource.Get(), fields, {"kind", "type", "address", "labels"});
  try {
    resource->OnLoaded();
  } catch (const ContentError& error) {
    fields.Fail(error.what());
  }
  return resource;
}

}  // namespace

Asset<Resource> AssetCache::Load(std::string_view address, detail::ResourceLoader load) {
  if (const auto found = _loaded.find(address); found != _loaded.end()) {
    // An empty entry is one whose loader has not returned yet, so the asset was asked for during
    // its own load.
    if (!found->second) throw ContentError(fmt::format("\"{}\" refers to itself", address));
    return found->second;
  }
  const auto slot = _loaded.emplace(address, nullptr).first;
  // If the loader throws, the empty entry goes, and a later request tries again instead of being
  // told of a ring. Nested loads leave the slot valid, as inserting into a std::map does not move
  // its entries.
  ScopeExit forget([&] { _loaded.erase(slot); });
  const Asset<Resource> resource = load(address);
  resource->SetAddress(slot->first);
  forget.Cancel();
  return slot->second = resource;
}

void AssetCache::ReleaseIfRequested() {
  if (!std::exchange(_releaseRequested, false)) return;
  // What is released may have been the last holder of something else.
  bool released = false;
  // A count of one means that only the map holds the resource. If A is the last other holder of B,
  // B may survive the pass that erases A, so the passes go on until one erases nothing.
  while (std::erase_if(_loaded, [](const auto& each) { return each.second.Shared().use_count() == 1; }) > 0) {
    Service<World>().FreeDestroyed();
    released = true;
  }
  if (released) ReturnFreeMemory();
}

void ReleaseUnusedAssets() { Service<AssetCache>().RequestRelease(); }

namespace detail {

Asset<Resource> LoadCached(std::string_view address, ResourceLoader load) {
  return Service<AssetCache>().Load(address, load);
}

Asset<Resource> LoadAssetDocument(std::string_view address) {
  // An asset's fields may point into templates, which then stay loaded as long as it does.
  struct WithTemplates {
    Asset<Resource> resource;
    std::vector<std::shared_ptr<Resource>> templates;
  };
  const auto loaded = std::make_shared<WithTemplates>();
  ReadDocument(Service<ContentStore>().Require(address, "asset"), [&](const Reader& document) {
    const Reader fields(document.Json(), {.templates = &loaded->templates});
    loaded->resource = ReadDescribed(RequireType(fields.Member("type")), fields, address);
  });
  // This pointer leads to the resource but shares ownership of the whole pair.
  return Asset<Resource>({loaded, loaded->resource.Get()});
}

Asset<Resource> ReadResource(const Reader& reader, ResourceLoader load, const std::type_info& wanted) {
  if (reader.IsTable()) {
    const std::optional<Reader> typeName = reader.Find("type");
    // A table without a type is read as the type the field wants. What it describes is made anew
    // at each reading and is not put in the cache.
    const TypeInfo* type = typeName ? &RequireType(*typeName) : FindType(wanted);
    if (!type) reader.Fail("expected the address of a " + DottedName(wanted));
    return ReadDescribed(*type, reader, "");
  }
  const std::string& address = reader.Text();
  try {
    return load(address);
  } catch (const ContentError& error) {
    reader.Fail(error.what());
  }
}

void ThrowWrongAssetType(std::string_view address, const std::type_info& wanted) {
  throw ContentError(fmt::format("\"{}\" is not a {}", address, DottedName(wanted)));
}

void LogLoadFailure(const ContentError& error) { Log(LogLevel::Error, error.what()); }

}  // namespace detail
}  // namespace engine
