// The home key bar and its box button, the opener's "lootbox" mark, and the
// opening screen with its cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "features/loot/HomeLootBoxOpenButton.h"
#include "features/loot/HomeProgressBar.h"
#include "features/loot/InGameTmpKeyCurrency.h"
#include "features/loot/LootBox.h"
#include "features/loot/LootBoxDebug.h"
#include "features/loot/LootBoxOpenAnimationHandler.h"
#include "features/loot/LootBoxOpener.h"
#include "features/loot/LootCard.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/counters/CurrencyUi.h"
#include "framework/ui/counters/ProgressBarUI.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "framework/ui/widgets/AwaitableButton.h"
#include "tests/framework/save_test_support.h"

namespace lootopentest {
namespace {

using Korvi::Save::SaveDict;
using zolt::LootBox;
using zolt::LootBoxOpenAnimationHandler;
using zolt::LootList;

bool Marked() { return Korvi::DirtyMarkManager::GetDirtyMark(zolt::LootBoxOpener::kDirtyMarkId).Value(); }

// Goes through Load, so any round can be set without a prize table or earlier openings. The
// dictionary lives only until the end of this statement.
void SetRound(LootBox& box, int round) { box.Load(std::make_unique<SaveDict>(SaveDict{{"round", round}}).get()); }

// A prize with a picture of its own.
struct Prize : zolt::ILoot {
  Prize(std::string n, std::shared_ptr<const engine::Sprite> t) : name(std::move(n)), thumbnail(std::move(t)) {}
  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return thumbnail; }
  std::string Description() const override { return name; }
  void Obtain() override {}
  std::string Type() const override { return "test"; }
  std::string Amount() const override { return "1"; }
  std::string name;
  std::shared_ptr<const engine::Sprite> thumbnail;
};

// A w x h picture whose pixels all hold `shade`, as the whole of a wider atlas row.
std::shared_ptr<const engine::Sprite> Picture(int w, int h, uint8_t shade) {
  // The right half of the atlas is filled with zeros and the sprite's uv covers only the left
  // half. Picture(4, 2, 77) makes an 8 x 2 atlas, so code that copies the whole texture gives
  // itself away by a width of 8 and by zero pixels.
  auto atlas = std::make_shared<engine::Texture>();
  atlas->key = "atlas";
  atlas->width = w * 2;
  atlas->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 2; ++x) atlas->rgba.insert(atlas->rgba.end(), {x < w ? shade : uint8_t(0), 0, 0, 255});
  auto s = std::make_shared<engine::Sprite>();
  s->texture = atlas;
  s->uv = {0, 0, 0.5f, 1};
  s->pixelSize = {static_cast<float>(w), static_cast<float>(h)};
  return s;
}

// Names and shades differ by index, so prizes dealt in the wrong order can be told apart.
LootList Prizes(int n) {
  LootList out;
  for (int i = 0; i < n; ++i)
    out.push_back(std::make_shared<Prize>("prize " + std::to_string(i), Picture(4, 2, uint8_t(10 + i))));
  return out;
}

class LootOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.Initialize();
    // Marks are reached through static calls, so one set by an earlier test could still be there.
    // Each test starts from a clean one.
    Korvi::DirtyMarkManager::Clean(zolt::LootBoxOpener::kDirtyMarkId);
  }
  engine::Engine& engine() { return fixture.backend().engine(); }
  // Adds a half to round to the nearest frame: 0.05 s runs 3 frames, and 1/60 s runs 1 even if the
  // product lands just below it.
  void Frames(double seconds) { fixture.backend().RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
  // Gains the difference, which may be negative: from 20 to 3 it gains -17. The change passes
  // through the manager, so its listeners hear of it.
  void SetKeys(int n) { manager.Gain(key, n - manager.GetAmount(key), -1, 0); }

  // The home side as its scene would set it up: the data is in place before the
  // objects wake.
  void BuildHome() {
    engine::GameObject& root = engine().CreateObject("Home");
    // Kept inactive while the parts are wired. Components added to an active object would wake
    // before their fields are set.
    root.SetActive(false);
    opener = &root.AddComponent<zolt::LootBoxOpener>();
    opener->_lootBox = &box;
    opener->_key = &key;
    opener->_currencyManager = &manager;

    bar = &root.AddChild("Bar").AddComponent<ProgressBarUI>();
    engine::GameObject& buttonObject = root.AddChild("BoxButton");
    clickable = &buttonObject.AddComponent<engine::Button>();
    boxButton = &buttonObject.AddComponent<zolt::HomeLootBoxOpenButton>();
    rendering = &buttonObject.AddChild("Rendering").transform();
    boxImage = &rendering->gameObject().AddChild("Box").transform();
    sparkles = &buttonObject.AddChild("Sparkles").AddComponent<engine::ParticleSystem>();
    boxButton->_rendering = rendering;
    boxButton->_boxImageTransform = boxImage;
    boxButton->_particleSystem = sparkles;

    homeObject = &root.AddChild("HomeProgressBar");
    home = &homeObject->AddComponent<zolt::HomeProgressBar>();
    home->_lootBox = &box;
    home->_key = &key;
    home->_currencyManager = &manager;
    home->_homeProgressBar = bar;
    home->_homeLootBoxOpenButton = boxButton;
    home->_lootBoxOpener = opener;
    home->_lootBoxOpenButton = clickable;
    root.SetActive(true);
    Frames(0.05);  // Start
  }
  // The bar takes its values when it is shown, so hiding and showing it is how a test makes it
  // read the keys again.
  void Reshow() {
    homeObject->SetActive(false);
    homeObject->SetActive(true);
  }

  // Declaration order matters here: the save fixture needs the folder's path, and the manager
  // takes the addresses of both currency types.
  zolt_test::TempDir dir;
  zolt_test::SaveFixture fixture{dir.path()};
  Korvi::Currency::CurrencyType coin{"Coin", "coin"};
  Korvi::Currency::CurrencyType key{"Key", "key"};
  Korvi::Currency::CurrencyManager manager{{&coin, &key}};
  LootBox box{"Loot Box"};

  zolt::LootBoxOpener* opener = nullptr;
  ProgressBarUI* bar = nullptr;
  engine::Button* clickable = nullptr;
  zolt::HomeLootBoxOpenButton* boxButton = nullptr;
  engine::Transform* rendering = nullptr;
  engine::Transform* boxImage = nullptr;
  engine::ParticleSystem* sparkles = nullptr;
  engine::GameObject* homeObject = nullptr;
  zolt::HomeProgressBar* home = nullptr;
};

TEST_F(LootOpening, TheBarShowsKeysAgainstThePriceAndTheMarkFollowsTheKeys) {
  struct Case {
    int round, keys, price;
    bool enough;
    float fill;
  };
  // The price is 20 plus 5 per round up to 50, so round 2 costs 30 and round 6 costs 50. Each
  // price is tried just below and exactly at the limit, and 27 keys against 20 goes past it.
  for (const Case& c : std::vector<Case>{{0, 19, 20, false, 0.95f},
                                         {0, 20, 20, true, 1},
                                         {0, 27, 20, true, 1},
                                         {2, 29, 30, false, 29 / 30.0f},
                                         {6, 49, 50, false, 0.98f},
                                         {6, 50, 50, true, 1}}) {
    SCOPED_TRACE("round " + std::to_string(c.round) + ", keys " + std::to_string(c.keys));
    SetRound(box, c.round);
    SetKeys(c.keys);
    // Built once, with the first case's keys already in place; the later cases reuse the same
    // objects and only show them again.
    if (!home) BuildHome();
    Reshow();
    EXPECT_EQ(bar->Max().Value(), c.price);
    EXPECT_EQ(bar->CurrentViewingValue().Value(), c.keys);
    // Capped here because the bar's own amount may pass 1, as 27 of 20 keys would give 1.35.
    EXPECT_FLOAT_EQ(std::min(1.0f, bar->CurrentViewingFillAmount().Value()), c.fill);
    EXPECT_EQ(opener->HaveEnoughKey(), c.enough);
    EXPECT_EQ(boxButton->Emphasized(), c.enough);
    EXPECT_EQ(Marked(), c.enough);
  }
}

