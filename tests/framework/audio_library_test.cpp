/*
 * Checks the sound table the game ships and the errors raised for broken tables. The first test
 * looks clips up by id in the shared default library, the second loads JSON written in the test
 * into a library of its own for each case. Both expect failures as a ContentError whose text names
 * the file and, for a bad field, its dotted path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "framework/audio/AudioClipLibrary.h"

namespace {

using Korvi::AudioClipLibrary;

TEST(AudioClipLibrary, TheGamesDefinitionsAllLoad) {
  AudioClipLibrary& lib = AudioClipLibrary::Default();
  for (const char* id : {"shape_fit", "shape_failed", "deal", "line_clear_single_a", "line_clear_single_b",
                         "line_clear_double", "line_clear_triple", "button_click", "toggle_on", "toggle_off"}) {
    const Korvi::AudioClipObject* c = lib.Find(id);
    ASSERT_NE(c, nullptr) << id;
    ASSERT_NE(c->clip, nullptr) << id;
    EXPECT_GT(c->clip->length(), 0.02f) << id;
    EXPECT_LT(c->clip->length(), 2.0f) << id;  // effects, not music
    EXPECT_EQ(c->audioMixerGroup, "SFX") << id;
  }
  // Compared by address: both lookups must lead to the same stored object, not to equal copies.
  EXPECT_EQ(&lib.Get("shape_fit"), lib.Find("shape_fit"));
  try {
    lib.Get("fanfare");
    FAIL() << "an unknown id was found";
  } catch (const engine::ContentError& e) {
    EXPECT_STREQ(e.what(), "content/audio/clips.json: clips.fanfare: no such sound");
  }
}

TEST(AudioClipLibrary, BadDefinitionsNameTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"sounds": {}})", "content/audio/clips.json: clips: "},
      {R"({"clips": {"a": {"volume": 1}}})", "content/audio/clips.json: clips.a.clip: "},
      {R"({"clips": {"a": {"clip": "audio/place.wav", "volume": 1.5}}})", "clips.a.volume: expected a value from 0"},
      {R"({"clips": {"a": {"clip": "audio/place.wav", "pitch": 0}}})", "clips.a.pitch: "},
      {R"({"clips": {"a": {"clip": "audio/place.wav", "mixerGroup": "Voices"}}})", "clips.a.mixerGroup: expected"},
      {R"({"clips": {"a": {"clip": "audio/nothing.wav"}}})", "content/audio/nothing.wav: file not found"},
      {R"({"clips": {"a": {"clip": "audio/clips.json"}}})", "content/audio/clips.json: not a WAV or Ogg Vorbis file"},
  };
  for (const Case& c : cases) {
    // A new library for each case, so the size of 0 checked below speaks for this load alone.
    AudioClipLibrary lib;
    try {
      // The path is only a label for the parsed text, and the expected messages quote it.
      lib.Load(engine::ContentLoader::ParseJson(c.json, "content/audio/clips.json"));
      ADD_FAILURE() << c.json << ": accepted";
    } catch (const engine::ContentError& e) {
      // A substring is enough, so a case can give just the field's path and leave the rest of the
      // wording free.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.json << " -> " << e.what();
    }
    EXPECT_EQ(lib.size(), 0u) << c.json;  // nothing half-loaded
  }
}

}  // namespace
