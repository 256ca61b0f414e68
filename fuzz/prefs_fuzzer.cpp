// The stored preferences file as the game opens it at start-up. A file it cannot read is kept
// aside and the store starts empty; one it reads takes a new entry, saves and opens again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFolder::Reset();
  FuzzFolder::Write(engine::PlayerPrefs::FILE_NAME,
                    std::string_view(reinterpret_cast<const char*>(data), size));
  engine::LogCapture quiet;
  engine::PlayerPrefs prefs;
  if (prefs.Open(FuzzFolder::Path())) {
    if (!prefs.SetString("fuzz.written", "saved") || !prefs.Save()) std::abort();
    prefs.Close();
    engine::PlayerPrefs again;
    if (!again.Open(FuzzFolder::Path()) || again.GetString("fuzz.written") != "saved") {
      std::abort();
    }
  }
  return 0;
}
