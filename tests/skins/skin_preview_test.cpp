// The skin preview: where a skin stands for the player (owned, locked, for sale),
// buying it with exactly its price or one coin short, choosing it, and the stage
// that shows it.
#include <gtest/gtest.h>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/TransportableImage.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "skin_model/model/PulseTrophy.h"
#include "skins/preview/PreviewParts.h"
#include "skins/preview/SkinPreview.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "skins/preview/SkinPreviewTemplates.h"
#include "skins/preview/SkinPreviewUnlockInfo.h"
#include "skins/preview/ThemePurchasedPopup.h"
#include "skins/preview/UnlockByPurchaseView.h"
#include "skins/preview/UnlockTargetViews.h"
#include "framework/economy/shop/Product.h"
#include "framework/economy/shop/modules/CurrencyPayment.h"
#include "core/records/ScoreAccumulator.h"
#include "skin_ui_support.h"
#include "tests/shell/ads_test_support.h"
#include "tests/support/HandAds.h"

namespace {

using State = zolt::SkinPreviewUnlockInfo::State;

// The transportable and the image are added first because SetParts takes pointers to both; all
// three components sit on the one object, so the pointers live as long as the icon does.
engine::Prefab IconPrefab() {
  return engine::Prefab("icon", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go);
    auto& image = go.AddComponent<engine::Image>();
    auto& t = go.AddComponent<UITransportable>();
    go.AddComponent<TransportableImage>().SetParts(&t, &image);
  });
}

// The preview over rewarded ads answered by hand, with coin flights to a stand-in
// for the collection's coin counter.
class SkinPreviewTest : public skinui_test::SkinUiRig {
 protected:
  // The services are filled in before the preview popup's template is made from them, and Activate
  // comes last, when the flight controllers, the coin counter and both popup templates are in
  // place.
  SkinPreviewTest() {
    // A static flag outlives a single test, so it is put back here whatever an earlier test left
    // in it.
    zolt::AdsManager::AdsBlocked = false;
    // The ads live in the persistent scene, not under root, and so are not destroyed along with
    // root.
    engine::GameObject& adsGo = engine().PersistentScene().CreateObject("Ads");
    ads = &adsGo.AddComponent<testsupport::HandAds>();
    adsManager.Initialize(*ads, adsGo.AddComponent<adstest::SwitchNoAds>());
    services.adsManager = &adsManager;
    services.coin = &coin;
    Child(*root, "Flight").AddComponent<UITransportController>();
    engine::GameObject& pool = Child(*root, "IconPool");
    auto& icons = Child(*root, "Icons").AddComponent<TransportableImageController>();
    icons.SetParts(IconPrefab(), &pool);
    root->AddComponent<CurrencyTransportController>();
    Child(*root, "CoinCounter").AddComponent<UITransportDestination>("collection_coin");

    AddHomeScreen();
    popupTable.Add(zolt::SkinPreviewPopup::kId, zolt::SkinPreviewPopupTemplate(services));
    popupTable.Add(zolt::ThemePurchasedPopup::kId, zolt::ThemePurchasedPopupTemplate());
    Activate();
  }
  // The ad buttons go before the ads facade they hold.
  ~SkinPreviewTest() override {
    // This body runs before the members are destroyed, so the ad buttons under root go while
    // adsManager still exists. The frame that follows leaves time for a destruction that is put
    // off to the end of a frame.
    engine().Destroy(*root);
    backend.Step();
  }

