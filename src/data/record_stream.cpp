/*
 * Turns one value into a self-describing byte stream and back. Write emits a fixed header, a
 * record that names the value's type, the value itself and an end mark; Read walks the same
 * sequence and raises at the first difference. Writer appends to a growing buffer, while Reader
 * moves a position through the caller's bytes, so the two must change together, step for step.
 */
#include "data/record_stream.h"

#include <fmt/format.h>
#include <bit>
#include <limits>
#include <type_traits>

#include "data/data_format_error.h"

namespace {

enum RecordType : std::uint8_t {
  SERIALIZED_STREAM_HEADER = 0x00,
  BINARY_OBJECT_STRING = 0x06,
  MEMBER_PRIMITIVE_TYPED = 0x08,
  MESSAGE_END = 0x0B,
};

enum PrimitiveType : std::uint8_t {
  BOOLEAN = 1,
  DOUBLE = 6,
  INT32 = 8,
  INT64 = 9,
  SINGLE = 11,
};

// These are typed as 32-bit because LittleEndian takes its width from the type: the four header
// values fill 16 bytes after the first header byte.
constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t NO_HEADERS = -1;
constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;
constexpr std::int32_t STRING_OBJECT_ID = 1;

// Every multi-byte value of the stream is 4 or 8 bytes wide.
template <std::size_t N>
using UnsignedOfSize = std::conditional_t<N == 8, std::uint64_t, std::uint32_t>;

class Writer {
 public:
  void Byte(std::uint8_t value) { bytes.push_back(value); }
  template <typename T>
  void LittleEndian(T value) {
    // The bit pattern is taken unchanged, so a float or double keeps its exact bits, and the
    // shifts make the byte order independent of the machine.
    const auto raw = std::bit_cast<UnsignedOfSize<sizeof(T)>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) Byte(static_cast<std::uint8_t>(raw >> (8 * i)));
  }
  // Writes seven bits per byte, lowest first, with the top bit set while more follow. For 300 the
  // first byte is 0xAC, 2 is left after the shift, and the second byte is 0x02.
  void SevenBitLength(std::uint32_t length) {
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
  }
  std::vector<std::uint8_t> bytes;
};

// Holds a view and no copy, so the bytes must outlive the reader. Every read goes forward, and the
// position never passes the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  std::uint8_t Byte(const char* what) {
    if (_position >= _bytes.size()) Fail(fmt::format("ends before the {}", what));
    return _bytes[_position++];
  }
  template <typename T>
  T LittleEndian(const char* what) {
    using Unsigned = UnsignedOfSize<sizeof(T)>;
    Unsigned raw = 0;
    // The byte is widened before the shift, since an 8-byte value shifts by up to 56 bits, too far
    // for an int.
    for (std::size_t i = 0; i < sizeof(T); ++i) raw |= Unsigned{Byte(what)} << (8 * i);
    return std::bit_cast<T>(raw);
  }
  void Expect(std::int32_t wanted, const char* what) {
    const auto found = LittleEndian<std::int32_t>(what);
    if (found != wanted) Fail(fmt::format("{} is {}, not {}", what, found, wanted));
  }
  std::uint32_t SevenBitLength() {
    // Five groups of seven bits can reach 35 bits, so the sum is kept in 64 bits and checked
    // against the limit afterwards. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t part = Byte("text length");
      length |= std::uint64_t{part & 0x7Fu} << shift;
      if ((part & 0x80) == 0) {
        if (length > std::numeric_limits<std::int32_t>::max()) Fail("the text length is too big");
        return static_cast<std::uint32_t>(length);
      }
    }
    Fail("the text length runs over five bytes");
  }
  std::string Text(std::uint32_t length) {
    // The length is compared with what remains, which cannot wrap because the position is at most
    // the size. It also comes before the string is built, so a huge length in a short stream
    // allocates nothing.
    if (_bytes.size() - _position < length) Fail("the text is cut short");
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
    _position += length;
    return text;
  }
  // Has to come last: it refuses both a missing end mark and anything after it.
  void End() {
    if (Byte("message end") != MESSAGE_END) Fail("the message end record is missing");
    if (_position != _bytes.size()) Fail("bytes follow the message end");
  }
  // Marked noreturn so that SevenBitLength can end in a call to it without returning a value.
  [[noreturn]] static void Fail(const std::string& what) {
    throw DataFormatError("not a record stream of one value: " + what);
  }

 private:
  std::span<const std::uint8_t> _bytes;
  std::size_t _position = 0;
};

}  // namespace

