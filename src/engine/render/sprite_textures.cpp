/*
 * Turns atlas files and run-time images into SDL textures and answers lookups by sprite name. The
 * first Resolve of an atlas sprite starts a worker that reads the file into a surface, and a later
 * UploadDecoded makes the finished surface a texture, because the renderer may only be used on its
 * own thread. One catalogue index is shared by _atlasTextures, _decodeStarted and _decoding, so
 * LoadAtlases has to size the vectors before a catalogue name is resolved.
 */
#include "engine/render/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace engine {

void SpriteTextures::LoadAtlases() {
  _catalog.LoadFolder(AssetPaths::Resolve("atlases"));
  // The image decoders start up here, once, rather than on several workers at once.
  IMG_Init(IMG_INIT_PNG);
  _atlasTextures.resize(_catalog.Textures().size());
  _decodeStarted.assign(_catalog.Textures().size(), false);
}

void SpriteTextures::StartDecoding(std::size_t index) {
  // The flag stays set after a failure too, so a broken file is not read again each time one of
  // its sprites is drawn.
  if (_decodeStarted[index]) return;
  _decodeStarted[index] = true;
  // The worker gets its own copy of the path and so never touches the catalogue.
  const std::string file = _catalog.Textures()[index].string();
  _decoding.emplace_back(index, std::async(std::launch::async, [file] {
                           Decoded decoded{SurfacePtr(IMG_Load(file.c_str())), {}};
                           // SDL keeps its error text per thread, so it has to be fetched here on
                           // the worker and carried back with the result.
                           if (!decoded.surface) decoded.error = IMG_GetError();
                           return decoded;
                         }));
}

void SpriteTextures::UploadDecoded(SDL_Renderer& renderer, bool wait) {
  if (wait) {
    for (std::size_t index = 0; index < _decodeStarted.size(); ++index) StartDecoding(index);
  }
  for (auto pending = _decoding.begin(); pending != _decoding.end();) {
    auto& [index, decoding] = *pending;
    // A zero timeout only polls, so a frame never stalls on an unfinished image. With wait set the
    // poll is skipped and get() below blocks instead.
    if (!wait && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++pending;
      continue;
    }
    Upload(renderer, index, decoding.get());
    pending = _decoding.erase(pending);
  }
}

void SpriteTextures::Upload(SDL_Renderer& renderer, std::size_t index, Decoded decoded) {
  const std::string file = _catalog.Textures()[index].string();
  if (!decoded.surface) {
    Log::Error("Cannot load the atlas texture {}: {}", file, decoded.error);
    return;
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer, decoded.surface.get()));
  if (!texture) {
    Log::Error("Cannot load the atlas texture {}: {}", file, SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const int width = decoded.surface->w;
  const int height = decoded.surface->h;
  // The texture holds the pixels now.
  decoded.surface.reset();
  for (const auto& [name, entry] : _catalog.Entries()) {
    if (entry.texture != index) continue;
    const PixelRect& region = entry.region;
    if (region.x < 0 || region.y < 0 || region.x + region.width > width ||
        region.y + region.height > height) {
      Log::Error("Sprite \"{}\" lies outside its texture {} ({}x{})", name, file, width, height);
    }
  }
  _atlasTextures[index] = std::move(texture);
  // Raised only once the texture is in place, so a failed load leaves the version as it was.
  ++_version;
}

void SpriteTextures::AddImageSprite(std::string name, TexturePtr texture, const SpriteInfo& info) {
  _imageSprites.insert_or_assign(std::move(name), ImageSprite{std::move(texture), info});
  ++_version;
}

std::optional<SpriteTextures::Resolved> SpriteTextures::Resolve(std::string_view name) {
  // Run-time images are looked up first, so one of them hides an atlas sprite of the same name.
  auto image = _imageSprites.find(name);
  if (image != _imageSprites.end()) {
    const SpriteInfo& info = image->second.info;
    return Resolved{image->second.texture.get(),
                    {0, 0, static_cast<int>(info.width), static_cast<int>(info.height)},
                    info};
  }
  if (const SpriteCatalog::Entry* entry = _catalog.Find(name)) {
    SDL_Texture* texture = _atlasTextures[entry->texture].get();
    // An atlas is decoded when a sprite of it is first drawn, so the screens shown first hold
    // only their own atlases in memory.
    StartDecoding(entry->texture);
    // A null texture with no decoding pending means the load failed, and the sprite then falls
    // through to the placeholder. The check follows StartDecoding so that the very first request
    // already counts as pending.
    if (texture != nullptr || Decoding(entry->texture)) {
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

bool SpriteTextures::Decoding(std::size_t texture) const {
  return std::any_of(_decoding.begin(), _decoding.end(),
                     [texture](const auto& pending) { return pending.first == texture; });
}

void SpriteTextures::Clear() {
  // Destroying a future from std::async waits for its worker, so no decoding is still running
  // after this line.
  _decoding.clear();
  _decodeStarted.clear();
  _imageSprites.clear();
  _atlasTextures.clear();
}

}  // namespace engine
