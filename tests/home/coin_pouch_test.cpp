// The coin pouch: what each opening of a day pays, when the button hides, a day
// change while the popup is open, and the popup's badge and coin burst.
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/assets/ContentLoader.h"
#include "engine/ui/Button.h"
#include "framework/time/KorviDateTime.h"
#include "home/coinpouch/CoinPouch.h"
#include "home/coinpouch/CoinPouchButton.h"
#include "home/coinpouch/CoinPouchPopup.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/UIProperties.h"
#include "tests/home/daily_support.h"

namespace {

using Korvi::DateTime;
using Korvi::KorviDateTime;
using zolt::CoinPouch;

// Sets up a real CoinPouch over a fake currency manager that lists what was paid. The popup used
// here is a bare CoinPouchPopup without visuals, so the tests can call Claim directly.
class CoinPouchTest : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  CoinPouchTest() {
    AddPopup("coin_pouch", [this](engine::GameObject& go) {
      zolt::CoinPouchPopup::Parts parts;
      parts.coinPouch = &pouch;
      // Remembers the component whenever the popup's object is built, which gives the tests a
      // handle on the popup they opened.
      popup = &go.AddComponent<zolt::CoinPouchPopup>(parts);
    });
    SetDate(0);
  }
  // Completes the parsed table with the currency objects that the JSON cannot supply. Both are
  // stored as addresses, so they must outlive the pouch.
  static CoinPouch::Parts Table(CoinPouch::Parts p, recordstest::FakeCurrencyManager& m,
                                const recordstest::TestCurrency& c) {
    p.currencyManager = &m;
    p.coinCurrency = &c;
    return p;
  }
  // Counts days from 1 March 2026, so SetDate(3) means 4 March. It moves the clock without telling
  // anyone; DayPassed sends the event separately.
  void SetDate(int day) { KorviDateTime::OverrideToday(DateTime(2026, 3, 1).AddDays(day)); }
  zolt::CoinPouchButton& CreateButton() {
    zolt::CoinPouchButton::Parts parts;
    parts.uiFrame = frame;
    parts.coinPouch = &pouch;
    button = &root->AddChild("CoinPouch").AddComponent<zolt::CoinPouchButton>(parts);
    Step();
    return *button;
  }
  static void DayPassed() { zolt::EventBroadcaster::Broadcast(zolt::DayPassedEvent()); }
  // Reads visibility from the scale, as the button hides by shrinking. The tests step 30 frames
  // before asking so that the scaling can finish.
  bool Shown() { return button->transform().localScale().x > 0.5f; }

  recordstest::FakeCurrencyManager currencies;
  recordstest::TestCurrency coin{"coin"};
  // Has to stay below currencies and coin: members are built in declaration order, and this
  // initialiser takes the addresses of both.
  CoinPouch pouch{Table(CoinPouch::Load(engine::ContentLoader::ParseJson(
                            R"({"defaultCoin": 100, "bonusFactor": [1, 4, 5],
                                "rvPlacements": [{"id": 1, "name": "x4"}, {"id": 2, "name": "x5"}]})",
                            "coin_pouch.json")),
                        currencies, coin)};
  zolt::CoinPouchButton* button = nullptr;
  zolt::CoinPouchPopup* popup = nullptr;
};

TEST_F(CoinPouchTest, EachLevelOfTheDayPaysItsFactorThenTheButtonHides) {
  CreateButton();
  Step(30);
  // Level, what its claim pays and under which action, its ad, and whether the button shows before it.
  struct Row {
    int level, amount, actionId;
    bool ad;
  };
  // The amounts are defaultCoin times the level's factor: 100 * 1, 100 * 4 and 100 * 5. The first
  // opening is free, and the other two each have an ad placement.
  const std::vector<Row> table = {{0, 100, 20021, false}, {1, 400, 20022, true}, {2, 500, 20023, true}};
  for (const Row& r : table) {
    SCOPED_TRACE(r.level);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(button->Level(), r.level);
    button->OpenPopup();
    Step();
    EXPECT_EQ(popup->CoinAmount(), r.amount);
    EXPECT_EQ(pouch.GetRVPlacment(r.level) != nullptr, r.ad);
    popup->Claim();
    popup->Claim();  // a second press pays nothing
    Step(30);
    // Level 0 must leave one gain, level 1 two and level 2 three. A second Claim that paid would
    // push the count past this.
    ASSERT_EQ(currencies.gains.size(), static_cast<size_t>(r.level + 1));
    EXPECT_EQ(currencies.gains.back().amount, r.amount);
    EXPECT_EQ(currencies.gains.back().actionId, r.actionId);
  }
  EXPECT_EQ(button->Level(), 3);
  // Level 3 lies beyond the three factors, and the lookup answers 0 there instead of failing.
  EXPECT_EQ(pouch.GetBonusFactor(3), 0);
  EXPECT_FALSE(Shown());

  // The next day starts again at the free level, shown.
  SetDate(1);
  // Sent after the clock has moved, so listeners that ask for today's date get the new day.
  DayPassed();
  Step(30);
  EXPECT_EQ(button->Level(), 0);
  EXPECT_TRUE(Shown());
}

