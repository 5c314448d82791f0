/*
 * Builds WAV and Ogg Vorbis files in memory, byte by byte, and checks what AudioFiles::Read
 * reports for them or how it refuses them. The small Put helpers append little-endian fields, Wav
 * and Ogg assemble whole files from those, and the tests then cut, flip or extend the bytes. The
 * catalog tests carry on from file to clip to playback, one of them with a real file from the
 * content root and one with an Ogg stream made here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/audio/AudioClipCatalog.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, and bits above the sixteenth are dropped: 0x1234 becomes 34 12.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// The tag needs at least four characters; the terminator is not written.
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A RIFF WAVE file: format tag, channels, rate, bits, and dataBytes of silence.
Bytes Wav(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits, uint32_t dataBytes) {
  Bytes b;
  PutTag(b, "RIFF");
  // The RIFF size leaves out the first 8 bytes: a 44-byte header plus the data, less 8, is 36 +
  // dataBytes.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  // Bytes per second, for example 48000 * 2 * 24 / 8 = 288000, followed by the bytes per frame, 2
  // * 24 / 8 = 6.
  Put32(b, rate * channels * bits / 8);
  Put16(b, channels * bits / 8);
  Put16(b, bits);
  PutTag(b, "data");
  Put32(b, dataBytes);
  // The added bytes are zero. No pad byte follows an odd size, so the 801-byte case ends right at
  // its last sample.
  b.resize(b.size() + dataBytes);
  return b;
}

// One Ogg page holding body as a single packet, with a correct checksum.
Bytes OggPage(uint8_t flags, uint64_t granule, uint32_t serial, uint32_t seq, const Bytes& body) {
  Bytes p;
  PutTag(p, "OggS");
  p.push_back(0);
  p.push_back(flags);
  // The 64-bit position is written as two halves, the low one first.
  Put32(p, static_cast<uint32_t>(granule));
  Put32(p, static_cast<uint32_t>(granule >> 32));
  Put32(p, serial);
  Put32(p, seq);
  Put32(p, 0);  // checksum, filled below
  size_t left = body.size();
  Bytes lacing;
  // Splits the length into segment sizes, where a value below 255 ends the packet. A body of 300
  // gives 255, 45, and one of exactly 255 gives 255, 0, so the closing zero must not be left out.
  // The segment count is a single byte, which limits body to 65024 bytes.
  do {
    size_t n = std::min<size_t>(left, 255);
    lacing.push_back(static_cast<uint8_t>(n));
    left -= n;
    if (n < 255) break;
  } while (true);
  p.push_back(static_cast<uint8_t>(lacing.size()));
  p.insert(p.end(), lacing.begin(), lacing.end());
  p.insert(p.end(), body.begin(), body.end());
  // The sum covers the whole page with its own field still zero, so it has to be taken after
  // everything else is in place. The field begins at byte 22: 4 + 1 + 1 + 8 + 4 + 4.
  uint32_t crc = AudioFiles::OggCrc(p.data(), p.size());
  std::memcpy(p.data() + 22, &crc, 4);  // little-endian hosts only, as the tests run
  return p;
}

// The first packet of a Vorbis stream, 30 bytes long: type and name, version, channels, rate,
// three bitrates, block sizes and the closing framing bit.
Bytes VorbisIdHeader(uint8_t channels, uint32_t rate) {
  Bytes b = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  Put32(b, 0);
  b.push_back(channels);
  Put32(b, rate);
  Put32(b, 0);
  Put32(b, 128000);
  Put32(b, 0);
  b.push_back(0xB8);
  b.push_back(1);
  return b;
}

// A stream of the identification page, a comment page and audio pages whose last
// granule position is lastGranule.
Bytes Ogg(uint32_t rate, uint64_t lastGranule) {
  // Flag 0x02 marks the first page of a stream and 0x04 the last. All pages share serial 77 and
  // count up from 0, as one logical stream requires.
  Bytes f = OggPage(0x02, 0, 77, 0, VorbisIdHeader(2, rate));
  Bytes comment = {3, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 0, 0, 0, 0, 1};
  Bytes more = OggPage(0, 0, 77, 1, comment);
  f.insert(f.end(), more.begin(), more.end());
  // Filler and not real Vorbis audio, so these files suit header and length checks but not
  // decoding. At 300 bytes it needs two segments.
  Bytes audio(300, 0x55);
  Bytes p2 = OggPage(0, lastGranule / 2, 77, 2, audio);
  Bytes p3 = OggPage(0x04, lastGranule, 77, 3, audio);
  f.insert(f.end(), p2.begin(), p2.end());
  f.insert(f.end(), p3.begin(), p3.end());
  return f;
}

TEST(AudioFiles, OggChecksumMatchesTheStandardCheckValue) {
  const char* check = "123456789";
  // The length of 9 leaves out the string's terminator.
  EXPECT_EQ(AudioFiles::OggCrc(reinterpret_cast<const uint8_t*>(check), 9), 0x89A1897Fu);
}

TEST(AudioFiles, HeadersGiveFormatRateAndLength) {
  // The expected seconds follow from size over byte rate: 44100 / (44100 * 2) = 0.5 for 16-bit
  // mono, 22000 / (22000 * 4) = 0.25 for float. For Ogg it is the last granule over the rate,
  // 66150 / 44100 = 1.5.
  struct Case {
    const char* what;
    Bytes bytes;
    AudioFormat format;
    int rate, channels;
    double seconds;
  } cases[] = {
      {"16-bit mono", Wav(1, 1, 44100, 16, 44100), AudioFormat::Wav, 44100, 1, 0.5},
      {"24-bit stereo", Wav(1, 2, 48000, 24, 48000 * 6), AudioFormat::Wav, 48000, 2, 1.0},
      {"float mono", Wav(3, 1, 22000, 32, 22000), AudioFormat::Wav, 22000, 1, 0.25},
      {"8-bit, odd data size", Wav(1, 1, 8000, 8, 801), AudioFormat::Wav, 8000, 1, 801.0 / 8000},
      {"ogg vorbis", Ogg(44100, 66150), AudioFormat::Ogg, 44100, 2, 1.5},
  };
  for (const Case& c : cases) {
    AudioFileInfo info = AudioFiles::Read(c.bytes, "content/audio/x");
    EXPECT_EQ(info.format, c.format) << c.what;
    EXPECT_EQ(info.rate, c.rate) << c.what;
    EXPECT_EQ(info.channels, c.channels) << c.what;
    EXPECT_NEAR(info.seconds, c.seconds, 1e-9) << c.what;
  }
}

TEST(AudioFiles, BadFilesAreRejectedWithTheFileAndTheFault) {
  Bytes truncatedWav = Wav(1, 1, 44100, 16, 1000);
  // The data chunk still claims 1000 bytes although 10 of them are gone.
  truncatedWav.resize(truncatedWav.size() - 10);
  Bytes noData = Wav(1, 1, 44100, 16, 0);
  // 12 bytes of RIFF header and 24 of format chunk remain, so the file ends cleanly just before
  // the data chunk.
  noData.resize(36);
  Bytes badCrc = Ogg(44100, 1000);
  // Changes a byte in the last page's body after its checksum was stored.
  badCrc[badCrc.size() - 5] ^= 0xFF;
  // The page itself is well formed, checksum included, so the refusal must come from the packet's
  // content.
  Bytes opus = OggPage(0x02, 0, 1, 0, Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0x80, 0xBB, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Bytes headersOnly = OggPage(0x02, 0, 5, 0, VorbisIdHeader(1, 44100));
  Bytes trailing = Ogg(44100, 1000);
  trailing.push_back('x');
  Bytes truncatedOgg = Ogg(44100, 1000);
  // Cuts into the last page's 300-byte body, leaving fewer bytes than its segment table promises.
  truncatedOgg.resize(truncatedOgg.size() - 100);
  // The "silent wav" row holds 2 bytes where one 16-bit stereo frame takes 4, so it has no
  // complete frame.
  struct Case {
    const char* what;
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a WAV or Ogg Vorbis file"},
      {"empty", Bytes{}, "not a WAV or Ogg Vorbis file"},
      {"12-bit samples", Wav(1, 1, 44100, 12, 100), "unsupported sample format"},
      {"compressed wav", Wav(2, 1, 44100, 4, 100), "unsupported sample format"},
      {"no channels", Wav(1, 0, 44100, 16, 100), "unsupported channel count"},
      {"rate 0", Wav(1, 1, 0, 16, 100), "unsupported sample rate"},
      {"truncated wav", truncatedWav, "runs past the end of the file"},
      {"no data chunk", noData, "no data chunk"},
      {"silent wav", Wav(1, 2, 44100, 16, 2), "holds no audio"},
      {"ogg checksum", badCrc, "checksum mismatch"},
      {"ogg opus", opus, "not an Ogg Vorbis file"},
      {"ogg without audio", headersOnly, "holds no audio"},
      {"ogg trailing bytes", trailing, "no Ogg page header"},
      {"ogg truncated", truncatedOgg, "truncated page"},
  };
  for (const Case& c : cases) {
    try {
      AudioFiles::Read(c.bytes, "content/audio/bad.wav");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "content/audio/bad.wav") << c.what;
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(AudioFiles, EveryCutOrFlippedByteIsAcceptedOrRejectedNeverReadPast) {
  for (const Bytes& whole : {Wav(1, 2, 44100, 16, 64), Ogg(44100, 5000)}) {
    // Runs from the empty file up to and including the whole one.
    for (size_t n = 0; n <= whole.size(); ++n) {
      Bytes cut(whole.begin(), whole.begin() + static_cast<long>(n));
      try {
        // Either outcome is fine here. The test fails on another exception type or a crash, and a
        // memory checker would show a read past the end.
        AudioFiles::Read(cut, "f");
      } catch (const ContentError&) {
      }
    }
    for (size_t i = 0; i < whole.size(); ++i) {
      Bytes flipped = whole;
      flipped[i] ^= 0xA5;
      try {
        AudioFiles::Read(flipped, "f");
      } catch (const ContentError&) {
      }
    }
  }
}

TEST(AudioClipCatalog, LoadsContentFilesOnceAndNamesMissingOnes) {
  AudioClipCatalog catalog;
  auto place = catalog.Get("audio/place.wav");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->path(), "audio/place.wav");
  EXPECT_EQ(place->name(), "place");
  EXPECT_EQ(place->format(), AudioFormat::Wav);
  EXPECT_GT(place->length(), 0.05f);
  EXPECT_FALSE(place->encoded().empty());
  // The second request returns the same clip object, not an equal one.
  EXPECT_EQ(catalog.Get("audio/place.wav"), place);
  try {
    catalog.Get("audio/missing.ogg");
    FAIL() << "a missing file loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "content/audio/missing.ogg");
  }
  // A text file under a sound's name.
  EXPECT_THROW(AudioClipCatalog::FromBytes("audio/fake.wav", Bytes{'{', '}'}), ContentError);
}

TEST(AudioClipCatalog, HeadlessPlaysOfFilesAreRecordedWithPathAndLength) {
  HeadlessBackend b{{"", 1, false}};
  auto& audio = b.engine().Extension<AudioSystem>();
  // 24000 / 48000 gives half a second, so the voice is still playing at 490 ms and over at 510.
  auto clip = AudioClipCatalog::FromBytes("audio/test.ogg", Ogg(48000, 24000));
  auto& src = b.engine().CreateObject("S").AddComponent<AudioSource>();
  src.clip = clip;
  src.Play();
  const AudioPlayRecord* r = audio.Record(src.lastVoice());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->path, "audio/test.ogg");
  EXPECT_FLOAT_EQ(r->length, 0.5f);
  b.Step(490);
  EXPECT_TRUE(src.isPlaying());
  b.Step(20);
  EXPECT_FALSE(src.isPlaying());
}

}  // namespace
