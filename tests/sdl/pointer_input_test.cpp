// The pointer on the desktop backend: a press whose first move arrives before the
// next frame still shows, for one frame, where it went down.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "tests/sdl/OffscreenFixture.h"

namespace {

using namespace engine;

class SdlPointer : public sdltest::OffscreenSdl {
 protected:
  SdlPointer() : OffscreenSdl("zolt_pointer", 3) {}
  // Mouse events in window points, finger events as fractions of the output.
  static void Push(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_FINGERDOWN || type == SDL_FINGERMOTION || type == SDL_FINGERUP) {
      e.tfinger.fingerId = 1;
      e.tfinger.x = x;
      e.tfinger.y = y;
    } else if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(x);
      e.motion.y = static_cast<Sint32>(y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(x);
      e.button.y = static_cast<Sint32>(y);
    }
    SDL_PushEvent(&e);
  }
  Touch Frame() {
    backend_->Frame(1.0 / 60.0);
    return backend_->engine().input().GetTouch(0);
  }

};

TEST_F(SdlPointer, AMoveInThePressFrameComesOneFrameLater) {
  struct Way {
    const char* what;
    Uint32 down, motion, up;
    float x, y0, y1;
  };
  for (const Way& w : {Way{"mouse", SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, 270, 700, 620},
                       Way{"finger", SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP, 0.5f, 0.7f, 0.6f}}) {
    SCOPED_TRACE(w.what);
    Push(w.down, w.x, w.y0);
    Push(w.motion, w.x, w.y1);
    const Touch began = Frame();
    ASSERT_EQ(began.phase, TouchPhase::Began);
    const Touch moved = Frame();
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_GT(moved.deltaPosition.y, 100);  // up the screen, in canvas points
    EXPECT_EQ(moved.position.y - moved.deltaPosition.y, began.position.y);
    EXPECT_EQ(Frame().phase, TouchPhase::Stationary);
    Push(w.up, w.x, w.y1);
    Frame();
    Frame();  // released
  }
}

}  // namespace
