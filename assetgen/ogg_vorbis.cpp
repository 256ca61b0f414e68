/*
 * Encodes mono float samples into an Ogg Vorbis file. WriteOggVorbis opens the file and feeds the
 * samples in blocks to a VorbisEncoder, which turns them into packets, packs those into Ogg pages
 * and writes the pages out. Start has to succeed before the first Encode, since it sets up the
 * libvorbis state and writes the headers, and one last Encode with no samples closes the stream.
 */
#include "ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace assetgen {
namespace {

// libvorbis's state for one stream, torn down in reverse order of setting up.
class VorbisEncoder {
 public:
  VorbisEncoder() {
    vorbis_info_init(&_info);
    vorbis_comment_init(&_comment);
  }
  ~VorbisEncoder() {
    // Start can return early, so the two flags record how far it got and keep state that was never
    // set up from being cleared.
    if (_streaming) ogg_stream_clear(&_stream);
    if (_analysing) {
      vorbis_block_clear(&_block);
      vorbis_dsp_clear(&_dsp);
    }
    vorbis_comment_clear(&_comment);
    vorbis_info_clear(&_info);
  }
  // The libvorbis structs own heap memory and point to one another, so a copy would free it twice.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  bool Start(float quality, std::ofstream& output) {
    if (vorbis_encode_init_vbr(&_info, 1, SAMPLE_RATE, quality) != 0) return false;
    vorbis_comment_add_tag(&_comment, "ENCODER", "Drellin assetgen");
    if (vorbis_analysis_init(&_dsp, &_info) != 0) return false;
    vorbis_block_init(&_dsp, &_block);
    _analysing = true;
    // A fixed serial number: the same music makes the same file.
    constexpr int SERIAL = 0x44524c4e;
    ogg_stream_init(&_stream, SERIAL);
    _streaming = true;
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&_dsp, &_comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&_stream, &identification);
    ogg_stream_packetin(&_stream, &comments);
    ogg_stream_packetin(&_stream, &codebooks);
    // The headers end their own page, as the format asks.
    ogg_page page;
    while (ogg_stream_flush(&_stream, &page) != 0) Write(page, output);
    return true;
  }

  // An empty `samples` ends the stream.
  void Encode(const float* samples, int count, std::ofstream& output) {
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&_dsp, count);
      std::copy(samples, samples + count, buffer[0]);
    }
    // A count of 0 tells libvorbis that the input is over, and the loop below then drains what it
    // still holds.
    vorbis_analysis_wrote(&_dsp, count);
    ogg_packet packet;
    ogg_page page;
    // libvorbis gathers input until a block is complete, so one call may yield no packet or
    // several.
    while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
        ogg_stream_packetin(&_stream, &packet);
        while (ogg_stream_pageout(&_stream, &page) != 0) Write(page, output);
      }
    }
    if (count == 0) {
      while (ogg_stream_flush(&_stream, &page) != 0) Write(page, output);
    }
  }

 private:
  static void Write(const ogg_page& page, std::ofstream& output) {
    output.write(reinterpret_cast<const char*>(page.header), page.header_len);
    output.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  vorbis_info _info{};
  vorbis_comment _comment{};
  vorbis_dsp_state _dsp{};
  vorbis_block _block{};
  ogg_stream_state _stream{};
  bool _analysing = false;
  bool _streaming = false;
};

}  // namespace

bool WriteOggVorbis(const std::filesystem::path& file, const Samples& samples, float quality,
                    std::string& error) {
  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  VorbisEncoder encoder;
  if (!output || !encoder.Start(quality, output)) {
    error = file.string() + ": cannot start the Ogg Vorbis stream";
    return false;
  }
  constexpr std::size_t STEP = 4096;
  std::vector<float> clipped(STEP);
  // 10000 samples go in as 4096, 4096 and 1808. The count is at least 1 here, so no block ends the
  // stream early; without samples only the closing call below runs.
  for (std::size_t at = 0; at < samples.size(); at += STEP) {
    const std::size_t count = std::min(STEP, samples.size() - at);
    for (std::size_t i = 0; i < count; ++i) clipped[i] = std::clamp(samples[at + i], -1.0f, 1.0f);
    encoder.Encode(clipped.data(), static_cast<int>(count), output);
  }
  encoder.Encode(nullptr, 0, output);
  if (!output) {
    error = file.string() + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace assetgen
