/*
 * Stores values in memory as scrambled bytes. Setting a value serializes it through RecordStream
 * and XORs it with the key bytes; getting it applies the same XOR, parses the stream and checks
 * the type. The key text goes through the same serializer, and Init sets it from the configured
 * default, so that default has to be in place beforehand. The static accessors by type all work on
 * the shared instance.
 */
#include "data/value_encrypt_manager.h"

#include "data/data_format_error.h"
#include "data/record_stream.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace {

// The key lives in a function-local static, built on first use. Its initializer also registers the
// reset callback, so that happens once, and a process reset empties the key.
std::string& ConfiguredDebugKey() {
  static std::string key = [] {
    engine::ProcessState::OnReset([] { key = std::string{}; });
    return std::string{};
  }();
  return key;
}

template <typename T>
T ReadAs(std::span<const std::uint8_t> bytes, const char* typeName) {
  // Handled before the parser, which would raise on empty input for want of a header.
  if (bytes.empty()) return T{};
  RecordStream::Value value = RecordStream::Read(bytes);
  // The match is on the exact type, with no conversion: a value stored as a 32-bit integer raises
  // when it is asked for as a 64-bit one or as a float.
  if (T* held = std::get_if<T>(&value)) return std::move(*held);
  throw DataFormatError(std::string("the stored value is not a ") + typeName);
}

}  // namespace

ValueEncryptManager* ValueEncryptManager::Instance() {
  return Singleton<ValueEncryptManager>::Instance();
}

void ValueEncryptManager::SetDebugKey(std::string debugKey) {
  ConfiguredDebugKey() = std::move(debugKey);
}

const std::string& ValueEncryptManager::DebugKey() {
  return ConfiguredDebugKey();
}

bool ValueEncryptManager::Init() {
  // A missing default only draws a warning; the key is still set and Init still reports success.
  if (DebugKey().empty())
    engine::Log::Warning("ValueEncryptManager: no default key was configured");
  SetEncryptionKey(DebugKey());
  return true;
}

void ValueEncryptManager::SetEncryptionKey(std::string_view encryptKey) {
  // Decoding uses whichever key is current, so a value has to be read under the key it was stored
  // with. The text is made a std::string because the serializer has no form for a view.
  _encryptKey = ValueToByteArray(std::string(encryptKey));
}

bool ValueEncryptManager::HasKey(std::string_view key) const {
  // The map's comparator is transparent, so the lookup needs no temporary string.
  return _values.find(key) != _values.end();
}

// Stricter than HasKey: an entry with no bytes counts as absent here, which is why GetValue can
// look the key up again without checking the result.
bool ValueEncryptManager::holdsBytes(std::string_view key) const {
  const auto found = _values.find(key);
  return found != _values.end() && !found->second.empty();
}

ValueEncryptManager::Bytes ValueEncryptManager::Encrypt(
    std::span<const std::uint8_t> inValue) const {
  return encrypt(inValue, _encryptKey);
}

ValueEncryptManager::Bytes ValueEncryptManager::Decrypt(
    std::span<const std::uint8_t> inValue) const {
  // XOR undoes itself: 0x06 ^ 0x0B is 0x0D, and 0x0D ^ 0x0B is 0x06 again.
  return encrypt(inValue, _encryptKey);
}

ValueEncryptManager::Bytes ValueEncryptManager::encrypt(std::span<const std::uint8_t> inValue,
                                                        std::span<const std::uint8_t> encryptKey) {
  // The key bytes are a whole record stream, never empty.
  Bytes out(inValue.size());
  for (std::size_t i = 0; i < inValue.size(); ++i) {
    // The index wraps, so with a 30-byte key, byte 30 of the input meets key byte 0 again. The
    // output is as long as the input.
    out[i] = inValue[i] ^ encryptKey[i % encryptKey.size()];
  }
  return out;
}

// Each supported type has its own specialization, here and in the reading direction. A new type
// needs both, a place in RecordStream::Value and a branch in its Write and Read.
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const std::string& value) {
  return RecordStream::Write(value);
}
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const bool& value) {
  return RecordStream::Write(value);
}
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const std::int32_t& value) {
  return RecordStream::Write(value);
}
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const std::int64_t& value) {
  return RecordStream::Write(value);
}
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const float& value) {
  return RecordStream::Write(value);
}
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const double& value) {
  return RecordStream::Write(value);
}

template <>
std::string ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes) {
  return ReadAs<std::string>(bytes, "text");
}
template <>
bool ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes) {
  return ReadAs<bool>(bytes, "boolean");
}
template <>
std::int32_t ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes) {
  return ReadAs<std::int32_t>(bytes, "32-bit integer");
}
template <>
std::int64_t ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes) {
  return ReadAs<std::int64_t>(bytes, "64-bit integer");
}
template <>
float ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes) {
  return ReadAs<float>(bytes, "float");
}
template <>
double ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes) {
  return ReadAs<double>(bytes, "double");
}

int ValueEncryptManager::IntValue(std::string_view key, int defaultValue) {
  return Instance()->GetValue(key, defaultValue);
}
void ValueEncryptManager::SetIntValue(std::string_view key, int value) {
  Instance()->SetValue(key, value);
}
std::string ValueEncryptManager::StringValue(std::string_view key, std::string_view defaultValue) {
  // GetValue takes its type from the default, so the view becomes a std::string to select the text
  // form.
  return Instance()->GetValue(key, std::string(defaultValue));
}
void ValueEncryptManager::SetStringValue(std::string_view key, std::string_view value) {
  Instance()->SetValue(key, std::string(value));
}
float ValueEncryptManager::FloatValue(std::string_view key, float defaultValue) {
  return Instance()->GetValue(key, defaultValue);
}
void ValueEncryptManager::SetFloatValue(std::string_view key, float value) {
  Instance()->SetValue(key, value);
}

// Writes through the shared store, so its three debug keys stay behind with the last sample of
// each loop, such as -123456789 for the integer.
void ValueEncryptManager::UnitTest() {
  const auto report = [](const auto& in, const auto& out) {
    engine::Log::Debug("Test Int Value: in [{}] => out [{}] ", in, out);
  };
  for (const int in : {0, 123456789, -123456789}) {
    SetIntValue("debug_int_value", in);
    report(in, IntValue("debug_int_value"));
  }
  // The samples include a fraction that binary cannot hold exactly; the stream copies its bits, so
  // it still comes back equal.
  for (const float in : {0.0f, 0.123456f, -123456.125f}) {
    SetFloatValue("debug_float_value", in);
    report(in, FloatValue("debug_float_value"));
  }
  for (const char* in : {"", "012345678901234567890123456789"}) {
    SetStringValue("debug_string_value", in);
    report(in, StringValue("debug_string_value"));
  }
}
