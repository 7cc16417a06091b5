#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "ui/modal/ModalSubview.h"
#include "platform/IUserSettingsStorage.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/OverlayUI.h"

namespace consent_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;

class ConsentInGameTest : public BootedGameRuns {};

// The second launch signs in through the local store services before the board; with a hero chosen the
// consent popup opens on the board, a link opens its page and leaves the popup up, and "Agree" stores the
// consent and starts analytics.
TEST_F(ConsentInGameTest, ASecondLaunchSignsInAndTheConsentPopupOpensItsLinksAndStoresTheAgreement) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(log.Contains("[UserAuthenticationController] await _authController.SignIn()")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[StoreAuthenticationController]: sign-in via GooglePlay -> isSignedIn=True, uid="))
      << log.Dump();
  EXPECT_FALSE(engine::Prefs::GetString("support_account_id").empty());

  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
  EXPECT_NE(ModalPopupInput::Description().find("Terms\u00A0of\u00A0Use"), std::string::npos)
      << ModalPopupInput::Description();
  // Each link stands on one line of the wrapped message.
  for (const std::string id : {"terms_of_use", "privacy_policy"}) {
    const engine::ui::Text& text = *ModalPopupInput::Shown()->_description;
    std::vector<float> baselines;
    for (const auto& glyph : text.glyphs())
      if (glyph.element.link >= 0 && text.parsed().links[static_cast<std::size_t>(glyph.element.link)] == id &&
          std::find(baselines.begin(), baselines.end(), glyph.baseline) == baselines.end())
        baselines.push_back(glyph.baseline);
    EXPECT_EQ(baselines.size(), 1u) << id << " spreads over " << baselines.size() << " lines";
  }
  const auto link = ModalPopupInput::DescriptionPoint("terms_of_use");
  ASSERT_TRUE(link);
  ModalPopupInput input(*h);
  const std::size_t opened = engine::Application::Testing::OpenedUrls().size();
  input.TapAt(*link);
  const auto urls = engine::Application::Testing::OpenedUrls();
  ASSERT_EQ(urls.size(), opened + 1);
  EXPECT_EQ(urls.back(), "https://dromak.example/terms");
  EXPECT_TRUE(ModalPopupInput::Shown()) << "the popup stays";
  // The test build has no window to open the link in: it says so on screen, with the address.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[Application] Cannot open https://dromak.example/terms: no window to open it in"));
  ASSERT_TRUE(h->RunUntil([] { return OverlayUI::inst().IsQuickMessageShown(); }, 60)) << log.Dump();
  EXPECT_EQ(OverlayUI::inst().QuickMessageText(),
            "This build cannot open links. The page is at https://dromak.example/terms");
  h->RunFor(0.5);

  const auto settings = ServiceLocator::Instance()->Get<IUserSettingsStorage>();
  ASSERT_TRUE(settings);
  EXPECT_FALSE(settings->IsConsentGiven());
  ASSERT_TRUE(input.Tap(Which::Ok) || input.Tap(Which::Confirm));
  EXPECT_TRUE(h->RunUntil([&] { return settings->IsConsentGiven(); }, 120)) << log.Dump();
  EXPECT_TRUE(h->RunUntil([&] { return log.Contains("[UserAuthenticationController] TryInitAudienceNetwork"); }, 60))
      << log.Dump();
  Quit(*h);
}

}  // namespace consent_in_game_test
