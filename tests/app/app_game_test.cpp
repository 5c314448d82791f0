// A Normal game played through the screen: the first game's tutorial, the game
// screen's parts, the item offer at game over, the result screen's buttons and the
// next game (a new scene from the home, the same scene on PLAY AGAIN) with its item
// buttons, balloon and coin counter.
#include "tests/app/app_support.h"

#include <limits>

#include "bench/driver/TutorialPlayer.h"
#include "core/records/HighScoreManager.h"
#include "core/result/NormalGameOverUI.h"
#include "core/board/GameBoardObject.h"
#include "core/scene/NormalGameHud.h"
#include "core/scoring/ScoreController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/balloon/SurpriseRewardGenerator.h"
#include "features/items/ItemInterrupter.h"
#include "features/items/ItemSceneExtension.h"
#include "features/revive/RescueSceneExtension.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "features/tutorial/TutorialUtility.h"
#include "features/ui/InGameCurrencyUI.h"
#include "features/ui/ItemButton.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/items/Inventory.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"
#include "shell/audio/VibrateOnReceiveTransportable.h"
#include "framework/audio/AudioClipLibrary.h"
#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "platform/analytics/Analytics.h"
#include "shell/boot/GameStartButton.h"
#include "shell/boot/InGamePauseMenu.h"
#include "shell/boot/PauseMenuSceneExtension.h"
#include "shell/boot/SkinSystemBoot.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/ITesselSkinItem.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ThemeSkin.h"

namespace {

using apptest::Placement;

// Helpers for a Normal game that is already open. Each one looks its objects up again through
// GameScene(), so it still works after the home button has dropped one scene and Play() has opened
// another. Tests that keep a pointer or reference of their own can do so only while the scene
// stays the same, as across a "Restart" press.
class AppGameTest : public apptest::AppFixture {
 protected:
  // Both buttons must exist and be active together with all their parents. False therefore means
  // "not both shown": one visible button with the other hidden also gives false.
  bool ItemButtonsShown() {
    const auto b = zolt::ItemSceneExtension::Find(GameScene());
    return b.rerollButton && b.rotationButton && b.rerollButton->gameObject().activeInHierarchy() &&
           b.rotationButton->gameObject().activeInHierarchy();
  }
  // Takes the first generator met among the scene's roots and returns its Enabled() flag. A scene
  // with no generator counts as balloons off.
  bool BalloonsOn() {
    for (auto& root : GameScene().roots())
      if (auto* g = root->GetComponentInChildren<zolt::SurpriseRewardGenerator>(true)) return g->Enabled();
    return false;
  }
  // A player past the tutorial and the first game (the item buttons show), at the home.
  void StartPastTheFirstGame() {
    // The settings are seeded through the callback given to Start. A game over count of 1 stands
    // for a finished first game, so the next Play() shows the item buttons without a game having
    // to be played out first.
    Start([] {
      engine::Settings::SetInt("tutorial_done", 1);
      engine::Settings::SetInt("game_over_counter", 1);
    });
    // A fatal assertion returns from this helper only, so a calling test goes on to its next
    // statement even when the home is never reached.
    ASSERT_TRUE(FramesUntil(Placement::HOME));
  }
  int Coins() { return Services().currencies->Manager().GetAmount(Services().currencies->Get("coin")); }
  // The number the counter is displaying, as opposed to the balance that Coins() reads from the
  // currency manager. The two can differ for some frames after a gain, so a test may have to wait
  // for them to meet. A game scene with a coin counter must be open, since neither lookup is
  // checked for null.
  int CoinsShown() {
    auto* counter = zolt::ItemSceneExtension::Find(GameScene()).coins;
    return counter->gameObject().GetComponentInChildren<CounterText>(true)->ViewingNumber();
  }
};

// Two games in one session, parted by the home screen. The same two helpers are asked in both, so
// the change from hidden to shown item buttons comes from the first game having ended.
TEST_F(AppGameTest, HomeOnTheResultLeadsHomeAndTheNextGameShowsItsItemsAndBalloon) {
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  Play();
  EXPECT_FALSE(ItemButtonsShown());  // the player's first game
  EndGame();

  Press(ResultButton("Home"));
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  Frames(30);
  EXPECT_FALSE(app::AppGameController(engine())->GameOpen());
  // With no scene left to be found, the Play() below has to open a new one, and the item and
  // balloon checks then read that new scene.
  EXPECT_EQ(zolt::NormalGameScene::Find(engine()), nullptr);
  EXPECT_TRUE(zolt::HomeScreen::Find(engine())->parts().root->activeInHierarchy());

  Play();
  EXPECT_TRUE(ItemButtonsShown());
  EXPECT_TRUE(BalloonsOn());
}

// PLAY asks for a new game exactly while no Normal game is saved: a game left
// through the pause menu is continued, one that ended is not.
TEST_F(AppGameTest, PlayAsksForANewGameOnlyWhileNoGameIsSaved) {
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  // This pointer is read again after each return to the home, so the test relies on the home
  // screen's button outliving the game scenes.
  auto* start = zolt::HomeScreen::Find(engine())->parts().playButton->gameObject().GetComponent<zolt::GameStartButton>();
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->NewGame());
  Play();
  Place(2);
  // Two placed pieces make this board differ from a fresh one, so finding the same rows after the
  // second Play() tells a continued game from a new one.
  const std::vector<std::string> board = BoardRows();

