// The rank-up popup: the gauge and the medal per rank gained, the plain close, the
// reward and its flights, and what a locked footer holds back.
#include <gtest/gtest.h>

#include <deque>

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "home/rank/RankMedal.h"
#include "home/rank/RankTemplates.h"
#include "home/rank/RankUpdateTransportableHandler.h"
#include "home/rank/UpdateRankPopup.h"
#include "tests/skins/skin_ui_support.h"
#include "tests/support/FakeInGameConfig.h"

namespace {

class RankPopupTest : public skinui_test::SkinUiRig {
 protected:
  RankPopupTest() {
    AddHomeScreen();
    auto& headerGo = Child(panels->gameObject(), "Header");
    header = &headerGo.AddComponent<UIPanel>();
    header->SetId("header");
    medal = &zolt::BuildRankMedal(headerGo, frame, {0, 0}, 160);
    header->AddGameObjectEntry("rank_medal", medal->gameObject());
    panels->AddPanel(*header);
    auto& footerGo = Child(panels->gameObject(), "Footer");
    footer = &footerGo.AddComponent<UIPanel>();
    footer->SetId("footer");
    auto& button = Child(footerGo, "collection_button");
    button.AddComponent<UITransportDestination>("collection_button");
    footer->AddGameObjectEntry("collection_button", button);
    panels->AddPanel(*footer);
    popupTable.Add(zolt::UpdateRankPopup::kId, zolt::UpdateRankPopupTemplate(nullptr, &config, &sCoin));
    Activate();
    medal->SetRankText(3);
  }

  zolt::UpdateRankPopup& Show(zolt::RemovedBlocksSumResult r, zolt::UnlockedSkinQueue queue) {
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("result", r);
    bag->Set("unlocked_skins", queue);
    auto* popup = dynamic_cast<zolt::UpdateRankPopup*>(frame->ShowPopup(zolt::UpdateRankPopup::kId, bag));
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  engine::Image& Gauge(zolt::UpdateRankPopup& p) {
    return *p.gameObject().FindChild("Gauge")->FindChild("Filled")->GetComponent<engine::Image>();
  }
  engine::Button& Collect(zolt::UpdateRankPopup& p) {
    return *p.gameObject().FindChild("SingleCoin")->FindChild("Button")->GetComponent<engine::Button>();
  }
  std::string MedalText() { return medal->RankText()->text(); }

  testsupport::FakeInGameConfig config;
  UIPanel* header = nullptr;
  UIPanel* footer = nullptr;
  zolt::RankMedal* medal = nullptr;
};

zolt::UnlockedSkinQueue Queue(std::initializer_list<std::shared_ptr<zolt::IntegratedSkin>> skins) {
  auto q = std::make_shared<std::deque<zolt::LockInfo>>();
  for (const auto& s : skins) q->push_back({s, 4});
  return q;
}

TEST_F(RankPopupTest, NoRankGainedFillsTheGaugeAndClosesPlainly) {
  zolt::UpdateRankPopup& popup = Show({150, 3, 3, 100, 250, 0}, Queue({}));
  backend.Step();
  EXPECT_NEAR(Gauge(popup).fillAmount(), 100.0f / 650.0f, 1e-4);
  EXPECT_TRUE(medal->IsLent());
  backend.RunFrames(180);
  EXPECT_EQ(popup.Punches(), 0);
  EXPECT_NEAR(Gauge(popup).fillAmount(), 250.0f / 650.0f, 1e-4);
  EXPECT_FALSE(popup.IsOpened());
  EXPECT_FALSE(medal->IsLent());
  EXPECT_EQ(medal->gameObject().parent(), &header->gameObject());
  EXPECT_EQ(MedalText(), "3");
}

TEST_F(RankPopupTest, RankUps) {
  // prevRank 3 -> currRank 5 with two skins unlocked on the way, footer open or
  // still locked.
  struct Case {
    const char* what;
    bool footerUnlocked;
    int lines, coinFlights, skinFlights;
    size_t queueLeft;
  } cases[] = {
      {"footer unlocked", true, 2, 2, 2, 0},
      {"footer locked", false, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config.footer = c.footerUnlocked;
    footer->gameObject().SetActive(c.footerUnlocked);
    auto queue = Queue({Skin(kWood), Skin(kNeon)});
    zolt::UpdateRankPopup& popup = Show({900, 3, 5, 600, 120, 2}, queue);
    backend.RunFrames(400);
    EXPECT_EQ(popup.Punches(), 2);
    EXPECT_EQ(MedalText(), "5");
    EXPECT_NEAR(Gauge(popup).fillAmount(), 120.0f / 750.0f, 1e-4);
    EXPECT_EQ(popup.LineCount(), c.lines);
    EXPECT_EQ(queue->size(), c.queueLeft);
    EXPECT_EQ(popup.gameObject().FindChild("SingleCoin")->GetComponentInChildren<engine::Text>(true)->text(), "x2");
    EXPECT_TRUE(popup.IsOpened());  // waiting for the collect button
    Collect(popup).Click();
    backend.RunFrames(60);
    auto* flights = popup.GetComponent<zolt::RankUpdateTransportableHandler>();
    EXPECT_EQ(flights->LastCoinFlights(), c.coinFlights);
    EXPECT_EQ(flights->LastSkinFlights(), c.skinFlights);
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_FALSE(medal->IsLent());
    medal->SetRankText(3);
  }
}

}  // namespace