  // Opens the preview on a skin and lets two frames pass. Tests that count frames from the opening
  // start at 2, so a change to that number shifts their marks. The null check is an EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  zolt::SkinPreviewPopup& Open(int id) {
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("skin", Skin(id));
    auto* popup = dynamic_cast<zolt::SkinPreviewPopup*>(frame->ShowPopup(zolt::SkinPreviewPopup::kId, bag));
    EXPECT_NE(popup, nullptr);
    backend.RunFrames(2);
    return *popup;
  }
  // The argument true lets the search reach inactive objects as well, which a popup has whenever a
  // group does not apply to the skin.
  static zolt::SkinPreviewUnlockInfo& Info(zolt::SkinPreviewPopup& p) {
    return *p.gameObject().GetComponentInChildren<zolt::SkinPreviewUnlockInfo>(true);
  }
  // The button is found by name even when the skin is not for sale; a test that cares must check
  // separately that it is visible.
  static engine::Button& PurchaseButton(zolt::SkinPreviewPopup& p) {
    return *p.Find("purchase_button")->GetComponent<engine::Button>();
  }
  static engine::Button& SelectButton(zolt::SkinPreviewPopup& p) {
    return *p.gameObject().FindChild("Panel")->FindChild("UnlockInfo")->FindChild("Select")->FindChild(
        "select_button")->GetComponent<engine::Button>();
  }
  // Reads the group's own switch only. A group that is on under a hidden parent still counts as
  // shown.
  static bool Shown(zolt::SkinPreviewPopup& p, const char* group) {
    return p.gameObject().FindChild("Panel")->FindChild("UnlockInfo")->FindChild(group)->activeSelf();
  }
  // Empty when no popup is open, so it can be compared with an id at any time.
  std::string TopId() { return popups->OpenCount() ? popups->GetTopPopup().Id() : std::string(); }
  static zolt::RewardedAdButton& AdButton(zolt::SkinPreviewPopup& p) {
    return *p.gameObject().GetComponentInChildren<zolt::RewardedAdButton>(true);
  }
  // Counts only icons whose whole chain of parents is active, which leaves out those that exist
  // but are not in flight.
  int CoinsFlying() {
    int n = 0;
    for (auto* icon : root->GetComponentsInChildren<TransportableImage>())
      if (icon->gameObject().activeInHierarchy()) ++n;
    return n;
  }

  // Not owned: the component belongs to the "Ads" object made in the constructor.
  testsupport::HandAds* ads = nullptr;
  zolt::AdsManager adsManager;
};