  Press(*game_.hud->gameObject().FindChild(zolt::PauseMenuSceneExtension::kPauseButtonName));
  Frames(30);
  auto* menu = GameScene().FindComponent<zolt::InGamePauseMenu>();
  ASSERT_NE(menu, nullptr);
  Press(*menu->gameObject().FindChild("home_button"));
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  EXPECT_FALSE(start->NewGame()) << "the left game is saved";
  Play();
  EXPECT_EQ(BoardRows(), board) << "PLAY continued it";

  // The continued game is now ended rather than left. Both ways lead to the home, so the differing
  // NewGame() answers depend on how the game was closed and not on the visit itself.
  EndGame();
  Press(ResultButton("Home"));
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  EXPECT_TRUE(start->NewGame()) << "nothing is left to continue";
}

TEST_F(AppGameTest, PlayAgainStartsANewGameInTheSceneWithItsItemsBalloonAndCoinBalance) {
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  // A balance from before the game lets the later checks tell a counter showing the whole balance
  // from one showing just what the game earned.
  Services().currencies->Manager().Gain(Services().currencies->Get("coin"), 850, -1, 0);
  Play();
  Place(2);
  EndGame();
  // Strictly greater, so the game itself must have added something: 850 fails and 851 passes.
  // Without a gain, the counter check below would only confirm the opening balance.
  ASSERT_GT(Coins(), 850);  // the game's coins
  EXPECT_EQ(CoinsShown(), Coins());

  Press(ResultButton("Restart"));
  // Waits for the placement and the pipeline together, so that the checks below read a new game
  // that is ready for its first move rather than one still being set up.
  ASSERT_TRUE(FramesUntil([&] {
    return zolt::GamePlacementStack::Current() == Placement::INGAME &&
           game_.pipeline->CurrentState() == &game_.pipeline->WaitPlayerActionState();
  }));
  // Read through the parts held since the first Play(), with no new lookup. A score of 0 here
  // means that the same score object was reset for the second game.
  EXPECT_EQ(game_.score->CurrentScore().Value(), 0);
  EXPECT_TRUE(ItemButtonsShown());
  EXPECT_TRUE(BalloonsOn());
  EXPECT_EQ(CoinsShown(), Coins());
}

TEST_F(AppGameTest, NoItemCountdownRunsWhileTheItemButtonsAreNotShown) {
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  Play();
  ASSERT_FALSE(ItemButtonsShown());
  // Taken in the first game and still used in the second. That works because "Restart" keeps the
  // scene, and with it this object and the subscription made on it.
  zolt::ItemInterrupter* offer = zolt::RescueSceneExtension::Find(GameScene()).itemOffer;
  int offers = 0;
  auto sub = offer->OnInterrupt().Subscribe([&](const zolt::ItemInterrupter::InterruptPayload&) { ++offers; });
  EndGame();
  EXPECT_EQ(offers, 0);

  // The next game shows them, and a game that cannot go on offers one.
  Press(ResultButton("Restart"));
  ASSERT_TRUE(FramesUntil([&] { return game_.pipeline->CurrentState() == &game_.pipeline->WaitPlayerActionState(); }));
  ASSERT_TRUE(ItemButtonsShown());
  // The counter runs over both games. It was 0 after the first, so reaching 1 within the 600
  // frames allowed can only come from this forced game over.
  game_.pipeline->ForceGameOver();
  ASSERT_TRUE(FramesUntil([&] { return offers == 1; }, 600));
}

