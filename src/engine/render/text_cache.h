#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts kept open per pixel size and rendered labels kept as textures, so a label that shows
// every frame is rasterised once. Labels unused for a while are dropped.
class TextCache {
 public:
  static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  struct Label {
    SDL_Texture* texture = nullptr;  // white glyphs; tint with colour modulation
    int width = 0;
    int height = 0;
  };

  explicit TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile = DEFAULT_FONT);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label drawn at a pixel size; empty (null texture) for empty text or without a font.
  Label Get(std::string_view text, int pixelSize);
  // Width and height in pixels without rasterising.
  std::pair<int, int> Measure(std::string_view text, int pixelSize);
  // The characters of the UTF-8 text that the font has no glyph for, each once, in the order they
  // first appear; absent when there is no font to ask.
  std::optional<std::string> MissingGlyphs(std::string_view text);
  // How many labels have been rasterised so far: a new one may reuse a dropped one's texture.
  std::uint64_t Rasterised() const { return _rasterised; }
  // Drops labels not used in the last maxAgeFrames calls to EndFrame.
  void EndFrame(int maxAgeFrames = 120);

 private:
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };
  struct TextureDestroyer {
    void operator()(SDL_Texture* texture) const;
  };
  struct CachedLabel {
    std::unique_ptr<SDL_Texture, TextureDestroyer> texture;
    int width = 0;
    int height = 0;
    std::int64_t lastUsed = 0;
  };

  TTF_Font* Font(int pixelSize);

  SDL_Renderer* _renderer;
  std::filesystem::path _fontFile;
  bool _ttfReady = false;
  bool _fontFailed = false;
  std::map<int, std::unique_ptr<TTF_Font, FontCloser>> _fonts;
  std::map<std::pair<int, std::string>, CachedLabel, std::less<>> _labels;
  std::int64_t _frame = 0;
  std::uint64_t _rasterised = 0;
};

}  // namespace engine
