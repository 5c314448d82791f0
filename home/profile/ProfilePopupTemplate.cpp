#include "home/profile/ProfilePopupTemplate.h"

#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "home/profile/ProfilePopup.h"
#include "home/rank/RankGraph.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
constexpr engine::Color kPanel{0.16f, 0.18f, 0.28f, 1};
constexpr engine::Color kInk{0.95f, 0.95f, 1, 1};
constexpr engine::Color kGold{0.98f, 0.74f, 0.2f, 1};
constexpr engine::Color kSilver{0.78f, 0.8f, 0.86f, 1};
constexpr engine::Color kBronze{0.8f, 0.5f, 0.28f, 1};
constexpr engine::Color kGreen{0.25f, 0.72f, 0.38f, 1};
constexpr engine::Color kSlot{0.24f, 0.28f, 0.44f, 1};

engine::Text& Trophy(engine::GameObject& parent, const char* name, float x, engine::Color c) {
  engine::GameObject& go = ui::Box(parent, name, {200, 200}, {x, -120});
  engine::GameObject& cup = ui::Box(go, "Cup", {110, 110}, {0, 30});
  auto& image = cup.AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::SoftCircle()));
  image.SetColor(c);
  image.SetRaycastTarget(false);
  return ui::Label(go, "Count", {200, 70}, {0, -60}, 50, kInk);
}
}  // namespace

engine::Prefab ProfilePopupTemplate(RankManager* rankManager, HighScoreManager* highScores,
                                    DailyChallengeRecord* dailyChallengeRecord) {
  return engine::Prefab("ProfilePopup", [=](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({960, 1240});
    DailyPaint(go, kPanel, true);
    ui::Label(go, "Title", {860, 110}, {0, 530}, 66, kGold, "profile_title");

    // The name, its edit marker and the dice.
    engine::InputField& name = engine::InputField::Create(go, "NameInput", {560, 120}, 60);
    engine::RectTransform::Ensure(name.gameObject()).SetAnchoredPosition({-60, 380});
    engine::GameObject& marker = ui::Box(go, "EditMarker", {80, 80}, {270, 380});
    auto& markerImage = marker.AddComponent<engine::Image>();
    engine::Button& dice = DailyTextButton(go, "RandomName", {120, 120}, {380, 380}, kSlot, nullptr);
    dice.gameObject().FindChild("text")->GetComponent<engine::Text>()->SetText("?");

    // The rank gauge.
    engine::Text& rank = ui::Label(go, "Rank", {200, 120}, {-330, 200}, 80, kGold);
    engine::GameObject& gauge = ui::Box(go, "Gauge", {560, 50}, {80, 210});
    DailyPaint(gauge, {0.1f, 0.1f, 0.15f, 1});
    engine::GameObject& fill = ui::Box(gauge, "Filled", {540, 36}, {0, 0});
    engine::Image& filled = DailyPaint(fill, kGold);
    filled.SetFillMethod(engine::FillMethod::Horizontal);
    engine::Text& left = ui::Label(go, "Blocks", {560, 60}, {80, 150}, 38, kInk);
    auto& graph = go.AddComponent<RankGraph>(rankManager, &rank, &left, &filled);

    ui::Label(go, "TrophiesTitle", {860, 80}, {0, 20}, 46, kInk, "profile_trophies");
    engine::Text& gold = Trophy(go, "Gold", -260, kGold);
    engine::Text& silver = Trophy(go, "Silver", 0, kSilver);
    engine::Text& bronze = Trophy(go, "Bronze", 260, kBronze);

    ui::Label(go, "BestTitle", {860, 80}, {0, -290}, 46, kInk, "profile_best_score");
    engine::Text& best = ui::Label(go, "BestScore", {860, 100}, {0, -380}, 72, kGold);

    engine::Button& close = DailyTextButton(go, "Close", {320, 120}, {0, -530}, kGreen, "message_popup_ok");
    close.gameObject().AddComponent<BackButton>();

    ProfilePopup::Parts p;
    p.nameInputField = &name;
    p.toggleImage = &markerImage;
    p.toggleOnSprite = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect());
    p.toggleOffSprite = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::SoftCircle());
    p.randomNicknameButton = &dice;
    p.rankGraph = &graph;
    p.highScoreManager = highScores;
    p.dailyChallengeRecord = dailyChallengeRecord;
    p.bestScore = &best;
    p.goldTrophyCount = &gold;
    p.silverTrophyCount = &silver;
    p.bronzeTrophyCount = &bronze;
    auto& popup = go.AddComponent<ProfilePopup>(std::move(p));
    popup.closeByBlocker = true;
    close.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

}  // namespace zolt
