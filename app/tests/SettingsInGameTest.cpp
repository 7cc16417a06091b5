#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenCommands.h"
#include "app/tests/BootedGameRuns.h"
#include "core/DeviceLanguage.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "hud/settings/LanguagePanel.h"
#include "hud/settings/SettingsScreen.h"
#include "hud/settings/SettingsScreenController.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/MusicManager.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/screens/QuickMessageScreen.h"
#include "ui/ObservedButton.h"
#include "ui/screens/FeedbackPanel.h"
#include "ui/screens/IFeedbackPanelController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "ui/screens/MenuScreen.h"

namespace settings_in_game_test {

// The HUD's menu button and the menu screen open the settings over the board; a language chosen there is
// stored as its index and redraws the screen at once.
using SettingsInGameTest = BootedGameRuns;

TEST_F(SettingsInGameTest, TheMenuButtonAndTheMenuScreenOpenTheSettingsAndRussianIsStoredAndShown) {
  engine::LogCapture log;
  int russian = -1;
  {
    auto h = Boot(start);
    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    const auto settings = ServiceLocator::Instance()->Get<ISettingsScreenController>();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(h->PumpRealTime([&] { return MusicManager::inst && MusicManager::inst->didInit; }, 30)) << log.Dump();
    h->RunFor(1);
    // The button loads the settings' content on demand and opens the screen once it is ready.
    ASSERT_TRUE(hud->menuButton->gameObject().activeInHierarchy());
    Tap(*h, ScreenPointOf(*hud->menuButton));
    ASSERT_TRUE(h->PumpRealTime([&] { return settings->IsVisible(); }, 60)) << log.Dump();
    EXPECT_TRUE(settings->IsReady());
    Settings::SettingsScreen* screen = dynamic_cast<Settings::SettingsScreenController&>(*settings).View();
    ASSERT_NE(screen, nullptr);
    h->RunFrames(2);
    EXPECT_EQ(screen->gameVersionText->text().rfind("v", 0), 0u) << screen->gameVersionText->text();
    EXPECT_NE(screen->gameVersionText->text().find(" ("), std::string::npos);
    const std::string track = std::to_string(MusicManager::inst->GetCurrentClipID());
    EXPECT_EQ(screen->cassetteNameText->text(), "Track " + track);
    // The account line shows the store sign-in's account, and a tap copies its id.
    const auto user = ServiceLocator::Instance()->Get<IUserAuthenticationController>();
    ASSERT_TRUE(user && user->IsSignedIn()) << log.Dump();
    const std::string accountId = user->UserID();
    EXPECT_EQ(screen->accountIdText->text(), "Account ID: " + accountId);
    ASSERT_TRUE(screen->accountIDButton->interactable);
    // Its icon is the signed-in art, not a bare white square.
    ASSERT_TRUE(screen->accountSignedImage->gameObject().activeSelf());
    const auto& icon = screen->accountSignedImage->sprite();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->isPlaceholder);
    EXPECT_EQ(icon, engine::Sprites::Get("account_signed"));
    EXPECT_NE(screen->pauseButton->gameObject().activeSelf(), screen->playButton->gameObject().activeSelf());

    // The flag opens the language list; the Russian row switches the whole screen at once.
    Tap(*h, ScreenPointOf(*screen->languageButton));
    Settings::LanguagePanel& panel = *screen->languagePanel;
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    h->RunFrames(2);
    const auto languages = ServiceLocator::Instance()->Get<ILocalization>()->GetAllLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i)
      if (languages[i] == DeviceLanguage::Russian) russian = static_cast<int>(i);
    ASSERT_GE(russian, 0);
    ASSERT_TRUE(panel.drawers.count(russian));
    Tap(*h, ScreenPointOf(*panel.drawers[russian]->button));
    ASSERT_TRUE(h->PumpRealTime([&] { return screen->cassetteNameText->text() == "Трек " + track; }, 30))
        << screen->cassetteNameText->text() << log.Dump();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(screen->accountIdText->text(), "ID аккаунта: " + accountId);
    Tap(*h, ScreenPointOf(*screen->accountIDButton));
    EXPECT_EQ(engine::Application::ClipboardText(), accountId);
    ASSERT_TRUE(h->RunUntil([] { return OverlayUI::Current() && OverlayUI::Current()->IsQuickMessageShown(); }, 60));
    EXPECT_EQ(OverlayUI::Current()->QuickMessageText(), "Скопировано в буфер обмена");

    // FEEDBACK opens the form over the screen, and a script reads it as the view on top; its close goes back.
    const auto feedback = ServiceLocator::Instance()->Get<IFeedbackPanelController>();
    ASSERT_TRUE(feedback);
    ASSERT_TRUE(TapControl(*h, *OverlayUI::Current()->quickMessageScreen->buttonOK));
    ASSERT_TRUE(TapControlOnceUncovered(*h, *screen->feedbackButton));
    ASSERT_TRUE(h->PumpRealTime([&] { return feedback->Panel() && feedback->Panel()->gameObject().activeInHierarchy(); },
                                30))
        << log.Dump();
    FeedbackPanel& form = *feedback->Panel();
    h->RunFor(0.6);
    const auto onTop = app::WaitingScreenLine();
    ASSERT_TRUE(onTop);
    EXPECT_EQ(onTop->rfind("FeedbackPanel waits for the player: ", 0), 0u) << *onTop;
    EXPECT_NE(onTop->find("SendButton"), std::string::npos) << *onTop;
    ASSERT_TRUE(TapControl(*h, *form._closeButton));
    h->RunFrames(2);
    EXPECT_FALSE(form.gameObject().activeSelf());
    const auto back = app::WaitingScreenLine();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rfind("SettingsScreen waits for the player: ", 0), 0u) << *back;

    screen->Show(false);
    EXPECT_FALSE(settings->IsVisible());
    // The menu screen's settings button opens it too.
    MenuScreen* menu = engine::Object::FindObjectOfType<MenuScreen>(true);
    ASSERT_NE(menu, nullptr);
    menu->Show(true);
    h->RunFrames(2);
    menu->settingsButton->OnClickEvent.Invoke();
    ASSERT_TRUE(h->PumpRealTime([&] { return settings->IsVisible(); }, 30)) << log.Dump();
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json saved = ReadSave("UserSettingsModel");
  EXPECT_EQ(saved.at("Locale"), russian) << engine::json::Write(saved);
}

}  // namespace settings_in_game_test