TEST_F(SkinPreviewTest, EachSkinShowsWhereItStands) {
  struct Case {
    int skin;
    State state;
    bool purchased, locked, purchasable, bonus;
  } cases[] = {
      {kDefault, State::Owned, true, false, false, false},
      {kWood, State::Locked, false, true, false, true},
      {kNeon, State::Purchasable, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    zolt::SkinPreviewPopup& popup = Open(c.skin);
    zolt::SkinPreviewUnlockInfo& info = Info(popup);
    EXPECT_EQ(info.CurrentState(), c.state);
    EXPECT_EQ(Shown(popup, "Purchased"), c.purchased);
    EXPECT_EQ(Shown(popup, "Select"), c.purchased);
    EXPECT_EQ(Shown(popup, "Locked"), c.locked);
    EXPECT_EQ(Shown(popup, "Purchasable"), c.purchasable);
    // The bonus is advertised only while the skin is still to be had; the owned default skin shows
    // none.
    EXPECT_EQ(Shown(popup, "ScoreBonus"), c.bonus);
    // A condition view exists only for a skin that is for sale. A locked skin has none, so code
    // that uses the view must allow for null.
    EXPECT_EQ(info.CurrentInfoView() != nullptr, c.purchasable);
    popup.CloseSelf();
    // Forty frames are about 0.67 s, longer than the 0.5 s the stage waits before it turns off, so
    // the next case does not open in the middle of this closing.
    backend.RunFrames(40);
  }
}

TEST_F(SkinPreviewTest, TheEquippedSkinCannotBeChosenAgainAndAnotherOwnedOneCan) {
  zolt::SkinPreviewPopup& equipped = Open(kDefault);
  EXPECT_FALSE(SelectButton(equipped).interactable());
  EXPECT_TRUE(Shown(equipped, "Select"));
  equipped.CloseSelf();
  backend.RunFrames(40);

  // Owned before the popup opens, so Mint comes up with its Select button instead of a price.
  inventory.Obtain(*Skin(kMint), 1, -1);
  zolt::SkinPreviewPopup& other = Open(kMint);
  engine::Button& select = SelectButton(other);
  EXPECT_TRUE(select.interactable());
  select.Click();
  EXPECT_EQ(equipment->GetItem("skin").get(), Skin(kMint).get());
  // The same popup, without a frame in between, follows the change of equipment and disables its
  // own button.
  EXPECT_FALSE(select.interactable());
}

TEST_F(SkinPreviewTest, ALockedSkinNamesItsRankAndOffersNoPurchase) {
  zolt::SkinPreviewPopup& popup = Open(kWood);
  // Collects the hidden labels too, then picks out the rank line by its text key, because its
  // translated wording is not what matters here.
  auto unlock = popup.gameObject().GetComponentsInChildren<engine::LocalizedText>(true);
  bool found = false;
  for (auto* t : unlock)
    if (t->key() == "skin_unlock_at_rank") {
      found = true;
      // Stops the test before the first argument is read from an empty list. The rank is passed as
      // the text "5", not as a number; std::get would throw on another type.
      ASSERT_EQ(t->arguments().size(), 1u);
      EXPECT_EQ(std::get<std::string>(t->arguments()[0]), "5");
    }
  EXPECT_TRUE(found);
  // The button still exists for a locked skin. It is the whole chain of parents that must be
  // checked, as the hiding may be done by the group above it.
  EXPECT_FALSE(PurchaseButton(popup).gameObject().activeInHierarchy());
}

TEST_F(SkinPreviewTest, BuyingWithExactlyThePriceSucceedsAndOneShortChangesNothing) {
  struct Case {
    int skin;
    Korvi::Currency::CurrencyType* currency;
    int balance;
    bool bought;
  } cases[] = {
      // One short first: a product sells once per run.
      {kNeon, &sCoin, 1, false},
      {kNeon, &sCoin, 2, true},
      {kMint, &coin, 149, false},
      {kMint, &coin, 150, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.skin << " with " << c.balance);
    // Each case with its own balance.
    if (Balance(*c.currency) > 0) money.TryUse(*c.currency, Balance(*c.currency), -1, 0);
    // Gain adds to what is there, so the balance is exact only because the rest was spent just
    // before. Without that, the 149 left from the refused purchase would make 299 in the last
    // case, and the exact price would no longer be what is tested.
    money.Gain(*c.currency, c.balance, -1, 0);
    // Read before the purchase, to be compared with the "before" value that the celebration
    // receives.
    const int before = bonus.GetTotalBonus();

    zolt::SkinPreviewPopup& popup = Open(c.skin);
    ASSERT_EQ(Info(popup).CurrentState(), State::Purchasable);
    // Made after the popup has opened and before the click, so the comparison is about the
    // purchase and not the opening.
    skinui_test::SoundLog sounds;
    PurchaseButton(popup).Click();
    backend.RunFrames(2);
    // The purchase is heard: its sound comes with a clip.
    using Plays = decltype(sounds.plays);
    EXPECT_EQ(sounds.plays, (c.bought ? Plays{{"purchase", "purchase"}} : Plays{}));
    EXPECT_EQ(Stock(c.skin), c.bought ? 1 : 0);
    // A purchase at the exact price empties the balance; a refused one takes nothing, not even
    // part of the price.
    EXPECT_EQ(Balance(*c.currency), c.bought ? 0 : c.balance);
    if (c.bought) {
      EXPECT_EQ(TopId(), zolt::ThemePurchasedPopup::kId);
      UIPopup& shown = popups->GetTopPopup();
      EXPECT_EQ(shown.OpenProperties()->GetInt("before"), before);
      // The bonus must already include the new skin when the celebration opens, otherwise its
      // counter would step from a value to the same value.
      EXPECT_EQ(shown.OpenProperties()->GetInt("after"), bonus.GetTotalBonus());
      // The preview lies under the celebration and has changed to Owned meanwhile, without being
      // opened again.
      EXPECT_EQ(Info(popup).CurrentState(), State::Owned);
      // Bought, not chosen.
      EXPECT_NE(equipment->GetItem("skin").get(), Skin(c.skin).get());
      EXPECT_TRUE(SelectButton(popup).interactable());
      backend.RunFrames(200);  // the celebration closes by itself
    } else {
      EXPECT_EQ(TopId(), zolt::SkinPreviewPopup::kId);
      EXPECT_EQ(Info(popup).CurrentState(), State::Purchasable);
    }
    // Both outcomes end on the preview: after a refusal it was never covered, after a purchase the
    // celebration has gone.
    EXPECT_EQ(TopId(), zolt::SkinPreviewPopup::kId);
    popup.CloseSelf();
    backend.RunFrames(40);
  }
}

TEST_F(SkinPreviewTest, APriceShowsItsDigitsAndACoinSkinOffersTheAdSupplement) {
  zolt::SkinPreviewPopup& popup = Open(kMint);
  auto* view = popup.gameObject().GetComponentInChildren<zolt::UnlockByPurchaseView>(true);
  ASSERT_NE(view, nullptr);
  engine::Button& buy = PurchaseButton(popup);
  EXPECT_EQ(buy.gameObject().GetComponentInChildren<engine::Text>(true)->text(), "150");
  // Off centre by 220 for Mint, which has the ad offer beside its price. A skin without an offer
  // has its button in the middle, at 0.
  EXPECT_FLOAT_EQ(buy.transform().localPosition().x, -220);
  popup.CloseSelf();
  backend.RunFrames(40);
  zolt::SkinPreviewPopup& gem = Open(kNeon);
  EXPECT_FLOAT_EQ(PurchaseButton(gem).transform().localPosition().x, 0);
  EXPECT_FALSE(AdButton(gem).gameObject().activeSelf());

  // A coin skin given away: "FREE", and no ad offer beside it even with a supplement.
  auto free = std::make_shared<Korvi::ShopSystem::Product>(kMint, 1, std::vector<std::string>{});
  // A price of 0 in coins. The payment is attached before the view is fetched, because the view
  // takes its label from the product.
  free->SetPayment(std::make_shared<Korvi::ShopSystem::CurrencyPayment>(0, coin, money, 20001, kMint));
  auto* gemView = gem.gameObject().GetComponentInChildren<zolt::UnlockByPurchaseView>(true);
  // The view of the open Neon popup is filled a second time, with a supplement of 500 coins that
  // would normally bring up the ad button. The price of 0 has to win over it: label, position and
  // ad button are all checked again.
  gemView->Fetch(zolt::UnlockByPurchase(free, {&coin, 2301, "rv_skin", 500, 40002}), false);
  EXPECT_EQ(PurchaseButton(gem).gameObject().GetComponentInChildren<engine::Text>(true)->text(), "FREE");
  EXPECT_FLOAT_EQ(PurchaseButton(gem).transform().localPosition().x, 0);
  EXPECT_FALSE(AdButton(gem).gameObject().activeSelf());
  EXPECT_TRUE(PurchaseButton(gem).interactable());
}

TEST_F(SkinPreviewTest, TheAdSupplementPaysItsCoinsToTheCollectionAndIsOfferedAgain) {
  using AdState = zolt::RewardedAdButton::State;
  struct Case {
    const char* what;
    bool ready;
    bool watched;  // the ad played to its end
    int coins, flying, shows;
  } cases[] = {
      {"an ad that pays", true, true, 500, 10, 1},
      {"an ad closed early", true, false, 0, 0, 1},
      {"no ad ready", false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the popup opens, because the ad button is expected to be Activated or Loading
    // from the start.
    ads->ready = c.ready;
    // The same ads object serves all three cases, so its count is cleared for each.
    ads->shows = 0;
    const int before = Balance(coin);
    // Has to exist before Open, since the view is counted as the offer appears and not at the
    // click.
    testsupport::OfferViews views;
    zolt::SkinPreviewPopup& popup = Open(kMint);
    zolt::RewardedAdButton& ad = AdButton(popup);
    ASSERT_TRUE(ad.gameObject().activeInHierarchy());
    EXPECT_EQ(ad.gameObject().GetComponentInChildren<engine::Text>(true)->text(), "+500");
    ASSERT_NE(ad.currentPlacement(), nullptr);
    EXPECT_EQ(ad.currentPlacement()->Name, "rv_skin");
    EXPECT_EQ(ad.currentPlacement()->id, 2301);
    EXPECT_EQ(ad.currentState(), c.ready ? AdState::Activated : AdState::Loading);
    EXPECT_EQ(ad.gameObject().FindChild("Waiting")->activeSelf(), !c.ready);
    EXPECT_EQ(views.names, std::vector<std::string>{"rv_skin"});  // each offer counts as a view

    ad.gameObject().GetComponent<engine::Button>()->Click();
    backend.Step();
    // Without a ready ad the click shows nothing, so there is no ad to answer.
    if (c.ready) ads->Answer(c.watched);
    backend.Step();
    EXPECT_EQ(ads->shows, c.shows);
    // The 500 coins are in the balance while the ten icons are still in the air: the flight is
    // only for show, and the payment does not wait for it to land.
    EXPECT_EQ(Balance(coin), before + c.coins);
    EXPECT_EQ(CoinsFlying(), c.flying);
    // Taken or not, the offer stands for another ad.
    EXPECT_EQ(ad.currentState(), c.ready ? AdState::Activated : AdState::Loading);
    // An ad that arrives while the popup is open: the flag alone is not enough, Ready() announces
    // it, and the button leaves Loading at once.
    if (!c.ready) {
      ads->ready = true;
      ads->Ready();
      EXPECT_EQ(ad.currentState(), AdState::Activated);
    }
    // The ad pays coins towards the price; it does not hand over the skin.
    EXPECT_EQ(Info(popup).CurrentState(), State::Purchasable);
    popup.CloseSelf();
    // Two seconds, enough for the flights to land, so that the next case counts only its own
    // icons.
    backend.RunFrames(120);
    EXPECT_EQ(CoinsFlying(), 0);
  }
}

TEST_F(SkinPreviewTest, TheStageFollowsThePopupAndATurnOnCancelsAPendingTurnOff) {
  zolt::SkinPreviewPopup& popup = Open(kNeon);
  zolt::SkinPreview* stage = zolt::SkinPreview::Instance();
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(stage->gameObject().activeSelf());
  EXPECT_EQ(stage->previewingSkin.Value().get(), Skin(kNeon).get());
  popup.CloseSelf();
  // Three frames after the close the stage is still on, with its turn-off waiting.
  backend.RunFrames(3);
  EXPECT_TRUE(stage->TurnOffPending());
  stage->TurnOn(Skin(kMint));
  EXPECT_FALSE(stage->TurnOffPending());
  // About 0.67 s, past the moment at which the cancelled turn-off would have run. If it were still
  // alive, the stage would be off here.
  backend.RunFrames(40);
  EXPECT_TRUE(stage->gameObject().activeSelf());
  EXPECT_EQ(stage->previewingSkin.Value().get(), Skin(kMint).get());
  stage->TurnOff();
  // Twenty frames are about 0.33 s and forty about 0.67 s, so the two checks lie on either side of
  // the 0.5 s delay.
  backend.RunFrames(20);
  EXPECT_TRUE(stage->gameObject().activeSelf());  // 0.5 s later, not at once
  backend.RunFrames(20);
  EXPECT_FALSE(stage->gameObject().activeSelf());
}


// The celebration: +12% turns +17% at 0.9 s; a touch before the counter ends at
// 1.4 s is ignored, the first after it closes; untouched it closes at 2.9 s.
TEST_F(SkinPreviewTest, ThePurchasedPopupStepsTheBonusAndClosesAtATouchAfterItsCounter) {
  const struct {
    const char* what;
    double touchAt;  // seconds after the open; 0: never
    double closedBy;
  } cases[] = {
      {"a touch during the counter, then one after it", 1.2, 1.6},
      {"no touch", 0, 2.95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("before", 12);
    bag->Set("after", 17);
    bag->Set("skin", Skin(kNeon));
    UIPopup* popup = frame->ShowPopup(zolt::ThemePurchasedPopup::kId, bag);
    ASSERT_NE(popup, nullptr);
    // The popup holds other labels, so the counter is picked by the name of its object.
    engine::Text* counter = nullptr;
    for (auto* label : popup->gameObject().GetComponentsInChildren<engine::Text>(true))
      if (label->gameObject().name() == "Counter") counter = label;
    ASSERT_NE(counter, nullptr);
    double t = 0;
    // Steps whole frames until the clock reaches s, so it can stop up to one frame late. A time
    // already passed takes no step.
    auto until = [&](double s) {
      while (t < s) {
        backend.Step();
        t += engine::HeadlessBackend::kFrameMs / 1000.0;
      }
    };
    // Press and release each get a frame of their own. Both frames are added to t, or the later
    // marks would drift away from the popup's own clock.
    auto touch = [&] {
      backend.PointerDown({540, 200});
      backend.Step();
      backend.PointerUp();
      backend.Step();
      t += 2 * engine::HeadlessBackend::kFrameMs / 1000.0;
    };
    // 0.85 and 0.95 lie on either side of the step at 0.9 s.
    until(0.85);
    EXPECT_EQ(counter->text(), "+12%");
    until(0.95);
    EXPECT_EQ(counter->text(), "+17%");
    if (c.touchAt > 0) {
      until(c.touchAt);
      touch();
      EXPECT_EQ(TopId(), zolt::ThemePurchasedPopup::kId) << "closed by a touch during the counter";
      // Just after the counter's end at 1.4 s, so this second touch is the one that must close the
      // popup.
      until(1.45);
      touch();
    }
    // Only the untouched case is checked here: at 2.85 s the popup must still be open, and by 2.95
    // s it must be gone.
    until(c.closedBy - 0.1);
    if (c.touchAt == 0) {
      EXPECT_EQ(TopId(), zolt::ThemePurchasedPopup::kId);
    }
    until(c.closedBy);
    EXPECT_NE(TopId(), zolt::ThemePurchasedPopup::kId);
    backend.RunFrames(60);
  }
}

// A colour index past the skin's block list shows its last block; a tray shape of
// fewer blocks than it holds hides the rest.
TEST_F(SkinPreviewTest, TheStageClampsColoursAndHidesATraysSurplusBlocks) {
  // Three colours make index 2 the last block of the list.
  const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  std::vector<zolt::BlockSkin::Entry> entries;
  for (const auto& c : colours) entries.push_back({{"block", c}, c});
  engine::Addressables::Register<zolt::BlockSkin>(Skin(kNeon)->BlockSkinReference(),
                                                  [entries] { return std::make_shared<zolt::BlockSkin>(entries); });
  Open(kNeon);
  backend.RunFrames(2);
  engine::GameObject& stage = zolt::SkinPreview::Instance()->gameObject();
  // The test compares sprite pointers, so it relies on Block() returning the same sprite for the
  // same colour each time.
  const auto last = engine::ProceduralSprites::Block(colours[2]);
  int clamped = 0;
  for (auto* block : stage.GetComponentsInChildren<zolt::PreviewBlockObject>(true)) {
    // Indexes 0 and 1 have blocks of their own. Index 2 is the last block itself and a higher one
    // falls back to it, so from 2 upwards the picture must be the third.
    if (block->colorIdx < 2 || !block->gameObject().activeInHierarchy()) continue;
    EXPECT_EQ(block->GetComponent<engine::Image>()->sprite().get(), last.get()) << "colour " << block->colorIdx;
    ++clamped;
  }
  // Without this the test would pass even if the stage had no such block and the loop checked
  // nothing.
  EXPECT_GT(clamped, 0);
  for (auto* shape : stage.GetComponentsInChildren<zolt::PreviewShapeObject>(true)) {
    size_t shown = 0;
    // Adds 1 for an active block and 0 for a hidden one; a tray object that holds nine blocks for
    // a shape of four must show four.
    for (auto* block : shape->blocks) shown += block->gameObject().activeSelf();
    EXPECT_EQ(shown, shape->shape.size());
  }
}

// A skin whose parts are still loading: the indicator shows and the stage waits at
// scale 0, then scales in over 0.5 s once both parts are in; a loaded skin shows
// at full size at once.
TEST_F(SkinPreviewTest, TheStageScalesInOnceTheSkinsPartsHaveLoaded) {
  const std::string theme = Skin(kMint)->ThemeSkinReference();
  // Only the theme is slowed down, which makes the stage wait for the later of the two parts.
  engine::Addressables::SetLatencyMs(theme, 200);
  // The order matters: the first pass loads the parts that the second pass expects to find loaded.
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "parts loaded" : "parts loading");
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("skin", Skin(kMint));
    // Shown directly, not through Open(), whose two frames would pass before the first state could
    // be checked.
    UIPopup* popup = frame->ShowPopup(zolt::SkinPreviewPopup::kId, bag);
    ASSERT_NE(popup, nullptr);
    engine::GameObject* panel = popup->gameObject().FindChild("Panel");
    engine::GameObject* loading = panel->FindChild("Loading");
    engine::GameObject* preview = panel->FindChild("Preview");
    EXPECT_EQ(loading->activeSelf(), !loaded);
    EXPECT_FLOAT_EQ(preview->transform().localScale().x, loaded ? 1 : 0);
    if (!loaded) {
      backend.RunFrames(6);  // 0.1 s: the theme is still on its way
      EXPECT_TRUE(loading->activeSelf());
      EXPECT_FLOAT_EQ(preview->transform().localScale().x, 0);
      // 18 frames in all, about 0.3 s. The theme arrives after 0.2 s, so the scaling is some 0.1 s
      // into its 0.5 s and the scale lies strictly between 0 and 1.
      backend.RunFrames(12);
      EXPECT_FALSE(loading->activeSelf());
      EXPECT_GT(preview->transform().localScale().x, 0);
      EXPECT_LT(preview->transform().localScale().x, 1);
    }
    backend.RunFrames(40);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FLOAT_EQ(preview->transform().localScale().x, 1);
    popup->CloseSelf();
    backend.RunFrames(40);
  }
  // The latency is set through a static call and would otherwise still slow this theme in later
  // tests.
  engine::Addressables::SetLatencyMs(theme, 0);
}

TEST_F(SkinPreviewTest, TheItemButtonTakesTheThemesBonusColours) {
  auto theme = std::make_shared<zolt::ThemeSkin>();
  theme->_bonusBubbleColor = {0.9f, 0.2f, 0.1f, 1};
  theme->_bonusTextColor = {0.1f, 0.8f, 0.3f, 1};
  // The loader hands out this very object, registered before Open so that the preview finds it
  // when it loads the skin.
  engine::Addressables::Register<zolt::ThemeSkin>(Skin(kNeon)->ThemeSkinReference(), [theme] { return theme; });
  Open(kNeon);
  auto* button = zolt::SkinPreview::Instance()->gameObject().GetComponentInChildren<zolt::PreviewItemButton>(true);
  ASSERT_NE(button, nullptr);
  engine::GameObject& item = button->gameObject();
  engine::GameObject* back = item.FindChild("CostBack");
  engine::GameObject* reroll = item.FindChild("Reroll");
  // These children are dereferenced below, so a missing one ends the test here.
  ASSERT_TRUE(back && reroll && back->FindChild("Cost"));
  // Reads through the Graphic base, so one helper serves for the bubbles and for the cost text.
  auto color = [&](engine::GameObject& go) { return go.GetComponent<engine::Graphic>()->color(); };
  EXPECT_EQ(color(item), theme->_bonusBubbleColor);
  EXPECT_EQ(color(*back), theme->_bonusBubbleColor);
  EXPECT_EQ(color(*reroll), theme->_bonusTextColor);
  EXPECT_EQ(color(*back->FindChild("Cost")), theme->_bonusTextColor);
}

TEST_F(SkinPreviewTest, TheTrophyPlaysOneSecondAfterTheStageShowsThenEveryDurationPlusTwo) {
  auto theme = std::make_shared<zolt::ThemeSkin>();
  theme->trophy = engine::Prefab("Trophy", [](engine::GameObject& go) { go.AddComponent<zolt::PulseTrophy>(); });
  engine::Addressables::Register<zolt::ThemeSkin>(Skin(kNeon)->ThemeSkinReference(), [theme] { return theme; });
  Open(kNeon);  // two frames
  auto* score = zolt::SkinPreview::Instance()->gameObject().GetComponentInChildren<zolt::PreviewScoreUI>(true);
  ASSERT_NE(score, nullptr);
  auto* trophy = dynamic_cast<zolt::PulseTrophy*>(score->CurrentTrophy());
  ASSERT_NE(trophy, nullptr);
  // d = 0.6 s: plays at about 1 s, 3.6 s, 6.2 s.
  const struct {
    // The interval is 0.6 + 2 = 2.6 s, so at 60 frames a second the plays fall near frames 60, 216
    // and 372. Each is checked six frames before and six frames after, for example 0 plays at 54
    // and 1 at 66.
    int untilFrame, plays;
  } marks[] = {{54, 0}, {66, 1}, {210, 1}, {222, 2}, {366, 2}, {378, 3}};
  // Open() has already run two frames.
  int frame = 2;
  for (const auto& m : marks) {
    // The marks count from the opening, so only the difference is run: 54 - 2 = 52 frames for the
    // first.
    backend.RunFrames(m.untilFrame - frame);
    frame = m.untilFrame;
    EXPECT_EQ(trophy->Plays(), m.plays) << "at frame " << frame;
  }
}

}  // namespace

