// The home as a new player first sees it in the booted app: texts that read on what
// they sit on, labels inside their buttons, the pouch's picture, the locked daily
// tile.
#include "tests/app/app_support.h"

#include <set>
#include <string>
#include <vector>

#include "engine/render/ProceduralSprites.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/Style.h"

namespace {

using apptest::Placement;

// The colour that reaches the screen, colour times tint per channel. Alpha is multiplied too, so
// an opaque image under a tint of alpha 0.5 counts as half transparent in the checks below.
engine::Color Drawn(const engine::Graphic& g) {
  const engine::Color c = g.color(), t = g.tint();
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

// Allows half a unit of rounding on each edge, and `inset` shrinks `outer` on all four sides. With
// an outer span of 0 to 100 and an inset of 10, the inner one may run from 9.5 to 90.5.
bool Inside(const engine::RectF& inner, const engine::RectF& outer, float inset = 0) {
  return inner.x >= outer.x + inset - 0.5f && inner.y >= outer.y + inset - 0.5f &&
         inner.x + inner.w <= outer.x + outer.w - inset + 0.5f && inner.y + inner.h <= outer.y + outer.h - inset + 0.5f;
}

// Laid out at a practically unlimited width so that nothing wraps: the result is the widest line
// as written, or 0 when there are no lines.
float TextWidth(const engine::Text& t) {
  float w = 0;
  for (const auto& l : t.LayoutAt(1e9f)) w = std::max(w, l.width);
  return w;
}

// The walk starts at the object itself, so one that bears a listed name counts as under it.
bool Under(const engine::GameObject& go, const std::set<std::string>& names) {
  for (const engine::GameObject* p = &go; p; p = p->parent())
    if (names.count(p->name())) return true;
  return false;
}

class HomeLookTest : public apptest::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start(true, false);
    ASSERT_TRUE(FramesUntil(Placement::HOME)) << failure_->message();
    home_ = zolt::HomeScreen::Find(engine());
    ASSERT_NE(home_, nullptr);
    PopupLayer& layer = *home_->Frame().GetPopupLayer();
    // A first visit's notices open by themselves: close them until the home stays clear.
    for (int quiet = 0, rounds = 0; quiet < 90 && rounds < 2000; ++rounds) {
      // It takes 90 empty frames in a row to count as clear, since a notice may open some frames
      // after the last one closed; `rounds` keeps the loop finite.
      Frames(1);
      if (layer.OpenCount() == 0) {
        ++quiet;
        continue;
      }
      quiet = 0;
      layer.CloseTop();
      Frames(31);
    }
    // The loop also ends when its rounds run out, perhaps with a popup still open, which would
    // cover what the tests look at.
    ASSERT_EQ(layer.OpenCount(), 0);
  }
  engine::GameObject& Root() { return *home_->parts().root; }
  // The first match that is active in the hierarchy, or null; an object without a RectTransform is
  // not found.
  engine::GameObject* Named(const char* name) {
    for (auto* rt : Root().GetComponentsInChildren<engine::RectTransform>())
      if (rt->gameObject().name() == name && rt->gameObject().activeInHierarchy()) return &rt->gameObject();
    return nullptr;
  }
  zolt::HomeScreen* home_ = nullptr;
};

// The parts the home builds itself (the rank medal, the plant and the quest box
// bring their own look).
const std::set<std::string> kHomeParts = {
    "Play",           "home_best_title",    "home_best_score",        "statistics_button", "coin_pouch_button",
    "options_button", "leaderboard_button", "daily_challenge_button", "Name",              "Greeting",
    "Footer"};

