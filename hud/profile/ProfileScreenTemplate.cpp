/*
 * Builds the profile screen's node tree in code and connects it to the public fields of
 * ProfileScreen and its panels. MakeScreen lays out the window, portrait, name field and tabs,
 * then has one builder make each panel. Registration stores a template whose lambda does this work
 * on the root object it is given. The tree starts with its content hidden and the statistics tab
 * chosen. Colours, buttons and panels must all be assigned before the closing SwitchTab call,
 * which reads them.
 */
#include <memory>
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
#include "hud/profile/ProfilePanels.h"
#include "hud/profile/ProfileScreen.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/components/UINotification.h"
#include "ui/qa/QaId.h"

namespace profile_screen_template {

using ui_nodes::Node;
using ui_nodes::Plate;

// Above the HUD, below the overlay's messages.
constexpr int kSortingOrder = 12;
// Nearly opaque: at 0.96 alpha a trace of what lies behind still shows.
constexpr engine::Color kBackdrop{0.1f, 0.09f, 0.11f, 0.96f};
constexpr engine::Color kPaper{0.95f, 0.92f, 0.85f, 1};
constexpr engine::Color kFrame{0.36f, 0.27f, 0.19f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
// Shared by statistic rows, badges, perk lines and the name field, so a change here recolours all
// of them.
constexpr engine::Color kRow{0.88f, 0.85f, 0.78f, 1};
constexpr engine::Color kClose{0.85f, 0.3f, 0.3f, 1};

engine::ui::Text& Label(engine::RectTransform& rt, float size, engine::Color color,
                        engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
  return ui_nodes::AddText(rt, size, color, alignment);
}

// The plate doubles as buttonFaceImage, the image that SwitchTab tints and that the portrait
// button uses for its picture.
MButton_Click& ClickButton(engine::RectTransform& rt, engine::Color face) {
  auto& image = Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  // The id comes from the node's name, for example "profile_CloseButton", so renaming a node
  // changes its id too.
  QA_TRACE(QaId::Tag(&button, "profile_" + rt.gameObject().name()));
  return button;
}

// Rows are 90 high and the callers step y by 100, which leaves a gap of 10 between them.
KeyValueDrawerUI& StatRow(const char* name, engine::RectTransform& panel, float y) {
  auto& row = Node(name, panel, {0.5f, 1}, {0, y}, {860, 90});
  Plate(row, kRow);
  auto& drawer = row.gameObject().AddComponent<KeyValueDrawerUI>();
  drawer.keyText =
      &Label(Node("Key", row, {0.5f, 0.5f}, {-200, 0}, {440, 80}), 36, kInk, engine::ui::TextAlignment::Left);
  drawer.valueText = &Label(Node("Value", row, {0.5f, 0.5f}, {210, 0}, {400, 80}), 38, kInk,
                            engine::ui::TextAlignment::Right);
  return drawer;
}

// The one panel left active, since statistics is the first tab. The texts get no content here.
ProfileStatisticsPanel& BuildStatistics(engine::RectTransform& panels) {
  auto& rt = ui_nodes::Stretch("StatisticsPanel", panels);
  auto& panel = rt.gameObject().AddComponent<ProfileStatisticsPanel>();
  panel._areaNameText = &Label(Node("AreaName", rt, {0.5f, 1}, {0, -50}, {860, 80}), 44, kInk);
  panel._availableDromakDrawer = &StatRow("GangAvailable", rt, -150);
  panel._gangPowerDrawer = &StatRow("GangPower", rt, -250);
  panel._tradeCountDrawer = &StatRow("TradeCount", rt, -350);
  panel._businessCountDrawer = &StatRow("BusinessCount", rt, -450);
  panel._roundIncomeDrawer = &StatRow("RoundIncome", rt, -550);
  return panel;
}

// One badge: the button is the item's face, the marker a dot at its corner, the lock a dark veil.
engine::Template MakeAchievementItem() {
  return engine::Template(
      "ProfileAchievementView",
      [](engine::GameObject& root) {
        auto& rt = *root.GetComponent<engine::RectTransform>();
        // Must match the grid's cellSize in BuildAchievements, which is also 190 by 190.
        rt.SetSizeDelta({190, 190});
        auto& view = root.AddComponent<ProfileAchievementView>();
        auto& button = ClickButton(rt, kRow);
        view._button = &button;
        // 160 inside 190 leaves a rim of 15 on each side, where the button's face shows.
        view._achievementImage = &Plate(Node("Badge", rt, {0.5f, 0.5f}, {0, 0}, {160, 160}), engine::Color::white());
        // The veil covers the whole item, and its 0.55 alpha lets the badge show through. Unlike
        // the marker it isn't switched off here, so a fresh item looks locked until its view is
        // set up.
        auto& locked = Node("Locked", rt, {0.5f, 0.5f}, {0, 0}, {190, 190});
        Plate(locked, {0.05f, 0.05f, 0.07f, 0.55f});
        Label(Node("Lock", locked, {0.5f, 0.5f}, {0, 0}, {160, 60}), 30, engine::Color::white()).SetText("LOCKED");
        view._lockedPanel = &locked.gameObject();
        auto& marker = Node("New", rt, {1, 1}, {-22, -22}, {36, 36});
        Plate(marker, {0.9f, 0.2f, 0.2f, 1});
        view._newAchievementPanel = &marker.gameObject();
        marker.gameObject().SetActive(false);
      },
      true);
}

ProfileAchievementsPanel& BuildAchievements(engine::RectTransform& panels) {
  auto& rt = ui_nodes::Stretch("AchievementsPanel", panels);
  auto& panel = rt.gameObject().AddComponent<ProfileAchievementsPanel>();
  // The badges, four a row, scroll within the panel's frame under the tabs.
  auto& viewport = Node("Viewport", rt, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
  // Cuts off badges that scroll past the viewport's edge.
  viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
  // Gives the scroll area a surface of its own, also in the gaps between badges; at 0.01 alpha it
  // can't be seen.
  Plate(viewport, {0, 0, 0, 0.01f}, true);
  auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
  scroll.horizontal = false;
  auto& items = Node("Items", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
  // With the pivot at the top edge, added rows extend the list downwards and the first row stays
  // in place.
  items.SetPivot({0.5f, 1});
  auto& grid = items.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
  grid.cellSize = {190, 190};
  grid.spacing = {20, 20};
  grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  // Four cells and three gaps take 4 * 190 + 3 * 20 = 820, which fits the viewport's 900 - 40 =
  // 860. A fifth column would need 1030.
  grid.constraintCount = 4;
  grid.childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The height follows the rows, which gives the scroll its range: 20 badges make 5 rows, 5 * 190
  // + 4 * 20 = 1030 high against a viewport of 860.
  items.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &items;
  scroll.viewport = &viewport;
  panel._achievementsParent = &items;
  panel._achievementsImagesDb = AssetReference("achievement_images_db");
  panel._achievementViewPrefab = MakeAchievementItem();
  // SwitchTab activates the panel's object but not this child, so changing the tab doesn't by
  // itself reveal the badges.
  items.gameObject().SetActive(false);
  rt.gameObject().SetActive(false);
  return panel;
}

ProfilePremiumPanel& BuildPremium(engine::RectTransform& panels) {
  auto& rt = ui_nodes::Stretch("PremiumPanel", panels);
  auto& panel = rt.gameObject().AddComponent<ProfilePremiumPanel>();
  panel._nextPaymentText = &Label(Node("NextPayment", rt, {0.5f, 1}, {0, -50}, {860, 80}), 40, kInk);
  // The lines sit at -150, -250, -350 and -450. They are added in this order, so entry i of
  // _premiumTexts belongs to node "Perk" plus i.
  for (int i = 0; i < 4; ++i) {
    auto& line = Node("Perk" + std::to_string(i), rt, {0.5f, 1},
                      {0, -150.0f - 100.0f * static_cast<float>(i)}, {860, 90});
    Plate(line, kRow);
    panel._premiumTexts.push_back(
        &Label(Node("Text", line, {0, 0}, {1, 1}, {}, {-40, 0}), 36, kInk, engine::ui::TextAlignment::Left));
  }
  // Off from the start, like the achievements panel, to agree with statistics as the first tab.
  rt.gameObject().SetActive(false);
  return panel;
}

engine::Template MakeScreen() {
  return engine::Template(
      ProfileScreen::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        Plate(content, kBackdrop, true);
        auto& screen = root.AddComponent<ProfileScreen>();
        // This is the same node that is hidden at the end of the build; the root that carries the
        // screen component stays active.
        screen.contentRootT = &content;

        auto& window = Node("Window", content, {0.5f, 0.5f}, {0, 0}, {960, 1600});
        Plate(window, kFrame, true);
        // 15 smaller than the window on each side, so the window's own plate shows as a frame.
        Plate(Node("Inner", window, {0.5f, 0.5f}, {0, 0}, {930, 1570}), kPaper);
        auto& close = Node("CloseButton", window, {1, 1}, {-60, -60}, {100, 100});
        screen.backButton = &ClickButton(close, kClose);
        Label(Node("Label", close, {0, 0}, {1, 1}, {}, {}), 60, {1, 1, 1, 1}).SetText("X");

        // The hero: portrait over its premium-tinted background, the new-avatar badge, the name and the
        // premium end date.
        auto& background = Node("PortraitBackground", window, {0.5f, 1}, {-250, -250}, {320, 320});
        // The portrait is 290 wide on this 320 plate, so the premium or plain tint from
        // DrawPremium stays visible as a rim of 15.
        screen._profileBackground = &Plate(background, {1, 1, 1, 1});
        auto& portrait = Node("Portrait", background, {0.5f, 0.5f}, {0, 0}, {290, 290});
        screen._profileImageButton = &ClickButton(portrait, {1, 1, 1, 1});
        // One image serves as both picture and button face, so setting the portrait sprite also
        // changes what the player taps.
        screen._profileImage = screen._profileImageButton->buttonFaceImage.get();
        // Keeps a sprite that isn't square from being stretched to the square node.
        screen._profileImage->preserveAspect = true;
        auto& badge = Node("NewAvatar", background, {1, 1}, {-10, -10}, {56, 56});
        Plate(badge, {0.9f, 0.16f, 0.14f, 1});
        Label(badge, 40, {1, 1, 1, 1}).SetText("!");
        screen._newAvatarNotificationIndicator = &badge.gameObject();
        // Off until UpdateNewAvatarNotificationIndicator finds a new card.
        badge.gameObject().SetActive(false);

        auto& nameRt = Node("Name", window, {0.5f, 1}, {170, -190}, {480, 100});
        Plate(nameRt, kRow, true);
        auto& field = nameRt.gameObject().AddComponent<engine::ui::InputField>();
        auto& nameText = Label(Node("Text", nameRt, {0, 0}, {1, 1}, {}, {-24, 0}), 50, kInk);
        nameText.fontStyle = engine::ui::FontBold;
        field.textComponent = &nameText;
        screen._nameInputField = &field;
        QA_TRACE(QaId::Tag(&field, "profile_name"));
        auto& date = Node("PremiumEnd", window, {0.5f, 1}, {170, -310}, {480, 70});
        screen._nextSubscriptionDate = &Label(date, 36, kInk);

        // The tabs and their panels.
        const struct {
          const char* name;
          const char* term;
          float x;
        } tabs[] = {{"StatisticsTab", "Main/profile.tab.statistics", -300},
                    {"AchievementsTab", "Main/profile.tab.achievements", 0},
                    {"PremiumTab", "Main/profile.tab.premium", 300}};
        // Filled in the order of the table above; the assignments to the screen's fields below
        // rely on index 0 being statistics, 1 achievements and 2 premium.
        MButton_Click* buttons[3] = {};
        engine::ui::Text* labels[3] = {};
        for (int i = 0; i < 3; ++i) {
          auto& tab = Node(tabs[i].name, window, {0.5f, 1}, {tabs[i].x, -490}, {280, 110});
          // A passing colour, taken from the header's defaults; the final SwitchTab repaints faces
          // and labels.
          buttons[i] = &ClickButton(tab, screen._inactivePanelButtonColor);
          auto& label = Node("Label", tab, {0, 0}, {1, 1}, {}, {});
          labels[i] = &Label(label, 38, screen._inactivePanelTextColor);
          labels[i]->fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
          ui_nodes::Term(label, tabs[i].term);
        }
        screen._openStatisticButton = buttons[0];
        screen._openAchievementsButton = buttons[1];
        screen._openPremiumButton = buttons[2];
        screen._statisticsText = labels[0];
        screen._achievementsText = labels[1];
        screen._premiumText = labels[2];
        auto& panels = Node("Panels", window, {0.5f, 1}, {0, -1020}, {900, 900});
        screen._profileStatisticsPanel = &BuildStatistics(panels);
        screen._profileAchievementsPanel = &BuildAchievements(panels);
        screen._profilePremiumPanel = &BuildPremium(panels);
        // From here the header's default colours are replaced by this layout's palette, which has
        // to happen before SwitchTab applies it.
        screen._activePanelButtonColor = {0.98f, 0.8f, 0.35f, 1};
        screen._inactivePanelButtonColor = {0.7f, 0.66f, 0.6f, 1};
        screen._activePanelTextColor = kInk;
        screen._inactivePanelTextColor = {0.35f, 0.33f, 0.3f, 1};
        screen._backgroundColor = {0.78f, 0.74f, 0.68f, 1};
        screen._backgroundPremiumColor = {1, 0.8f, 0.3f, 1};
        // Goes through the same path as a tap, so panels, faces and labels agree from the first
        // opening.
        screen.SwitchTab(EProfileTab::Statistics);
        content.gameObject().SetActive(false);
      },
      true);
}

}  // namespace profile_screen_template

// The key is the TemplateName constant that the template itself is built with, so the two can't
// drift apart.
void RegisterProfileScreenTemplate() {
  engine::Templates::Register(ProfileScreen::TemplateName, profile_screen_template::MakeScreen());
}
