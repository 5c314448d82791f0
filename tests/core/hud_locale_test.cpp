/*
 * Checks that the game-over label changes language while it is shown, and that a locale change
 * after hiding it does not bring the text back.
 */
#include "core/scene/NormalGameHud.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "gameflow_support.h"

namespace {

using gameflowtest::GameFixture;

const std::string& Label(const zolt::NormalGameScene::Parts& p, const char* name) {
  engine::GameObject* go = p.hud->gameObject().FindChild(name);
  EXPECT_NE(go, nullptr) << name;
  // Static, so that the returned reference stays valid when the label is missing.
  static const std::string none;
  return go ? go->GetComponent<engine::Text>()->text() : none;
}

TEST_F(GameFixture, TheHudLabelsFollowTheLocale) {
  Boot();
  auto& loc = engine().Extension<engine::Localization>();
  loc.Load();
  Open();
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_EQ(Label(p, "GameOverText"), "");

  loc.SelectLocale("ko");
  p.hud->PlayGameOverUI();
  EXPECT_EQ(Label(p, "GameOverText"), "게임 오버\n0");
  loc.SelectLocale("en");
  EXPECT_EQ(Label(p, "GameOverText"), "GAME OVER\n0");
  p.hud->HideGameOverUI();
  loc.SelectLocale("ko");
  EXPECT_EQ(Label(p, "GameOverText"), "");
}

}  // namespace
