/*
 * Assembles the options popup from styled boxes and hands the finished controls to an OptionPopup
 * component. Switch and Button create one control each and return a reference, whose address goes
 * into Parts. Help, login and the back key get their behaviour from components added to the
 * buttons here, so OptionPopup only needs pointers to the controls it listens to itself.
 */
#include "home/options/OptionPopupTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "home/options/OptionPopup.h"
#include "home/screen/widgets/LinkButton.h"
#include "shell/boot/cloud/UserIdentityUI.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
using style::Box;
using style::Font;
namespace color = style::color;

// A labelled switch: its pill track with the knob at the left, and the on state's
// green pill with the knob at the right shown over it.
engine::Toggle& Switch(engine::GameObject& parent, const char* name, float y, const char* key, const char* icon,
                       engine::GameObject*& onFace) {
  // The icon is optional: the push row passes null and shows its label alone.
  if (icon) style::Icon(parent, "icon", {-320, y}, 64, icon, color::kMutedText);
  style::Label(parent, name, {-90, y}, {380, 90}, Font::Heading, color::kText, key)
      .SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::GameObject& track = Box(parent, "switch", {260, y}, {180, 96});
  style::RoundedFill(track, color::kDisabled, style::radius::kLarge, true);
  auto knob = [](engine::GameObject& face, float x, engine::Color c) {
    // The 76-wide knob sits 42 off the centre of a 180 by 96 track. Its outer edge is at 42 + 38 =
    // 80 of 90, which leaves the same margin of 10 as above and below it (48 - 38).
    auto& image = Box(face, "knob", {x, 0}, {76, 76}).AddComponent<engine::Image>();
    image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc()));
    image.SetColor(c);
    // The knob is only a picture; as a raycast target it would catch taps meant for the track
    // below.
    image.SetRaycastTarget(false);
  };
  knob(track, -42, color::kMutedText);
  // The on face has the track's full size and is created after the grey knob, so while active it
  // hides the off state completely. The caller gets it through onFace, because showing and hiding
  // it is left to OptionPopup.
  onFace = &Box(track, "on", {0, 0}, {180, 96});
  style::RoundedFill(*onFace, color::kSuccess, style::radius::kLarge);
  knob(*onFace, 42, color::kTextOnPrimary);
  return track.AddComponent<engine::Toggle>();
}

engine::Button& Button(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                       style::ButtonKind kind, const char* key, const char* icon = nullptr) {
  return *style::MakeButton(parent, name, pos, size, ButtonOptionsOf(kind, key, icon)).button;
}
}  // namespace

void BuildOptionPopup(engine::GameObject& go, Korvi::AudioController* audioController, const std::string& supportHost) {
  style::PopupFrame(go, {840, 1100}, "options_title");
  OptionPopup::Parts parts;
  parts.audioController = audioController;
  parts.soundToggle = &Switch(go, "sound", 260, "options_sound", style::icon::kSoundOn, parts.soundToggleOn);
  parts.vibrationToggle =
      &Switch(go, "vibration", 130, "options_vibration", style::icon::kVibrationOn, parts.vibrationToggleOn);
  parts.pushAlarmToggle = &Switch(go, "push", 0, "options_push", nullptr, parts.pushAlarmToggleOn);
  // Help and credits are 340 wide at -185 and 185, so they span -355 to -15 and 15 to 355. That
  // leaves a gap of 30 and a row 710 wide, the width of the login button below.
  engine::Button& help =
      Button(go, "help", {-185, -150}, {340, 120}, style::ButtonKind::Secondary, "options_help", style::icon::kHelp);
  help.gameObject().AddComponent<LinkButton>(OptionPopup::SupportUrl(supportHost));
  parts.creditButton = &Button(go, "credit", {185, -150}, {340, 120}, style::ButtonKind::Secondary, "options_credits");
  // The social login, added to the cloud identity.
  engine::Button& login = Button(go, "login", {0, -290}, {710, 120}, style::ButtonKind::Secondary, "options_login");
  login.gameObject().AddComponent<UserIdentityUI>(&login);
  parts.closeButton = &Button(go, "close", {0, -440}, {360, 120}, style::ButtonKind::Primary, "options_close");
  parts.closeButton->gameObject().AddComponent<BackButton>();
  // OptionPopup takes Parts by value, so this comes last: a pointer filled in after this call
  // would not reach the component.
  go.AddComponent<OptionPopup>(parts);
}

}  // namespace zolt
