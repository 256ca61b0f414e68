// A saved entry as the account reads it at start-up. The first byte picks the record (inventory,
// history, stage scores) and what follows it: the stored text itself, or the record's JSON, which
// the harness scrambles into a stored text first so that the fuzzer reaches the JSON reader.
// Decoding either gives a record that saves and reads back the same, or raises DataFormatError;
// anything else (another exception, a crash) is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/base64.h"
#include "data/data_format_error.h"
#include "data/game_data.h"
#include "data/value_encrypt_manager.h"

namespace {

// A key of the start-up key's shape: 16 digits, a slash, 10 digits.
constexpr std::string_view FUZZ_KEY = "3141592653589793/2384626433";

template <typename Record>
void Decode(const std::string& stored) {
  try {
    const Record record = GameData::Base64StringToObject<Record>(stored);
    const Record back =
        GameData::Base64StringToObject<Record>(GameData::ObjectToBase64String(record));
    if (back.ToJson() != record.ToJson()) std::abort();
  } catch (const DataFormatError&) {
  }
}

std::string Scrambled(std::string_view json) {
  ValueEncryptManager& store = *ValueEncryptManager::Instance();
  return Base64::Encode(store.Encrypt(ValueEncryptManager::ValueToByteArray(std::string(json))));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ValueEncryptManager::SetDebugKey("fuzzword");
  ValueEncryptManager::Instance()->SetEncryptionKey(FUZZ_KEY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view payload(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string stored = (data[0] / 3) % 2 == 0 ? std::string(payload) : Scrambled(payload);
  switch (data[0] % 3) {
    case 0:
      Decode<InventoryData>(stored);
      break;
    case 1:
      Decode<HistoryData>(stored);
      break;
    default:
      Decode<Levels>(stored);
      break;
  }
  return 0;
}