TEST_F(LootOpening, KeysGainedWhileShownMoveTheMarkButNotTheBar) {
  SetKeys(19);
  BuildHome();
  EXPECT_FALSE(Marked());
  // The opener listens to the keys at all times, while the bar and the button wait for the next
  // showing. That is why the mark changes here and the other two do not.
  SetKeys(20);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(bar->CurrentViewingValue().Value(), 19);
  EXPECT_FALSE(boxButton->Emphasized());
  Reshow();
  EXPECT_EQ(bar->CurrentViewingValue().Value(), 20);
  EXPECT_TRUE(boxButton->Emphasized());
  SetKeys(3);
  EXPECT_FALSE(Marked());

  // Only the key currency moves the mark.
  Korvi::DirtyMarkManager::MarkDirty(zolt::LootBoxOpener::kDirtyMarkId);
  // The mark was set by hand while only 3 keys are held. If a coin gain made the opener check
  // again, it would clear the mark.
  manager.Gain(coin, 500, -1, 0);
  EXPECT_TRUE(Marked());

  // A destroyed opener hears no more of the keys.
  engine().Destroy(opener->gameObject());
  // Gives the destruction frames to take effect before the keys change.
  Frames(0.05);
  SetKeys(40);
  // A living opener would clear the mark at 0 keys, so the mark staying set proves that it no
  // longer listens.
  SetKeys(0);
  EXPECT_TRUE(Marked());
}

TEST_F(LootOpening, KeysAlreadyEnoughAtTheStartMarkTheBox) {
  SetRound(box, 1);
  // Round 1 costs 25, so the keys just suffice before the opener exists. No change follows, which
  // means the opener has to check once by itself on starting.
  SetKeys(25);
  BuildHome();
  EXPECT_TRUE(Marked());
}

TEST_F(LootOpening, AClickOpensNothingAndSpendsNoKeys) {
  SetKeys(20);
  BuildHome();
  // The call is complete at once with a fixed pair. It takes no keys and does not advance the
  // round, as the checks after the click confirm.
  auto answer = opener->OpenLootBox();
  ASSERT_TRUE(answer.IsDone());
  EXPECT_EQ(answer.Result(), (std::pair<int, int>{1, 1}));

  clickable->Click();
  Frames(0.1);
  EXPECT_EQ(manager.GetAmount(key), 20);
  EXPECT_EQ(box.Round(), 0);
  EXPECT_TRUE(boxButton->Emphasized());

  // Short of keys the click is ignored, and the bar keeps what it showed.
  SetKeys(5);
  clickable->Click();
  // 5 keys are held, but the bar still shows the 20 it read on showing: an ignored click must not
  // refresh it.
  EXPECT_EQ(bar->CurrentViewingValue().Value(), 20);
  // With enough keys the attempt re-syncs the bar.
  SetKeys(24);
  clickable->Click();
  EXPECT_EQ(bar->CurrentViewingValue().Value(), 24);
}

TEST_F(LootOpening, TheEmphasisedButtonGrowsBeatsAndShakesUntilCalmedDown) {
  BuildHome();
  boxButton->Emphasize(true);
  EXPECT_TRUE(sparkles->gameObject().activeSelf());
  EXPECT_TRUE(sparkles->isPlaying());
  Frames(0.5);
  // The growth has settled on 1.35 by now; the beats start from this size.
  EXPECT_NEAR(rendering->localScale().x, 1.35f, 0.02f);
  float largest = 0, turned = 0;
  // Steps frame by frame for three seconds, because a beat's peak and the shake's widest turn last
  // only a moment and could fall between coarser samples.
  for (int i = 0; i < 3 * 60; ++i) {
    Frames(1 / 60.0);
    largest = std::max(largest, rendering->localScale().x);
    // The shake swings both ways, so the size of the angle is compared, not its sign.
    turned = std::max(turned, std::abs(boxImage->localRotationZ()));
    EXPECT_GE(rendering->localScale().x, 1.3f);
  }
  EXPECT_NEAR(largest, 1.5f, 0.02f);  // the beat came back after its pause
  EXPECT_GT(turned, 1.0f);

  boxButton->Emphasize(false);
  // The shake and the sparkles stop within the call, while the size takes time to ease back to 1.
  EXPECT_EQ(boxImage->localRotationZ(), 0);
  EXPECT_FALSE(sparkles->gameObject().activeSelf());
  Frames(0.5);
  EXPECT_FLOAT_EQ(rendering->localScale().x, 1.0f);
  // Runs on after the size is back at 1, since a beat that was only pausing would show up in this
  // time.
  Frames(2);
  EXPECT_FLOAT_EQ(rendering->localScale().x, 1.0f);  // no beat left running
  EXPECT_EQ(boxImage->localRotationZ(), 0);
}

