#pragma once

// The frame's drawing as a list of SDL calls, recorded first and replayed into the renderer,
// with a hash of everything that decides the pixels: a frame whose list hashes the same as the
// shown one need not be drawn again. Private to engine/render.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DrawList {
 public:
  // Empties the list for a new frame.
  void Reset();
  // The whole target in the colour, clipping off.
  void ClearTarget(SDL_Color color);
  void FillRect(const SDL_FRect& area, SDL_Color color);
  // The texture's source rectangle (null: all of it) into the area, tinted by `tint`; `flip`
  // and a blend other than the texture's own only for copies drawn with `extended`.
  void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& area, SDL_Color tint);
  void CopyExtended(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& area,
                    SDL_Color tint, SDL_BlendMode blend, SDL_RendererFlip flip);
  // Null: no clipping.
  void SetClip(const SDL_Rect* clip);
  // Mixes a value that changes the pixels without showing in the calls (a texture's content).
  void MixIn(std::uint64_t value) { mix(value); }

  // Issues the calls from the given one on, in order.
  void Replay(SDL_Renderer& renderer, std::size_t from = 0) const;
  std::size_t Size() const { return _commands.size(); }
  std::uint64_t Hash() const { return _hash; }

 private:
  enum class Kind : std::uint8_t { CLEAR, FILL, COPY, COPY_EXTENDED, CLIP, NO_CLIP };
  struct Command {
    Kind kind;
    SDL_Color color;
    SDL_BlendMode blend;
    SDL_RendererFlip flip;
    bool wholeSource;
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect area;
  };
  void push(const Command& command);
  void mix(std::uint64_t value);

  std::vector<Command> _commands;
  std::uint64_t _hash = 0;
};

}  // namespace engine
