/*
 * Gives the home its credits, message and local-score popups and its leaderboard button, and fills
 * the score popup on demand. AppWidgets reads the credits at once, then returns a lambda that
 * registers the popups and builds the button on the home it is given. ShowLocalBoards writes the
 * scores into one text and passes it in a property bag to the home's frame; LocalBoardPopup reads
 * the same keys back. It therefore needs an open home on which that builder has run.
 */
#include "app/WidgetsSetup.h"

#include <fmt/format.h>

#include <any>
#include <memory>

#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "home/options/CreditPopupTemplate.h"
#include "home/screen/widgets/JumpingDot.h"
#include "home/screen/widgets/MessagePopupTemplate.h"
#include "home/screen/widgets/WaitingUI.h"
#include "shell/leaderboard/LeaderBoardButton.h"
#include "shell/leaderboard/LeaderBoardController.h"
#include "shell/widgets/BackButton.h"
#include "shell/widgets/CreditPopup.h"

namespace app {

namespace {

constexpr const char* kMessagePopupId = "message";
// AppWidgets registers the popup under this id and ShowLocalBoards asks for it.
constexpr const char* kLocalBoardPopupId = "local_leaderboard";
// Over the home's popups, under the loading screen.
constexpr int kWaitingSortingOrder = 20000;

// Falls back to the key itself when no localization is current.
std::string Text(const char* key) {
  const engine::Localization* l = engine::Localization::Current();
  return l ? l->Get(key) : std::string(key);
}

// A null bag, or a value of another type, gives an empty text: any_cast on a pointer answers null
// instead of throwing. The type must match exactly, so a value held as const char* would read as
// empty too.
std::string TextOf(const UIPropertiesPtr& bag, const char* key) {
  const std::any value = bag ? bag->Get(key) : std::any();
  const auto* text = std::any_cast<std::string>(&value);
  return text ? *text : std::string();
}

// The local boards: the title and the scores as plain text.
class LocalBoardPopup : public UIPopup {
 public:
  LocalBoardPopup(engine::Text* title, engine::Text* scores) : _title(title), _scores(scores) {}

 protected:
  // A missing entry sets an empty text, so nothing from an earlier opening stays on show. A label
  // that is gone is skipped.
  void OpenImpl(const UIPropertiesPtr& properties) override {
    if (engine::Text* t = _title.get()) t->SetText(TextOf(properties, "title"));
    if (engine::Text* t = _scores.get()) t->SetText(TextOf(properties, "message"));
  }

