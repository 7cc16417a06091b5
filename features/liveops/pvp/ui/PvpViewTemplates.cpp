/*
 * Builds the PvP cards, screen, HUD widget, start popup and fight end panel in code and registers
 * each as a template. Each builder puts the view component on the root and stores pointers to the
 * built nodes in its fields, which the view later draws into. Small helpers make the shared
 * pieces, such as buttons, portraits and tab entries. The screen nests the card templates in its
 * pages and looks up the pass page when it is built, so that page may be absent.
 */
#include "features/liveops/pvp/ui/PvpViewTemplates.h"

#include <string>
#include <vector>

#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationView.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "features/passes/pvppass/ui/IPvpPassTabLookup.h"
#include "ui/UINodes.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace PvpViewTemplates {

namespace {

// Over the HUD; the event info window the info buttons open stays above both.
constexpr int kPvpScreenSortingOrder = 13;
constexpr int kPvpStartPopupSortingOrder = 14;
const engine::Color kPvpLight{1, 1, 1, 1};
const engine::Color kPvpDim{0, 0, 0, 0.7f};
const engine::Color kPvpPanel{0.13f, 0.14f, 0.2f, 1};
const engine::Color kPvpCard{0.22f, 0.23f, 0.3f, 1};
const engine::Color kPvpTab{0.85f, 0.35f, 0.2f, 1};
const engine::Color kPvpButton{0.3f, 0.6f, 0.3f, 1};
const engine::Color kPvpClose{0.75f, 0.2f, 0.22f, 1};
const engine::Color kPvpGold{0.95f, 0.78f, 0.25f, 1};
const engine::Color kPvpMuted{0.65f, 0.66f, 0.72f, 1};
const engine::Color kPvpBadge{0.93f, 0.2f, 0.18f, 1};
constexpr engine::Vector2 kPvpCardSize{960, 210};

// The colour rows of every card: accent of the difficulty text and icon, and the frame.
std::vector<PvpDifficultyColorEntry> PvpCardColors() {
  // FindPvpDifficultyColor takes the first matching row, so one row per difficulty is enough. A
  // difficulty added to the enum needs a row here, as the lookup returns null without one.
  return {
      {EPvpEnemyDifficulty::Green, {0.35f, 0.85f, 0.35f, 1}, {0.25f, 0.6f, 0.28f, 1}},
      {EPvpEnemyDifficulty::Yellow, {0.98f, 0.82f, 0.2f, 1}, {0.75f, 0.6f, 0.15f, 1}},
      {EPvpEnemyDifficulty::Red, {0.95f, 0.3f, 0.25f, 1}, {0.7f, 0.18f, 0.16f, 1}},
  };
}

// The caption may start empty: a caller whose text is drawn later takes it through `label`, as the
// reward, defence power and refresh price do.
engine::ui::Button& PvpButton(engine::RectTransform& node, engine::Color face, const std::string& caption,
                              float fontSize, engine::ui::Text** label = nullptr) {
  auto& button = ui_nodes::PlainButton(node, face);
  auto& text = ui_nodes::AddText(ui_nodes::Stretch("Label", node), fontSize, kPvpLight);
  text.SetText(caption);
  if (label) *label = &text;
  return button;
}

engine::ui::Button& PvpTermButton(engine::RectTransform& node, engine::Color face, const char* term, float fontSize) {
  auto& button = ui_nodes::PlainButton(node, face);
  auto& label = ui_nodes::Stretch("Label", node);
  ui_nodes::AddText(label, fontSize, kPvpLight);
  ui_nodes::Term(label, term);
  return button;
}

// The card's frame art drawn sliced: its rounded corners keep their size however long the card is.
void SetCardFrame(engine::ui::Image& frame) {
  // Without the art the frame keeps the plain plate the builder gave it.
  const auto art = engine::Sprites::Get("pvp_card_frame");
  if (!art) return;
  // The sprite is made anew over the same texture and rect to carry the borders that slicing
  // needs: 10 on each side, so 20 of its width and 20 of its height belong to the edges and the
  // rest stretches.
  frame.SetSprite(engine::Sprite::Create(art->texture(), art->rect(), art->normalizedPivot(), art->pixelsPerUnit(),
                                         {10, 10, 10, 10}));
  frame.type = engine::ui::Image::Type::Sliced;
}

engine::ui::Image& PvpPortrait(engine::RectTransform& card) {
  auto& image = ui_nodes::Plate(ui_nodes::Node("Portrait", card, {0, 0.5f}, {110, 0}, {170, 170}), kPvpLight);
  // Keeps a portrait that is not square from being stretched over the 170 by 170 node; a 100 by
  // 200 sprite would be drawn 85 by 170.
  image.preserveAspect = true;
  return image;
}

engine::GameObject& PvpBadge(engine::RectTransform& parent) {
  auto& badge = ui_nodes::Node("Notification", parent, {1, 1}, {-14, -14}, {34, 34});
  ui_nodes::Plate(badge, kPvpBadge);
  ui_nodes::AddText(ui_nodes::Stretch("Mark", badge), 26, kPvpLight).SetText("!");
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

// A page's scrolling column of cards with its layout samples.
engine::Transform& PvpCardColumn(engine::RectTransform& page, const engine::Template& card) {
  auto& column = ui_nodes::Stretch("Cards", page);
  auto& layout = column.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  layout.spacing = 16;
  // With control and expansion off the group places the cards without resizing them, so each keeps
  // the 960 by 210 its builder set.
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  // The pool does not take these copies over: its first draw hides them, and it makes its own
  // cards beside them in the same column.
  for (int i = 0; i < LayoutSamples; ++i) engine::Instantiate(card, &column);
  return column;
}

// Builds the two halves of a tab, its button in the bar and its page in the pages area, and ties
// them in one entry so SelectTab can switch them together.
PvpScreenTabEntry PvpTabEntry(engine::RectTransform& bar, engine::RectTransform& pages, EPvpScreenTab tab, int index,
                              const char* term) {
  PvpScreenTabEntry entry;
  entry.Tab = tab;
  const std::string name = engine::Enum::ToString(tab);
  // The bar's three tabs share its width, whatever the screen's.
  const float third = static_cast<float>(index) / 3.0f;
  auto& node = ui_nodes::Node(name + "Tab", bar, {third, 0}, {third + 1.0f / 3.0f, 1}, {0, 0}, {-20, -10});
  // This darker face is what shows while the tab is not selected, as SelectTab fades the
  // Background node above it to alpha 0.
  entry.Button = &ui_nodes::PlainButton(node, {0.2f, 0.21f, 0.28f, 1});
  auto& highlight = ui_nodes::Stretch("Background", node);
  entry.Background = &ui_nodes::Plate(highlight, kPvpTab);
  auto& label = ui_nodes::Stretch("Label", node);
  entry.Label = &ui_nodes::AddText(label, 40, kPvpMuted);
  ui_nodes::Term(label, term);
  entry.Notification = &PvpBadge(node);
  auto& lock = ui_nodes::Node("Lock", node, {0, 0.5f}, {40, 0}, {48, 48});
  ui_nodes::Plate(lock, {0.1f, 0.1f, 0.12f, 0.9f}).SetSprite(engine::Sprites::Get("pvp_lock"));
  lock.gameObject().SetActive(false);
  entry.Lock = &lock.gameObject();
  // The pages are stretched over the same area, so they overlap until SelectTab leaves just one
  // panel active.
  auto& page = ui_nodes::Stretch(name + "Page", pages);
  entry.Panel = &page.gameObject();
  return entry;
}

}  // namespace

engine::Template MakeOpponentCard() {
  return engine::Template(
      OpponentCardTemplate,
      [](engine::GameObject& root) {
        auto& card = *root.rectTransform();
        card.SetSizeDelta(kPvpCardSize);
        auto& view = root.AddComponent<PvpOpponentCardView>();
        view.colors = PvpCardColors();
        view.frame = &ui_nodes::Plate(ui_nodes::Stretch("Frame", card), kPvpCard);
        SetCardFrame(*view.frame);
        // 16 smaller than the card both ways, so 944 by 194, which leaves the frame visible as a
        // rim around it.
        ui_nodes::Plate(ui_nodes::Node("Inner", card, {0, 0}, {1, 1}, {}, {-16, -16}), kPvpCard);
        view.portrait = &PvpPortrait(card);
        view.nameText = &ui_nodes::Label("Name", card, {0, 1}, {0, 1}, {450, -45}, {420, 50}, 38, kPvpLight,
                                         engine::ui::TextAlignment::Left);
        auto& difficulty = ui_nodes::Node("Difficulty", card, {0, 1}, {245, -105}, {36, 36});
        view.difficultyIcon = &ui_nodes::Plate(difficulty, kPvpLight);
        view.difficultyIcon->SetSprite(engine::Sprites::Get("pvp_difficulty"));
        view.difficultyText = &ui_nodes::Label("DifficultyText", card, {0, 1}, {0, 1}, {440, -105}, {330, 44}, 32,
                                               kPvpLight, engine::ui::TextAlignment::Left);
        view.edpsText = &ui_nodes::Label("Edps", card, {0, 0}, {0, 0}, {440, 45}, {380, 44}, 32, kPvpMuted,
                                         engine::ui::TextAlignment::Left);
        // The button has no caption of its own: its label is the reward text, left empty here.
        auto& fight = ui_nodes::Node("FightButton", card, {1, 0.5f}, {-150, 0}, {240, 130});
        engine::ui::Text* reward = nullptr;
        view.button = &PvpButton(fight, kPvpButton, "", 34, &reward);
        view.rewardText = reward;
      },
      true);
}

// Follows the opponent card's layout, but the difficulty is shown by its icon alone: the edps text
// takes the second row and the points take the bottom one.
engine::Template MakeHistoryCard() {
  return engine::Template(
      HistoryCardTemplate,
      [](engine::GameObject& root) {
        auto& card = *root.rectTransform();
        card.SetSizeDelta(kPvpCardSize);
        auto& view = root.AddComponent<PvpHistoryCardView>();
        view.colors = PvpCardColors();
        view.frame = &ui_nodes::Plate(ui_nodes::Stretch("Frame", card), kPvpCard);
        SetCardFrame(*view.frame);
        ui_nodes::Plate(ui_nodes::Node("Inner", card, {0, 0}, {1, 1}, {}, {-16, -16}), kPvpCard);
        view.portrait = &PvpPortrait(card);
        view.nameText = &ui_nodes::Label("Name", card, {0, 1}, {0, 1}, {450, -45}, {420, 50}, 38, kPvpLight,
                                         engine::ui::TextAlignment::Left);
        auto& difficulty = ui_nodes::Node("Difficulty", card, {0, 1}, {245, -105}, {36, 36});
        view.difficultyIcon = &ui_nodes::Plate(difficulty, kPvpLight);
        view.difficultyIcon->SetSprite(engine::Sprites::Get("pvp_difficulty"));
        view.edpsText = &ui_nodes::Label("Edps", card, {0, 1}, {0, 1}, {440, -105}, {330, 44}, 32, kPvpMuted,
                                         engine::ui::TextAlignment::Left);
        view.pointsText = &ui_nodes::Label("Points", card, {0, 0}, {0, 0}, {440, 45}, {380, 44}, 32, kPvpGold,
                                           engine::ui::TextAlignment::Left);
        // Status and revenge have the same anchor, offset and size, so only one of them may be
        // active at a time; the card starts with the status.
        auto& status = ui_nodes::Node("Status", card, {1, 0.5f}, {-150, 0}, {240, 130});
        view.statusBlock = &status.gameObject();
        view.statusText = &ui_nodes::AddText(status, 34, kPvpLight);
        auto& revenge = ui_nodes::Node("Revenge", card, {1, 0.5f}, {-150, 0}, {240, 130});
        view.revengeBlock = &revenge.gameObject();
        engine::ui::Text* caption = nullptr;
        view.revengeButton = &PvpButton(revenge, kPvpTab, "", 30, &caption);
        view.revengeText = caption;
        revenge.gameObject().SetActive(false);
      },
      true);
}

engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kPvpScreenSortingOrder);
        auto& view = root.AddComponent<PvpScreenView>();
        view.selectedTextColor = kPvpLight;
        view.normalTextColor = kPvpMuted;
        // The view sits on the root and the visible nodes under Window, so hiding the screen
        // switches Window off and leaves the view's own object active.
        auto& window = ui_nodes::Stretch("Window", root.transform());
        view.window = &window.gameObject();
        ui_nodes::Plate(ui_nodes::Stretch("Dim", window), kPvpDim, true);
        auto& panel = ui_nodes::Node("Panel", window, {0, 0}, {1, 1}, {}, {-40, -80});
        ui_nodes::Plate(panel, kPvpPanel, true).SetSprite(engine::Sprites::Get("pvp_screen_panel"));

        // The header: title, run timer, tickets, defence and the pass line.
        auto& title = ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -70}, {600, 80});
        ui_nodes::AddText(title, 56, kPvpGold);
        ui_nodes::Term(title, "PvP/pvp.screen.title");
        view.timerText = &ui_nodes::Label("Timer", panel, {0.5f, 1}, {0.5f, 1}, {0, -140}, {500, 50}, 36, kPvpLight);
        view.timerRoot = &view.timerText->gameObject();
        view.closeButton = &PvpButton(ui_nodes::Node("CloseButton", panel, {1, 1}, {-60, -60}, {80, 80}), kPvpClose,
                                      "x", 44);
        view.infoButton = &PvpButton(ui_nodes::Node("InfoButton", panel, {0, 1}, {60, -60}, {80, 80}), kPvpTab, "?", 44);
        auto& tickets = ui_nodes::Node("Tickets", panel, {0, 1}, {190, -230}, {300, 90});
        ui_nodes::Plate(ui_nodes::Node("Icon", tickets, {0, 0.5f}, {40, 0}, {64, 64}), kPvpLight)
            .SetSprite(engine::Sprites::Get("pvp_ticket"));
        view.ticketsText = &ui_nodes::Label("Count", tickets, {0, 0.5f}, {0, 0.5f}, {170, 12}, {180, 50}, 40, kPvpLight);
        view.ticketsTimerText =
            &ui_nodes::Label("Timer", tickets, {0, 0.5f}, {0, 0.5f}, {170, -30}, {180, 34}, 26, kPvpMuted);
        auto& defence = ui_nodes::Node("DefenceButton", panel, {1, 1}, {-190, -230}, {300, 90});
        engine::ui::Text* defencePower = nullptr;
        view.defenceButtons.push_back(&PvpButton(defence, {0.25f, 0.35f, 0.6f, 1}, "", 36, &defencePower));
        view.defencePowerText = defencePower;
        // The line leaves room on its left for the level mark that stands out of its start.
        auto& pass = ui_nodes::Node("PassLine", panel, {0.5f, 1}, {40, -330}, {820, 60});
        ui_nodes::Plate(pass, {0.08f, 0.08f, 0.12f, 1});
        auto& bar = ui_nodes::Node("Progress", pass, {0, 0}, {1, 1}, {}, {-8, -8});
        view.passProgressBar = &ui_nodes::Plate(bar, kPvpGold);
        // A filled image is cut off at its fill amount instead of resized. The bar is 820 - 8 =
        // 812 wide, so 0.25 shows 203 of it.
        view.passProgressBar->type = engine::ui::Image::Type::Filled;
        view.passProgressBar->fillMethod = engine::ui::Image::FillMethod::Horizontal;
        view.passProgressBar->SetFillAmount(0);
        view.passProgressText = &ui_nodes::AddText(ui_nodes::Stretch("Text", pass), 32, kPvpLight);
        auto& level = ui_nodes::Node("Level", pass, {0, 0.5f}, {-40, 0}, {70, 70});
        ui_nodes::Plate(level, kPvpTab);
        view.passLevelText = &ui_nodes::AddText(ui_nodes::Stretch("Number", level), 36, kPvpLight);
        // Lies exactly on the level mark, whose plate stays active below it; Draw hides just the
        // number while this is shown.
        auto& infinite = ui_nodes::Node("Infinite", pass, {0, 0.5f}, {-40, 0}, {70, 70});
        ui_nodes::Plate(infinite, kPvpGold).SetSprite(engine::Sprites::Get("pvp_infinite"));
        infinite.gameObject().SetActive(false);
        view.passInfiniteIcon = &infinite.gameObject();

        // The pages, between the pass line and the refresh button, and the tab bar.
        auto& pages = ui_nodes::Node("Pages", panel, {0, 0}, {1, 1}, {0, -20}, {-60, -720});
        auto& tabBar = ui_nodes::Node("Tabs", panel, {0, 0}, {1, 0}, {0, 150}, {-60, 120});
        // The order is used twice: as the place in the bar and as the index by which the pages are
        // picked below, so a new order has to be followed in both.
        view.tabs.push_back(PvpTabEntry(tabBar, pages, EPvpScreenTab::Fight, 0, "PvP/pvp.tab.fight"));
        view.tabs.push_back(PvpTabEntry(tabBar, pages, EPvpScreenTab::History, 1, "PvP/pvp.tab.history"));
        view.tabs.push_back(PvpTabEntry(tabBar, pages, EPvpScreenTab::Pass, 2, "PvP/pvp.tab.pass"));

        auto& fightPage = *view.tabs[0].Panel->rectTransform();
        auto& attack = fightPage.gameObject().AddComponent<PvpAttackTabView>();
        // The template is set before the column is made, since the column builds its samples from
        // it. The screen makes its own card template instead of looking one up, so it does not
        // depend on the card's registration.
        attack.cardTemplate = MakeOpponentCard();
        attack.container = &PvpCardColumn(fightPage, attack.cardTemplate);
        view.attackTab = &attack;
        engine::ui::Text* price = nullptr;
        // The button hangs on the panel and not on the Fight page, so switching pages does not
        // hide it by itself; SelectTab does that for the other tabs.
        view.refreshButton = &PvpButton(ui_nodes::Node("RefreshButton", panel, {0.5f, 0}, {0, 280}, {420, 100}),
                                        kPvpButton, "", 36, &price);
        view.refreshPriceText = price;

        auto& historyPage = *view.tabs[1].Panel->rectTransform();
        auto& history = historyPage.gameObject().AddComponent<PvpHistoryTabView>();
        history.cardTemplate = MakeHistoryCard();
        history.container = &PvpCardColumn(historyPage, history.cardTemplate);
        view.historyTab = &history;

        // The pass builds its own page here when it is part of the game.
        auto& passPage = *view.tabs[2].Panel->rectTransform();
        // Looked up inside the builder and not at registration, so the pass template may be
        // registered after this one. Without it the page stays empty and PassTab() returns null.
        const engine::Template passTab = engine::Templates::Find(PvpScreenView::PassTabTemplate);
        if (passTab.IsValid()) {
          engine::GameObject& passNode = ui_nodes::Stretch("PassTab", passPage).gameObject();
          passTab.Build(passNode);
          view.SetPassTab(FindPvpPassTab(passNode));
        }
        window.gameObject().SetActive(false);
      },
      true);
}

