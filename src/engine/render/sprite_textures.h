#pragma once

// The renderer's sprites as textures: the atlases of the asset folder and sprites made from
// images at run time; private to engine/render.

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sdl_handles.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_info.h"

namespace engine {

class SpriteTextures {
 public:
  // A sprite ready to draw: its texture, where it lies in it, and its size and pivot.
  struct Resolved {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SpriteInfo info;
  };

  // Loads the atlases of the asset folder's "atlases" into textures of the renderer; a texture
  // that cannot be loaded or a sprite outside its texture is logged and left out.
  void LoadAtlases(SDL_Renderer& renderer);
  // Adds (or replaces) a sprite drawn from its own texture.
  void AddImageSprite(std::string name, TexturePtr texture, const SpriteInfo& info);
  // The sprite by name; an unknown one is logged once and gives nothing.
  std::optional<Resolved> Resolve(std::string_view name);
  std::optional<SpriteInfo> Find(std::string_view name) const;
  // Changes whenever a sprite's texture does.
  std::uint64_t Version() const { return _version; }
  // Frees every texture; before the renderer that made them goes.
  void Clear();

 private:
  struct ImageSprite {
    TexturePtr texture;
    SpriteInfo info;
  };

  SpriteCatalog _catalog;
  std::vector<TexturePtr> _atlasTextures;
  std::map<std::string, ImageSprite, std::less<>> _imageSprites;
  std::set<std::string, std::less<>> _warnedMissing;
  std::uint64_t _version = 0;
};

}  // namespace engine