TEST_F(HomeLookTest, TextsReadOnWhatTheySitOnAndStayInsideTheirButtons) {
  for (const char* locale : {"en", "ko"}) {
  SCOPED_TRACE(locale);
  engine().Extension<engine::Localization>().SelectLocale(locale);
  Frames(2);
  const std::string play = home_->parts().playButton->gameObject().GetComponentInChildren<engine::Text>()->text();
  // Shows that the switch of language took hold: the button reads PLAY in English and must read
  // something else in Korean.
  EXPECT_EQ(std::string(locale) == "en", play == "PLAY") << play;
  int checked = 0;
  for (engine::Text* text : Root().GetComponentsInChildren<engine::Text>()) {
    engine::GameObject& go = text->gameObject();
    if (!go.activeInHierarchy() || text->text().empty() || !Under(go, kHomeParts)) continue;
    // Behind it: the nearest opaque image above it in the tree.
    const engine::Image* behind = nullptr;
    for (const engine::GameObject* p = go.parent(); p && !behind; p = p->parent())
      if (const auto* image = p->GetComponent<engine::Image>(); image && Drawn(*image).a > 0.99f) behind = image;
    ASSERT_NE(nullptr, behind) << go.name();
    const float ratio = zolt::style::Contrast(Drawn(*text), Drawn(*behind));
    // Judged by the fitted size, so a label shrunk to fit its box must meet the stricter ratio
    // once it drops below kLarge.
    const float needed = text->FittedFontSize() >= zolt::style::type::kLarge ? 3.0f : 4.5f;
    EXPECT_GE(ratio, needed) << go.name() << " \"" << text->text() << "\" on " << behind->gameObject().name();
    // In a button, the label keeps off its edges and its text stays in its box.
    for (const engine::GameObject* p = go.parent(); p; p = p->parent())
      if (p->GetComponent<engine::Button>()) {
        const engine::RectF box = engine::RectTransform::Ensure(go).WorldRect();
        // `Ensure` takes a mutable object, while this walk up the parents is const.
        const engine::RectF button = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(*p)).WorldRect();
        EXPECT_TRUE(Inside(box, button, zolt::style::kPadding * 0.5f)) << go.name() << " in " << p->name();
        // The width is the unwrapped one, so a label that fits only by wrapping fails here.
        EXPECT_LE(TextWidth(*text), box.w + 0.5f) << go.name() << " \"" << text->text() << "\"";
        // Only the nearest button around the text counts.
        break;
      }
    ++checked;
  }
  // Counted per language; without it, renamed parts would leave the loop with nothing to check and
  // the test would still pass.
  EXPECT_GT(checked, 8) << "the home's texts were found";
  }
}

TEST_F(HomeLookTest, ThePouchShowsItsPictureAndTheLockedDailyTileHidesItsDate) {
  engine::GameObject* pouch = Named("coin_pouch_button");
  ASSERT_NE(pouch, nullptr);
  for (engine::Text* t : pouch->GetComponentsInChildren<engine::Text>()) EXPECT_NE("$", t->text());
  const engine::GameObject* icon = pouch->FindChild("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(zolt::style::Icons::Get(zolt::style::icon::kPouch), icon->GetComponent<engine::Image>()->sprite());

  // A new player's daily tile is locked: an opaque cover over the day and the month,
  // drawn after them, and the caption still in view.
  engine::GameObject* tile = Named("daily_challenge_button");
  ASSERT_NE(tile, nullptr);
  engine::GameObject* lock = tile->FindChild("daily_lock");
  ASSERT_NE(lock, nullptr);
  ASSERT_TRUE(lock->activeInHierarchy());
  // `Drawn` reads just the image's own colour and tint, so the group's alpha needs its own check
  // for the cover to be opaque.
  EXPECT_EQ(1, lock->GetComponent<engine::CanvasGroup>()->alpha);
  const engine::Image* cover = lock->GetComponent<engine::Image>();
  ASSERT_NE(cover, nullptr);
  EXPECT_GT(Drawn(*cover).a, 0.99f);
  const engine::RectF covered = engine::RectTransform::Ensure(*lock).WorldRect();
  for (const char* name : {"daily_day", "daily_month"}) {
    engine::GameObject* part = tile->FindChild(name);
    ASSERT_NE(part, nullptr) << name;
    EXPECT_TRUE(Inside(engine::RectTransform::Ensure(*part).WorldRect(), covered)) << name;
    // Later siblings draw over earlier ones, so the lock needs the higher index to hide the day
    // and the month.
    EXPECT_LT(part->transform().GetSiblingIndex(), lock->transform().GetSiblingIndex()) << name;
  }
  for (engine::Text* t : tile->GetComponentsInChildren<engine::Text>())
    if (t->text() == "DAILY") {
      const engine::RectF caption = engine::RectTransform::Ensure(t->gameObject()).WorldRect();
      // Compares vertical spans only, and touching edges do not overlap: a cover from 0 to 80
      // leaves a caption from 80 to 100 in view.
      EXPECT_FALSE(caption.y + caption.h > covered.y && caption.y < covered.y + covered.h) << "the caption is in view";
    }
}

}  // namespace
