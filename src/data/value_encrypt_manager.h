#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bus/singleton.h"

// The scrambling service: values to bytes and back (the binary record stream, of which a text's
// form is fixed byte for byte because it reaches storage), a repeating-key XOR over bytes, and an
// in-memory map of scrambled values by key, so that a value kept there never sits in memory in its
// plain form. The map is never saved and starts empty at every launch.
//
// Supported value types: std::string, bool, std::int32_t, std::int64_t, float, double. Decoding
// raises DataFormatError for bytes that are not such a stream or hold another type than asked.
class ValueEncryptManager : public ISingleton {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Reached through Instance(); public only so the singleton holder can make it.
  ValueEncryptManager() = default;

  static ValueEncryptManager* Instance();
  // The default key text (`DEBUG_KEY`, a build setting), used from creation until
  // SetEncryptionKey. Give it before the first Instance().
  static void SetDebugKey(std::string debugKey);
  static const std::string& DebugKey();

  // Sets the key to the default key.
  bool Init() override;
  // The key bytes become ValueToByteArray(encryptKey). Values already stored keep their bytes.
  void SetEncryptionKey(std::string_view encryptKey);
  void EnableFakeValue(bool enabled) { _enableFakeValue = enabled; }
  bool HasKey(std::string_view key) const;

  // The repeating-key XOR with the current key; Decrypt is the same operation.
  Bytes Encrypt(std::span<const std::uint8_t> inValue) const;
  Bytes Decrypt(std::span<const std::uint8_t> inValue) const;

  template <typename T>
  static Bytes ValueToByteArray(const T& value);
  // Empty bytes read as T's default.
  template <typename T>
  static T ValueFromByteArray(std::span<const std::uint8_t> bytes);

  // Serializes, scrambles and stores under `key`, replacing an earlier value.
  template <typename T>
  void SetValue(std::string_view key, const T& value) {
    _values.insert_or_assign(std::string(key), Encrypt(ValueToByteArray(value)));
    if (_enableFakeValue) _fakeValues.insert_or_assign(std::string(key), std::any(value));
  }
  // `defaultValue` when the key was never set or holds no bytes.
  template <typename T>
  T GetValue(std::string_view key, const T& defaultValue) const {
    if (!holdsBytes(key)) return defaultValue;
    return ValueFromByteArray<T>(Decrypt(_values.find(key)->second));
  }

  static int IntValue(std::string_view key, int defaultValue = 0);
  static void SetIntValue(std::string_view key, int value);
  static std::string StringValue(std::string_view key, std::string_view defaultValue = {});
  static void SetStringValue(std::string_view key, std::string_view value);
  static float FloatValue(std::string_view key, float defaultValue = 0.0f);
  static void SetFloatValue(std::string_view key, float value);
  // Absent when the key was never set.
  template <typename T>
  static std::optional<T> ObjectValue(std::string_view key) {
    const ValueEncryptManager& store = *Instance();
    if (!store.holdsBytes(key)) return std::nullopt;
    return store.GetValue<T>(key, T{});
  }
  template <typename T>
  static void SetObjectValue(std::string_view key, const T& value) {
    Instance()->SetValue(key, value);
  }

  // Diagnostic round trip of sample values through the store, one log line each.
  static void UnitTest();

 private:
  bool holdsBytes(std::string_view key) const;
  static Bytes encrypt(std::span<const std::uint8_t> inValue,
                       std::span<const std::uint8_t> encryptKey);

  std::map<std::string, Bytes, std::less<>> _values;
  Bytes _encryptKey;
  bool _enableFakeValue = true;
  // Decoy plain copies; written, never read.
  std::map<std::string, std::any, std::less<>> _fakeValues;
};

// The serializer's value types (defined in value_encrypt_manager.cpp).
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const std::string& value);
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const bool& value);
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const std::int32_t& value);
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const std::int64_t& value);
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const float& value);
template <>
ValueEncryptManager::Bytes ValueEncryptManager::ValueToByteArray(const double& value);
template <>
std::string ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes);
template <>
bool ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes);
template <>
std::int32_t ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes);
template <>
std::int64_t ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes);
template <>
float ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes);
template <>
double ValueEncryptManager::ValueFromByteArray(std::span<const std::uint8_t> bytes);
