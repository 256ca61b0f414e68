#include "icon_art.h"

#include <algorithm>
#include <system_error>

#include "hero_art.h"
#include "shapes.h"
#include "toon_parts.h"

namespace assetgen {
namespace {

// The icon is laid out on a 256-unit square and drawn at the asked size.
constexpr float DESIGN_SIZE = 256.0f;

// Draws in design units onto an icon of any size.
class IconPen {
 public:
  explicit IconPen(Image& image) : _image(image), _scale(image.Width() / DESIGN_SIZE) {}

  float Size(float units) const { return units * _scale; }
  Point At(Point units) const { return {Size(units.x), Size(units.y)}; }
  Box Area(Box units) const {
    return {Size(units.left), Size(units.top), Size(units.width), Size(units.height)};
  }
  // An outline no thinner than a pixel, so the smallest icon still shows its edges.
  float Ink(float units) const { return std::max(1.0f, Size(units)); }
  Image& Target() { return _image; }

 private:
  Image& _image;
  float _scale;
};

void Tile(IconPen& pen, const Shape& tile) {
  PaintShape(pen.Target(), tile,
             VerticalShade({0.46f, 0.72f, 0.98f, 1.0f}, pen.Size(8.0f), pen.Size(248.0f)), INK,
             pen.Ink(7.0f));
  // A soft cloud low in the sky.
  const Shape cloud =
      Union(CircleShape(pen.At({70.0f, 104.0f}), pen.Size(20.0f)),
            EllipseShape(pen.At({96.0f, 110.0f}), pen.Size(30.0f), pen.Size(15.0f)));
  FillShape(pen.Target(), Intersect(cloud, tile), Solid({1.0f, 1.0f, 1.0f, 0.75f}));
}

// Grass over earth across the bottom of the tile, as the stages' ground is drawn.
void Ledge(IconPen& pen, const Shape& tile) {
  const Shape earth = Intersect(BoxShape(pen.Area({0.0f, 196.0f, 256.0f, 60.0f}), 0.0f), tile);
  FillShape(pen.Target(), earth,
            VerticalShade({0.56f, 0.37f, 0.23f, 1.0f}, pen.Size(196.0f), pen.Size(256.0f)));
  const Shape grass =
      Intersect(BoxShape(pen.Area({-8.0f, 188.0f, 272.0f, 18.0f}), pen.Size(8.0f)), tile);
  PaintShape(pen.Target(), grass,
             VerticalShade({0.38f, 0.76f, 0.30f, 1.0f}, pen.Size(188.0f), pen.Size(206.0f)),
             {0.18f, 0.40f, 0.14f, 1.0f}, pen.Ink(3.0f));
}

void Coin(IconPen& pen) {
  const Point centre = pen.At({200.0f, 58.0f});
  PaintShape(pen.Target(), CircleShape(centre, pen.Size(30.0f)),
             VerticalShade({1.0f, 0.78f, 0.15f, 1.0f}, pen.Size(28.0f), pen.Size(88.0f)),
             {0.45f, 0.28f, 0.02f, 1.0f}, pen.Ink(4.5f));
  PaintShape(pen.Target(), CircleShape(centre, pen.Size(18.0f)),
             VerticalShade({0.95f, 0.66f, 0.10f, 1.0f}, pen.Size(40.0f), pen.Size(76.0f)),
             {0.70f, 0.46f, 0.05f, 1.0f}, pen.Ink(3.0f));
  FillShape(pen.Target(), EllipseShape(pen.At({191.0f, 48.0f}), pen.Size(5.0f), pen.Size(9.0f)),
            Solid({1.0f, 1.0f, 1.0f, 0.6f}));
}

// Paints `layer` over `image` where it lies inside `mask`, edges softened by a pixel.
void BlendInside(Image& image, const Image& layer, const Shape& mask) {
  for (int y = 0; y < layer.Height(); ++y) {
    for (int x = 0; x < layer.Width(); ++x) {
      const float inside = std::clamp(
          0.5f - mask.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f,
          1.0f);
      if (inside > 0.0f) image.Blend(x, y, layer.At(x, y), inside);
    }
  }
}

// The hero mid-air with its shadow running along the ledge behind it, both kept in the tile.
void Figures(IconPen& pen, const Shape& tile) {
  const int size = pen.Target().Width();
  Image shadow(size, size);
  DrawHeroFigure(shadow, 0, "run", 0.5f, pen.At({66.0f, 192.0f}), pen.Size(0.95f));
  BlendInside(pen.Target(), ShadowTwin(shadow), tile);
  Image hero(size, size);
  DrawHeroFigure(hero, 0, "double_jump", 0.0f, pen.At({142.0f, 170.0f}), pen.Size(1.3f));
  BlendInside(pen.Target(), hero, tile);
}

}  // namespace

Image GameIcon(int size) {
  Image image(size, size);
  IconPen pen(image);
  const Shape tile = BoxShape(pen.Area({6.0f, 6.0f, 244.0f, 244.0f}), pen.Size(46.0f));
  Tile(pen, tile);
  Ledge(pen, tile);
  Coin(pen);
  Figures(pen, tile);
  // The ink rim again over whatever reached the edge.
  const Shape rim{[edge = tile.distance, width = pen.Ink(7.0f)](float x, float y) {
                    const float distance = edge(x, y);
                    return std::max(distance, -distance - width);
                  },
                  tile.bounds};
  FillShape(image, rim, Solid(INK));
  return image;
}

std::string IconFileName(int size) {
  return "icons/drellin-" + std::to_string(size) + ".png";
}

bool GenerateIcons(const std::filesystem::path& root, std::string& error) {
  const std::filesystem::path folder = root / "icons";
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = folder.string() + ": " + made.message();
    return false;
  }
  return std::all_of(ICON_SIZES.begin(), ICON_SIZES.end(), [&](int size) {
    return GameIcon(size).WritePng(root / IconFileName(size), error);
  });
}

}  // namespace assetgen
