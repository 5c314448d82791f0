// The look of the popup "daily_box": a panel with the box, the reward picture
// and name, the claim button and the take-or-double choice.
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/UiKit.h"
#include "framework/ui/transport/UITransportable.h"
#include "home/dailyquest/DailyQuestBoxAnimation.h"
#include "home/dailyquest/DailyQuestBoxSkeleton.h"
#include "home/dailyquest/DailyQuestPortableHandler.h"
#include "home/dailyquest/DoubleCoinHandler.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt {

namespace {

using style::Box;
using style::Font;
namespace color = style::color;

// With a key the label is localized text; without one the button still gets a label, which the
// caller can fill through the returned parts.
style::StyledButton Button(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                           style::ButtonKind kind, const char* key = nullptr) {
  style::ButtonOptions opts = ButtonOptionsOf(kind, key);
  opts.text = key ? "" : " ";  // a label to write the amount into
  return style::MakeButton(parent, name, pos, size, opts);
}

}  // namespace

engine::Prefab DailyQuestBoxAnimation::DefaultTemplate(AdsManager* adsManager,
                                                       Korvi::Currency::ICurrencyManager* currencyManager,
                                                       const Korvi::ItemSystem::IItem* unlockItem,
                                                       const Korvi::AudioClipObject* exclamationSFX) {
  // The pointers are captured by value and used whenever the prefab is built, so what they point
  // to must outlive it.
  return engine::Prefab("DailyQuestBox", [=](engine::GameObject& go) {
    style::PopupFrame(go, {880, 1080}, "daily_quest_box_title");

    Parts p;
    // Rays, box and picture share the centre {0, 120}, so the picture grows and the rays burst
    // where the box shrinks away.
    engine::GameObject& rays = Box(go, "rays", {0, 120}, {10, 10});
    auto& particles = rays.AddComponent<engine::ParticleSystem>();
    particles.space = engine::DrawSpace::Canvas;
    particles.startColor = color::kAccent;
    particles.startSpeedMin = 300;
    particles.startSpeedMax = 600;
    particles.startSizeMin = 18;
    particles.startSizeMax = 36;
    // Without gravity the particles are not pulled downwards and spread evenly around the reward.
    particles.gravity = 0;
    particles.burstCount = 24;
    p.rayParticle = &particles;

    engine::GameObject& boxGo = Box(go, "box", {0, 120}, {400, 400});
    auto& skeleton = boxGo.AddComponent<engine::SkeletonGraphic>(DailyQuestBoxSkeleton());
    // At this scale the lid, 1.8 wide, comes to 324 and fits the 400 wide object with room for the
    // wobble.
    skeleton.scale = 180;
    p.skeletonGraphic = &skeleton;

    engine::GameObject& picture = Box(go, "reward_image", {0, 120}, {250, 250});
    p.image = &picture.AddComponent<engine::Image>();
    p.image->SetRaycastTarget(false);
    // Sits on the same object as the image, so the picture the player sees is the one that flies
    // off. CloseImpl puts it back here afterwards.
    p.rewardTransportable = &picture.AddComponent<UITransportable>();
    p.image->SetPreserveAspect(true);
    p.rewardName = &style::Label(go, "reward_name", {0, -110}, {820, 110}, Font::Heading, color::kText);

    p.claimButton = Button(go, "claim_button", {0, -330}, {520, 140}, style::ButtonKind::Primary, "daily_quest_claim").button;

    // Takes the same place as the claim button. OpenImpl hides both and BoxComplete shows one of
    // them, depending on the kind of reward.
    engine::GameObject& choice = Box(go, "double_coin", {0, -330}, {820, 170});
    // Two buttons 360 wide at -210 and 210 span -390 to -30 and 30 to 390, which leaves a gap of
    // 60 and stays inside the 820 of the parent.
    style::StyledButton takeParts = Button(choice, "take_button", {-210, 0}, {360, 140}, style::ButtonKind::Primary);
    engine::Button& take = *takeParts.button;
    engine::Text& takeText = *takeParts.label;
    engine::Button& watch = *style::MakeButton(choice, "double_button", {210, 0}, {360, 140}, style::ButtonOptions{}).button;
    // The content and waiting texts take turns on it.
    engine::GameObject& content = Box(watch.gameObject(), "content", {0, 0}, {312, 92});
    engine::Text& doubleText = style::Label(content, "label", {0, 0}, {312, 92}, Font::Heading, color::kAccent);
    engine::GameObject& waiting = Box(watch.gameObject(), "waiting", {0, 0}, {312, 92});
    style::Label(waiting, "label", {0, 0}, {312, 92}, Font::Body, color::kText, "surprise_reward_ad_waiting");
    // Both labels fill the same 312 by 92 area and would overlap if they were on together.
    waiting.SetActive(false);
    auto& ad = watch.gameObject().AddComponent<RewardedAdButton>();
    // The ad button gets both label objects and the button itself; adsManager may be null here.
    ad.SetParts(adsManager, &waiting, &content, &watch);
    watch.gameObject().AddComponent<RewardedAdsViewEventLogger>();
    auto& coins = choice.AddComponent<DoubleCoinHandler>();
    // The handler writes into takeText and doubleText, which is why the take button was made
    // without a key.
    coins.SetParts({currencyManager, &take, &takeText, &ad, &doubleText});
    p.doubleCoinHandler = &coins;

    p.portableHandler = &go.AddComponent<DailyQuestPortableHandler>();
    // CloseImpl compares the shown item with this pointer, so it must be the very object that the
    // reward names.
    p.unlockItem = unlockItem;
    p.exclamationSFX = exclamationSFX;
    // Comes last, when p is complete. The parts have to be set before Start runs, because Start
    // reads the claim button from them.
    go.AddComponent<DailyQuestBoxAnimation>().SetParts(std::move(p));
  });
}

}  // namespace zolt