 private:
  engine::ComponentRef<engine::Text> _title;
  engine::ComponentRef<engine::Text> _scores;
};

// A button that closes its popup, for the back key too.
engine::Button& CloseButton(engine::GameObject& popup, const char* key, float y) {
  // Only the look and the back key are set up here; the closing itself is the click listener the
  // caller adds.
  engine::Button& ok = *zolt::style::MakeButton(popup, "close", {0, y}, {320, 120},
                                                {.kind = zolt::style::ButtonKind::Primary, .key = key,
                                                 .font = zolt::style::Font::Heading})
                            .button;
  ok.gameObject().AddComponent<zolt::BackButton>();
  return ok;
}

engine::Prefab LocalBoardPopupTemplate() {
  return engine::Prefab("LocalBoardPopup", [](engine::GameObject& go) {
    zolt::style::PopupFrame(go, {840, 1300});
    engine::Text& title = zolt::style::Label(go, "title", {0, 540}, {760, 110}, zolt::style::Font::Title,
                                             zolt::style::color::kAccent);
    engine::Text& scores = zolt::style::Label(go, "scores", {0, 20}, {700, 900}, zolt::style::Font::Body);
    scores.SetWordWrap(true);
    engine::Button& ok = CloseButton(go, "message_popup_ok", -540);
    // Added after the labels, because it is given pointers to them.
    auto& popup = go.AddComponent<LocalBoardPopup>(&title, &scores);
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

// What the screen shows while the sign-in runs: a dimmer over everything with
// jumping dots beside a label.
engine::Prefab WaitingOverlayTemplate() {
  return engine::Prefab("LeaderboardWaiting", [](engine::GameObject& go) {
    go.AddComponent<engine::Canvas>().SetSortingOrder(kWaitingSortingOrder);
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    zolt::style::Backdrop(go, "dim");  // catches the touches meanwhile
    engine::Text& label = zolt::style::Label(go, "label", {0, 60}, {700, 100}, zolt::style::Font::Heading,
                                             zolt::style::color::kText, "leaderboard_waiting");
    std::vector<zolt::JumpingDot*> dots;
    for (int i = 0; i < 3; ++i) {
      // The dots stand 60 apart around the centre: i = 0, 1, 2 gives x = -60, 0, 60.
      engine::GameObject& dot = zolt::style::Box(go, "dot", {-60.0f + 60.0f * static_cast<float>(i), -40}, {36, 36});
      auto& image = dot.AddComponent<engine::Image>();
      image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc()));
      image.SetColor(zolt::style::color::kText);
      // Keeps the dots out of the touch tests, which are left to the dimmer.
      image.SetRaycastTarget(false);
      dots.push_back(&dot.AddComponent<zolt::JumpingDot>());
    }
    go.AddComponent<zolt::WaitingUI>(dots, &label);
  });
}

}  // namespace

zolt::HomeScreen::WidgetBuilder AppWidgets(engine::Engine&, zolt::NormalGameServices& services) {
  // The file is read when the builder is made, not when a home is built. The lambdas share the
  // content by shared_ptr, so it lives as long as the builder or the popup's prefab needs it.
  auto credits = std::make_shared<zolt::CreditContent>(
      zolt::CreditContent::Load(engine::ContentLoader::LoadJson(zolt::CreditContent::kContentFile)));
  // Borrowed from the services, which must still be there when the builder runs and the button
  // uses them.
  const zolt::HighScoreManager* highScores = services.highScores.get();
  const zolt::RankManager* rank = services.rank.get();
  return [credits, highScores, rank](zolt::HomeScreen& home) {
    home.AddPopup(zolt::CreditPopup::kId,
                  engine::Prefab("CreditPopup", [credits](engine::GameObject& go) { zolt::BuildCreditPopup(go, *credits); }));
    home.AddPopup(kMessagePopupId, zolt::MessagePopupTemplate(true));
    home.AddPopup(kLocalBoardPopupId, LocalBoardPopupTemplate());

    engine::Button& button =
        *zolt::style::MakeButton(home.WidgetRoot(), "leaderboard_button", {395, 20}, {200, 170},
                                 {.key = "leaderboard_button", .icon = zolt::style::icon::kRanking,
                                  .font = zolt::style::Font::Caption, .iconAbove = true})
             .button;
    auto& board = button.gameObject().AddComponent<zolt::LeaderBoardButton>();
    board.SetParts(&button, highScores, rank, &home.Frame());
    board.SetWaitingUiPrefab(WaitingOverlayTemplate());
    // Keys: the message popup shows the locale's texts.
    board.SetTexts("leaderboard_fail_title", "leaderboard_fail_message_ios", "leaderboard_fail_message_android");
  };
}

void ShowLocalBoards(const std::map<std::string, std::vector<long long>>& boards) {
  engine::Engine* engine = engine::Engine::Current();
  zolt::HomeScreen* home = engine ? zolt::HomeScreen::Find(*engine) : nullptr;
  // With no engine or no open home there is nowhere to show the popup, so the call does nothing.
  if (!home) return;
  std::string message;
  // Appends one board to the message. A missing or empty board is left out together with its
  // title. Each line already ends in a line break, so the extra one puts a blank line between two
  // boards and none before the first.
  auto section = [&](const std::string& board, const char* titleKey) {
    auto it = boards.find(board);
    if (it == boards.end() || it->second.empty()) return;
    if (!message.empty()) message += "\n";
    message += Text(titleKey) + "\n";
    int place = 1;
    // The scores are listed in the order given, so the caller must put the best first. Scores 900
    // and 700 become "1. 900" and "2. 700". The place goes up with each line written and the loop
    // stops at 11, after ten lines.
    for (long long s : it->second) {
      if (place > 10) break;
      message += fmt::format("{0}. {1}\n", place++, s);
    }
  };
  section(zolt::LeaderBoardController::HighScoreBoardId, "leaderboard_high_score");
  section(zolt::LeaderBoardController::RankBoardId, "leaderboard_rank");
  // Reached with an empty message only when both boards were left out.
  if (message.empty()) message = Text("leaderboard_empty");
  UIPropertiesPtr bag = UIProperties::Get();
  // Both values are std::string, the one type TextOf reads back, under the keys that OpenImpl asks
  // for.
  bag->Set("title", Text("leaderboard_title"));
  bag->Set("message", message);
  home->Frame().ShowPopup(kLocalBoardPopupId, bag);
}

}  // namespace app