// The opening screen with three cards and a timeline for the box and one for the
// lucky bonus, each signalling when its box is open.
class OpeningScreen : public LootOpening {
 protected:
  void SetUp() override {
    LootOpening::SetUp();
    screen = Make("OpeningScreen");
    engine::GameObject& go = screen->gameObject();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& cardObject = go.AddChild("Card");
      auto* card = &cardObject.AddComponent<zolt::LootCard>();
      card->_thumbnailRenderer = &cardObject.AddChild("Picture").AddComponent<engine::SpriteRenderer>();
      card->_lootName = &cardObject.AddChild("Name").AddComponent<engine::WorldText>();
      screen->_lootCards.push_back(card);
    }
    box = &go.AddChild("Box").AddComponent<engine::Timeline>();
    // The signals stand in for the moment each box opens. Both call the same OnBoxOpened, so the
    // screen itself has to know whether the lucky box is still to come.
    box->AddSignal(1.0, [this] { screen->OnBoxOpened(); });
    lucky = &go.AddChild("Lucky").AddComponent<engine::Timeline>();
    lucky->AddSignal(0.5, [this] { screen->OnBoxOpened(); });
    screen->_playableDirector = box;
    screen->_luckyBonusPlayable = lucky;
    group = &go.AddChild("Group").AddComponent<KorviCorp::UI::UIElementGroup>();
    screen->_uiElementGroup = group;
    engine::GameObject& claimObject = go.AddChild("Claim");
    claim = &claimObject.AddComponent<engine::Button>();
    screen->_claimButton = &claimObject.AddComponent<AwaitableButton>();
    // The event is static, not tied to one screen. The subscription is kept in a member so that it
    // lasts for the whole test.
    sub = LootBoxOpenAnimationHandler::AfterOpenLootBox().Subscribe([this] { ++closed; });
  }
  LootBoxOpenAnimationHandler* Make(const std::string& name) {
    return &engine().CreateObject(name).AddComponent<LootBoxOpenAnimationHandler>();
  }

  LootBoxOpenAnimationHandler* screen = nullptr;
  // Hides the base fixture's LootBox of the same name: inside these tests box means the timeline.
  engine::Timeline* box = nullptr;
  engine::Timeline* lucky = nullptr;
  KorviCorp::UI::UIElementGroup* group = nullptr;
  engine::Button* claim = nullptr;
  int closed = 0;
  engine::Subscription sub;
};

TEST_F(OpeningScreen, DealsThePrizesPlaysTheTimelinesAndClosesOnTheClaim) {
  // Both counts run on the same screen, so the second pass also shows that a closed screen can be
  // played again.
  for (int count : {3, 4}) {
    SCOPED_TRACE(std::to_string(count) + " prizes");
    closed = 0;
    EXPECT_FALSE(screen->gameObject().activeSelf());
    LootList prizes = Prizes(count);
    auto play = screen->Play(prizes);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    // Only three cards exist. With four prizes the last is the lucky bonus, which gets no card
    // here.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(screen->_lootCards[i]->CurrentLoot(), prizes[i]);

    // At 0.9 s the box's signal at 1.0 s is still ahead; the next 0.2 s carries the play past it.
    Frames(0.9);
    EXPECT_EQ(box->state(), engine::Timeline::State::Playing);
    EXPECT_FALSE(group->IsOn());
    Frames(0.2);  // the box opens
    EXPECT_EQ(lucky->state() == engine::Timeline::State::Playing, count == 4);
    if (count == 4) {
      EXPECT_FALSE(group->IsOn());
      // The lucky timeline starts when the first box opens, so its signal falls at about 1.5 s.
      // This brings the play to about 1.7 s.
      Frames(0.6);
    }
    EXPECT_TRUE(group->IsOn());
    Frames(2);
    EXPECT_FALSE(play.IsDone());  // waiting for the claim

    claim->Click();
    // The claim's group goes off at once, but the screen stays up a little longer: still there
    // after 0.25 s, gone by 0.35 s. The closing event waits for that.
    EXPECT_FALSE(group->IsOn());
    Frames(0.25);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(closed, 0);
    Frames(0.1);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(play.IsDone());
  }
}

TEST_F(OpeningScreen, OneScreenAtATimeAndADestroyedScreenReleasesItsPlay) {
  EXPECT_EQ(LootBoxOpenAnimationHandler::Instance(), screen);
  // Held through a ComponentRef because the second screen removes itself. The reference then tests
  // false, where a plain pointer would dangle.
  engine::ComponentRef<LootBoxOpenAnimationHandler> second = Make("Second");
  Frames(0.05);
  EXPECT_FALSE(second);
  EXPECT_EQ(LootBoxOpenAnimationHandler::Instance(), screen);

  auto play = screen->Play(Prizes(3));
  Frames(0.5);
  engine().Destroy(screen->gameObject());
  Frames(0.05);
  // Destruction ends the waiting play, so code awaiting it is not left hanging. The closing event
  // is not raised, as nothing was claimed.
  EXPECT_TRUE(play.IsDone());
  EXPECT_EQ(LootBoxOpenAnimationHandler::Instance(), nullptr);
  EXPECT_EQ(closed, 0);
}

