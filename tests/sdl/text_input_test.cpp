// Typed text on the desktop backend: SDL's text events reach a focused field, and
// SDL's text entry runs only while a field is focused.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/sdl/OffscreenFixture.h"

namespace {

using namespace engine;

class SdlTextInput : public sdltest::OffscreenSdl {
 protected:
  SdlTextInput() : OffscreenSdl("zolt_text_input", 3) {}
  void SetUp() override {
    OffscreenSdl::SetUp();
    if (HasFatalFailure()) return;
    auto& canvas = backend_->engine().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto& box = canvas.AddChild("Field");
    box.AddComponent<RectTransform>().SetSizeDelta({400, 100});
    field_ = &box.AddComponent<InputField>();
    auto& text = box.AddChild("Text");
    text.AddComponent<RectTransform>().SetSizeDelta({380, 80});
    field_->SetTextComponent(&text.AddComponent<Text>());
  }

  static void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
  }
  static void PushKey(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  void Frame() { backend_->Frame(1.0 / 60.0); }

  InputField* field_ = nullptr;
};

TEST_F(SdlTextInput, TextEntryFollowsFocusAndEditsTheField) {
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());
  field_->ActivateInputField();
  Frame();
  ASSERT_TRUE(SDL_IsTextInputActive());

  PushText("K");
  PushText("\xEA\xB9\x80");  // a Hangul syllable, committed by the IME
  PushKey(SDLK_BACKSPACE);
  PushText("im");
  Frame();
  EXPECT_EQ(field_->text(), "Kim");
  PushKey(SDLK_BACKSPACE);
  PushKey(SDLK_BACKSPACE, true);  // a held backspace keeps deleting
  Frame();
  EXPECT_EQ(field_->text(), "K");

  PushKey(SDLK_RETURN);
  Frame();
  EXPECT_FALSE(field_->isFocused());
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());
  PushText("x");  // not typed into anything now
  Frame();
  EXPECT_EQ(field_->text(), "K");
}

}  // namespace