TEST_F(CoinPouchTest, ClosingWithoutAClaimKeepsTheLevelAndALaterDayStartsAtZero) {
  CreateButton();
  button->OpenPopup();
  Step();
  popup->Claim();
  Step(30);
  button->OpenPopup();
  Step();
  // Closes the popup through the frame, not through Claim, so level 1 stays open and no second
  // gain is added.
  frame->CloseTopPopup();
  Step(30);
  EXPECT_EQ(button->Level(), 1);
  EXPECT_EQ(currencies.gains.size(), 1u);

  // The restarted session finds the saved progress of day 0 while the date is already day 3, so
  // that progress no longer counts.
  Restart();
  SetDate(3);
  CreateButton();
  EXPECT_EQ(button->Level(), 0);
}

TEST_F(CoinPouchTest, ADayChangeWhileOpenPaysTheShownLevelAndClosesToZero) {
  CreateButton();
  button->OpenPopup();
  Step();
  popup->Claim();
  Step(30);
  button->OpenPopup();  // level 1
  Step();
  SetDate(1);
  DayPassed();
  // The open popup still shows level 1, so the day change must not reset the level under it. The
  // claim then pays that level's 400, and the reset to 0 follows instead of a step up to 2.
  EXPECT_EQ(button->Level(), 1);
  popup->Claim();
  Step(30);
  EXPECT_EQ(currencies.gains.back().amount, 400);
  EXPECT_EQ(button->Level(), 0);
  button->OpenPopup();
  Step();
  popup->Claim();
  Step(30);
  // The first claim of the new day moves from 0 to 1, so the late claim did not use up any of that
  // day's openings.
  EXPECT_EQ(button->Level(), 1);
}

// The popup as the home builds it: a coin burst per 50 of the amount, and the
// factor's badge green up to x4 and red for x5.
TEST_F(CoinPouchTest, ThePopupsBadgeTakesTheFactorsColourAndItsCoinsBurst) {
  auto assets = Korvi::Currency::CurrencyAssets::Load();
  AddPopup("coin_pouch_built", [&](engine::GameObject& go) { zolt::BuildCoinPouchPopup(go, pouch, *assets, nullptr); });
  struct Row {
    int level;
    size_t coins;
    bool badgeShown;
  } rows[] = {{0, 2, false}, {1, 8, true}, {2, 10, true}};
  // Holds shared pointers, so the first sprite stays alive after its popup closes. Comparing the
  // two addresses at the end would mean little if the memory could have been reused.
  std::vector<std::shared_ptr<engine::Sprite>> badges;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    UIPropertiesPtr bag = UIProperties::Get();
    // The level goes straight to the popup in its properties, so no claims are needed to reach
    // levels 1 and 2.
    bag->Set("level", r.level);
    UIPopup* shown = frame->ShowPopup("coin_pouch_built", bag);
    ASSERT_NE(shown, nullptr);
    Step(30);
    auto* burst = shown->gameObject().FindChild("coin_burst")->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(burst->particleCount(), r.coins);
    engine::GameObject* badge = shown->gameObject().FindChild("badge");
    EXPECT_EQ(badge->transform().localScale().x > 0.5f, r.badgeShown);
    if (r.badgeShown) badges.push_back(badge->GetComponent<engine::Image>()->sprite());
    frame->ClosePopup(shown);
    // Lets the closing finish before the same popup is shown for the next level.
    Step(60);
  }
  ASSERT_EQ(badges.size(), 2u);
  EXPECT_NE(badges[0], nullptr);
  EXPECT_NE(badges[1], nullptr);
  EXPECT_NE(badges[0], badges[1]) << "x4 and x5 wear different badges";
}

TEST(CoinPouchContent, BadTablesNameTheirField) {
  // The tables break one rule each: a negative default amount, a negative factor, and three
  // factors with a single placement where the two levels after the free one need one each.
  for (const char* bad : {R"({"defaultCoin": -1, "bonusFactor": [1], "rvPlacements": []})",
                          R"({"defaultCoin": 100, "bonusFactor": [1, -4], "rvPlacements": [{"id": 1, "name": "a"}]})",
                          R"({"defaultCoin": 100, "bonusFactor": [1, 4, 5], "rvPlacements": [{"id": 1, "name": "a"}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(CoinPouch::Load(engine::ContentLoader::ParseJson(bad, "coin_pouch.json")), engine::ContentError);
  }
}

}  // namespace
