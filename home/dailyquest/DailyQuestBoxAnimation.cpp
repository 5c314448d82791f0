/*
 * Drives the reward popup from opening to closing. OpenImpl stores the item or the currency with
 * its amount, hides the reward's parts and queues the box's animations, whose events then call
 * BoxOpened (picture and rays) and BoxComplete (claim button, or the take-or-double choice). The
 * claim button and the end of that choice both close the popup, and CloseImpl starts an item's
 * flight before it clears the stored reward. A counter of showings ties the animation events to
 * the opening that queued them. Start hooks up the claim button once, however often the popup is
 * shown again.
 */
#include "home/dailyquest/DailyQuestBoxAnimation.h"

#include <any>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/text/Localization.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/items/IItem.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"
#include "home/dailyquest/DailyQuest.h"
#include "home/dailyquest/DailyQuestPortableHandler.h"
#include "home/dailyquest/DoubleCoinHandler.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

namespace {

// Seconds from the start of the open animation to the swap of box and picture. The open animation
// lasts 0.5 s, so the lid has been off for about 0.2 s by then.
constexpr float kOpenedPause = 0.7f;

// The stored type has to match T exactly: an IItem* put in without const does not pass as const
// IItem* and reads as null. A mismatch gives T's zero value instead of an error.
template <typename T>
T Read(const UIPropertiesPtr& properties, const char* key) {
  if (!properties) return T{};
  const std::any v = properties->Get(key);
  const T* p = std::any_cast<T>(&v);
  return p ? *p : T{};
}

// A localized name when the text tables have one, else the name itself.
std::string DisplayName(const std::string& key, const std::string& fallback) {
  const engine::Localization* texts = engine::Localization::Current();
  return texts && texts->Has(key) ? texts->Get(key) : fallback;
}

// Hidden parts are also switched off: labels do not shrink with their scale.
void ScaleNow(engine::Component* c, float s) {
  // A template may leave parts out, so a null component is skipped.
  if (!c) return;
  c->transform().SetLocalScale({s, s, s});
  c->gameObject().SetActive(s > 0);
}

// Switches the object on first because ScaleNow with 0 switched it off. The tween runs from the
// present scale to 1, and OutBack overshoots a little before it settles.
void ScaleIn(engine::Component& c, float duration, float delay = 0) {
  c.gameObject().SetActive(true);
  engine::Tween::Scale(c.transform(), 1.0f, duration).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

// A reward without a picture shows a gold coin.
void ShowPicture(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
  if (!image) return;
  // White leaves a real sprite's colours unchanged; the gold tint is for the plain circle that
  // replaces a missing one.
  image->SetColor(sprite ? engine::Color::White() : engine::Color(0.98f, 0.8f, 0.3f));
  image->SetSprite(std::const_pointer_cast<engine::Sprite>(sprite ? sprite : engine::ProceduralSprites::SoftCircle()));
}

}  // namespace

void DailyQuestBoxAnimation::Start() {
  // A second run would add a second listener, and one tap would then ask to close twice.
  if (_bound) return;
  _bound = true;
  if (_parts.claimButton)
    _parts.claimButton->onClick.AddListener([this] {
      // Closing is all the button does; the item's flight starts in CloseImpl.
      if (UIFrame* frame = GetUIFrame()) frame->ClosePopup(this);
    });
  if (_parts.rewardTransportable)
    if (UIFrame* frame = GetUIFrame()) _parts.rewardTransportable->SetCamera(frame->camera.get());
}

void DailyQuestBoxAnimation::OpenImpl(const UIPropertiesPtr& properties) {
  // The animation callbacks below keep this copy, so they can tell whether the popup was opened
  // again since.
  const uint64_t showing = ++_showing;
  _rewardShown = false;
  _item = Read<const Korvi::ItemSystem::IItem*>(properties, kItem);
  _currency = nullptr;
  _amount = 0;
  // An item wins over a currency: when both are given, the currency is not even read and _amount
  // stays 0.
  if (_item) {
    ShowPicture(_parts.image, _item->Thumbnail());
    // Skins bring their own localization key; other items and currencies build theirs from the
    // prefix and the name, and show the bare name if the tables lack it.
    const auto* skin = dynamic_cast<const IntegratedSkin*>(_item);
    if (_parts.rewardName)
      _parts.rewardName->SetText(skin ? DisplayName(skin->LocalizedNickname(), skin->Name())
                                      : DisplayName("daily_quest_reward_" + _item->Name(), _item->Name()));
  } else if ((_currency = Read<const Korvi::Currency::CurrencyType*>(properties, kCurrency))) {
    _amount = properties->GetInt(kCurrencyAmount);
    ShowPicture(_parts.image, _currency->currencyImage);
    if (_parts.rewardName)
      _parts.rewardName->SetText(DisplayName("daily_quest_reward_" + _currency->currencyName, _currency->currencyName));
  }

  // A box opened without a type (the debug tester's) offers the Normal placement.
  const bool bonus = properties && properties->HaveKey(kType) &&
                     Read<DailyQuest::Type>(properties, kType) == DailyQuest::Type::Bonus;
  // The handler gets pointers into _parts, which live as long as this popup. HaveKey is asked
  // above because a missing type would otherwise read as the enum's zero value.
  if (DoubleCoinHandler* coins = _parts.doubleCoinHandler)
    coins->SetAdsPlacement(bonus ? &_parts.bonusQuestRewardPlacement : &_parts.questRewardPlacement,
                           bonus ? kBonusQuestRewardActionId : kQuestRewardActionId);

  // The parts may still stand at full size from an earlier showing, so each is set back before the
  // box plays.
  ScaleNow(_parts.rewardName, 0);
  ScaleNow(_parts.claimButton, 0);
  ScaleNow(_parts.doubleCoinHandler, 0);
  // The picture is only scaled, not switched off, because BoxOpened tweens its scale without
  // activating it.
  if (_parts.image) _parts.image->transform().SetLocalScale({0, 0, 0});
  ScaleNow(_parts.skeletonGraphic, 1);

  engine::SkeletonGraphic* box = _parts.skeletonGraphic;
  // Without a box BoxComplete does not wait for the picture: the claim button or the choice scales
  // in at once, while BoxOpened still holds the picture back for its 0.7 s.
  if (!box) {
    // Nothing to animate: straight to the reward.
    BoxOpened();
    BoxComplete().Forget();
    return;
  }
  // Everything plays once on track 0. With the ready animation at 0.6 s, open starts 0.6 s after
  // the opening and the picture begins to grow at 0.6 + 0.7 = 1.3 s.
  box->SetAnimation(0, _parts.readyAnimation, false);
  engine::TrackEntry* open = box->AddAnimation(0, _parts.openAnimation, false);
  box->AddAnimation(0, _parts.openedAnimation, false);
  box->AddEmptyAnimation(0);
  // With no entry there are no events to wait for, and the popup would stay without a button to
  // leave it.
  if (!open) {
    BoxOpened();
    BoxComplete().Forget();
    return;
  }
  // Only this showing's box moves the flow on: a reopened box replaces the track,
  // which ends the earlier entries.
  open->Start = [this, showing](const engine::TrackEntry&) {
    // IsOpened also turns away an event that comes after closing, when _showing has not changed
    // yet.
    if (showing == _showing && IsOpened()) BoxOpened();
  };
  open->End = [this, showing](const engine::TrackEntry&) {
    if (showing == _showing && IsOpened()) BoxComplete().Forget();
  };
}

void DailyQuestBoxAnimation::BoxOpened() {
  // The box shrinks, the picture grows and the rays and sound start after the same delay, so they
  // read as one moment.
  if (engine::SkeletonGraphic* box = _parts.skeletonGraphic)
    engine::Tween::Scale(box->transform(), 0.0f, 0.3f).SetDelay(kOpenedPause);
  if (engine::Image* image = _parts.image)
    engine::Tween::Scale(image->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(kOpenedPause);
  // Linked to the game object because the callback uses this, which must not outlive the popup.
  engine::Tween::Sequence()
      .AppendInterval(kOpenedPause)
      .AppendCallback([this] {
        if (_parts.rayParticle) _parts.rayParticle->Play();
        if (_parts.exclamationSFX)
          EventBroadcaster::Broadcast(PlayAudioEvent::SFX(_parts.exclamationSFX, nullptr, 1));
      })
      .SetLink(gameObject());
}

engine::Task<> DailyQuestBoxAnimation::BoxComplete() {
  // Binds the coroutine to the popup's lifetime, since the code after the wait for the player's
  // choice still uses its members.
  co_await engine::BindTo(LifetimeToken());
  _rewardShown = true;
  // An item leaves the popup open here; the claim button closes it.
  if (_item) {
    if (engine::Text* name = _parts.rewardName) ScaleIn(*name, 0.3f);
    if (engine::Button* claim = _parts.claimButton) ScaleIn(*claim, 0.3f, 0.1f);
    co_return;
  }
  // Taken into a local before the wait, because CloseImpl sets _currency to null.
  const Korvi::Currency::CurrencyType* currency = _currency;
  DoubleCoinHandler* coins = _parts.doubleCoinHandler;
  UIFrame* frame = GetUIFrame();
  // No choice can be shown, so the popup closes itself instead of waiting for a tap.
  if (!currency || !coins) {
    if (frame) frame->ClosePopup(this);
    co_return;
  }
  coins->gameObject().SetActive(true);
  coins->Set(*currency, _amount);
  ScaleIn(*coins, 0.3f);
  // Waits for the player's choice. The amount it returns is passed on instead of _amount, as the
  // choice may have doubled it.
  const int amount = co_await coins->Handle();
  if (_parts.portableHandler && frame) _parts.portableHandler->Handle(*frame, *currency, amount);
  if (frame) frame->ClosePopup(this);
}

void DailyQuestBoxAnimation::CloseImpl() {
  // Raised while _item and _currency are still set and before a flight begins.
  OnClosed.Invoke();
  UIFrame* frame = GetUIFrame();
  // The unlock item is recognised by its address. The null check keeps a currency reward from
  // matching when no unlock item was set either.
  if (_item && _item == _parts.unlockItem) {
    UIScreen* home = frame ? frame->GetScreen("home") : nullptr;
    engine::GameObject* tile = home ? home->Find(kDailyChallengeButton) : nullptr;
    auto* destination = tile ? tile->GetComponentInChildren<UITransportDestination>() : nullptr;
    UITransportable* picture = _parts.rewardTransportable;
    UITransportController* transport = UITransportController::Instance();
    // If a link of the chain is absent there is no flight, and closing goes on as usual.
    if (destination && picture && transport) {
      // The picture comes back to the box once it arrived.
      engine::RectTransform& rect = picture->RectTransform();
      // The arrival callback runs later, when the picture or its parent may be destroyed, so it
      // holds references it can test instead of bare pointers.
      engine::ComponentRef<engine::RectTransform> rectRef(&rect);
      engine::Transform* parent = rect.transform().parent();
      engine::ComponentRef<engine::RectTransform> parentRef(
          parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr);
      // Taken before the flight moves the picture, to put it back for the next showing.
      const engine::Vec2 position = rect.anchoredPosition();
      const engine::Vec2 size = rect.sizeDelta();
      transport->SendAndConsume(*picture, destination, [rectRef, parentRef, position, size] {
        engine::RectTransform* r = rectRef.get();
        if (!r) return;
        // The parent comes first, because the anchored position is relative to it.
        if (engine::RectTransform* parent = parentRef.get()) r->SetParent(parent, false);
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        r->transform().SetLocalScale({1, 1, 1});
      });
    }
  } else if (const auto* skin = dynamic_cast<const IntegratedSkin*>(_item)) {
    if (TransportableImageController* images = TransportableImageController::Instance())
      images->StartTransportation(skin->Thumbnail(), UITransportDestination::Get(kFooterCollection), {0, 0},
                                  {250, 250}, 0);
  }
  // Cleared last, since the branches above choose the flight by _item.
  _item = nullptr;
  _currency = nullptr;
  if (_parts.rayParticle) _parts.rayParticle->Stop();
  if (_parts.doubleCoinHandler) _parts.doubleCoinHandler->Deactivate();
}

}  // namespace zolt