namespace {

// A theme's backdrop from content: its wash and spots drawn in the world behind the
// board, and a bad spot named by file and field.
TEST(SkinBackdropContentTest, ABackdropBuildsItsPicturesAndABadSpotIsNamed) {
  engine::HeadlessBackend backend({"", 1, false});
  const std::string theme =
      R"({"theme":{"cell":{"sprite":"cell"},"shadedCell":{"sprite":"cell"},"onColor":"#FFFFFF","offColor":"#FFFFFF",
          "bonusBubble":{"sprite":"rounded"},"bestScoreIndicator":{"sprite":"rounded"},
          "levelBarBack":{"sprite":"rounded"},"levelBarEmpty":{"sprite":"rounded"},
          "levelBarFilled":{"sprite":"rounded"},"levelTextColor":"#FFFFFF","bonusTextColor":"#FFFFFF",
          "bonusBubbleColor":"#FFFFFF",
          "background":{"color":"#102030","spots":[{"at":[1,2],"size":SIZE,"color":"#FFFFFF80"}]}}})";
  // Puts a number in place of the word SIZE in a copy of the text, which is valid JSON only after
  // that. The name "bg.json" is no file on disk; it is what an error reports as its source.
  auto with = [&](const std::string& size) {
    std::string text = theme;
    text.replace(text.find("SIZE"), 4, size);
    return engine::ContentLoader::ParseJson(text, "bg.json");
  };
  auto part = zolt::SkinContentLoader::ReadThemeSkin(with("3"));
  ASSERT_TRUE(part->background.Valid());
  engine::GameObject& go = backend.engine().Instantiate(part->background);
  auto renderers = go.GetComponentsInChildren<engine::SpriteRenderer>(true);
  // One renderer for the wash and one for the single spot, in that order; the checks below rely on
  // it.
  ASSERT_EQ(renderers.size(), 2u);
  EXPECT_EQ(renderers[0]->sortingLayerName(), "Background");
  // The red part of #102030 is 0x10, or 16 of 255.
  EXPECT_FLOAT_EQ(renderers[0]->color().r, 0x10 / 255.0f);
  EXPECT_FLOAT_EQ(renderers[1]->size().x, 3);
  EXPECT_FLOAT_EQ(renderers[1]->gameObject().transform().localPosition().y, 2);
  try {
    // Must throw: the next line is reached only if the size was accepted.
    zolt::SkinContentLoader::ReadThemeSkin(with("0"));
    ADD_FAILURE() << "a spot of size 0 was accepted";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.file(), "bg.json");
    // The field path counts list entries from 0, so the first spot is spots[0].
    EXPECT_EQ(e.field(), "theme.background.spots[0].size");
  }
}

}  // namespace

