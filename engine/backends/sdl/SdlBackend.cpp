/*
 * Runs the engine on SDL2: it opens a window or an offscreen surface, gathers SDL events into one
 * InputFrame per engine frame and draws what the engine's Renderer holds as its last frame. The
 * constructor builds the devices in order of dependency and sets ok_ at its end, so an early
 * return leaves ok() false. In each Frame, PollEvents fills sdl_->input, the hook on the Input
 * phase hands it to the engine and prepares it for the following frame, and then the result is
 * drawn. Run repeats this with real or fixed time steps until a close, a quit or the frame limit.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "engine/assets/SpriteAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/sdl/SdlAudioOutput.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlImage.h"
#include "engine/render/FontFaces.h"
#include "engine/render/TextMetrics.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Letters and digits are mapped by offset, so Key must list A to Z and Alpha0 to Alpha9 without
// gaps: SDLK_c becomes Key::A + 2. A key with no entry gives Key::None, which PollEvents drops.
Key MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    case SDLK_F8: return Key::F8;
    case SDLK_F9: return Key::F9;
    case SDLK_F10: return Key::F10;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    default: return Key::None;
  }
}

// The name of the GL renderer when it is one that rasterises on the CPU (Mesa's
// llvmpipe or softpipe, a "Software Rasterizer"); empty for a GPU or another API.
std::string CpuRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The prefix test covers SDL's opengl, opengles and opengles2 renderers. glGetString needs a
  // current context, hence the last condition.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0 ||
      !SDL_GL_GetCurrentContext())
    return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return {};
  const std::string s(reinterpret_cast<const char*>(name));
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (s.find(cpu) != std::string::npos) return s;
  return {};
}

}  // namespace

// Holds the SDL objects and the input gathered so far. A constructor that stops halfway still
// cleans up through the destructor, which skips whatever is null or flagged false.
struct SdlBackend::Sdl {
  bool sdlInit = false, imgInit = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlFonts> fonts;
  std::unique_ptr<FontTextMeasure> measure;  // only with an explicit font
  std::unique_ptr<SdlRenderer> draw;
  std::unique_ptr<SdlAudioOutput> audio;
  InputFrame input;
  bool releasePending = false;  // a click that went down and up between two frames
  // The frame of a press shows where it went down; a move after it in the same
  // frame (a touch screen sends its first move at once) waits for the next frame.
  bool pressedThisFrame = false;
  std::optional<Vec2> moveAfterPress;
  // The finger that acts as the pointer, -1 when none does.
  int64_t fingerId = -1;
  std::set<int64_t> fingers;    // every finger on a touch screen, the pointer's included
  bool fourFingerKey = false;   // F4 held: four fingers on the screen
  bool minimized = false;
  bool focused = true;

  ~Sdl() {
    // Users go before what they use: draw was given the renderer and the fonts, the measure is
    // uninstalled before it is destroyed, and the renderer goes before the surface or window it
    // draws to. SDL_Quit comes last.
    draw.reset();
    audio.reset();
    if (measure) TextMeasure::Install(nullptr);
    measure.reset();
    fonts.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (imgInit) IMG_Quit();
    if (sdlInit) SDL_Quit();
  }
};

SdlBackend::SdlBackend(EngineConfig config, SdlOptions options)
    : sdl_(std::make_unique<Sdl>()), options_(std::move(options)) {
  // Built before anything can fail, so engine() is valid even when ok() is false.
  engine_ = std::make_unique<Engine>(std::move(config));
  if (options_.offscreen) {
    // No display: the dummy video driver and a software renderer drawing into a surface.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // An audio driver already named in the environment is kept, while the video driver is forced.
    // SDL reads these variables when a subsystem starts, so they are set before SDL_Init.
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("SDL cannot start: {0}", SDL_GetError());
    return;
  }
  sdl_->sdlInit = true;
  // SDL starts with text entry on; it runs only while a text field is focused.
  SDL_StopTextInput();
  if (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) sdl_->imgInit = true;
  else Log::Warning("SDL_image cannot start: {0}", IMG_GetError());

  int w = std::max(64, options_.windowWidth), h = std::max(64, options_.windowHeight);
  if (options_.offscreen) {
    // ARGB8888: SDL's software blitters have their fast paths for it; captures convert.
    sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sdl_->surface) {
      Log::Error("Offscreen surface cannot be made: {0}", SDL_GetError());
      return;
    }
    sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
  } else {
    // The hint applies to textures created after it, so it has to come before the renderer's first
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    sdl_->window = SDL_CreateWindow("Zolt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!sdl_->window) {
      Log::Error("The window cannot be opened: {0}", SDL_GetError());
      return;
    }
    sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl_->renderer) {
      if (const std::string cpu = CpuRasteriser(sdl_->renderer); !cpu.empty()) {
        // A GL that rasterises on the CPU costs several times what SDL's own software
        // renderer does with the window's native framebuffer.
        Log::Info("The GL driver draws on the CPU ({0}): the window is drawn by the software renderer", cpu);
        // A window can have only one renderer, so the GL one goes before another is made. The null
        // pointer then leads to the software fallback below, the same path as when no accelerated
        // renderer could be created.
        SDL_DestroyRenderer(sdl_->renderer);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_->renderer = nullptr;
      }
    }
    if (!sdl_->renderer) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl_->renderer) {
    Log::Error("No renderer: {0}", SDL_GetError());
    return;
  }

  sdl_->fonts = std::make_unique<SdlFonts>();
  if (!options_.fontPath.empty()) {
    // An explicit font goes first; the default files stay behind it for what it lacks.
    std::vector<std::string> paths{options_.fontPath};
    for (auto& p : FontFaces::DefaultPaths()) paths.push_back(p);
    sdl_->measure = FontTextMeasure::FromPaths(paths);
    if (sdl_->measure) TextMeasure::Install(sdl_->measure.get());
  }
  sdl_->draw = std::make_unique<SdlRenderer>(sdl_->renderer, sdl_->fonts.get(), sdl_->surface);
  if (sdl_->imgInit) SpriteAssets::SetDecoder(DecodeImage);

  Screen::SetSize(static_cast<int>(Screen::kLogicalWidth), static_cast<int>(Screen::kLogicalHeight));
  Display::SetCount(options_.offscreen ? 1 : SDL_GetNumVideoDisplays());
  if (sdl_->window) {
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(sdl_->window);
    SdlRenderer::Fit f = sdl_->draw->fit();
    // The display's dpi is divided by the fit's scale: 96 dpi at a scale of 0.5 gives 192. When
    // the display reports no dpi, Screen keeps the value it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 && f.scale > 0)
      Screen::SetDpi(ddpi / f.scale);
  }

  if (options_.offscreen) {
    Log::Info("Offscreen: sounds are recorded only");
  } else {
    sdl_->audio = std::make_unique<SdlAudioOutput>();
    if (sdl_->audio->ok()) {
      // The audio system is handed a plain pointer, so the output must outlive the engine;
      // ~SdlBackend keeps that order.
      engine_->Extension<AudioSystem>().SetOutput(sdl_->audio.get());
    } else {
      Log::Warning("No audio device ({0}); sounds are recorded only", SDL_GetError());
      sdl_->audio.reset();
    }
  }

  // Runs inside engine_->Frame, after PollEvents. Keys and text last for one frame and are cleared
  // once handed over, while the pointer's position and hold carry on.
  inputHook_ = engine_->AddHook(Engine::Phase::Input, [this] {
    const int fingers = static_cast<int>(sdl_->fingers.size());
    // A single finger is already the pointer and is reported as 0; two fingers give 2, and a held
    // F4 gives 4 whatever touches the screen.
    sdl_->input.touchCount = sdl_->fourFingerKey ? 4 : (fingers > 1 ? fingers : 0);
    engine_->input().BeginFrame(sdl_->input);
    sdl_->input.keysDown.clear();
    sdl_->input.text.clear();
    sdl_->pressedThisFrame = false;
    // What was held back becomes the state of the next frame. A tap that goes down at A, moves to
    // B and lifts within one poll is seen held at A in this frame and released at B in the next.
    if (sdl_->moveAfterPress) sdl_->input.pointerPosition = *sdl_->moveAfterPress;
    sdl_->moveAfterPress.reset();
    if (sdl_->releasePending) {
      sdl_->input.pointerHeld = false;
      sdl_->releasePending = false;
    }
  });
  engine_->Extension<Renderer>();
  ok_ = true;
}

SdlBackend::~SdlBackend() {
  // The engine goes first: its components stop their voices and release textures
  // while the devices still exist.
  engine_.reset();
  // The decoder is installed globally and calls into SDL_image, so it is cleared before ~Sdl shuts
  // that library down.
  SpriteAssets::SetDecoder(nullptr);
  sdl_.reset();
}

void SdlBackend::PollEvents() {
  SDL_Event e;
  auto& in = sdl_->input;
  auto toCanvas = [&](float x, float y) { return sdl_->draw->OutputToCanvas(x, y); };
  auto press = [&](Vec2 at) {
    in.pointerHeld = true;
    in.pointerPosition = at;
    // A release still waiting belongs to the previous press; left set, it would end this new hold
    // after one frame.
    sdl_->releasePending = false;
    sdl_->pressedThisFrame = true;
    sdl_->moveAfterPress.reset();
  };
  auto move = [&](Vec2 to) {
    if (sdl_->pressedThisFrame) sdl_->moveAfterPress = to;
    else in.pointerPosition = to;
  };
  auto windowToOutput = [&](float& x, float& y) {
    // Mouse positions are in window points; the renderer may have more pixels.
    if (!sdl_->window) return;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(sdl_->window, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_->renderer, &ow, &oh);
    // In a window 540 points wide with 1080 output pixels, x = 100 becomes 200. A zero window size
    // skips the scaling, which would otherwise divide by zero.
    if (ww > 0 && wh > 0) {
      x *= static_cast<float>(ow) / static_cast<float>(ww);
      y *= static_cast<float>(oh) / static_cast<float>(wh);
    }
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!sdl_->minimized) {
              sdl_->minimized = true;
              if (sdl_->audio) sdl_->audio->SetPaused(true);
              engine_->NotifyPause(true);
            }
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            // RESTORED and SHOWN can both arrive for one return of the window; the flag lets the
            // first resume sound and engine and makes the second do nothing.
            if (sdl_->minimized) {
              sdl_->minimized = false;
              if (sdl_->audio) sdl_->audio->SetPaused(false);
              engine_->NotifyPause(false);
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!sdl_->focused) {
              sdl_->focused = true;
              engine_->NotifyFocus(true);
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (sdl_->focused) {
              sdl_->focused = false;
              engine_->NotifyFocus(false);
            }
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. The finger events
        // below handle those, so taking them here too would press twice for one tap.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        {
          float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
          windowToOutput(x, y);
          press(toCanvas(x, y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || sdl_->fingerId >= 0) break;
        {
          float x = static_cast<float>(e.motion.x), y = static_cast<float>(e.motion.y);
          windowToOutput(x, y);
          move(toCanvas(x, y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Down and up between two frames: the next frame still sees the press.
        sdl_->releasePending = true;
        break;
      case SDL_FINGERDOWN:
        sdl_->fingers.insert(e.tfinger.fingerId);
        // The first finger down becomes the pointer and keeps that role until it lifts. Later
        // fingers only add to the count, and none already down takes over when it lifts; the next
        // finger to land does.
        if (sdl_->fingerId < 0) {
          int ow = 0, oh = 0;
          SDL_GetRendererOutputSize(sdl_->renderer, &ow, &oh);
          sdl_->fingerId = e.tfinger.fingerId;
          // Finger positions run from 0 to 1 across the window, so they are scaled straight to
          // output pixels without windowToOutput.
          press(toCanvas(e.tfinger.x * static_cast<float>(ow), e.tfinger.y * static_cast<float>(oh)));
        }
        break;
      case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == sdl_->fingerId) {
          int ow = 0, oh = 0;
          SDL_GetRendererOutputSize(sdl_->renderer, &ow, &oh);
          move(toCanvas(e.tfinger.x * static_cast<float>(ow), e.tfinger.y * static_cast<float>(oh)));
        }
        break;
      case SDL_FINGERUP:
        sdl_->fingers.erase(e.tfinger.fingerId);
        if (e.tfinger.fingerId == sdl_->fingerId) {
          sdl_->fingerId = -1;
          sdl_->releasePending = true;
        }
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_F4) sdl_->fourFingerKey = false;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F4) sdl_->fourFingerKey = true;
        if (!e.key.repeat) {
          Key k = MapKey(e.key.keysym.sym);
          if (k != Key::None) in.keysDown.insert(k);
        }
        // SDL_TEXTINPUT brings no backspace or return, so they are added as control characters, in
        // order with the typed text.
        if (SDL_IsTextInputActive()) {
          // A held backspace keeps deleting; return ends editing once.
          if (e.key.keysym.sym == SDLK_BACKSPACE) in.text += '\b';
          else if (!e.key.repeat && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
            in.text += '\n';
        }
        break;
      case SDL_TEXTINPUT:
        if (SDL_IsTextInputActive()) in.text += e.text.text;
        break;
      default:
        break;
    }
  }
}

// The wish is compared with SDL's state first, so a call is made only on a change and text entry
// in progress is not restarted each frame.
void SdlBackend::SyncTextInput() {
  bool wanted = engine_->input().textInputWanted();
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (wanted) SDL_StartTextInput();
  else SDL_StopTextInput();
}

// Needs ok() to be true, as draw exists only after a full start. Events are polled first so that
// the engine sees them in this same frame, and text entry is synced afterwards to follow the focus
// the frame left.
void SdlBackend::Frame(double dt) {
  PollEvents();
  engine_->Frame(dt);
  SyncTextInput();
  sdl_->draw->Draw(engine_->Extension<Renderer>().lastFrame());
  if (sdl_->window) SDL_RenderPresent(sdl_->renderer);
}


// The outputs are written only once the grab has succeeded. Rows are copied one by one because the
// surface's pitch may exceed width * 4.
bool SdlBackend::Capture(int& width, int& height, std::vector<uint8_t>& rgba) {
  if (!ok_) return false;
  SDL_Surface* shot = GrabOutput(sdl_->renderer, sdl_->surface);
  if (!shot) return false;
  width = shot->w;
  height = shot->h;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  SDL_LockSurface(shot);
  for (int y = 0; y < height; ++y)
    std::copy_n(static_cast<const uint8_t*>(shot->pixels) + static_cast<ptrdiff_t>(y) * shot->pitch,
                static_cast<size_t>(width) * 4, rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
  return true;
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  return ok_ && SaveOutputPng(sdl_->renderer, sdl_->surface, path);
}

void SdlBackend::ShowError(const std::string& title, const std::string& message) {
  if (options_.offscreen) return;
  if (sdl_ && sdl_->window) SDL_HideWindow(sdl_->window);
  ShowErrorBox(title, message);
}

void SdlBackend::ShowErrorBox(const std::string& title, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
    Log::Warning("The error box cannot be shown: {0}", SDL_GetError());
}

int SdlBackend::Run() {
  if (!ok_) return 1;
  const double target = 1.0 / std::max(1, engine_->targetFrameRate());
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  int frame = 0;
  int code = 0;
  while (!closeRequested_ && !engine_->quitRequested()) {
    double dt;
    if (options_.offscreen) {
      dt = target;  // no display to keep pace with: every frame lasts one tick
    } else {
      uint64_t now = SDL_GetPerformanceCounter();
      // A long stall counts as 0.1 s at most, so the game does not jump ahead by the whole pause.
      dt = std::min(static_cast<double>(now - last) / freq, 0.1);
      last = now;
    }
    Frame(dt);
    ++frame;
    if (options_.frames > 0 && frame >= options_.frames) {
      // The screenshot is written only when the frame limit ends the run, not on a close or quit;
      // if it fails, the exit code is 1.
      if (!options_.screenshotPath.empty() && !SaveScreenshot(options_.screenshotPath)) code = 1;
      break;
    }
    if (!options_.offscreen) {
      // Vsync normally paces us; this keeps a window without it near the target.
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
      // last is the start of this frame, so spent covers the work and any vsync wait. The rate is
      // read again each time, so a change takes effect at once. The delay is cut to whole
      // milliseconds: at 60 frames a second with 4 ms spent, 12.67 becomes 12.
      double frameTarget = 1.0 / std::max(1, engine_->targetFrameRate());
      if (spent < frameTarget) SDL_Delay(static_cast<Uint32>((frameTarget - spent) * 1000));
    }
  }
  engine_->NotifyQuit();
  return code;
}

}  // namespace engine