TEST_F(AppGameTest, TheItemPillsAreNotDrawnUnderTheSeeThroughResultScreen) {
  StartPastTheFirstGame();
  Play();
  ASSERT_TRUE(ItemButtonsShown());
  // Held across the game over and the restart, which stay in one scene, so all three alpha
  // readings are taken from the same pill.
  engine::GameObject& pill = zolt::ItemSceneExtension::Find(GameScene()).rerollButton->gameObject();
  // The pill, its price plate and its icon, as seen.
  auto alphas = [&pill] {
    return std::vector<float>{pill.GetComponent<engine::Image>()->color().a,
                              pill.FindChild("TextBg")->GetComponent<engine::Image>()->color().a,
                              pill.FindChild("Icon")->GetComponent<engine::Image>()->color().a};
  };
  const std::vector<float> inPlay = alphas();
  // The smallest of the three being above 0 means that all three are visible: {1, 0, 1} would
  // fail. Without this, parts that were transparent all along would pass the check for zeros
  // below.
  EXPECT_GT(*std::min_element(inPlay.begin(), inPlay.end()), 0);
  EndGame();
  EXPECT_EQ(alphas(), std::vector<float>(3, 0.0f));
  Press(ResultButton("Restart"));
  ASSERT_TRUE(FramesUntil([&] { return zolt::GamePlacementStack::Current() == Placement::INGAME; }));
  // Compares with the alphas read in play, not with 1, so a part that is drawn half transparent by
  // design must return to that same value.
  EXPECT_EQ(alphas(), inPlay);
}

// "1,310" coins ran into the pause button: the top row's numbers keep to their
// boxes up to seven digits, and no two parts of the row overlap.
TEST_F(AppGameTest, TheTopRowKeepsItsNumbersInTheirBoxesAndApartUpToSevenDigits) {
  Start([] { engine::Settings::SetInt("tutorial_done", 1); });
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  // Gain adds to the balance, so only the difference is given: a balance of 50 would gain 9999949
  // and end at 9999999.
  Services().currencies->Manager().Gain(Services().currencies->Get("coin"), 9999999 - Coins(), -1, 0);
  Services().highScores->RecordHighScore(9999999, 9999999);
  Play();
  // The displayed number may need many frames to reach the new balance. Measuring earlier could
  // measure a shorter number.
  ASSERT_TRUE(FramesUntil([&] { return CoinsShown() == 9999999; }, 600));
  engine::GameObject& hud = game_.hud->gameObject();
  engine::GameObject& score = *hud.FindChild("HudDisplays")->FindChild("Score");
  // Written straight into the label, since playing up to seven digits would take too long. The
  // game's real score is unchanged, so no piece may be placed from here on or the label could be
  // rewritten.
  score.FindChild("ScoreLabel")->GetComponent<engine::Text>()->SetText("9999999");
  Frames(2);

  auto* coins = zolt::ItemSceneExtension::Find(GameScene()).coins;
  // The order matters further down: parts[0] is used again as the best score's label when the text
  // widths are measured.
  engine::GameObject* parts[] = {hud.FindChild("HudDisplays")->FindChild("BestLabel"), &score,
                                 score.FindChild("Trophy"), &coins->gameObject(),
                                 hud.FindChild(zolt::PauseMenuSceneExtension::kPauseButtonName)};
  std::vector<engine::RectF> boxes;
  for (engine::GameObject* part : parts) {
    ASSERT_NE(part, nullptr);
    const engine::RectF r = engine::RectTransform::Ensure(*part).WorldRect();
    EXPECT_GE(r.x, 0) << part->name();
    EXPECT_LE(r.x + r.w, 1080) << part->name();
    // Each part is compared with those before it, so every pair is tested once: five parts give
    // ten comparisons. One box is pushed per part, which keeps boxes[i] and parts[i] in step for
    // the failure message.
    for (size_t i = 0; i < boxes.size(); ++i) {
      const engine::RectF& o = boxes[i];
      // Two boxes are apart when one ends before the other begins on either axis. Touching edges
      // count as apart: a box at x 0 with width 100 and one at x 100 pass, because 100 >= 100.
      const bool apart = r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h || o.y >= r.y + r.h;
      EXPECT_TRUE(apart) << part->name() << " overlaps " << parts[i]->name();
    }
    boxes.push_back(r);
  }
  for (engine::Text* text : {parts[0]->GetComponent<engine::Text>(), score.FindChild("ScoreLabel")->GetComponent<engine::Text>(),
                             coins->gameObject().GetComponentInChildren<engine::Text>(true)}) {
    SCOPED_TRACE(text->text());
    // Makes sure the long numbers really are in the labels. A leftover "0" would fit in its box
    // and prove nothing.
    ASSERT_GE(text->text().size(), 7u);
    const float room = engine::RectTransform::Ensure(text->gameObject()).rect().w;
    // An unlimited width keeps the text from wrapping, so each line has its natural width. Half a
    // unit is allowed for rounding: in a box 200 wide, 200.4 passes and 200.6 does not.
    for (const engine::TextLine& line : text->LayoutAt(std::numeric_limits<float>::infinity()))
      EXPECT_LE(line.width, room + 0.5f);
  }
}

