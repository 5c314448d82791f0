#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct SdlOptions {
  bool offscreen = false;      // software rendering into a surface, no display needed
  std::string screenshotPath;  // write a PNG of frame `frames` and exit
  int frames = -1;             // stop after this many frames (-1: until closed)
  int windowWidth = 540, windowHeight = 960;
  std::string fontPath;        // tried before the default fonts (see FontFaces)
};

class SdlRenderer;
class SdlAudioOutput;
class SdlFonts;

// The desktop: an SDL2 window (or an offscreen surface), real time at 60 frames a
// second, mouse and touch as the pointer, SDL_mixer sound and FreeType text.
class SdlBackend {
 public:
  SdlBackend(EngineConfig config, SdlOptions options);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // False when SDL or the window could not start (the reason is in the log).
  bool ok() const { return ok_; }
  Engine& engine() { return *engine_; }

  // Runs frames until the window closes, the game quits or `frames` have run.
  // Returns the process exit code.
  int Run();
  // One frame of dtSeconds (Run calls it; tests may drive frames themselves).
  void Frame(double dtSeconds);
  // Writes the last drawn frame as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& path);
  // The last drawn frame as RGBA rows, top to bottom; false when there is none.
  bool Capture(int& width, int& height, std::vector<uint8_t>& rgba);
  bool closeRequested() const { return closeRequested_; }

  // A start that cannot go on: the window is hidden and the message shown in an
  // error box until the player closes it. Offscreen nothing is shown (the log has it).
  void ShowError(const std::string& title, const std::string& message);
  // The same box with no backend (SDL need not have started).
  static void ShowErrorBox(const std::string& title, const std::string& message);

 private:
  void PollEvents();
  // Starts or stops the system's text entry as the focused field asks.
  void SyncTextInput();
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<Engine> engine_;
  SdlOptions options_;
  bool ok_ = false;
  bool closeRequested_ = false;
  int inputHook_ = 0;
};

}  // namespace engine