namespace {

// The target conditions' views: the level asked for, and the accumulated score
// against its target.
TEST(UnlockTargetViewsTest, TheScoreViewShowsTheAccumulatedScoreAgainstItsTarget) {
  // Declared before the backend that is given its path, so the directory is removed only after the
  // backend has gone.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend({dir.path(), 1});
  zolt::ScoreAccumulator::Initialize();
  engine::GameObject& go = backend.engine().CreateObject("Views");
  auto& bar = go.AddChild("Bar").AddComponent<engine::Image>();
  auto& description = go.AddChild("Description").AddComponent<engine::Text>();
  auto& status = go.AddChild("Status").AddComponent<engine::Text>();
  auto& score = go.AddChild("Score").AddComponent<zolt::UnlockByScoreAccView>(
      zolt::UnlockByScoreAccView::Parts{&bar, &description, &status});
  // The fill is score over target, held at 1: 1,234,567 of 1,000,000 would be 1.23 and shows as
  // full. The status still gives the true score, and a target of 0 counts as full.
  const struct {
    int accumulated, target;
    const char *description, *status;
    float fill;
  } cases[] = {
      {0, 1500, "Total Score Over 1,500", "0/1,500", 0},
      {12345, 20000, "Total Score Over 20,000", "12,345/20,000", 12345.0f / 20000},
      {1234567, 1000000, "Total Score Over 1,000,000", "1,234,567/1,000,000", 1},
      {5, 0, "Total Score Over 0", "5/0", 1},  // no target: reached
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // The score can only be added to, so the difference is sent: from 12,345 to 1,234,567 it is
    // 1,222,222, and for the last case it is negative.
    zolt::ScoreAccumulator::AccumulateScore(c.accumulated - zolt::ScoreAccumulator::AccumulatedScore().Value());
    score.Fetch(zolt::UnlockByScoreAcc(c.target, {}));
    EXPECT_EQ(description.text(), c.description);
    EXPECT_EQ(status.text(), c.status);
    EXPECT_FLOAT_EQ(bar.fillAmount(), c.fill);
  }

  auto& levelText = go.AddChild("LevelText").AddComponent<engine::Text>();
  auto& level = go.AddChild("Level").AddComponent<zolt::UnlockByLevelView>(&levelText);
  level.Fetch(zolt::UnlockByLevel(7, {}));
  EXPECT_EQ(levelText.text(), "Get Level 7");
}

}  // namespace