// The result screen is built before the pause button and the coin counter: shown,
// it lies over all of the game screen, so neither draws over its panel.
TEST_F(AppGameTest, TheResultScreenLiesOverThePauseButtonAndTheCoinCounter) {
  StartPastTheFirstGame();
  Play();
  EndGame();
  // The result screen's root is reached by climbing two parents up from its home button. A change
  // to the nesting of that button has to be followed here.
  engine::GameObject& result = ResultButton("Home").transform().parent()->parent()->gameObject();
  engine::GameObject& pause = *game_.hud->gameObject().FindChild(zolt::PauseMenuSceneExtension::kPauseButtonName);
  engine::GameObject& coins = zolt::ItemSceneExtension::Find(GameScene()).coins->gameObject();
  for (engine::GameObject* under : {&pause, &coins}) {
    SCOPED_TRACE(under->name());
    const engine::RectF r = engine::RectTransform::Ensure(*under).WorldRect();
    // Asks the event system what a touch at the middle of the covered part would hit. The part's
    // own graphic would be returned if it lay above the result screen.
    engine::Graphic* top = engine::EventSystem::Current()->Raycast({r.x + r.w / 2, r.y + r.h / 2});
    ASSERT_NE(top, nullptr);
    bool inResult = false;
    // Climbs from the graphic that was hit towards the scene root and stops at the result screen
    // or when there is no parent left, so any depth inside the result screen counts.
    for (engine::Transform* t = &top->transform(); t && !inResult; t = t->parent())
      inResult = &t->gameObject() == &result;
    EXPECT_TRUE(inResult) << top->gameObject().name();
  }
}

TEST_F(AppGameTest, TheGamesEndIsReportedWithTheEquippedSkin) {
  // Recorded events are dropped before the app starts, so the "play_end" found later belongs to
  // this test's own game.
  platform::Analytics::ClearRecorded();
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  auto skin = Services().equipment->GetItem<zolt::ITesselSkinItem>("skin");
  ASSERT_NE(skin, nullptr);
  // An empty id would also equal a parameter that was sent blank, and the comparison at the end
  // would then show nothing.
  ASSERT_FALSE(skin->EventId().empty());
  Play();
  EndGame();
  const auto end = platform::Analytics::LastEvent("play_end");
  ASSERT_TRUE(end.has_value());
  const auto at = std::find_if(end->parameters.begin(), end->parameters.end(),
                               [](const platform::AnalyticsParameter& p) { return p.name == "skin"; });
  // Must be fatal, because the next line reads through the iterator and the end iterator may not
  // be dereferenced.
  ASSERT_NE(at, end->parameters.end());
  EXPECT_EQ(std::get<std::string>(at->value), skin->EventId());
}

