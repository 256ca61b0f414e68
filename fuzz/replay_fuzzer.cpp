// A replay file as the game reads one: a whole tape that writes back to itself, or nothing and a
// reason. Most mutations break the checksum, so each input is also tried sealed: given an end
// line that matches it, which takes the reader past the checksum into the frames.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/replay/replay_tape.h"
#include "services/replay/replay_text.h"

namespace {

void readOne(std::string_view text) {
  std::string error;
  const auto tape = ReplayTape::FromText(text, error);
  if (!tape) {
    if (error.empty()) std::abort();
    return;
  }
  std::string again;
  const auto reread = ReplayTape::FromText(tape->ToText(), again);
  if (!reread || !(reread->info == tape->info) || !(reread->start == tape->start) ||
      reread->frames != tape->frames) {
    std::abort();
  }
}

// The body with an end line whose checksum fits; the claimed frame count is the body's lines
// after the three of the header, the info and the start.
std::string sealed(std::string_view body) {
  std::string text(body);
  if (!text.empty() && text.back() != '\n') text += '\n';
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  const std::size_t frames = lines > 3 ? lines - 3 : 0;
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %016llx\n", frames,
                static_cast<unsigned long long>(replay_text::checksum(text)));
  return text + end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  readOne(text);
  const std::size_t endLine = text.rfind("\nend ");
  readOne(sealed(endLine == std::string_view::npos ? text : text.substr(0, endLine + 1)));
  return 0;
}