engine::Template MakeWidget() {
  // The widget has no layout of its own: the slot's builder makes the nodes, and the PvP view
  // borrows the parts of the SlotWidgetView on the same root. The slot therefore has to be built
  // before the parts are read.
  const engine::Template slot = SlotWidgetTemplates::Make(WidgetTemplate, "hud_widget_pvp", "PvP/pvp.widget.title");
  // The builder runs after this function has returned, so it keeps its own copy of the slot.
  return engine::Template(
      WidgetTemplate,
      [slot](engine::GameObject& root) {
        slot.Build(root);
        auto& view = root.AddComponent<PvpWidgetView>();
        const SlotWidgetView* parts = root.GetComponent<SlotWidgetView>();
        view.content = parts->_baseContentRoot.get();
        view.button = parts->_button.get();
        view.timerText = parts->_timerText.get();
        view.timerRoot = parts->_timerRoot.get();
        view.notification = parts->_notificationIcon.get();
      },
      true);
}

engine::Template MakeStartPopup() {
  return engine::Template(
      StartPopupTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kPvpStartPopupSortingOrder);
        auto& view = root.AddComponent<PvpStartPopupView>();
        auto& window = ui_nodes::Stretch("Window", root.transform());
        view.window = &window.gameObject();
        // The dimmed background is itself a close button. Awake gives it the same handler as the
        // cross and Continue, so a tap on the dimmed area closes the popup too.
        view.closeButtons.push_back(&PvpButton(ui_nodes::Stretch("Dim", window), kPvpDim, "", 10));
        auto& panel = ui_nodes::Node("Panel", window, {0.5f, 0.5f}, {0, 0}, {860, 1200});
        ui_nodes::Plate(panel, kPvpPanel, true).SetSprite(engine::Sprites::Get("pvp_start_popup"));
        auto& title = ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -80}, {760, 90});
        ui_nodes::AddText(title, 56, kPvpGold);
        ui_nodes::Term(title, "PvP/pvp.start.title");
        view.timerText = &ui_nodes::Label("Timer", panel, {0.5f, 1}, {0.5f, 1}, {0, -160}, {600, 50}, 36, kPvpLight);
        view.timerRoot = &view.timerText->gameObject();
        auto& prize = ui_nodes::Node("Prize", panel, {0.5f, 0.5f}, {0, 40}, {420, 600});
        view.prizeSlot = &prize.gameObject();
        // Without a card template prizeCard stays null; DrawPrize then still switches the slot but
        // draws nothing in it.
        const engine::Template card = engine::Templates::Find(DromakCardViews::CardTemplate);
        if (card.IsValid()) view.prizeCard = engine::Instantiate(card, &prize).GetComponent<DromakCardDrawer>();
        prize.gameObject().SetActive(false);
        view.infoButton = &PvpButton(ui_nodes::Node("InfoButton", panel, {0, 1}, {60, -60}, {80, 80}), kPvpTab, "?", 44);
        view.closeButtons.push_back(
            &PvpButton(ui_nodes::Node("CloseButton", panel, {1, 1}, {-60, -60}, {80, 80}), kPvpClose, "x", 44));
        // Has to stay the last one added: Awake hands closeButtons.back() to the back key, so a
        // button added after it would take over the key.
        view.closeButtons.push_back(&PvpTermButton(ui_nodes::Node("ContinueButton", panel, {0.5f, 0}, {0, 110}, {420, 110}),
                                                   kPvpButton, "PvP/pvp.start.continue", 40));
        window.gameObject().SetActive(false);
      },
      true);
}