TEST_F(OpeningScreen, ACardShowsItsOwnCopyOfThePictureAtWidthPointFour) {
  zolt::LootCard& card = *screen->_lootCards[0];
  auto prize = std::make_shared<Prize>("1000 coins", Picture(4, 2, 77));
  card.FetchLoot(prize);
  EXPECT_EQ(card._lootName->text(), "1000 coins");
  ASSERT_TRUE(card.Texture());
  EXPECT_NE(card.Texture(), prize->thumbnail->texture);
  // The size is that of the sprite's part, not of the 8-wide atlas it was cut from.
  EXPECT_EQ(card.Texture()->width, 4);
  EXPECT_EQ(card.Texture()->height, 2);
  // Steps over four bytes a pixel and reads the red one, which is 0 in the other half of the
  // atlas.
  for (size_t p = 0; p < card.Texture()->rgba.size(); p += 4) EXPECT_EQ(card.Texture()->rgba[p], 77);
  EXPECT_EQ(card._thumbnailRenderer->sprite()->texture, card.Texture());
  const engine::Vec3 scale = card._thumbnailRenderer->transform().localScale();
  // The width is fixed at 0.4 and the height follows the picture's shape: 0.4 * 2 / 4 = 0.2.
  EXPECT_FLOAT_EQ(scale.x, 0.4f);
  EXPECT_FLOAT_EQ(scale.y, 0.2f);
  EXPECT_TRUE(card._thumbnailRenderer->enabled());
  // Drawn as a quad of 0.4 x 0.2 world units carrying the copy.
  screen->gameObject().SetActive(true);
  Frames(1 / 60.0);
  const engine::DrawCommand* drawn = nullptr;
  // The card's texture belongs to it alone, so matching on the texture finds its quad among all
  // the frame's commands. Commands without a sprite are skipped first.
  for (const auto& c : engine::Renderer::Current()->lastFrame().commands())
    if (c.kind == engine::DrawKind::Sprite && c.sprite && c.sprite->texture == card.Texture()) drawn = &c;
  ASSERT_TRUE(drawn);
  EXPECT_NEAR(drawn->size.x, 0.4f, 1e-4f);
  EXPECT_NEAR(drawn->size.y, 0.2f, 1e-4f);

  // A prize without a picture still shows its name.
  card.FetchLoot(std::make_shared<Prize>("60 s_coins", nullptr));
  EXPECT_EQ(card._lootName->text(), "60 s_coins");
  EXPECT_FALSE(card.Texture());
  // The renderer is switched off, so the card does not go on showing the previous prize's picture.
  EXPECT_FALSE(card._thumbnailRenderer->enabled());
}

TEST_F(LootOpening, TheKeyCounterAndTheDebugLabelReadTheBox) {
  SetRound(box, 3);
  SetKeys(12);
  engine::GameObject& go = engine().CreateObject("Labels");
  // Inactive until every field is set, for the same reason as the home objects.
  go.SetActive(false);
  auto& counter = go.AddChild("Counter").AddComponent<CounterText>();
  auto& currencyUi = go.AddComponent<CurrencyUi>();
  currencyUi._counterText = &counter;
  currencyUi._currencyType = &key;
  currencyUi._currencyManager = &manager;
  auto& keys = go.AddComponent<zolt::InGameTmpKeyCurrency>();
  keys._currencyUi = &currencyUi;
  keys._counterText = &counter;
  keys._lootBox = &box;
  auto& debug = go.AddComponent<zolt::LootBoxDebug>();
  debug._lootBox = &box;
  debug._text = &go.AddChild("Text").AddComponent<engine::Text>();
  go.SetActive(true);
  Frames(3);
  // Round 3 costs 20 + 3 * 5 = 35 keys, which the counter shows after the number held.
  EXPECT_EQ(counter.Postfix, "/35");
  EXPECT_EQ(counter.TargetNumber(), 12);
  EXPECT_EQ(debug._text->text(), "3 회차");
}

}  // namespace
}  // namespace lootopentest
