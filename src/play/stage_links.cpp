/*
 * Holds one process-wide set of links that Set replaces as a whole; a process reset puts back a
 * default one.
 */
#include "play/stage_links.h"
#include "engine/core/process_state.h"

#include <utility>

namespace {

StageLinks& links() {
  static StageLinks instance = [] {
    engine::ProcessState::OnReset([] { instance = StageLinks{}; });
    return StageLinks{};
  }();
  return instance;
}

}  // namespace

void StageLinks::Set(StageLinks newLinks) {
  links() = std::move(newLinks);
}

const StageLinks& StageLinks::Current() {
  return links();
}
