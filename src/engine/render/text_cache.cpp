/*
 * Draws text with SDL_ttf, keeping one open font per pixel size and one texture per pair of size
 * and text. Get, Measure and MissingGlyphs all obtain their font from Font, which opens it on
 * first use. Get stamps each label with the current frame count; EndFrame advances that count and
 * drops labels whose stamp is too old. The cache owns the textures it hands out, so a Label's
 * pointer must not be kept past the label's removal.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int GLYPH_QUERY_PIXELS = 16;

// The code point starting at `next`, which moves past it; absent for a byte that starts no
// valid UTF-8 sequence (then only that byte is passed).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& next) {
  // The caller must make sure that next is inside the text. As an example, the bytes C3 A9 give
  // extra 1 and code 3 from the lead, then (3 << 6) | 0x29 = 0xE9.
  const auto lead = static_cast<unsigned char>(text[next++]);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // A sequence cut off by the end of the text is refused before any byte past the end is read.
  if (next + extra > text.size()) return std::nullopt;
  for (int i = 0; i < extra; ++i) {
    const auto byte = static_cast<unsigned char>(text[next]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte & 0x3F);
    ++next;
  }
  return code;
}

}  // namespace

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
  // Fonts must be closed before TTF_Quit, and the members' own destructors would run only after
  // this body. The labels' textures need the renderer, so it has to outlive the cache.
  _labels.clear();
  _fonts.clear();
  if (_ttfReady) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
  if (!_ttfReady || _fontFailed || pixelSize <= 0) return nullptr;
  auto found = _fonts.find(pixelSize);
  if (found != _fonts.end()) return found->second.get();
  // Face 0 is the first font of a collection file.
  TTF_Font* font = TTF_OpenFontIndex(_fontFile.string().c_str(), pixelSize, 0);
  if (font == nullptr) {
    // One message, not one per label per frame.
    Log::Error("Cannot open the font {}: {}", _fontFile.string(), TTF_GetError());
    // One failure shuts off every size that is not yet handled, and also those already open, since
    // the flag is tested before the map.
    _fontFailed = true;
    return nullptr;
  }
  _fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, FontCloser>(font));
  return font;
}

TextCache::Label TextCache::Get(std::string_view text, int pixelSize) {
  if (text.empty()) return {};
  // The owned copy also supplies the terminating zero that SDL_ttf needs and a string_view does
  // not promise.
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
    // A label without a texture is not stored, so the next Get tries again.
    if (!label.texture) return {};
    SDL_SetTextureBlendMode(label.texture.get(), SDL_BLENDMODE_BLEND);
    found = _labels.emplace(std::move(key), std::move(label)).first;
    ++_rasterised;
  }
  // Stamped on hits and on new labels alike, so a label requested every frame never ages out.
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

std::optional<std::string> TextCache::MissingGlyphs(std::string_view text) {
  // Glyph coverage does not depend on the size.
  TTF_Font* font = Font(GLYPH_QUERY_PIXELS);
  if (font == nullptr) return std::nullopt;
  std::string missing;
  std::size_t next = 0;
  while (next < text.size()) {
    const std::size_t start = next;
    const std::optional<char32_t> code = DecodeUtf8(text, next);
    const std::string_view character = text.substr(start, next - start);
    // Bytes that do not decode count as missing, just like characters without a glyph.
    const bool provided = code && TTF_GlyphIsProvided32(font, static_cast<Uint32>(*code)) != 0;
    if (!provided && missing.find(character) == std::string::npos) missing += character;
  }
  return missing;
}

void TextCache::EndFrame(int maxAgeFrames) {
  ++_frame;
  // The map is swept only on every 60th call, so a label can outlive its age limit. With a limit
  // of 120, one last used at frame 1 has age 119 at frame 120 and stays, then goes at frame 180.
  if (_frame % 60 != 0) return;
  std::erase_if(_labels,
                [&](const auto& item) { return _frame - item.second.lastUsed > maxAgeFrames; });
}

}  // namespace engine