TEST_F(AppGameTest, TheItemButtonsTakeTheEquippedSkinsColours) {
  StartPastTheFirstGame();
  std::shared_ptr<zolt::IntegratedSkin> wood;
  for (const auto& skin : zolt::SkinManager::GetAllSkins())
    if (skin->Id() == 1001) wood = skin;
  ASSERT_NE(wood, nullptr);
  // The skin is put into the inventory before it is equipped, so the player owns what the
  // equipment then refers to. Both happen before Play(), as the game scene is to be opened with
  // this skin already in use.
  Services().inventory->Obtain(*wood, 1, -1);
  engine().PersistentScene().FindComponent<zolt::SkinSystemBoot>()->GetEquipment().EquipItem("skin", wood);
  engine::Color bubble, text;
  // The theme arrives through a callback, which copies the two colours out into locals for the
  // comparison after the game has opened.
  wood->FetchTheme([&](const zolt::ThemeSkin& theme) {
    bubble = theme._bonusBubbleColor;
    text = theme._bonusTextColor;
  });
  Play();
  ASSERT_TRUE(ItemButtonsShown());
  engine::GameObject& button = zolt::ItemSceneExtension::Find(GameScene()).rerollButton->gameObject();
  const engine::Color shown = button.GetComponent<engine::Image>()->color();
  // Alpha is set to 1 on both sides, so only red, green and blue are compared. The pill's alpha is
  // changed when it is shown or hidden and is not part of the skin's colour being tested.
  EXPECT_EQ(engine::Color(shown.r, shown.g, shown.b, 1), engine::Color(bubble.r, bubble.g, bubble.b, 1));
  const engine::Color icon = button.FindChild("Icon")->GetComponent<engine::Image>()->color();
  EXPECT_EQ(engine::Color(icon.r, icon.g, icon.b, 1), engine::Color(text.r, text.g, text.b, 1));
}

TEST_F(AppGameTest, ANewBestThrowsConfettiOverTheBoardWhenTheResultShowsTheScore) {
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  Play();
  // Past the best a new player starts with.
  while (game_.score->CurrentScore().Value() <= Services().highScores->GlobalHighScore().Value()) Place(1);
  engine::ParticleSystem* confetti = nullptr;
  for (auto& root : GameScene().roots())
    if (engine::GameObject* fx = root->FindChild("InGameUIParticle")) confetti = fx->FindChild("GameOverConfetti")->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(confetti, nullptr);
  std::vector<zolt::GameOverUI::GameOverState> shown;
  bool playing = false;
  // The confetti is sampled inside the callback, at the moment the score is shown. Reading it
  // after EndGame() would not tell whether it started with the score or at some later point.
  auto sub = zolt::GameOverUI::ScoreShown().Subscribe([&](zolt::GameOverUI::GameOverState s) {
    shown.push_back(s);
    playing = confetti->isPlaying();
  });
  EndGame();
  // Comparing the whole list checks the count as well as the kind: a second event, or none at all,
  // fails just as a wrong state does.
  EXPECT_EQ(shown, std::vector<zolt::GameOverUI::GameOverState>{zolt::GameOverUI::GameOverState::GLOBAL_BEST});
  EXPECT_TRUE(playing);
}

