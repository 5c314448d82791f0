// The look of the popup "daily_box": a light card with the box, the reward picture
// and name, the claim button and the take-or-double choice.
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "framework/ui/transport/UITransportable.h"
#include "home/dailyquest/DailyQuestBoxAnimation.h"
#include "home/dailyquest/DailyQuestBoxSkeleton.h"
#include "home/dailyquest/DailyQuestPortableHandler.h"
#include "home/dailyquest/DoubleCoinHandler.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"

namespace zolt {

namespace {

using ui::Box;
using ui::Label;

const engine::Color kCard{0.97f, 0.96f, 0.93f, 1};
const engine::Color kInk{0.2f, 0.17f, 0.15f, 1};
const engine::Color kGreen{0.25f, 0.7f, 0.35f, 1};
const engine::Color kBlue{0.3f, 0.55f, 0.95f, 1};

engine::Button& ColouredButton(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec2 pos,
                               engine::Color colour) {
  engine::GameObject& go = Box(parent, name, size, pos);
  go.AddComponent<engine::Image>().SetColor(colour);
  return go.AddComponent<engine::Button>();
}

}  // namespace

engine::Prefab DailyQuestBoxAnimation::DefaultTemplate(AdsManager* adsManager,
                                                       Korvi::Currency::ICurrencyManager* currencyManager,
                                                       const Korvi::ItemSystem::IItem* unlockItem,
                                                       const Korvi::AudioClipObject* exclamationSFX) {
  return engine::Prefab("DailyQuestBox", [=](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({880, 1080});
    go.AddComponent<engine::Image>().SetColor(kCard);
    Label(go, "title", {820, 120}, {0, 420}, 64, kInk, "daily_quest_box_title");

    Parts p;
    engine::GameObject& rays = Box(go, "rays", {10, 10}, {0, 120});
    auto& particles = rays.AddComponent<engine::ParticleSystem>();
    particles.space = engine::DrawSpace::Canvas;
    particles.startColor = engine::Color(1.0f, 0.86f, 0.4f);
    particles.startSpeedMin = 300;
    particles.startSpeedMax = 600;
    particles.startSizeMin = 18;
    particles.startSizeMax = 36;
    particles.gravity = 0;
    particles.burstCount = 24;
    p.rayParticle = &particles;

    engine::GameObject& boxGo = Box(go, "box", {400, 400}, {0, 120});
    auto& skeleton = boxGo.AddComponent<engine::SkeletonGraphic>(DailyQuestBoxSkeleton());
    skeleton.scale = 180;
    p.skeletonGraphic = &skeleton;

    engine::GameObject& picture = Box(go, "reward_image", {250, 250}, {0, 120});
    p.image = &picture.AddComponent<engine::Image>();
    p.image->SetRaycastTarget(false);
    p.rewardTransportable = &picture.AddComponent<UITransportable>();
    p.rewardName = &Label(go, "reward_name", {820, 110}, {0, -110}, 60, kInk);

    p.claimButton = &ColouredButton(go, "claim_button", {520, 150}, {0, -330}, kGreen);
    Label(p.claimButton->gameObject(), "label", {500, 150}, {0, 0}, 54, engine::Color::White(), "daily_quest_claim");

    engine::GameObject& choice = Box(go, "double_coin", {820, 170}, {0, -330});
    engine::Button& take = ColouredButton(choice, "take_button", {360, 150}, {-210, 0}, kGreen);
    engine::Text& takeText = Label(take.gameObject(), "label", {340, 150}, {0, 0}, 58, engine::Color::White());
    engine::Button& watch = ColouredButton(choice, "double_button", {360, 150}, {210, 0}, kBlue);
    engine::GameObject& content = Box(watch.gameObject(), "content", {360, 150}, {0, 0});
    engine::Text& doubleText = Label(content, "label", {340, 150}, {0, 0}, 58, engine::Color::White());
    engine::GameObject& waiting = Box(watch.gameObject(), "waiting", {360, 150}, {0, 0});
    Label(waiting, "label", {340, 150}, {0, 0}, 36, engine::Color::White(), "surprise_reward_ad_waiting");
    waiting.SetActive(false);
    auto& ad = watch.gameObject().AddComponent<RewardedAdButton>();
    ad.SetParts(adsManager, &waiting, &content, &watch);
    watch.gameObject().AddComponent<RewardedAdsViewEventLogger>();
    auto& coins = choice.AddComponent<DoubleCoinHandler>();
    coins.SetParts({currencyManager, &take, &takeText, &ad, &doubleText});
    p.doubleCoinHandler = &coins;

    p.portableHandler = &go.AddComponent<DailyQuestPortableHandler>();
    p.unlockItem = unlockItem;
    p.exclamationSFX = exclamationSFX;
    go.AddComponent<DailyQuestBoxAnimation>().SetParts(std::move(p));
  });
}

}  // namespace zolt
