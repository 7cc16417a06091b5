/*
 * Builds the settings screen in code, as a template registered under SettingsScreen::TemplateName.
 * Small helpers make labels, buttons, rows and sliders, and MakeScreen puts them together from top
 * to bottom. Along the way it stores pointers to the finished controls in the SettingsScreen
 * component, which is how that class reaches them. The language panel and its row template are
 * made the same way for LanguagePanel and LanguageItemDrawer. Content, the language panel, the
 * feedback row and the debug menu are left switched off, so other code has to turn them on.
 */
#include <string>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "hud/settings/LanguagePanel.h"
#include "hud/settings/SettingsScreen.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"

namespace Settings {

namespace settings_screen_template {

using ui_nodes::Node;
using ui_nodes::Plate;

// Above the HUD, below the overlay's messages.
constexpr int kSortingOrder = 12;
constexpr engine::Color kBackdrop{0.1f, 0.09f, 0.11f, 0.96f};
constexpr engine::Color kPaper{0.95f, 0.92f, 0.85f, 1};
constexpr engine::Color kFrame{0.36f, 0.27f, 0.19f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr engine::Color kRow{0.88f, 0.85f, 0.78f, 1};
constexpr engine::Color kButton{0.98f, 0.8f, 0.35f, 1};
constexpr engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
constexpr engine::Color kTrack{0.55f, 0.5f, 0.44f, 1};
constexpr engine::Color kFill{0.35f, 0.7f, 0.35f, 1};

// Returns the text component, so a caller can set a caption or font style on it in the same
// statement or keep its address in the screen.
engine::ui::Text& Label(engine::RectTransform& rt, float size, engine::Color color,
                        engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
  return ui_nodes::AddText(rt, size, color, alignment);
}

// Puts the plate and the button on one object and makes the plate the button's face. The tag is
// built from the object's name, so renaming a node changes its tag too: PrevButton gives
// settings_PrevButton.
MButton_Click& ClickButton(engine::RectTransform& rt, engine::Color face) {
  auto& image = Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  QA_TRACE(QaId::Tag(&button, "settings_" + rt.gameObject().name()));
  return button;
}

// The caption is set as plain text and gets no term, so it stays the same in every language. The
// label is stretched over the button and follows its size.
MButton_Click& TextButton(const char* name, engine::RectTransform& parent, engine::Vector2 at, engine::Vector2 size,
                          const char* caption, engine::Color face = kButton) {
  auto& rt = Node(name, parent, {0.5f, 0.5f}, at, size);
  auto& button = ClickButton(rt, face);
  Label(Node("Label", rt, {0, 0}, {1, 1}, {}, {}), 40, kInk).SetText(caption);
  return button;
}

// A row of the window: a plate with its caption on the left.
engine::RectTransform& Row(const char* name, engine::RectTransform& window, float y, const char* term) {
  // The position counts from the window's top edge, so lower rows have more negative values. A
  // step of 130 with a height of 110 leaves 20 between neighbours, as from -240 to -370.
  auto& row = Node(name, window, {0.5f, 1}, {0, y}, {880, 110});
  Plate(row, kRow);
  // A null term leaves a bare plate for the caller to fill, as the music, support, account and
  // feedback rows do.
  if (term) {
    auto& caption = Node("Caption", row, {0, 0.5f}, {170, 0}, {300, 90});
    Label(caption, 36, kInk, engine::ui::TextAlignment::Left);
    ui_nodes::Term(caption, term);
  }
  return row;
}

// The track carries the slider and the fill is its child, stretched over it at first. There is no
// handle, so the fill alone shows the value.
engine::ui::Slider& VolumeSlider(engine::RectTransform& row) {
  auto& track = Node("Slider", row, {0.5f, 0.5f}, {150, 0}, {520, 40});
  Plate(track, kTrack, true);
  auto& fill = Node("Fill", track, {0, 0}, {1, 1}, {}, {});
  Plate(fill, kFill);
  auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
  slider.fillRect = &fill;
  // Named by its row: every volume's track is called the same.
  QA_TRACE(QaId::Tag(&slider, "settings_" + row.gameObject().name()));
  return slider;
}

// The row LanguagePanel uses for a language. The drawer's pointers lead to objects made under the
// same root, so they belong to that row.
engine::Template MakeLanguageRow() {
  return engine::Template(
      "LanguageItemDrawer",
      [](engine::GameObject& root) {
        auto& rt = *root.GetComponent<engine::RectTransform>();
        rt.SetSizeDelta({640, 100});
        auto& drawer = root.AddComponent<LanguageItemDrawer>();
        // The whole row is the button, so a tap beside the name or the flag counts as well.
        drawer.button = &ClickButton(rt, kRow);
        drawer.flagImage = &Plate(Node("Flag", rt, {0, 0.5f}, {70, 0}, {90, 60}), engine::Color::white());
        drawer.languageText =
            &Label(Node("Name", rt, {0, 0.5f}, {330, 0}, {380, 80}), 40, kInk, engine::ui::TextAlignment::Left);
        auto& mark = Node("Mark", rt, {1, 0.5f}, {-60, 0}, {60, 60});
        Plate(mark, kTrack);
        auto& check = Node("Check", mark, {0.5f, 0.5f}, {0, 0}, {40, 40});
        auto& checkImage = Plate(check, kFill);
        auto& toggle = mark.gameObject().AddComponent<engine::ui::Toggle>();
        toggle.graphic = &checkImage;
        // The toggle only displays which language is chosen; the tap belongs to the row's button.
        // Its first state is set without notifying, so no listener takes it for a choice.
        toggle.SetInteractable(false);
        toggle.SetIsOnWithoutNotify(false);
        drawer.selectToggle = &toggle;
      },
      true);
}

// Covers the whole content with a half-transparent plate and puts a window of its own in the
// middle. It is a child of Content, so it disappears along with the screen.
LanguagePanel& BuildLanguagePanel(engine::RectTransform& content) {
  auto& rt = ui_nodes::Stretch("LanguagePanel", content);
  Plate(rt, {0, 0, 0, 0.5f}, true);
  auto& panel = rt.gameObject().AddComponent<LanguagePanel>();
  auto& view = Node("View", rt, {0.5f, 0.5f}, {0, 0}, {720, 1000});
  Plate(view, kFrame, true);
  Plate(Node("Inner", view, {0.5f, 0.5f}, {0, 0}, {690, 970}), kPaper);
  panel.view = &view;
  panel.viewCanvasGroup = &view.gameObject().AddComponent<engine::ui::CanvasGroup>();
  auto& list = Node("Languages", view, {0.5f, 1}, {0, -520}, {660, 820});
  auto& layout = list.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  // Rows are 100 high, so with this spacing seven take 7 * 100 + 6 * 16 = 796 of the list's 820.
  // An eighth would bring them to 912, past its end, and the list has no scrolling.
  layout.spacing = 16;
  layout.childForceExpandHeight = false;
  panel.languagesParent = &list;
  panel.itemDrawerPrefab = MakeLanguageRow();
  auto& close = Node("CloseButton", view, {1, 1}, {-50, -50}, {80, 80});
  panel.closeButton = &ClickButton(close, kClose);
  Label(Node("Label", close, {0, 0}, {1, 1}, {}, {}), 50, {1, 1, 1, 1}).SetText("X");
  rt.gameObject().SetActive(false);
  return panel;
}

// The canvas and the SettingsScreen component sit on the root, while what the player sees sits
// under Content. Switching Content off therefore hides the screen and leaves the component's own
// object active.
engine::Template MakeScreen() {
  return engine::Template(
      SettingsScreen::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        Plate(content, kBackdrop, true);
        auto& screen = root.AddComponent<SettingsScreen>();
        screen.contentRootT = &content;
        // The screen takes the taps on its policy links.
        QA_TRACE(QaId::Tag(&screen, "settings_screen"));

        auto& window = Node("Window", content, {0.5f, 0.5f}, {0, 0}, {960, 1700});
        Plate(window, kFrame, true);
        // The paper is 30 smaller than the frame both ways, which leaves a border of 15 on each
        // side.
        Plate(Node("Inner", window, {0.5f, 0.5f}, {0, 0}, {930, 1670}), kPaper);
        auto& close = Node("CloseButton", window, {1, 1}, {-60, -60}, {100, 100});
        screen.backButton = &ClickButton(close, kClose);
        Label(Node("Label", close, {0, 0}, {1, 1}, {}, {}), 60, {1, 1, 1, 1}).SetText("X");
        auto& title = Node("Title", window, {0.5f, 1}, {0, -70}, {600, 90});
        Label(title, 56, kInk).fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
        ui_nodes::Term(title, "Main/menu.settings");
        // No text is set here; the label is only handed to the screen, as are the track name, the
        // email and the account id below.
        screen.gameVersionText = &Label(Node("Version", window, {0.5f, 1}, {0, -140}, {600, 50}), 30, kInk);

        // The music player: previous, the track, next, and play or pause in one place.
        auto& music = Row("Music", window, -240, nullptr);
        screen.prevCassetteButton = &TextButton("PrevButton", music, {-360, 0}, {110, 90}, "<");
        screen.cassetteNameText = &Label(Node("Track", music, {0.5f, 0.5f}, {-60, 0}, {380, 90}), 40, kInk);
        screen.nextCassetteButton = &TextButton("NextButton", music, {240, 0}, {110, 90}, ">");
        screen.playButton = &TextButton("PlayButton", music, {370, 0}, {110, 90}, "|>");
        // Shares its place and size with the play button, and both are left active here, so the
        // screen has to show one of them at a time.
        screen.pauseButton = &TextButton("PauseButton", music, {370, 0}, {110, 90}, "||");

        screen.musicSlider = &VolumeSlider(Row("MusicVolume", window, -370, "Main/settings.music"));
        screen.soundSlider = &VolumeSlider(Row("SoundVolume", window, -500, "Main/settings.sound"));

        auto& vibration = Row("VibrationEntry", window, -630, "Main/settings.vibration");
        auto& box = Node("VibrationToggle", vibration, {0.5f, 0.5f}, {330, 0}, {90, 90});
        Plate(box, kTrack, true);
        auto& check = Node("Check", box, {0.5f, 0.5f}, {0, 0}, {60, 60});
        // The toggle sits on the box and has the smaller check as its graphic, so the box stays in
        // view while the check follows the state. Unlike the mark in a language row, this one
        // takes taps.
        auto& toggle = box.gameObject().AddComponent<engine::ui::Toggle>();
        toggle.graphic = &Plate(check, kFill);
        screen.vibrationToggle = &toggle;
        QA_TRACE(QaId::Tag(&toggle, "settings_vibration"));

        auto& language = Row("LanguageEntry", window, -760, "Main/settings.language");
        auto& languageRt = Node("LanguageButton", language, {0.5f, 0.5f}, {300, 0}, {150, 100});
        screen.languageButton = &ClickButton(languageRt, kButton);
        screen.languageImage = &Plate(Node("Flag", languageRt, {0.5f, 0.5f}, {0, 0}, {120, 80}), engine::Color::white());

        // The community links: Discord, and Telegram in its own entry that the screen shows or hides.
        auto& community = Node("Community", window, {0.5f, 1}, {0, -890}, {880, 110});
        // Two entries of 420 at -220 and 220 fill the width of 880 with 20 between them and 10 at
        // either end.
        auto& discordEntry = Node("DiscordEntry", community, {0.5f, 0.5f}, {-220, 0}, {420, 110});
        screen.discordButton = &TextButton("DiscordButton", discordEntry, {0, 0}, {400, 100}, "Discord");
        auto& telegramEntry = Node("TelegramEntry", community, {0.5f, 0.5f}, {220, 0}, {420, 110});
        auto& telegramHolder = Node("TelegramHolder", telegramEntry, {0.5f, 0.5f}, {0, 0}, {420, 110});
        // Only the button's pointer is stored. The entry and the holder can be reached just
        // through the hierarchy, so their names and nesting matter.
        screen.telegramButton = &TextButton("TelegramButton", telegramHolder, {0, 0}, {400, 100}, "Telegram");

        auto& support = Row("Support", window, -1020, nullptr);
        auto& supportRt = Node("SupportButton", support, {0, 0}, {1, 1}, {}, {});
        screen.supportButton = &ClickButton(supportRt, kRow);
        // Stretched over the button but 40 narrower, 840 of the row's 880, so a long address keeps
        // off the edges.
        screen.supportEmailText = &Label(Node("Email", supportRt, {0, 0}, {1, 1}, {}, {-40, 0}), 36, kInk);

        screen.privacyText = &Label(Node("PrivacyPolicy", window, {0.5f, 1}, {0, -1140}, {880, 60}), 34, kInk);
        screen.termsOfUseText = &Label(Node("TermsOfUse", window, {0.5f, 1}, {0, -1210}, {880, 60}), 34, kInk);

        // The account line: its state icon, the id or the not-signed-in text, and the button over it.
        auto& account = Row("Account", window, -1330, nullptr);
        auto& accountRt = Node("AccountIDButton", account, {0, 0}, {1, 1}, {}, {});
        screen.accountIDButton = &ClickButton(accountRt, kRow);
        screen.accountSignedImage = &Plate(Node("SignedIcon", accountRt, {0, 0.5f}, {70, 0}, {70, 70}), engine::Color::white());
        screen.accountSignedImage->preserveAspect = true;
        // Both state icons are loaded here and neither is put on the image; the screen picks one
        // when it knows the account's state.
        screen.signingImage = engine::Sprites::Get("account_signed");
        screen.unsigningImage = engine::Sprites::Get("account_unsigned");
        screen.accountIdText =
            &Label(Node("AccountId", accountRt, {0.5f, 0.5f}, {40, 0}, {720, 90}), 34, kInk, engine::ui::TextAlignment::Left);

        // The feedback form opens over the screen.
        auto& feedback = Row("FeedbackEntry", window, -1460, nullptr);
        auto& feedbackRt = Node("FeedbackButton", feedback, {0.5f, 0.5f}, {0, 0}, {500, 100});
        screen.feedbackButton = &ClickButton(feedbackRt, kButton);
        auto& feedbackLabel = Node("Label", feedbackRt, {0, 0}, {1, 1}, {}, {});
        Label(feedbackLabel, 40, kInk).fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
        ui_nodes::Term(feedbackLabel, "Main/feedback.title");
        // The row itself is switched off, not the button, so showing the entry means activating
        // the button's parent.
        feedback.gameObject().SetActive(false);

        // Testers' items; the developer button shows in a Dev or Stage build only.
        auto& debug = Node("DebugMenu", window, {0.5f, 0}, {0, 90}, {880, 110});
        // Anchored to the window's bottom: 90 above it in a height of 1700 is 1610 below the top,
        // 150 under the feedback row.
        screen.debugMenu = &debug.gameObject();
        screen.devButton = &TextButton("DevButton", debug, {0, 0}, {400, 100}, "DEV");
        // The button and the menu around it are switched off separately, so activating the menu
        // alone does not show the button.
        screen.devButton->gameObject().SetActive(false);
        debug.gameObject().SetActive(false);

        // Made after the window, so it comes later among the content's children and lies over it.
        screen.languagePanel = &BuildLanguagePanel(content);
        content.gameObject().SetActive(false);
      },
      true);
}

}  // namespace settings_screen_template

// Has to run before anything asks engine::Templates for the screen by this name.
void RegisterSettingsScreenTemplate() {
  engine::Templates::Register(SettingsScreen::TemplateName, settings_screen_template::MakeScreen());
}

}  // namespace Settings
