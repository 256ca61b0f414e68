#include "play/stage_links.h"

#include <utility>

namespace {

StageLinks& links() {
  static StageLinks instance;
  return instance;
}

}  // namespace

void StageLinks::Set(StageLinks newLinks) {
  links() = std::move(newLinks);
}

const StageLinks& StageLinks::Current() {
  return links();
}

void StageLinks::Reset() {
  links() = StageLinks{};
}
