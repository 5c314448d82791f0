#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// What a sound file's headers say, read without decoding the audio. Good enough
// for headless runs (which only need the length) and to reject a bad file at load
// time, with a ContentError naming it, rather than when it first plays.
struct AudioFileInfo {
  AudioFormat format = AudioFormat::Wav;
  int rate = 0;
  int channels = 0;
  double seconds = 0;
};

namespace AudioFiles {

// Sniffs the format from the bytes (not the name). Throws ContentError(file, ...).
AudioFileInfo Read(const std::vector<uint8_t>& bytes, const std::string& file);
// RIFF WAVE with integer PCM (8, 16, 24, 32 bits) or 32-bit float samples.
AudioFileInfo ReadWav(const std::vector<uint8_t>& bytes, const std::string& file);
// Ogg Vorbis: the rate from the identification header, the length from the last
// page's granule position; every page's checksum is checked.
AudioFileInfo ReadOgg(const std::vector<uint8_t>& bytes, const std::string& file);
// The Ogg page checksum (CRC-32, polynomial 0x04C11DB7, not reflected).
uint32_t OggCrc(const uint8_t* data, size_t size);

}  // namespace AudioFiles
}  // namespace engine
