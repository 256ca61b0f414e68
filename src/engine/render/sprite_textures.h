#pragma once

// The renderer's sprites as textures: the atlases of the asset folder and sprites made from
// images at run time; private to engine/render.

#include <SDL.h>

#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sdl_handles.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_info.h"

namespace engine {

class SpriteTextures {
 public:
  // A sprite ready to draw: its texture, where it lies in it, and its size and pivot. The
  // texture is null while its atlas is still being decoded: the sprite draws nothing yet.
  struct Resolved {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SpriteInfo info;
  };

  // Reads the atlases of the asset folder's "atlases". An atlas's image is decoded on a worker
  // thread once one of its sprites is first resolved; UploadDecoded makes the images textures
  // of the renderer as they arrive. A texture that cannot be loaded or a sprite outside its
  // texture is logged and left out.
  void LoadAtlases();
  // Makes textures of the images decoded so far and frees the decoded pixels; with `wait`, it
  // decodes every atlas and waits for them all. On the renderer's thread.
  void UploadDecoded(SDL_Renderer& renderer, bool wait);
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

  // An image decoded on a worker: its pixels, or null with the reason.
  struct Decoded {
    SurfacePtr surface;
    std::string error;
  };
  void StartDecoding(std::size_t index);
  void Upload(SDL_Renderer& renderer, std::size_t index, Decoded decoded);
  bool Decoding(std::size_t texture) const;

  SpriteCatalog _catalog;
  std::vector<TexturePtr> _atlasTextures;
  // Whether each atlas's decoding has begun (it may have ended, or failed).
  std::vector<bool> _decodeStarted;
  // The images still being decoded, by texture index.
  std::vector<std::pair<std::size_t, std::future<Decoded>>> _decoding;
  std::map<std::string, ImageSprite, std::less<>> _imageSprites;
  std::set<std::string, std::less<>> _warnedMissing;
  std::uint64_t _version = 0;
};

}  // namespace engine
