#include "engine/render/sprite_textures.h"

#include <SDL_image.h>

#include <utility>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace engine {

void SpriteTextures::LoadAtlases(SDL_Renderer& renderer) {
  _catalog.LoadFolder(AssetPaths::Resolve("atlases"));
  for (const auto& file : _catalog.Textures()) {
    SDL_Texture* texture = IMG_LoadTexture(&renderer, file.string().c_str());
    if (texture == nullptr) {
      Log::Error("Cannot load the atlas texture {}: {}", file.string(), IMG_GetError());
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    _atlasTextures.emplace_back(texture);
  }
  for (const auto& [name, entry] : _catalog.Entries()) {
    SDL_Texture* texture = _atlasTextures[entry.texture].get();
    int width = 0;
    int height = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
      continue;
    }
    const PixelRect& region = entry.region;
    if (region.x < 0 || region.y < 0 || region.x + region.width > width ||
        region.y + region.height > height) {
      Log::Error("Sprite \"{}\" lies outside its texture {} ({}x{})", name,
                 _catalog.Textures()[entry.texture].string(), width, height);
    }
  }
}

void SpriteTextures::AddImageSprite(std::string name, TexturePtr texture, const SpriteInfo& info) {
  _imageSprites.insert_or_assign(std::move(name), ImageSprite{std::move(texture), info});
  ++_version;
}

std::optional<SpriteTextures::Resolved> SpriteTextures::Resolve(std::string_view name) {
  auto image = _imageSprites.find(name);
  if (image != _imageSprites.end()) {
    const SpriteInfo& info = image->second.info;
    return Resolved{image->second.texture.get(),
                    {0, 0, static_cast<int>(info.width), static_cast<int>(info.height)},
                    info};
  }
  if (const SpriteCatalog::Entry* entry = _catalog.Find(name)) {
    if (SDL_Texture* texture = _atlasTextures[entry->texture].get()) {
      const PixelRect& region = entry->region;
      return Resolved{texture, {region.x, region.y, region.width, region.height}, entry->info};
    }
  }
  if (!name.empty() && _warnedMissing.emplace(name).second) {
    Log::Warning("Sprite \"{}\" is in no atlas; drawing a placeholder", name);
  }
  return std::nullopt;
}

std::optional<SpriteInfo> SpriteTextures::Find(std::string_view name) const {
  auto image = _imageSprites.find(name);
  if (image != _imageSprites.end()) return image->second.info;
  if (const SpriteCatalog::Entry* entry = _catalog.Find(name)) return entry->info;
  return std::nullopt;
}

void SpriteTextures::Clear() {
  _imageSprites.clear();
  _atlasTextures.clear();
}

}  // namespace engine
