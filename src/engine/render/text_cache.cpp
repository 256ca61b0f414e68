#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

void TextCache::FontCloser::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
}
void TextCache::TextureDestroyer::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

TextCache::TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : _renderer(&renderer), _fontFile(std::move(fontFile)) {
  _ttfReady = TTF_Init() == 0;
  if (!_ttfReady) Log::Error("Text cannot be drawn: {}", TTF_GetError());
}

TextCache::~TextCache() {
  _labels.clear();
  _fonts.clear();
  if (_ttfReady) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
  if (!_ttfReady || _fontFailed || pixelSize <= 0) return nullptr;
  auto found = _fonts.find(pixelSize);
  if (found != _fonts.end()) return found->second.get();
  TTF_Font* font = TTF_OpenFontIndex(_fontFile.string().c_str(), pixelSize, 0);
  if (font == nullptr) {
    // One message, not one per label per frame.
    Log::Error("Cannot open the font {}: {}", _fontFile.string(), TTF_GetError());
    _fontFailed = true;
    return nullptr;
  }
  _fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, FontCloser>(font));
  return font;
}

TextCache::Label TextCache::Get(std::string_view text, int pixelSize) {
  if (text.empty()) return {};
  auto key = std::make_pair(pixelSize, std::string(text));
  auto found = _labels.find(key);
  if (found == _labels.end()) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.second.c_str(), {255, 255, 255, 255});
    if (surface == nullptr) {
      Log::Warning("Cannot draw the text \"{}\": {}", key.second, TTF_GetError());
      return {};
    }
    CachedLabel label;
    label.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface));
    label.width = surface->w;
    label.height = surface->h;
    SDL_FreeSurface(surface);
    if (!label.texture) return {};
    SDL_SetTextureBlendMode(label.texture.get(), SDL_BLENDMODE_BLEND);
    found = _labels.emplace(std::move(key), std::move(label)).first;
  }
  found->second.lastUsed = _frame;
  return {found->second.texture.get(), found->second.width, found->second.height};
}

std::pair<int, int> TextCache::Measure(std::string_view text, int pixelSize) {
  if (text.empty()) return {0, 0};
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return {0, 0};
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) return {0, 0};
  return {width, height};
}

void TextCache::EndFrame(int maxAgeFrames) {
  ++_frame;
  if (_frame % 60 != 0) return;
  std::erase_if(_labels,
                [&](const auto& item) { return _frame - item.second.lastUsed > maxAgeFrames; });
}

}  // namespace engine
