/*
 * Checks a store of typed values held in memory, the byte streams it is built on, and a strict
 * Base64 coder. A value is written as a record stream, and the scramble combines that stream with
 * the key's own stream, repeated as often as needed. The fixture sets a short key before each
 * test, and tests that need the longer one set it themselves. Reading goes the opposite way and
 * throws DataFormatError when the stream is broken or holds another type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/base64.h"
#include "data/data_format_error.h"
#include "data/value_encrypt_manager.h"
#include "engine/core/log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A test key of the start-up key's form (16 digits, a slash, 10 digits).
constexpr std::string_view TEST_KEY = "1234567890123456/1234567890";

class ValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ValueEncryptManager::SetDebugKey("TESTWORD"); }
  // Fetches the instance anew on each call, so a test that destroys the singleton gets a fresh
  // store the next time it asks.
  static ValueEncryptManager& store() { return *ValueEncryptManager::Instance(); }
};

TEST_F(ValueStoreTest, AbcIsTheTwentySevenBytesOfATextRecordStream) {
  // For a short text, 22 fixed bytes come first, then one length byte (3), the three text bytes
  // and a closing 0x0B, which makes 27.
  const Bytes expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                          0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06,
                          0x01, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63, 0x0B};
  EXPECT_EQ(ValueEncryptManager::ValueToByteArray(std::string("abc")), expected);
  EXPECT_EQ(ValueEncryptManager::ValueFromByteArray<std::string>(expected), "abc");
}

TEST_F(ValueStoreTest, TheTextLengthIsASevenBitVariableLengthInteger) {
  struct Case {
    std::size_t length;
    Bytes lengthField;
  };
  // Each length byte carries seven bits, lowest group first, and its top bit says that another
  // byte follows. For 300, which is 2 * 128 + 44, the first byte is 44 with the top bit set, 0xAC,
  // and the second is 2. The lengths sit on both sides of the step from one byte to two, and 16384
  // is the first to need three.
  const std::vector<Case> cases = {{0, {0x00}},
                                   {127, {0x7F}},
                                   {128, {0x80, 0x01}},
                                   {300, {0xAC, 0x02}},
                                   {16384, {0x80, 0x80, 0x01}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text(c.length, 'x');
    const Bytes bytes = ValueEncryptManager::ValueToByteArray(text);
    // The 23 are the 22 opening bytes and the end byte. A text of 300 thus takes 23 + 2 + 300 =
    // 325 bytes.
    ASSERT_EQ(bytes.size(), 23 + c.lengthField.size() + c.length);
    EXPECT_EQ(Bytes(bytes.begin() + 22, bytes.begin() + 22 + c.lengthField.size()), c.lengthField);
    EXPECT_EQ(bytes.back(), 0x0B);
    EXPECT_EQ(ValueEncryptManager::ValueFromByteArray<std::string>(bytes), text);
  }
  // The length counts UTF-8 bytes, not characters.
  const Bytes chinese = ValueEncryptManager::ValueToByteArray(std::string("\xe4\xb8\xad"));
  EXPECT_EQ(chinese[22], 3);
}

TEST_F(ValueStoreTest, KeyBytesAreTheKeyTextsRecordStream) {
  // The eight letters give 23 + 1 + 8 = 32 bytes, and the 27 characters of the longer key give 51.
  EXPECT_EQ(ValueEncryptManager::ValueToByteArray(std::string("TESTWORD")).size(), 32u);
  EXPECT_EQ(ValueEncryptManager::ValueToByteArray(std::string(TEST_KEY)).size(), 51u);
  // With the default key the scramble of zero bytes gives the key bytes back.
  const Bytes zeros(32, 0);
  EXPECT_EQ(store().Encrypt(zeros), ValueEncryptManager::ValueToByteArray(std::string("TESTWORD")));
}

TEST_F(ValueStoreTest, TheScrambleWrapsTheKeyAndUndoesItself) {
  store().SetEncryptionKey(TEST_KEY);
  const Bytes key = ValueEncryptManager::ValueToByteArray(std::string(TEST_KEY));
  // Two full rounds of the 51-byte key and five bytes more, 107 in all, so the key wraps twice and
  // the data ends partway through it.
  const Bytes zeros(key.size() * 2 + 5, 0);
  const Bytes scrambled = store().Encrypt(zeros);
  ASSERT_EQ(scrambled.size(), zeros.size());
  for (std::size_t i = 0; i < zeros.size(); ++i) ASSERT_EQ(scrambled[i], key[i % key.size()]) << i;
  EXPECT_EQ(scrambled[key.size()], key[0]) << "byte K uses key byte 0 again";
  EXPECT_EQ(store().Decrypt(scrambled), zeros);
  EXPECT_TRUE(store().Encrypt(Bytes{}).empty());
}

TEST_F(ValueStoreTest, AScrambledTextStartsWithTwentyTwoZeroBytes) {
  store().SetEncryptionKey(TEST_KEY);
  // The key bytes are a text stream too, so they open with the same 22 bytes as any scrambled
  // text, and equal bytes cancel to zero. The lengths 0, 3 and 200 show that this does not depend
  // on the text.
  for (const std::string& text : std::vector<std::string>{"", "abc", std::string(200, 'z')}) {
    const Bytes scrambled = store().Encrypt(ValueEncryptManager::ValueToByteArray(text));
    EXPECT_EQ(Bytes(scrambled.begin(), scrambled.begin() + 22), Bytes(22, 0)) << text.size();
  }
}

TEST_F(ValueStoreTest, BrokenStreamsAndOtherTypesRaiseErrors) {
  const Bytes abc = ValueEncryptManager::ValueToByteArray(std::string("abc"));
  std::vector<std::pair<std::string, Bytes>> broken;
  // This cut takes away the last letter as well as the end byte. The next one leaves the text
  // whole and drops only the end byte.
  broken.push_back({"cut short", Bytes(abc.begin(), abc.end() - 2)});
  broken.push_back({"no end record", Bytes(abc.begin(), abc.end() - 1)});
  Bytes trailing = abc;
  trailing.push_back(0);
  broken.push_back({"bytes after the end", trailing});
  Bytes badHeader = abc;
  badHeader[9] = 2;
  broken.push_back({"another major version", badHeader});
  Bytes longLength = abc;
  longLength[22] = 0x7F;
  // The length now claims 127 bytes where only four are left: the three letters and the end byte.
  broken.push_back({"length past the end", longLength});
  broken.push_back({"a lone byte", Bytes{0x42}});
  for (const auto& [what, bytes] : broken) {
    EXPECT_THROW(ValueEncryptManager::ValueFromByteArray<std::string>(bytes), DataFormatError)
        << what;
  }
  // Nothing is converted between types: a text stream is refused as an integer, and an integer
  // stream as a text.
  EXPECT_THROW(ValueEncryptManager::ValueFromByteArray<int>(abc), DataFormatError);
  EXPECT_THROW(ValueEncryptManager::ValueFromByteArray<std::string>(
                   ValueEncryptManager::ValueToByteArray(5)),
               DataFormatError);
  // A stream of no bytes at all is not broken. It reads as the default of the requested type,
  // unlike the lone byte above.
  EXPECT_EQ(ValueEncryptManager::ValueFromByteArray<std::string>(Bytes{}), "");
  EXPECT_EQ(ValueEncryptManager::ValueFromByteArray<int>(Bytes{}), 0);
}

TEST_F(ValueStoreTest, TheTypedStoreRoundTripsAndReplaces) {
  EXPECT_FALSE(store().HasKey("k"));
  EXPECT_EQ(ValueEncryptManager::IntValue("k", 9), 9);
  ValueEncryptManager::SetIntValue("k", -123456789);
  EXPECT_TRUE(store().HasKey("k"));
  EXPECT_EQ(ValueEncryptManager::IntValue("k"), -123456789);
  ValueEncryptManager::SetIntValue("k", 5);
  EXPECT_EQ(ValueEncryptManager::IntValue("k"), 5) << "the newest value wins";
  ValueEncryptManager::SetFloatValue("f", -123456.125f);
  // Exact comparison is right here, because the stored float must come back with the same bits.
  // This also holds for 0.123456, which has no exact binary form.
  EXPECT_EQ(ValueEncryptManager::FloatValue("f"), -123456.125f);
  ValueEncryptManager::SetFloatValue("f", 0.123456f);
  EXPECT_EQ(ValueEncryptManager::FloatValue("f"), 0.123456f);
  ValueEncryptManager::SetStringValue("s", "012345678901234567890123456789");
  EXPECT_EQ(ValueEncryptManager::StringValue("s"), "012345678901234567890123456789");
  EXPECT_EQ(ValueEncryptManager::StringValue("missing", "dflt"), "dflt");
  ValueEncryptManager::SetObjectValue("big", std::int64_t{1} << 40);
  EXPECT_EQ(ValueEncryptManager::ObjectValue<std::int64_t>("big"), std::int64_t{1} << 40);
  // The object reader has no default argument: a key that was never set gives an empty result.
  EXPECT_FALSE(ValueEncryptManager::ObjectValue<std::int64_t>("never").has_value());
  // The key exists but holds a text, and that is an error rather than a reason to return the
  // default.
  EXPECT_THROW(ValueEncryptManager::IntValue("s"), DataFormatError);

  // Destroying the singleton stands in for a restart: the call to store below builds a new, empty
  // instance.
  Singleton<ValueEncryptManager>::Destroy();
  EXPECT_FALSE(store().HasKey("k")) << "nothing survives a restart";
}

TEST_F(ValueStoreTest, TheDiagnosticRoundTripLogsEverySample) {
  // The capture has to exist before the round trip runs, or its lines would go unseen.
  engine::LogCapture log;
  ValueEncryptManager::UnitTest();
  for (const char* line :
       {"in [0] => out [0] ", "in [123456789] => out [123456789] ",
        "in [-123456789] => out [-123456789] ", "in [0.123456] => out [0.123456] ",
        "in [-123456.125] => out [-123456.125] ", "in [] => out [] ",
        "in [012345678901234567890123456789] => out "
        "[012345678901234567890123456789] "}) {
    // The same prefix, with Int in it, stands before the float and text samples too, and each
    // sample ends with a space.
    EXPECT_TRUE(log.Contains(std::string("Test Int Value: ") + line)) << line;
  }
}

TEST(Base64Test, EncodesAndDecodesTheRfcVectors) {
  // Three bytes make four characters. One byte left over needs two padding signs, two bytes need
  // one, and the vectors go through each remainder twice.
  const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""},
                                                                    {"f", "Zg=="},
                                                                    {"fo", "Zm8="},
                                                                    {"foo", "Zm9v"},
                                                                    {"foob", "Zm9vYg=="},
                                                                    {"fooba", "Zm9vYmE="},
                                                                    {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    const Bytes bytes(plain.begin(), plain.end());
    EXPECT_EQ(Base64::Encode(bytes), encoded);
    EXPECT_EQ(Base64::Decode(encoded), bytes) << encoded;
  }
  // These 24 bits split into the six-bit values 62, 63, 62, 63, which are the two signs at the end
  // of the alphabet.
  const Bytes high = {0xFB, 0xFF, 0xBF};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
  EXPECT_EQ(Base64::Decode("+/+/"), high);
}

TEST(Base64Test, RejectsWhatNoEncoderWrites) {
  // Apart from wrong padding and foreign characters, Zh== and Zm9= are refused because their last
  // character has bits set that belong to no byte. Dropping those bits would make Zh== decode to
  // f, just like Zg==. Spaces and line breaks are not skipped either.
  for (const char* bad :
       {"Zg=", "Zg", "Z===", "====", "Zm9v!A==", "Zh==", "Zm9=", "Zg==Zg==", "Zm 9v", "Zm9v\n"}) {
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
  }
}

}  // namespace
