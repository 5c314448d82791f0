/*
 * Builds the profile popup's object tree in code and hands its widgets to the ProfilePopup
 * component. The builder lays out the name row, the rank gauge, the trophies, the best score and
 * the close button, then collects pointers to them in Parts. The pencil and die are painted from
 * distance functions, negative inside the shape and positive outside, which Painted turns into
 * alpha. The gauge gets its own RankGraph, which the popup asks to refresh on opening.
 */
#include "home/profile/ProfilePopupTemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "home/dailychallenge/MonthlyTrophy.h"
#include "home/profile/ProfilePopup.h"
#include "home/rank/RankGraph.h"
#include "skins/ui/TextFieldLook.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {
using style::Box;
using style::Font;
namespace color = style::color;

// Distance in texture units from (u, v) to the segment a-b.
float Segment(float u, float v, float ax, float ay, float bx, float by) {
  const float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
  // t is how far along a-b the nearest point lies, clamped to the ends. For a = (0.3, 0.3), b =
  // (0.78, 0.78) and the point (0.9, 0.9) it would be 0.6 / 0.48 = 1.25, so it becomes 1 and the
  // distance is measured from b. The ends must differ, or this divides by zero.
  const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t);
}

// A pencil (the name can be edited) and a die (a random name): white, to be tinted.
std::shared_ptr<engine::Sprite> Painted(const char* key, float (*distance)(float, float)) {
  constexpr int kSize = 96;
  // The cast drops const, since Parts and SetSprite are given non-const sprites here.
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::WholeTexture(
      engine::ProceduralSprites::Paint(key, kSize, kSize,
                                       [distance](float u, float v) {
                                         // The distance is turned into pixels so that the edge is
                                         // one pixel wide at this texture size: half a pixel
                                         // inside gives alpha 1, on the edge 0.5, half a pixel
                                         // outside 0.
                                         const float d = distance(u, v) * kSize;
                                         return engine::Color{1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)};
                                       }),
      kSize));
}

// Subtracting a radius from a segment's distance gives a bar with round ends. The smaller of two
// distances joins the shapes, here a thick diagonal body and a thin, short tip toward (0, 0).
float PencilDistance(float u, float v) {
  const float body = Segment(u, v, 0.3f, 0.3f, 0.78f, 0.78f) - 0.09f;
  const float tip = Segment(u, v, 0.18f, 0.18f, 0.26f, 0.26f) - 0.04f;
  return std::min(body, tip);
}

float DieDistance(float u, float v) {
  // A rounded square outline with five pips.
  const float qx = std::abs(u - 0.5f) - 0.28f, qy = std::abs(v - 0.5f) - 0.28f;
  // Distance to a rounded square: half side 0.28 plus corner radius 0.1 reaches 0.38 from the
  // centre, so it spans 0.12 to 0.88. The hypot term counts outside the inner square, the min term
  // inside it.
  const float box = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - 0.1f;
  // The absolute value keeps just the outline, a band 0.035 to either side of the edge; the pips
  // are then joined to it.
  float d = std::abs(box) - 0.035f;
  const float pips[5][2] = {{0.5f, 0.5f}, {0.32f, 0.32f}, {0.68f, 0.68f}, {0.32f, 0.68f}, {0.68f, 0.32f}};
  for (const auto& p : pips) d = std::min(d, std::hypot(u - p[0], v - p[1]) - 0.06f);
  return d;
}

// Returns the count's label, which the popup fills in later; the cup picture is fixed here by
// level.
engine::Text& Trophy(engine::GameObject& parent, const char* name, float x, TrophyLevel level) {
  engine::GameObject& go = Box(parent, name, {x, -120}, {200, 200});
  style::Icon(go, "Cup", {0, 30}, 110, style::icon::kTrophy, MonthlyTrophy::GetSprite(level));
  return style::Label(go, "Count", {0, -60}, {200, 70}, Font::Heading, color::kText);
}

}  // namespace