engine::Template MakeEndAnimation() {
  return engine::Template(
      EndAnimationTemplate,
      [](engine::GameObject& root) {
        // Unlike the screen and the start popup, this builder sets up no canvas, just a panel of
        // 900 by 520, so it has to be placed under one to be seen.
        auto& panel = *root.rectTransform();
        panel.SetSizeDelta({900, 520});
        ui_nodes::Plate(panel, kPvpPanel).SetSprite(engine::Sprites::Get("pvp_end_panel"));
        auto& view = root.AddComponent<PvpFightEndAnimationView>();
        view.playerPortrait = &ui_nodes::Plate(ui_nodes::Node("Player", panel, {0, 1}, {170, -160}, {220, 220}), kPvpLight);
        view.enemyPortrait = &ui_nodes::Plate(ui_nodes::Node("Enemy", panel, {1, 1}, {-170, -160}, {220, 220}), kPvpLight);
        view.winnerPortrait =
            &ui_nodes::Plate(ui_nodes::Node("Winner", panel, {0.5f, 1}, {0, -160}, {180, 180}), kPvpGold);
        // Both texts hang from the bottom edge at offsets of their own, so hiding the reward
        // leaves the name where it is.
        view.winnerName = &ui_nodes::Label("WinnerName", panel, {0.5f, 0}, {0.5f, 0}, {0, 170}, {700, 60}, 44, kPvpLight);
        view.rewardText = &ui_nodes::Label("Reward", panel, {0.5f, 0}, {0.5f, 0}, {0, 80}, {500, 60}, 44, kPvpGold);
      },
      true);
}

// Has to run before these templates are looked up by key. The calls do not depend on each other's
// order, since the screen makes its card templates directly.
void Register() {
  engine::Templates::Register(OpponentCardTemplate, MakeOpponentCard());
  engine::Templates::Register(HistoryCardTemplate, MakeHistoryCard());
  engine::Templates::Register(ScreenTemplate, MakeScreen());
  engine::Templates::Register(WidgetTemplate, MakeWidget());
  engine::Templates::Register(StartPopupTemplate, MakeStartPopup());
  engine::Templates::Register(EndAnimationTemplate, MakeEndAnimation());
}

}  // namespace PvpViewTemplates
