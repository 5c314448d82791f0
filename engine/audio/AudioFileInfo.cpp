/*
 * Works out the format, rate, channel count and length of WAV and Ogg Vorbis bytes from their
 * headers, and throws through Fail at the first thing it cannot accept. Read picks the parser by
 * the first four bytes. Both parsers walk the file front to back and compare each declared size
 * with the bytes left before moving past it. The WAV length comes from the data chunk's size, the
 * Ogg length from a granule position.
 */
#include "engine/audio/AudioFileInfo.h"

#include <array>
#include <cstring>

#include "engine/assets/ContentError.h"

namespace engine::AudioFiles {

namespace {

// Assembled byte by byte, so host byte order and alignment do not matter. The caller must have
// checked that the bytes exist.
uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }
uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }
uint64_t Le64(const uint8_t* p) { return static_cast<uint64_t>(Le32(p)) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

bool StartsWith(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

[[noreturn]] void Fail(const std::string& file, const std::string& problem) { throw ContentError(file, "", problem); }

// Built once, on first use. Each entry is the effect of one byte on the checksum, so OggCrc needs
// one lookup per byte. Entry 1 shifts up to 0x80000000 in seven steps, and the eighth turns it
// into 0x04C11DB7.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

}  // namespace

uint32_t OggCrc(const uint8_t* data, size_t size) {
  const auto& t = CrcTable();
  // Starts at zero and has no final inversion, unlike the common zip CRC-32.
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ t[((crc >> 24) ^ data[i]) & 0xFF];
  return crc;
}

AudioFileInfo Read(const std::vector<uint8_t>& bytes, const std::string& file) {
  if (StartsWith(bytes, 0, "RIFF")) return ReadWav(bytes, file);
  if (StartsWith(bytes, 0, "OggS")) return ReadOgg(bytes, file);
  Fail(file, "not a WAV or Ogg Vorbis file");
}

AudioFileInfo ReadWav(const std::vector<uint8_t>& b, const std::string& file) {
  if (!StartsWith(b, 0, "RIFF") || !StartsWith(b, 8, "WAVE")) Fail(file, "not a WAV file (no RIFF WAVE header)");
  AudioFileInfo info;
  info.format = AudioFormat::Wav;
  uint32_t blockAlign = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint8_t* h = b.data() + at;
    uint32_t size = Le32(h + 4);
    size_t body = at + 8;
    // Compared with the bytes left rather than by adding to body, which the loop condition keeps
    // within the file, so the subtraction cannot wrap.
    if (size > b.size() - body) Fail(file, "chunk at byte " + std::to_string(at) + " runs past the end of the file");
    if (std::memcmp(h, "fmt ", 4) == 0) {
      if (size < 16) Fail(file, "fmt chunk is too short");
      const uint8_t* f = b.data() + body;
      uint32_t tag = Le16(f);
      uint32_t channels = Le16(f + 2), rate = Le32(f + 4), bits = Le16(f + 14);
      // The sub-format starts at offset 24, so its two bytes need a chunk of at least 26.
      if (tag == 0xFFFE && size >= 26) tag = Le16(f + 24);  // extensible: the sub-format's first two bytes
      bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      bool real = tag == 3 && bits == 32;
      if (!pcm && !real) Fail(file, "unsupported sample format (tag " + std::to_string(tag) + ", " +
                                        std::to_string(bits) + " bits)");
      if (channels < 1 || channels > 8) Fail(file, "unsupported channel count " + std::to_string(channels));
      if (rate < 1000 || rate > 384000) Fail(file, "unsupported sample rate " + std::to_string(rate));
      info.channels = static_cast<int>(channels);
      info.rate = static_cast<int>(rate);
      // Bytes per frame, computed from the checked fields: stereo 16-bit gives 4. The accepted
      // formats make it at least 1, so the division in the data branch cannot be by zero.
      blockAlign = channels * bits / 8;
      haveFormat = true;
    } else if (std::memcmp(h, "data", 4) == 0) {
      if (!haveFormat) Fail(file, "data chunk before the fmt chunk");
      // An incomplete last frame is not counted. 176400 bytes of 16-bit stereo are 44100 frames,
      // one second at 44100 Hz.
      uint32_t frames = size / blockAlign;
      if (frames == 0) Fail(file, "holds no audio");
      info.seconds = static_cast<double>(frames) / info.rate;
      return info;
    }
    // Odd-sized chunks are followed by a pad byte that their size does not count.
    at = body + size + (size & 1);
  }
  Fail(file, haveFormat ? "no data chunk" : "no fmt chunk");
}

