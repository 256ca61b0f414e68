#include "engine/audio/audio_file_length.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint64_t ReadLittleEndian(const Bytes& bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

bool HasTextAt(const Bytes& bytes, std::size_t at, std::string_view text) {
  return at + text.size() <= bytes.size() && std::memcmp(&bytes[at], text.data(), text.size()) == 0;
}

// `bytes` holds the start of the file, at least every chunk header up to the data chunk's;
// `fileSize` is the whole file's, which the data chunk is measured against.
std::optional<double> WaveLength(const Bytes& bytes, std::uint64_t fileSize, std::string& error) {
  constexpr std::uint64_t FORMAT_PCM = 1;
  constexpr std::uint64_t FORMAT_FLOAT = 3;
  constexpr std::uint64_t FORMAT_EXTENSIBLE = 0xFFFE;
  constexpr std::uint64_t STREAMED_SIZE = 0xFFFFFFFF;
  std::uint64_t format = 0;
  std::uint64_t sampleRate = 0;
  std::uint64_t byteRate = 0;
  std::uint64_t blockAlign = 0;
  std::optional<std::uint64_t> factFrames;
  std::optional<std::uint64_t> dataSize;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint64_t size = ReadLittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A writer that streams sets the data size to the largest value (STREAMED_SIZE); the file
    // decides.
    const std::uint64_t available = std::min<std::uint64_t>(size, fileSize - body);
    if (HasTextAt(bytes, at, "fmt ")) {
      if (available < 16 || body + 16 > bytes.size()) {
        error = "the format chunk is too short";
        return std::nullopt;
      }
      format = ReadLittleEndian(bytes, body, 2);
      sampleRate = ReadLittleEndian(bytes, body + 4, 4);
      byteRate = ReadLittleEndian(bytes, body + 8, 4);
      blockAlign = ReadLittleEndian(bytes, body + 12, 2);
    } else if (HasTextAt(bytes, at, "fact") && available >= 4 && body + 4 <= bytes.size()) {
      factFrames = ReadLittleEndian(bytes, body, 4);
    } else if (HasTextAt(bytes, at, "data")) {
      if (size > available && size != STREAMED_SIZE) {
        error = fmt::format("the data chunk is cut short: {} of its {} bytes are there", available,
                            size);
        return std::nullopt;
      }
      dataSize = available;
    }
    at = body + static_cast<std::size_t>(available) + (size % 2);
  }
  if (sampleRate == 0 || blockAlign == 0) {
    error = "no usable format chunk";
    return std::nullopt;
  }
  if (!dataSize) {
    error = "no data chunk";
    return std::nullopt;
  }
  const bool plainSamples =
      format == FORMAT_PCM || format == FORMAT_FLOAT || format == FORMAT_EXTENSIBLE;
  if (plainSamples) {
    return static_cast<double>(*dataSize / blockAlign) / static_cast<double>(sampleRate);
  }
  if (factFrames) return static_cast<double>(*factFrames) / static_cast<double>(sampleRate);
  if (byteRate == 0) {
    error = "a compressed format without a byte rate";
    return std::nullopt;
  }
  return static_cast<double>(*dataSize) / static_cast<double>(byteRate);
}

// An Ogg stream is a run of pages; the last page of the first stream (marked as its end) holds
// its total sample count (the granule position), and its first packet names the codec and the
// sample rate. A file cut anywhere loses that last page.
std::optional<double> OggLength(const Bytes& bytes, std::string& error) {
  constexpr std::size_t PAGE_HEADER = 27;
  constexpr double OPUS_RATE = 48000.0;
  std::optional<std::uint64_t> serial;
  double sampleRate = 0.0;
  std::uint64_t skippedSamples = 0;
  constexpr unsigned char END_OF_STREAM = 0x04;
  std::int64_t lastGranule = -1;
  bool ended = false;
  std::size_t at = 0;
  while (at + PAGE_HEADER <= bytes.size() && HasTextAt(bytes, at, "OggS")) {
    const std::size_t segments = bytes[at + 26];
    const std::size_t bodyStart = at + PAGE_HEADER + segments;
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < segments && at + PAGE_HEADER + i < bytes.size(); ++i) {
      bodySize += bytes[at + PAGE_HEADER + i];
    }
    if (bodyStart + bodySize > bytes.size()) {
      error = "the Ogg stream is cut short: its last page ends past the end of the file";
      return std::nullopt;
    }
    const std::uint64_t pageSerial = ReadLittleEndian(bytes, at + 14, 4);
    if (!serial) {
      serial = pageSerial;
      if (HasTextAt(bytes, bodyStart, "\x01vorbis") && bodyStart + 16 <= bytes.size()) {
        sampleRate = static_cast<double>(ReadLittleEndian(bytes, bodyStart + 12, 4));
      } else if (HasTextAt(bytes, bodyStart, "OpusHead") && bodyStart + 12 <= bytes.size()) {
        sampleRate = OPUS_RATE;
        skippedSamples = ReadLittleEndian(bytes, bodyStart + 10, 2);
      } else {
        error = "an Ogg stream that is neither Vorbis nor Opus";
        return std::nullopt;
      }
    }
    const auto granule = static_cast<std::int64_t>(ReadLittleEndian(bytes, at + 6, 8));
    if (pageSerial == *serial && granule >= 0) lastGranule = granule;
    if (pageSerial == *serial && (bytes[at + 5] & END_OF_STREAM) != 0) ended = true;
    at = bodyStart + bodySize;
  }
  if (!serial) {
    error = "no Ogg page";
    return std::nullopt;
  }
  if (!ended) {
    error = "the Ogg stream is cut short: it has no last page";
    return std::nullopt;
  }
  if (sampleRate <= 0.0 || lastGranule < 0) {
    error = "an Ogg stream without a sample rate or length";
    return std::nullopt;
  }
  const auto samples = static_cast<std::uint64_t>(lastGranule);
  return static_cast<double>(samples > skippedSamples ? samples - skippedSamples : 0) / sampleRate;
}

}  // namespace

std::optional<double> ReadAudioFileLength(const std::filesystem::path& file, std::string& error) {
  std::ifstream input(file, std::ios::binary);
  if (!input) {
    error = "cannot open the file";
    return std::nullopt;
  }
  std::error_code sizeError;
  const std::uint64_t fileSize = std::filesystem::file_size(file, sizeError);
  // A WAV's length is in its chunk headers: the samples after them need not be read.
  constexpr std::size_t HEADER_ROOM = 64 * 1024;
  Bytes bytes(std::min<std::uint64_t>(sizeError ? 0 : fileSize, HEADER_ROOM));
  input.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(input.gcount()));
  if (HasTextAt(bytes, 0, "RIFF") && HasTextAt(bytes, 8, "WAVE")) {
    std::optional<double> length = WaveLength(bytes, fileSize, error);
    // Chunks that did not fit the room (a long list before the samples): read it all.
    if (length || bytes.size() == fileSize) return length;
  }
  input.clear();
  input.seekg(0);
  if (sizeError) {
    bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
  } else {
    // In one read: taken a character at a time, the music's lengths held up the start-up.
    bytes.resize(static_cast<std::size_t>(fileSize));
    input.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(input.gcount()));
  }
  if (HasTextAt(bytes, 0, "RIFF") && HasTextAt(bytes, 8, "WAVE")) {
    return WaveLength(bytes, bytes.size(), error);
  }
  if (HasTextAt(bytes, 0, "OggS")) return OggLength(bytes, error);
  error = "neither a WAV nor an Ogg file";
  return std::nullopt;
}

}  // namespace engine
