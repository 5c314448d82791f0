/*
 * Builds the home screen's quest widget and connects it to the rest of the home.
 * BuildDailyQuestWidget assembles the card with its name, bar, markers and walker, and hands their
 * pointers to DailyQuestUI. The builder from DailyQuestHomeBuilder calls it when a home screen is
 * made, then adds the updater that needs the widget, queues it as an interrupter and registers the
 * reward popup.
 */
#include "home/dailyquest/DailyQuestHome.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/ProceduralSprites.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "home/dailyquest/DailyQuestBoxAnimation.h"
#include "home/dailyquest/DailyQuestManager.h"
#include "home/dailyquest/DailyQuestUI.h"
#include "home/dailyquest/QuestMarker.h"
#include "home/dailyquest/UpdateDailyQuestUI.h"
#include "home/screen/UIScreenInterruptController.h"

namespace zolt {

namespace {

using style::Box;
namespace color = style::color;

// Also the range of x on the bar: 0 is its left end, 350 its middle and 700 its right end.
constexpr float kBarWidth = 700;
// As many as the largest Objective that DailyQuest's own quests have, 3 for Bonus; the others have
// 2. A longer quest would have more games than there are markers.
constexpr int kMarkers = 3;

// The pictures take no raycasts, so they do not catch touches meant for something else.
engine::Image& Picture(engine::GameObject& go, engine::Color c,
                       const std::shared_ptr<const engine::Sprite>& sprite = engine::ProceduralSprites::Disc()) {
  auto& image = go.AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(sprite));
  image.SetColor(c);
  image.SetRaycastTarget(false);
  return image;
}

// Anchored at the bar's left end, so x is the distance along it.
engine::GameObject& OnBar(engine::GameObject& bar, const char* name, engine::Vec2 size) {
  engine::GameObject& go = bar.AddChild(name);
  auto& rt = engine::RectTransform::Ensure(go);
  // Both anchors sit on one point, so the size stays fixed and does not stretch with the bar.
  rt.SetAnchors({0, 0.5f}, {0, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition({0, 0});
  return go;
}

}  // namespace

DailyQuestUI& BuildDailyQuestWidget(engine::GameObject& parent, ::UIFrame& frame, DailyQuestManager& manager) {
  // Between the play button and the footer.
  engine::GameObject& card = style::MakePanel(parent, "daily_quest", {0, -600}, {900, 150}).object();
  // The card is for looking at; touches on it go through to what lies behind.
  card.GetComponent<engine::Image>()->SetRaycastTarget(false);
  DailyQuestUI::Parts p;
  p.uiFrame = &frame;
  p.dailyQuestManager = &manager;
  engine::Text& name = style::Label(card, "quest_name", {0, 40}, {860, 64}, style::Font::Body, color::kText);
  p.questNameLocalize = &name.gameObject().AddComponent<engine::LocalizedText>();
  using Type = DailyQuest::Type;
  // The values are localization keys, one for each kind in the chain. A new kind needs its entry
  // here as well.
  p.localizedQuestNames = {{Type::Beginner, "daily_quest_name_beginner"},
                           {Type::Special, "daily_quest_name_special"},
                           {Type::Normal, "daily_quest_name_normal"},
                           {Type::Bonus, "daily_quest_name_bonus"}};

  engine::GameObject& bar = Box(card, "progress_bar", {0, -36}, {kBarWidth, 16});
  // The corner value 8 is half the bar's height of 16, which rounds its ends fully.
  Picture(bar, color::kRaised, engine::ProceduralSprites::RoundedRect(8));
  p.progressBar = &engine::RectTransform::Ensure(bar);
  for (int i = 0; i < kMarkers; ++i) {
    // Each marker starts at the left end of the bar; DailyQuestUI gets the bar and the markers to
    // place them.
    engine::GameObject& dot = OnBar(bar, "quest_marker", {44, 44});
    Picture(dot, color::kSecondary);
    engine::GameObject& star = Box(dot, "star", {0, 0}, {44, 44});
    auto& starImage = star.AddComponent<engine::Image>();
    starImage.SetSprite(style::Icons::Get(style::icon::kStar));
    starImage.SetColor(color::kAccent);
    starImage.SetRaycastTarget(false);
    // The burst is a child of the star, so it is switched off together with it and needs the star
    // active to be seen.
    auto& burst = star.AddChild("burst").AddComponent<engine::ParticleSystem>();
    burst.space = engine::DrawSpace::Canvas;
    burst.startColor = color::kAccent;
    burst.startSpeedMin = 150;
    burst.startSpeedMax = 300;
    burst.startSizeMin = 8;
    burst.startSizeMax = 16;
    burst.gravity = 0;
    burst.startLifetime = 0.4f;
    burst.burstCount = 10;
    // A marker begins without its star, as no game has been counted yet.
    star.SetActive(false);
    p.questMarkers.push_back(&dot.AddComponent<QuestMarker>(&engine::RectTransform::Ensure(star), &burst));
  }
  // Made after the markers, so it follows them among the bar's children.
  engine::GameObject& walker = OnBar(bar, "progress_marker", {60, 60});
  p.progressMarker = &engine::RectTransform::Ensure(walker);
  // The picture is a child of its own, so it can be animated without changing the walker's
  // distance along the bar.
  engine::GameObject& walkerImage = Box(walker, "image", {0, 0}, {52, 52});
  Picture(walkerImage, color::kSuccess);
  Picture(Box(walkerImage, "ring", {0, 0}, {52, 52}), color::kText, engine::ProceduralSprites::Ring(0.16f));
  p.progressMarkerImage = &engine::RectTransform::Ensure(walkerImage);
  // The component takes over the whole set of pointers at once, so p must be complete here and is
  // not used afterwards.
  return card.AddComponent<DailyQuestUI>(std::move(p));
}

HomeScreen::WidgetBuilder DailyQuestHomeBuilder(DailyQuestHomeParts parts) {
  // The parts are copied into the builder, which may run after the caller's struct is gone. The
  // objects behind the pointers must still exist then.
  return [parts](HomeScreen& home) {
    // Without a manager the home gets neither the widget nor the popup.
    if (!parts.manager) return;
    DailyQuestUI& widget = BuildDailyQuestWidget(home.WidgetRoot(), home.Frame(), *parts.manager);
    auto& update = home.parts().root->AddComponent<UpdateDailyQuestUI>(home.Frame(), *parts.manager, widget);
    engine::GameObject& screen = home.Screen().gameObject();
    // A CanvasGroup already on the screen is reused, so that there is one group for the updater to
    // switch and not two.
    auto* group = screen.GetComponent<engine::CanvasGroup>();
    update.AddRaycasterToDisable(group ? *group : screen.AddComponent<engine::CanvasGroup>());
    home.Interrupts().AddInterrupter(update);
    // The unlock item comes from the manager's own parts. The manager puts the same pointer into
    // the Beginner reward, and the popup recognises it by that address when it closes.
    home.AddPopup(DailyQuestBoxAnimation::kId,
                  DailyQuestBoxAnimation::DefaultTemplate(parts.adsManager, parts.currencyManager,
                                                          parts.manager->GetParts().unlockItem, parts.exclamationSFX));
  };
}

}  // namespace zolt