engine::Prefab ProfilePopupTemplate(RankManager* rankManager, HighScoreManager* highScores,
                                    DailyChallengeRecord* dailyChallengeRecord) {
  // Captures by value because the builder runs after this function has returned. Just the pointers
  // are copied, so the records must outlive any later build.
  return engine::Prefab("ProfilePopup", [=](engine::GameObject& go) {
    style::PopupFrame(go, {960, 1240}, "profile_title");

    // The name, its edit marker and the die.
    engine::InputField& name = engine::InputField::Create(go, "NameInput", {560, 120}, style::type::kHeading);
    ApplyTextFieldLook(name);
    engine::RectTransform::Ensure(name.gameObject()).SetAnchoredPosition({-80, 380});
    engine::GameObject& marker = Box(go, "EditMarker", {250, 380}, {64, 64});
    auto& markerImage = marker.AddComponent<engine::Image>();
    markerImage.SetColor(color::kMutedText);
    // Matches the not-editing state, in which SetMarker also turns hits off.
    markerImage.SetRaycastTarget(false);
    style::StyledButton diceParts =
        style::MakeButton(go, "RandomName", {370, 380}, {120, 120}, ButtonOptionsOf(style::ButtonKind::Secondary, nullptr));
    auto& dieImage = Box(diceParts.object(), "Icon", {0, 0}, {72, 72}).AddComponent<engine::Image>();
    dieImage.SetSprite(Painted("ui_die", &DieDistance));
    // The icon lies on top of the button, so it must not catch presses meant for it.
    dieImage.SetRaycastTarget(false);
    engine::Button& dice = *diceParts.button;

    // The rank gauge.
    engine::Text& rank = style::Label(go, "Rank", {-340, 200}, {180, 120}, Font::Title, color::kAccent);
    engine::GameObject& gauge = Box(go, "Gauge", {80, 210}, {560, 48});
    style::RoundedFill(gauge, color::kRaised, style::radius::kSmall);
    auto& filled = Box(gauge, "Filled", {0, 0}, {540, 32}).AddComponent<engine::Image>();
    filled.SetColor(color::kAccent);
    filled.SetRaycastTarget(false);
    // Lets RankGraph show progress through the fill amount, leaving the bar's size alone.
    filled.SetFillMethod(engine::FillMethod::Horizontal);
    engine::Text& left = style::Label(go, "Blocks", {80, 150}, {560, 60}, Font::Caption, color::kMutedText);
    auto& graph = go.AddComponent<RankGraph>(rankManager, &rank, &left, &filled);

    style::Label(go, "TrophiesTitle", {0, 20}, {860, 80}, Font::Body, color::kMutedText, "profile_trophies");
    engine::Text& gold = Trophy(go, "Gold", -260, TrophyLevel::GOLD);
    engine::Text& silver = Trophy(go, "Silver", 0, TrophyLevel::SILVER);
    engine::Text& bronze = Trophy(go, "Bronze", 260, TrophyLevel::BRONZE);

    style::Label(go, "BestTitle", {0, -290}, {860, 80}, Font::Body, color::kMutedText, "profile_best_score");
    engine::Text& best = style::Label(go, "BestScore", {0, -380}, {860, 100}, Font::Title, color::kAccent);

    engine::Button& close =
        *style::MakeButton(go, "Close", {0, -520}, {360, 120}, ButtonOptionsOf(style::ButtonKind::Primary, "message_popup_ok")).button;
    close.gameObject().AddComponent<BackButton>();

    ProfilePopup::Parts p;
    p.nameInputField = &name;
    p.toggleImage = &markerImage;
    // While the name is edited the marker turns to a check; otherwise a pencil says it can be.
    p.toggleOnSprite = style::Icons::Get(style::icon::kCheck);
    p.toggleOffSprite = Painted("ui_pencil", &PencilDistance);
    // Gives the marker a picture from the start, the same one SetMarker uses while nothing is
    // edited.
    markerImage.SetSprite(p.toggleOffSprite);
    p.randomNicknameButton = &dice;
    p.rankGraph = &graph;
    p.highScoreManager = highScores;
    p.dailyChallengeRecord = dailyChallengeRecord;
    p.bestScore = &best;
    p.goldTrophyCount = &gold;
    p.silverTrophyCount = &silver;
    p.bronzeTrophyCount = &bronze;
    // Added last, once Parts is complete: the move hands everything over, and p is not to be read
    // afterwards.
    auto& popup = go.AddComponent<ProfilePopup>(std::move(p));
    popup.closeByBlocker = true;
    // The reference stays usable because the button and the popup component belong to the same
    // object tree.
    close.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

}  // namespace zolt
