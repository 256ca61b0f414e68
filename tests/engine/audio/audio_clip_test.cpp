/*
 * Builds small WAV and Ogg files byte by byte and checks the length, name and sharing of the clips
 * loaded from them, or the error logged when a file is unusable. The helpers append fields to a
 * byte vector, the sound folder writes the vector to disk and returns its asset name, and the
 * audio system loads that name. Only headers and sizes matter here: the sample data is filler.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "test_sound_folder.h"

namespace {

using audio_test::TestSoundFolder;

// Appends the low bytes of value, lowest first, as both formats store numbers: 8000 in 2 bytes
// becomes 0x40 0x1F. The size must be at most 8.
void Put(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& bytes, const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// Writes a page with a single segment, whose size goes into one byte, so the body must stay under
// 255 bytes. The header takes 27 bytes and the segment table 1, so a page is 28 bytes plus its
// body.
void PutOggPage(std::vector<std::uint8_t>& bytes, std::uint8_t headerType, std::uint64_t granule,
                const std::vector<std::uint8_t>& body) {
  PutText(bytes, "OggS");
  Put(bytes, 0, 1);
  Put(bytes, headerType, 1);
  Put(bytes, granule, 8);
  Put(bytes, 1234, 4);  // stream serial
  Put(bytes, 0, 4);     // page number
  Put(bytes, 0, 4);     // checksum, not read for the length
  Put(bytes, 1, 1);
  Put(bytes, body.size(), 1);
  bytes.insert(bytes.end(), body.begin(), body.end());
}

// A Vorbis stream of the given sample count: the identification header and a last page.
std::vector<std::uint8_t> VorbisFile(std::uint32_t sampleRate, std::uint64_t samples) {
  std::vector<std::uint8_t> header;
  Put(header, 1, 1);
  PutText(header, "vorbis");
  Put(header, 0, 4);
  Put(header, 2, 1);
  Put(header, sampleRate, 4);
  header.resize(30, 0);
  std::vector<std::uint8_t> bytes;
  PutOggPage(bytes, 2, 0, header);
  // The middle page carries half the sample count, so a reader that stops before the last page
  // gets half the length: 1 s and not 2 s for 88200 samples at 44100 Hz.
  PutOggPage(bytes, 0, samples / 2, {0});
  PutOggPage(bytes, 4, samples, {0});
  return bytes;
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AudioSystem::UseNullBackend(); }
  TestSoundFolder folder;
  engine::Engine engine;
  engine::AudioSystem& audio = engine.GetOrAddSubsystem<engine::AudioSystem>();
};

TEST_F(AudioClipTest, LengthComesFromTheFileHeaders) {
  EXPECT_TRUE(audio.IsSilent());
  struct Case {
    std::string name;
    double seconds;
  };
  std::vector<Case> cases = {
      {folder.WriteWave("mono.wav", 0.5), 0.5},
      {folder.WriteWave("stereo.wav", 0.25, 44100, 2), 0.25},
      {folder.WriteBytes("theme.ogg", VorbisFile(44100, 88200)), 2.0},
  };
  // A chunk of odd size before the samples is padded to an even length.
  std::vector<std::uint8_t> padded;
  PutText(padded, "RIFF");
  Put(padded, 0, 4);
  PutText(padded, "WAVE");
  PutText(padded, "LIST");
  Put(padded, 3, 4);
  PutText(padded, "abc");
  Put(padded, 0, 1);
  PutText(padded, "fmt ");
  Put(padded, 16, 4);
  // The sample rate and byte rate are the two 4-byte fields and the only values of 8000 or more,
  // so the value itself picks the width. 8000 data bytes at 16000 a second give 0.5 s.
  for (std::uint64_t field : {1, 1, 8000, 16000, 2, 16}) Put(padded, field, field >= 8000 ? 4 : 2);
  PutText(padded, "data");
  Put(padded, 8000, 4);
  padded.resize(padded.size() + 8000, 0);
  cases.push_back({folder.WriteBytes("padded.wav", padded), 0.5});

  for (const Case& entry : cases) {
    auto clip = audio.LoadClip(entry.name);
    ASSERT_NE(clip, nullptr) << entry.name;
    EXPECT_NEAR(clip->Length(), entry.seconds, 1e-6) << entry.name;
    EXPECT_EQ(clip->Name(), entry.name);
  }
  EXPECT_EQ(audio.LoadClip(cases[0].name), audio.LoadClip(cases[0].name)) << "loaded once";
}

TEST_F(AudioClipTest, BadFilesGiveNoClipAndAnErrorNamingTheFile) {
  std::vector<std::uint8_t> noData;
  PutText(noData, "RIFF");
  Put(noData, 28, 4);
  PutText(noData, "WAVE");
  PutText(noData, "fmt ");
  Put(noData, 16, 4);
  noData.resize(noData.size() + 16, 1);
  // A file cut off in its samples: the data chunk promises more than the file holds.
  std::vector<std::uint8_t> cutShort;
  PutText(cutShort, "RIFF");
  // 36 bytes of headers plus the 8000 promised; only 100 sample bytes follow.
  Put(cutShort, 8036, 4);
  PutText(cutShort, "WAVE");
  PutText(cutShort, "fmt ");
  Put(cutShort, 16, 4);
  for (std::uint64_t field : {1, 1, 8000, 16000, 2, 16})
    Put(cutShort, field, field >= 8000 ? 4 : 2);
  PutText(cutShort, "data");
  Put(cutShort, 8000, 4);
  cutShort.resize(cutShort.size() + 100, 0);
  // Cut anywhere, an Ogg file loses its last page or the end of one.
  std::vector<std::uint8_t> noLastPage = VorbisFile(44100, 88200);
  // 29 bytes are exactly the last page, 28 of header and 1 of body. What remains is whole pages,
  // none marked as the last.
  noLastPage.resize(noLastPage.size() - 29);
  std::vector<std::uint8_t> cutPage = VorbisFile(44100, 88200);
  // Here the last page is found, but its one body byte is gone.
  cutPage.resize(cutPage.size() - 1);
  struct Case {
    std::string name;
    std::string reason;
  };
  const Case cases[] = {
      {"sounds/missing.wav", "cannot open the file"},
      {folder.WriteBytes("text.wav", {'h', 'e', 'l', 'l', 'o'}), "neither a WAV nor an Ogg"},
      {folder.WriteBytes("nodata.wav", noData), "no data chunk"},
      {folder.WriteBytes("cut.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}),
       "no usable format chunk"},
      {folder.WriteBytes("empty.ogg", {'O', 'g', 'g', 'S'}), "no Ogg page"},
      {folder.WriteBytes("no_end.ogg", noLastPage), "cut short: it has no last page"},
      {folder.WriteBytes("cut_page.ogg", cutPage), "cut short: its last page ends past"},
      {folder.WriteBytes("cut_short.wav", cutShort),
       "the data chunk is cut short: 100 of its 8000"},
  };
  for (const Case& entry : cases) {
    // A new capture for each case, so a message from an earlier file cannot satisfy this one.
    engine::LogCapture log;
    EXPECT_EQ(audio.LoadClip(entry.name), nullptr) << entry.name;
    EXPECT_TRUE(log.Contains((folder.Root() / entry.name).string())) << log.Text();
    EXPECT_TRUE(log.Contains(entry.reason)) << log.Text();
  }
}

}  // namespace