std::vector<std::uint8_t> RecordStream::Write(const Value& value) {
  Writer out;
  out.Byte(SERIALIZED_STREAM_HEADER);
  out.LittleEndian(ROOT_ID);
  out.LittleEndian(NO_HEADERS);
  out.LittleEndian(MAJOR_VERSION);
  out.LittleEndian(MINOR_VERSION);
  // Text has its own record type and is handled apart; the visit below writes nothing for a
  // string. An int32 takes 24 bytes in all: 17 of header, the record and type bytes, 4 of value
  // and the end mark.
  if (const auto* text = std::get_if<std::string>(&value)) {
    out.Byte(BINARY_OBJECT_STRING);
    out.LittleEndian(STRING_OBJECT_ID);
    out.SevenBitLength(static_cast<std::uint32_t>(text->size()));
    out.bytes.insert(out.bytes.end(), text->begin(), text->end());
  } else {
    out.Byte(MEMBER_PRIMITIVE_TYPED);
    std::visit(
        [&out](const auto& primitive) {
          using T = std::decay_t<decltype(primitive)>;
          if constexpr (std::is_same_v<T, bool>) {
            out.Byte(BOOLEAN);
            out.Byte(primitive ? 1 : 0);
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            out.Byte(INT32);
            out.LittleEndian(primitive);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            out.Byte(INT64);
            out.LittleEndian(primitive);
          } else if constexpr (std::is_same_v<T, float>) {
            out.Byte(SINGLE);
            out.LittleEndian(primitive);
          } else if constexpr (std::is_same_v<T, double>) {
            out.Byte(DOUBLE);
            out.LittleEndian(primitive);
          }
        },
        value);
  }
  out.Byte(MESSAGE_END);
  // A member of a local object is not moved implicitly on return, so without the move the buffer
  // would be copied.
  return std::move(out.bytes);
}

RecordStream::Value RecordStream::Read(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  if (in.Byte("header") != SERIALIZED_STREAM_HEADER) Reader::Fail("no serialization header");
  in.Expect(ROOT_ID, "the root id");
  in.Expect(NO_HEADERS, "the header id");
  in.Expect(MAJOR_VERSION, "the major version");
  in.Expect(MINOR_VERSION, "the minor version");
  Value value;
  const std::uint8_t record = in.Byte("value record");
  if (record == BINARY_OBJECT_STRING) {
    in.Expect(STRING_OBJECT_ID, "the string object id");
    value = in.Text(in.SevenBitLength());
  } else if (record == MEMBER_PRIMITIVE_TYPED) {
    const std::uint8_t type = in.Byte("primitive type");
    switch (type) {
      case BOOLEAN: {
        const std::uint8_t flag = in.Byte("boolean");
        // Only the two values that Write produces are accepted, so other non-zero bytes do not
        // count as true.
        if (flag > 1) Reader::Fail("a boolean is neither 0 nor 1");
        value = flag == 1;
        break;
      }
      case INT32:
        value = in.LittleEndian<std::int32_t>("32-bit integer");
        break;
      case INT64:
        value = in.LittleEndian<std::int64_t>("64-bit integer");
        break;
      case SINGLE:
        value = in.LittleEndian<float>("float");
        break;
      case DOUBLE:
        value = in.LittleEndian<double>("double");
        break;
      default:
        Reader::Fail(fmt::format("unknown primitive type {}", type));
    }
  } else {
    Reader::Fail(fmt::format("unexpected record type 0x{:02X}", record));
  }
  in.End();
  return value;
}
