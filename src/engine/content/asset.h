#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/reader.h"
#include "engine/core/names.h"

namespace engine {

// Shared data that lives outside the scene tree: a sprite, a sound, a clip, a configuration. A subclass is either
// described (Describe and ENGINE_RESOURCE), and then read from an asset document or in place, or it has a
// `static Asset<T> Load(std::string_view address)` of its own that throws ContentError.
class Resource {
 public:
  virtual ~Resource() = default;

  // Its address, if it was loaded by one.
  const std::string& Address() const { return _address; }
  // The last word of the address, after "/" or "#".
  std::string_view Name() const { return std::string_view(_address).substr(_address.find_last_of("/#") + 1); }
  void SetAddress(std::string address) { _address = std::move(address); }

  // Its described fields have been read. Throw ContentError to refuse them.
  virtual void OnLoaded() {}

 private:
  std::string _address;
};

// Shares a resource, which lives as long as anything holds it. Using an empty one throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  explicit Asset(std::shared_ptr<T> resource) : _resource(std::move(resource)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Asset(const Asset<U>& other) : _resource(other.Shared()) {}

  T* Get() const { return _resource.get(); }
  T* operator->() const {
    if (!_resource) [[unlikely]]
      ThrowEmptyHandle();
    return Get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _resource != nullptr; }
  bool operator==(const Asset&) const = default;

  template <class U>
  Asset<U> As() const {
    return Asset<U>(std::dynamic_pointer_cast<U>(_resource));
  }
  const std::shared_ptr<T>& Shared() const { return _resource; }

 private:
  std::shared_ptr<T> _resource;
};

// A resource made at run time.
template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
  return Asset<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

namespace detail {

using ResourceLoader = Asset<Resource> (*)(std::string_view address);

Asset<Resource> LoadCached(std::string_view address, ResourceLoader load);
Asset<Resource> LoadAssetDocument(std::string_view address);
[[noreturn]] void ThrowWrongAssetType(std::string_view address, const std::type_info& wanted);
void LogLoadFailure(const ContentError& error);

}  // namespace detail

// The resource at that address, loaded once and shared. Throws ContentError.
template <class T>
Asset<T> RequireAsset(std::string_view address) {
  detail::ResourceLoader load = detail::LoadAssetDocument;
  if constexpr (requires { T::Load(address); })
    load = [](std::string_view at) -> Asset<Resource> { return T::Load(at); };
  Asset<T> asset = detail::LoadCached(address, load).template As<T>();
  if (!asset) detail::ThrowWrongAssetType(address, typeid(T));
  return asset;
}

// The same for game code: a failure is logged as an error and gives an empty asset.
template <class T>
Asset<T> LoadAsset(std::string_view address) {
  try {
    return RequireAsset<T>(address);
  } catch (const ContentError& error) {
    detail::LogLoadFailure(error);
    return {};
  }
}

// At the end of the frame, forgets the loaded resources and templates that nothing holds any more.
void ReleaseUnusedAssets();

}  // namespace engine
