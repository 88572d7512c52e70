/*
 * Makes textures at run time, either from a PNG on disk or by copying the pixels of another
 * texture. Both functions give the result an address of their own, as it does not come from the
 * app's content.
 */
#include "framework/remote/texture_loading.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

using engine::Asset;
using engine::Texture;

Asset<Texture> OrvelCore::Utils::LocalLoad::LoadTextureFromCache::GetTextureByPath(const std::filesystem::path& path) {
  if (path.empty()) {
    engine::LogWarning("empty load path");
    return {};
  }
  std::optional<std::string> bytes = engine::LoadFile(path);
  // Moving the text out leaves the optional itself engaged, so `bytes` can still tell a file that
  // is no picture from one that could not be loaded when the warning is chosen below.
  const Asset<Texture> texture = bytes ? Texture::FromPng(std::move(*bytes)) : nullptr;
  if (texture) {
    texture->SetAddress("LocalTexture");
  } else {
    engine::LogWarning("{} - {}", path.string(), bytes ? "not a picture" : "path doesn't exist");
  }
  return texture;
}

Asset<Texture> Kivo::Utils::Extensions::TextureExtension::DeCompress(const Texture& source) {
  const Asset<Texture> copy = engine::MakeAsset<Texture>(source.Read(source.Area()));
  copy->SetAddress("Extensions_readableText");
  return copy;
}
