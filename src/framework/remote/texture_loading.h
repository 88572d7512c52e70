#pragma once

#include <filesystem>

#include "engine/render/texture.h"

namespace OrvelCore::Utils::LocalLoad::LoadTextureFromCache {

// The picture in a PNG file; otherwise a warning and an empty asset.
engine::Asset<engine::Texture> GetTextureByPath(const std::filesystem::path& path);

}  // namespace OrvelCore::Utils::LocalLoad::LoadTextureFromCache

namespace Kivo::Utils::Extensions::TextureExtension {

// A copy with its pixels at hand, which can be painted without touching the source.
engine::Asset<engine::Texture> DeCompress(const engine::Texture& source);

}  // namespace Kivo::Utils::Extensions::TextureExtension