AudioFileInfo ReadOgg(const std::vector<uint8_t>& b, const std::string& file) {
  AudioFileInfo info;
  info.format = AudioFormat::Ogg;
  // All bits set means that no packet ends on the page, so such a page must not replace the last
  // real position.
  constexpr uint64_t kNoGranule = ~uint64_t{0};
  uint32_t serial = 0;
  uint64_t granule = kNoGranule;
  size_t at = 0;
  int page = 0;
  std::vector<uint8_t> scratch;
  while (at < b.size()) {
    const std::string where = "page " + std::to_string(page) + " (byte " + std::to_string(at) + ")";
    if (!StartsWith(b, at, "OggS")) Fail(file, where + ": no Ogg page header");
    // The tag check proves only four bytes; the fixed header is 27, and the segment count is its
    // last byte.
    if (b.size() - at < 27) Fail(file, where + ": truncated page header");
    const uint8_t* h = b.data() + at;
    if (h[4] != 0) Fail(file, where + ": unknown Ogg version " + std::to_string(h[4]));
    size_t segments = h[26];
    if (b.size() - at < 27 + segments) Fail(file, where + ": truncated segment table");
    size_t bodySize = 0;
    // The body size is stored only as the sum of the segment lengths, at most 255 * 255 = 65025
    // bytes.
    for (size_t i = 0; i < segments; ++i) bodySize += h[27 + i];
    size_t pageSize = 27 + segments + bodySize;
    if (b.size() - at < pageSize) Fail(file, where + ": truncated page");
    scratch.assign(h, h + pageSize);
    // The checksum is defined over the page with its own four bytes zeroed, so they are cleared in
    // a copy and the input stays untouched.
    std::memset(scratch.data() + 22, 0, 4);
    if (OggCrc(scratch.data(), scratch.size()) != Le32(h + 22)) Fail(file, where + ": checksum mismatch");
    const uint8_t* body = h + 27 + segments;
    if (page == 0) {
      // The first page fixes the stream to follow. Pages with another serial are still checked for
      // size and checksum, but their positions are ignored.
      serial = Le32(h + 14);
      // The identification header: type 1, "vorbis", version, channels, rate.
      if (!(h[5] & 0x02) || bodySize < 30 || body[0] != 1 || std::memcmp(body + 1, "vorbis", 6) != 0)
        Fail(file, "not an Ogg Vorbis file (no Vorbis identification header)");
      if (Le32(body + 7) != 0) Fail(file, "unknown Vorbis version");
      info.channels = body[11];
      uint32_t rate = Le32(body + 12);
      if (info.channels < 1) Fail(file, "Vorbis header gives no channels");
      if (rate < 1000 || rate > 384000) Fail(file, "unsupported sample rate " + std::to_string(rate));
      info.rate = static_cast<int>(rate);
    } else if (Le32(h + 14) == serial) {
      uint64_t g = Le64(h + 6);
      if (g != kNoGranule) granule = g;
    }
    at += pageSize;
    ++page;
  }
  // Only empty input gets here without a page; past this check the first page has set a nonzero
  // rate.
  if (page == 0) Fail(file, "empty file");
  if (granule == kNoGranule || granule == 0) Fail(file, "holds no audio");
  // The position counts samples per channel, whatever the channel count: 96000 at 48000 Hz is 2
  // seconds.
  info.seconds = static_cast<double>(granule) / info.rate;
  return info;
}

}  // namespace engine::AudioFiles