TEST_F(AppGameTest, ACoinLandingOnTheGamesCounterSoundsOnceABurstAndPopsTheVibrator) {
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME)) << failure_->message();
  Play();
  UITransportDestination* counter = UITransportDestination::Get("ingame_coin");
  ASSERT_NE(counter, nullptr);
  Frames(1);
  EXPECT_NE(counter->gameObject().GetComponent<zolt::VibrateOnReceiveTransportable>(), nullptr);
  int landings = 0;
  const Korvi::AudioClipObject* sound = Korvi::AudioClipLibrary::Default().Find("coin_receive");
  // A local struct cannot capture the test's variables, so it carries the clip to look for and a
  // pointer to the count. Other sounds played in the meantime add 0.
  struct Played {
    const Korvi::AudioClipObject* sound;
    int* count;
    void On(const zolt::PlayAudioEvent& e) { *count += e.audioClipObject == sound; }
  } played{sound, &landings};
  // The broadcaster is given the address of a local object, so it has to be unsubscribed before
  // the test returns. No fatal assertion may stand between the two calls, since it would return
  // early and skip the second; the checks therefore come after it.
  zolt::EventBroadcaster::Subscribe(&played, &Played::On);
  engine::GameObject& coin = engine().CreateObject("FlyingCoin");
  auto& transportable = coin.AddComponent<UITransportable>();
  // Three landings with no frame between them fall into one burst and sound once. The single
  // landing after the wait starts another burst, so four landings give a count of 2.
  for (int i = 0; i < 3; ++i) counter->ReceiveTransportable(transportable);  // one burst
  Frames(12);  // past the burst's 0.1 s
  counter->ReceiveTransportable(transportable);
  zolt::EventBroadcaster::Unsubscribe(&played, &Played::On);
  EXPECT_NE(sound, nullptr);
  EXPECT_EQ(landings, 2);
}

TEST_F(AppGameTest, TheFirstGamesTutorialHidesTheScoreTheLevelBarAndThePauseButtonForItsRun) {
  Start(false, false);
  zolt::InGameTutorialHandler* tutorial = nullptr;
  // The scene appears some frames after the start and the handler can only be looked up once it
  // does, so the condition fetches the handler itself and keeps waiting until the tutorial is
  // running.
  ASSERT_TRUE(FramesUntil([&] {
    auto* scene = zolt::NormalGameScene::Find(engine());
    if (scene) tutorial = zolt::TutorialSceneExtension::Find(GameScene()).handler;
    return tutorial && tutorial->DuringTutorial();
  }));
  // Play() is not used here because the tutorial opens its game without the home, so the parts
  // that the later steps need are stored by hand.
  game_ = zolt::NormalGameScene::Find(engine())->parts();
  engine::GameObject& pause = *game_.hud->gameObject().FindChild(zolt::PauseMenuSceneExtension::kPauseButtonName);
  // The best score to beat stays in view; what counts during the run is hidden.
  auto shown = [&](const char* name) {
    // The search covers hidden labels too, and a name that is not found is reported as a failure.
    // Otherwise a renamed label would return false and satisfy the checks that expect it to be
    // hidden.
    for (auto* text : game_.hud->gameObject().GetComponentsInChildren<engine::Text>(true))
      if (text->gameObject().name() == name) return text->gameObject().activeInHierarchy();
    ADD_FAILURE() << "no " << name;
    return false;
  };
  EXPECT_TRUE(shown("BestLabel"));
  EXPECT_FALSE(shown("ScoreLabel"));
  EXPECT_FALSE(shown("LevelText"));
  // Played through; at the first drag it asks for, a press where the pause button
  // sits opens no pause menu, whose RESTART would start the ordinary turns over the
  // tutorial's closed board.
  const auto built = zolt::TutorialSceneExtension::Find(GameScene());
  // `hidden` starts true and can only fall, so one frame with a visible button is enough to fail
  // the test. `afterPress` starts at a placement other than the expected one, so a press that
  // never happened cannot pass.
  bool hidden = true, pressed = false;
  Placement afterPress = Placement::LOADING;
  EXPECT_EQ(driver::PlayTutorial(*backend_, game_, [&] {
              backend_->Step();
              // Judged after the step and only while the tutorial still runs, since the button is
              // expected back once it is over.
              if (tutorial->DuringTutorial()) hidden = hidden && !pause.activeInHierarchy();
              if (pressed || !built.utility->PendingOrder()) return;
              // Set before pressing, so the callback makes its single press at the first pending
              // order and returns early on all later frames.
              pressed = true;
              Press(pause);
              afterPress = zolt::GamePlacementStack::Current();
            }),
            0);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(afterPress, Placement::INGAME);
  EXPECT_TRUE(pause.activeInHierarchy());
  EXPECT_TRUE(shown("ScoreLabel"));
  EXPECT_TRUE(shown("LevelText"));
  // The same press now opens the pause menu. This shows that the earlier press had no effect
  // because of the tutorial, not because the button never works.
  Press(pause);
  Frames(30);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::PAUSE);
}

}  // namespace
