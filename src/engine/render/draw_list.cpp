/*
 * Records drawing commands and replays them later on an SDL renderer. Each drawing method fills
 * one Command and gives it to push, which stores it and mixes its fields into a running hash, so
 * equal command sequences since a Reset have equal hashes. Textures are held by pointer only: they
 * must outlive the replay, and a change to their pixels does not change the hash.
 */
#include "engine/render/draw_list.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

// The standard starting value and prime of 64-bit FNV-1a.
constexpr std::uint64_t HASH_START = 0xcbf29ce484222325ULL;
constexpr std::uint64_t HASH_PRIME = 0x100000001b3ULL;

// Red takes the lowest byte and alpha the highest: (1, 2, 3, 255) gives 0xFF030201.
std::uint64_t ColorBits(SDL_Color color) {
  return static_cast<std::uint64_t>(color.r) | static_cast<std::uint64_t>(color.g) << 8 |
         static_cast<std::uint64_t>(color.b) << 16 | static_cast<std::uint64_t>(color.a) << 24;
}

// Uses the exact bits, so the slightest move changes the hash; 0.0 and -0.0 also differ.
std::uint64_t PairBits(float a, float b) {
  return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) |
         static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(b)) << 32;
}

// The step through 32 unsigned bits stops sign extension: a = -1 fills only the low half, where a
// direct cast would also overwrite b's.
std::uint64_t PairBits(int a, int b) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
}

}  // namespace

void DrawList::Reset() {
  _commands.clear();
  // Must restart together with the commands, or equal lists would hash differently depending on
  // what was recorded before.
  _hash = HASH_START;
}

void DrawList::mix(std::uint64_t value) {
  // FNV-1a, a word at a time, with a final spread so neighbouring words do not cancel.
  _hash = (_hash ^ value) * HASH_PRIME;
  _hash ^= _hash >> 29;
}

void DrawList::push(const Command& command) {
  _commands.push_back(command);
  // The small fields share one word: kind from bit 0, colour from 8, blend from 40, flip from 48
  // and the whole-source flag from 56. A field added to Command must be mixed in here too, or
  // lists differing only in it would look equal.
  mix(static_cast<std::uint64_t>(command.kind) | ColorBits(command.color) << 8 |
      static_cast<std::uint64_t>(command.blend) << 40 |
      static_cast<std::uint64_t>(command.flip) << 48 |
      static_cast<std::uint64_t>(command.wholeSource) << 56);
  mix(reinterpret_cast<std::uintptr_t>(command.texture));
  mix(PairBits(command.source.x, command.source.y));
  mix(PairBits(command.source.w, command.source.h));
  mix(PairBits(command.area.x, command.area.y));
  mix(PairBits(command.area.w, command.area.h));
}

void DrawList::ClearTarget(SDL_Color color) {
  push({Kind::CLEAR, color, SDL_BLENDMODE_NONE, SDL_FLIP_NONE, false, nullptr, {}, {}});
}

void DrawList::FillRect(const SDL_FRect& area, SDL_Color color) {
  // Replay does not read the blend mode stored here; it chooses by the colour's alpha.
  push({Kind::FILL, color, SDL_BLENDMODE_NONE, SDL_FLIP_NONE, false, nullptr, {}, area});
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& area,
                    SDL_Color tint) {
  // The rectangle is copied, not its pointer, so the caller's may be temporary. The flag records a
  // null source, which stands for the whole texture.
  push({Kind::COPY, tint, SDL_BLENDMODE_BLEND, SDL_FLIP_NONE, source == nullptr, texture,
        source != nullptr ? *source : SDL_Rect{}, area});
}

void DrawList::CopyExtended(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& area,
                            SDL_Color tint, SDL_BlendMode blend, SDL_RendererFlip flip) {
  push({Kind::COPY_EXTENDED, tint, blend, flip, false, texture, source, area});
}

void DrawList::SetClip(const SDL_Rect* clip) {
  if (clip == nullptr) {
    push({Kind::NO_CLIP, {}, SDL_BLENDMODE_NONE, SDL_FLIP_NONE, false, nullptr, {}, {}});
  } else {
    // The clip travels in the source field, which holds the integer rectangle SDL expects.
    push({Kind::CLIP, {}, SDL_BLENDMODE_NONE, SDL_FLIP_NONE, false, nullptr, *clip, {}});
  }
}

// Starts at the given index and draws nothing when it is past the end. Skipped commands are not
// made up for: a clip set before that index applies only if the renderer still has it.
void DrawList::Replay(SDL_Renderer& renderer, std::size_t from) const {
  for (std::size_t index = from; index < _commands.size(); ++index) {
    const Command& command = _commands[index];
    const SDL_Color color = command.color;
    switch (command.kind) {
      case Kind::CLEAR:
        // Draws after a clear start unclipped, until the next clip command.
        SDL_RenderSetClipRect(&renderer, nullptr);
        SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(&renderer);
        break;
      case Kind::FILL:
        SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
        // Blended, an opaque fill gives just its colour: without blending, a software renderer
        // fills it without reading each pixel back.
        if (color.a == SDL_ALPHA_OPAQUE) SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(&renderer, &command.area);
        // Puts blending back on, because a translucent fill sets no mode itself and relies on the
        // renderer's.
        if (color.a == SDL_ALPHA_OPAQUE) SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
        break;
      case Kind::COPY:
        // Colour and alpha modulation stay on the texture after a copy, so both are set each time,
        // even for a white tint.
        SDL_SetTextureColorMod(command.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(command.texture, color.a);
        SDL_RenderCopyF(&renderer, command.texture, command.wholeSource ? nullptr : &command.source,
                        &command.area);
        break;
      case Kind::COPY_EXTENDED:
        SDL_SetTextureColorMod(command.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(command.texture, color.a);
        // The texture is shared: a blend of its own holds for this one copy only.
        if (command.blend != SDL_BLENDMODE_BLEND) {
          SDL_SetTextureBlendMode(command.texture, command.blend);
        }
        // SDL's software renderer scales every copy it may flip or turn into a temporary
        // picture of the copy's whole size, on screen or not: an unflipped copy goes the plain
        // way, which blends straight into the frame (the same pixels).
        if (command.flip == SDL_FLIP_NONE) {
          SDL_RenderCopyF(&renderer, command.texture, &command.source, &command.area);
        } else {
          SDL_RenderCopyExF(&renderer, command.texture, &command.source, &command.area, 0.0,
                            nullptr, command.flip);
        }
        if (command.blend != SDL_BLENDMODE_BLEND) {
          // Plain copies never set a blend mode, so the texture must go back to normal blending
          // here.
          SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_BLEND);
        }
        break;
      case Kind::CLIP:
        SDL_RenderSetClipRect(&renderer, &command.source);
        break;
      case Kind::NO_CLIP:
        SDL_RenderSetClipRect(&renderer, nullptr);
        break;
    }
  }
}

}  // namespace engine
