#include "home/options/OptionPopupTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/ui/UiParts.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "home/options/OptionPopup.h"
#include "home/screen/widgets/LinkButton.h"
#include "features/ui/Palette.h"
#include "shell/boot/cloud/UserIdentityUI.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
using palette::kPanel;
using palette::kInk;
constexpr engine::Color kOff{0.30f, 0.33f, 0.45f, 1};
constexpr engine::Color kOn{0.30f, 0.72f, 0.42f, 1};
constexpr engine::Color kButton{0.35f, 0.55f, 0.95f, 1};

// A labelled switch: its track, with the knob of the on state shown over it.
engine::Toggle& Switch(engine::GameObject& parent, const char* name, float y, const char* key,
                       engine::GameObject*& onFace) {
  ui::Label(parent, name, {420, 90}, {-160, y}, 52, kInk, key);
  engine::GameObject& track = ui::Box(parent, "switch", {200, 90}, {230, y});
  DailyPaint(track, kOff, true);
  onFace = &ui::Box(track, "on", {200, 90}, {0, 0});
  DailyPaint(*onFace, kOn);
  return track.AddComponent<engine::Toggle>();
}
}  // namespace

void BuildOptionPopup(engine::GameObject& go, Korvi::AudioController* audioController, const std::string& supportHost) {
  engine::RectTransform::Ensure(go).SetSizeDelta({840, 1100});
  DailyPaint(go, kPanel, true);
  ui::Label(go, "title", {760, 100}, {0, 440}, 72, kInk, "options_title");
  OptionPopup::Parts parts;
  parts.audioController = audioController;
  parts.soundToggle = &Switch(go, "sound", 260, "options_sound", parts.soundToggleOn);
  parts.vibrationToggle = &Switch(go, "vibration", 120, "options_vibration", parts.vibrationToggleOn);
  parts.pushAlarmToggle = &Switch(go, "push", -20, "options_push", parts.pushAlarmToggleOn);
  engine::Button& help = DailyTextButton(go, "help", {340, 120}, {-185, -160}, kButton, "options_help");
  help.gameObject().AddComponent<LinkButton>(OptionPopup::SupportUrl(supportHost));
  parts.creditButton = &DailyTextButton(go, "credit", {340, 120}, {185, -160}, kButton, "options_credits");
  // The social login, added to the cloud identity.
  engine::Button& login = DailyTextButton(go, "login", {710, 120}, {0, -300}, kButton, "options_login");
  login.gameObject().AddComponent<UserIdentityUI>(&login);
  parts.closeButton = &DailyTextButton(go, "close", {340, 120}, {0, -440}, kOn, "options_close");
  parts.closeButton->gameObject().AddComponent<BackButton>();
  go.AddComponent<OptionPopup>(parts);
}

}  // namespace zolt
