#include "tools/tiled_set.h"

namespace {

// A set without an image or tile size counts no tiles rather than dividing by zero.
int32_t WholeParts(int32_t length, int32_t part) {
  return part > 0 ? length / part : 0;
}

}  // namespace

int32_t TiledSet::TileCount() {
  if (tilecount <= 0) {
    const int64_t counted = static_cast<int64_t>(WholeParts(imagewidth, tilewidth)) *
                            WholeParts(imageheight, tileheight);
    tilecount = counted > INT32_MAX ? INT32_MAX : static_cast<int32_t>(counted);
  }
  return tilecount;
}

bool TiledSet::Holds(int32_t id) {
  return _startId <= id && static_cast<int64_t>(id) < static_cast<int64_t>(_startId) + TileCount();
}
