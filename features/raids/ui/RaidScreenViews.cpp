/*
 * Builds the raid screens' object trees in code and hands their parts to the screen components'
 * fields. Register stores a template whose builder makes the root canvas, a full-size area and the
 * container, then fills the container's table with one screen per type. Each screen builder makes
 * a stretched object with an inactive Content child, adds the component, points contentRootT at
 * that child and lays the visible parts under it. Cards and buttons that are copied later are
 * built as inactive templates. No tap handlers are attached here; the builders only supply the
 * buttons.
 */
#include "features/raids/ui/RaidScreenViews.h"

#include <string>

#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "ui/items/ItemAmountView.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/DifficultyButtonView.h"
#include "features/raids/ui/DromakDeckView.h"
#include "features/raids/ui/DifficultyButtonsController.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "features/raids/ui/RaidStageScreenTemplates.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace RaidScreenViews {

namespace {

using ui_nodes::Node;
using ui_nodes::Plate;

// Over the HUD (10), the quests (15) and the tile windows, under the menu layer (20) it never meets.
constexpr int kRaidSortingOrder = 18;
// The alpha of 0.7 leaves what is behind a screen visible but darkened.
const engine::Color kDim{0, 0, 0, 0.7f};
const engine::Color kCard{0.16f, 0.17f, 0.22f, 1};
const engine::Color kInk{0.95f, 0.93f, 0.88f, 1};
const engine::Color kMuted{0.62f, 0.64f, 0.7f, 1};
const engine::Color kRed{0.78f, 0.22f, 0.2f, 1};
const engine::Color kGreen{0.24f, 0.62f, 0.33f, 1};
const engine::Color kGrey{0.38f, 0.4f, 0.45f, 1};
const engine::Color kTester{0.55f, 0.2f, 0.6f, 1};

// The one anchor serves as both minimum and maximum, so the label keeps its given size around a
// single point. A null term leaves the label without a localisation key.
engine::ui::Text& TermLabel(const std::string& name, engine::RectTransform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color,
                            const char* term) {
  auto& text = ui_nodes::Label(name, parent, anchor, anchor, position, size, fontSize, color);
  if (term) ui_nodes::Term(*text.gameObject().rectTransform(), term);
  return text;
}

// A game-kit click button with a caption; its LocalizedText is answered for screens that switch terms.
MButton_Click& ClickButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color face, const char* term,
                           engine::ui::LocalizedText** localized = nullptr) {
  auto& rt = Node(name, parent, anchor, position, size);
  auto& image = Plate(rt, face, true);
  auto& click = rt.gameObject().AddComponent<MButton_Click>();
  auto& toolkit = rt.gameObject().AddComponent<engine::ui::Button>();
  // The toolkit button and MButton_Click share one object, and the plate is the graphic the
  // toolkit button acts on.
  toolkit.targetGraphic = &image;
  auto& label = ui_nodes::Stretch("Label", rt);
  ui_nodes::AddText(label, 44, {1, 1, 1, 1}).fontStyle = engine::ui::FontBold;
  if (term) ui_nodes::Term(label, term);
  // Looked up after the term is applied, as LaunchScreen also does for its name and progress
  // labels. The caller gets a pointer to a component the label owns.
  if (localized) *localized = label.gameObject().GetComponent<engine::ui::LocalizedText>();
  return click;
}

// Unlike ClickButton, this adds no MButton_Click and returns the toolkit button itself, for screen
// fields that hold that type.
engine::ui::Button& PlainButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, engine::Color face, const char* term) {
  auto& rt = Node(name, parent, anchor, position, size);
  auto& toolkit = ui_nodes::PlainButton(rt, face);
  auto& label = ui_nodes::Stretch("Label", rt);
  ui_nodes::AddText(label, 40, {1, 1, 1, 1}).fontStyle = engine::ui::FontBold;
  if (term) ui_nodes::Term(label, term);
  return toolkit;
}

ObservedButton& IconButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const char* sprite, const char* caption) {
  auto& rt = Node(name, parent, anchor, position, size);
  auto& image = Plate(rt, {1, 1, 1, 1}, true);
  image.SetSprite(engine::Sprites::Get(sprite));
  auto& toolkit = rt.gameObject().AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &image;
  auto& button = rt.gameObject().AddComponent<ObservedButton>();
  button.Button = &toolkit;
  // The caption hangs from the icon's bottom edge and is 60 wider than it, so a 120 icon gets a
  // 180 wide caption. A null caption adds no label.
  if (caption) ui_nodes::Label("Caption", rt, {0.5f, 0}, {0.5f, 0}, {0, -26}, {size.x + 60, 40}, 26, kInk).SetText(caption);
  return button;
}

// The dimmed backdrop and the card of a screen; the backdrop's tap closes it.
engine::RectTransform& ScreenBase(UIScreen& screen, engine::RectTransform& content, engine::Vector2 cardSize) {
  // The backdrop is made before the card because later siblings draw over earlier ones; the other
  // way round it would darken the card.
  auto& dim = ui_nodes::Stretch("Background", content);
  screen.backgroundImage = &Plate(dim, kDim, true);
  auto& card = Node("Card", content, {0.5f, 0.5f}, {0, 0}, cardSize);
  Plate(card, kCard, true).SetSprite(engine::Sprites::Get("raid_panel"));
  return card;
}

engine::RectTransform& ScreenContent(engine::GameObject& object, engine::RectTransform& root) {
  auto& content = ui_nodes::Stretch("Content", root);
  // Only the content is switched off, so a freshly built screen shows nothing while its own object
  // and component stay active.
  content.gameObject().SetActive(false);
  static_cast<void>(object);
  return content;
}

DifficultyButtonView& DifficultyButtonTemplate(engine::RectTransform& parent) {
  auto& rt = Node("DifficultyButton", parent, {0, 0.5f}, {0, 0}, {120, 120});
  auto& face = Plate(rt, {1, 1, 1, 1}, true);
  face.SetSprite(engine::Sprites::Get("raid_difficulty_button"));
  auto& toolkit = rt.gameObject().AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &face;
  // At 104 inside a face of 120, the plate leaves a rim of 8 on each side. The number and then the
  // lock are created after it, so they draw over it.
  auto& selected = Node("Selected", rt, {0.5f, 0.5f}, {0, 0}, {104, 104});
  auto& selectedImage = Plate(selected, {0.95f, 0.72f, 0.2f, 1});
  auto& numberLayer = ui_nodes::Stretch("Number", rt);
  auto& number = ui_nodes::AddText(numberLayer, 56, kInk);
  number.fontStyle = engine::ui::FontBold;
  auto& lock = Node("Lock", rt, {0.5f, 0.5f}, {0, 0}, {72, 72});
  Plate(lock, {1, 1, 1, 1}).SetSprite(engine::Sprites::Get("raid_lock"));
  auto& view = rt.gameObject().AddComponent<DifficultyButtonView>();
  view.button = &toolkit;
  view.numberBackground = &selectedImage;
  view.numberText = &number;
  // The number sits on its own layer object, so it can be hidden without touching the lock or the
  // face.
  view.numberLayer = &numberLayer.gameObject();
  view.lockIcon = &lock.gameObject();
  view.rectTransform = &rt;
  // The near-black colour reads against the amber selected plate; the other is the light ink the
  // number starts with.
  view.selectedColorOn = {0.14f, 0.12f, 0.1f, 1};
  view.selectedColorOff = kInk;
  view.tooltipPlaceHolder.PlaceRect = &rt;
  view.tooltipPlaceHolder.Image = &face;
  view.tooltipPlaceHolder.ClickablePlace = EPlaceHolder::Raid_LockedComlexity;
  // A template: hidden, so no copy is made visible before the picker shows it.
  rt.gameObject().SetActive(false);
  return view;
}

// A squad card: portrait, level, health bar, selected and knocked-out overlays, revive and info buttons.
FightDromakCardDrawerWithHealth& CardDrawerTemplate(engine::RectTransform& parent) {
  auto& rt = Node("CardDrawer", parent, {0, 0.5f}, {0, 0}, {220, 340});
  // Switched off before any component is added, so none of them wakes before the drawer's fields
  // are set below.
  rt.gameObject().SetActive(false);
  auto& background = Plate(rt, {0.3f, 0.3f, 0.36f, 1}, true);
  auto& click = rt.gameObject().AddComponent<MButton_Click>();
  // Positions are those of centres: the portrait covers 20 to 240 below the card's top, leaving
  // 100 at the bottom, where the health bar takes 58 to 82.
  auto& portraitRt = Node("Portrait", rt, {0.5f, 1}, {0, -130}, {200, 220});
  auto& portrait = Plate(portraitRt, {1, 1, 1, 1});
  auto& level = ui_nodes::Label("Level", rt, {0, 1}, {0, 1}, {40, -30}, {70, 50}, 34, kInk);
  auto& barRt = Node("Health", rt, {0.5f, 0}, {0, 70}, {190, 24});
  Plate(barRt, {0.15f, 0.15f, 0.18f, 1});
  auto& fillRt = ui_nodes::Stretch("Fill", barRt);
  Plate(fillRt, kGreen);
  auto& bar = barRt.gameObject().AddComponent<engine::ui::Slider>();
  bar.fillRect = &fillRt;
  // The slider only displays health, so dragging it is turned off.
  bar.SetInteractable(false);
  auto& selected = ui_nodes::Stretch("Selected", rt);
  Plate(selected, {0.95f, 0.72f, 0.2f, 0.35f});
  selected.gameObject().SetActive(false);
  auto& dead = ui_nodes::Stretch("Dead", rt);
  Plate(dead, {0, 0, 0, 0.6f});
  dead.gameObject().SetActive(false);
  // Created after the selected and dead overlays, so the revive button, and the info button after
  // it, draw over the dark layer of a knocked-out card.
  auto& reviveRt = Node("ReviveButton", rt, {0.5f, 0.5f}, {0, 0}, {160, 80});
  Plate(reviveRt, kGreen, true);
  auto& revive = reviveRt.gameObject().AddComponent<MButton_Click>();
  ui_nodes::Label("Plus", reviveRt, {0, 0}, {1, 1}, {}, {}, 48, kInk).SetText("+");
  reviveRt.gameObject().SetActive(false);
  auto& infoRt = Node("InfoButton", rt, {1, 1}, {-30, -30}, {56, 56});
  Plate(infoRt, kTester, true);
  auto& info = infoRt.gameObject().AddComponent<MButton_Click>();
  ui_nodes::Label("Mark", infoRt, {0, 0}, {1, 1}, {}, {}, 40, kInk).SetText("?");
  infoRt.gameObject().SetActive(false);
  auto& drawer = rt.gameObject().AddComponent<FightDromakCardDrawerWithHealth>();
  drawer.dromakImage = &portrait;
  drawer.levelText = &level;
  drawer.background = &background;
  drawer._selectedGroup = &selected.gameObject();
  drawer._deadGroup = &dead.gameObject();
  drawer.mainButton = &click;
  drawer.rootT = &rt;
  drawer._healthBar = &bar;
  drawer._reviveButton = &revive;
  drawer._infoButton = &info;
  return drawer;
}

RaidLaunchScreen& LaunchScreen(engine::RectTransform& root) {
  auto& object = Node("LaunchScreen", root, {0, 0}, {1, 1}, {}, {}).gameObject();
  auto& content = ScreenContent(object, *object.rectTransform());
  auto& screen = object.AddComponent<RaidLaunchScreen>();
  screen.contentRootT = &content;
  auto& card = ScreenBase(screen, content, {980, 1500});

  // The blocks are stacked by hand from the top of the 1500 high card: header 20 to 320, timer 340
  // to 400, rewards title 420 to 480, rewards 490 to 710, progress 740 to 1120. Changing one
  // height means moving the blocks below it.
  auto& header = Node("Header", card, {0.5f, 1}, {0, -170}, {940, 300});
  auto& headerImage = Plate(header, {1, 1, 1, 1});
  headerImage.SetSprite(engine::Sprites::Get("raid_launch_header"));
  screen.headerImage = &headerImage;
  screen.headerMaterial = engine::Material::Create("UI/Intensity", "RaidLaunchHeader");
  // The glow of the completed state starts dark. The property name comes from the screen's
  // constant, which keeps the name in one place.
  screen.headerMaterial->SetFloat(RaidLaunchScreen::kIntensityProperty, 0);
  auto& name = ui_nodes::Label("RaidName", header, {0.5f, 0}, {0.5f, 0}, {0, 50}, {900, 80}, 60, kInk);
  name.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*name.gameObject().rectTransform(), TitleTerm);
  screen.raidNameText = &name;
  screen.raidNameLocalize = name.gameObject().GetComponent<engine::ui::LocalizedText>();

  screen.closeButton = &ClickButton("CloseButton", card, {1, 1}, {-60, -60}, {90, 90}, kRed, nullptr);
  // The button was made with a null term, so its own label is empty and this untranslated cross is
  // laid over it.
  ui_nodes::Label("Cross", *screen.closeButton->gameObject().rectTransform(), {0, 0}, {1, 1}, {}, {}, 56, kInk).SetText("X");
  // The cross is also the base screen's back button, so both fields refer to one object.
  screen.backButton = screen.closeButton;
  screen.infoButton = &IconButton("InfoButton", card, {0, 1}, {60, -60}, {80, 80}, "raid_info", nullptr);

  auto& timer = Node("RefreshTimer", card, {0.5f, 1}, {0, -370}, {900, 60});
  screen.refreshTimerContainer = &timer.gameObject();
  // The title spans -420 to 60 and the time 60 to 400 around the row's centre, so they meet
  // without overlapping; widening one means shifting the other.
  TermLabel("Title", timer, {0.5f, 0.5f}, {-180, 0}, {480, 60}, 36, kMuted, RefreshTerm);
  screen.refreshTimeText = &ui_nodes::Label("Time", timer, {0.5f, 0.5f}, {0.5f, 0.5f}, {230, 0}, {340, 60}, 40, kInk);

  TermLabel("RewardsTitle", card, {0.5f, 1}, {0, -450}, {900, 60}, 38, kMuted, RewardsTerm);
  auto& rewards = Node("Rewards", card, {0.5f, 1}, {0, -600}, {900, 220});
  Plate(rewards, {1, 1, 1, 0.06f});
  auto& rewardsRow = rewards.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  // Five rewards of 160 with their gaps fit the row's 900.
  rewardsRow.spacing = 16;
  // With expansion and width control off each reward keeps its own width: five take 5 × 160 + 4 ×
  // 16 = 864, and centring leaves 18 free at each end.
  rewardsRow.childForceExpandWidth = false;
  rewardsRow.childControlWidth = false;
  rewardsRow.childAlignment = engine::ui::TextAnchor::MiddleCenter;
  auto& item = Node("RewardItem", rewards, {0.5f, 0.5f}, {0, 0}, {160, 180});
  auto& icon = Node("Icon", item, {0.5f, 1}, {0, -60}, {120, 120});
  auto& amount = ui_nodes::Label("Amount", item, {0.5f, 0}, {0.5f, 0}, {0, 28}, {160, 50}, 36, kInk);
  auto& itemView = item.gameObject().AddComponent<ItemAmountView>();
  itemView._iconImage = &Plate(icon, {1, 1, 1, 1});
  itemView._amountRange = &amount;
  itemView.IconSize = EItemSize::Default;
  // The template sits in the same row as its copies, so it stays inactive to avoid being shown as
  // a reward itself.
  item.gameObject().SetActive(false);
  screen.rewardsGrid = &rewards;
  screen.rewardItemPrefab = &itemView;

  auto& progress = Node("Progress", card, {0.5f, 1}, {0, -930}, {940, 380});
  screen.progressContainer = &progress.gameObject();
  // The label starts with the same key as the screen's default complexityKey; its LocalizedText is
  // handed over so the screen can switch to another term.
  auto& progressLabel = TermLabel("Label", progress, {0.5f, 1}, {0, -40}, {900, 60}, 40, kInk,
                                  "Raids/raid.main.complexity");
  screen.progressLocalize = progressLabel.gameObject().GetComponent<engine::ui::LocalizedText>();
  screen.progressText = &ui_nodes::Label("Text", progress, {0.5f, 1}, {0.5f, 1}, {0, -130}, {900, 80}, 44, kInk);

  auto& picker = Node("DifficultyPicker", progress, {0.5f, 0}, {0, 130}, {920, 150});
  auto& scroll = picker.gameObject().AddComponent<engine::ui::ScrollRect>();
  auto& viewport = ui_nodes::Stretch("Viewport", picker);
  viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
  // The row starts with no width, fills the viewport's height and has its pivot on the left edge,
  // so it grows to the right as the fitter widens it. Six buttons of 120 with gaps of 16 take 800
  // and fit the 920 viewport; seven take 936 and need scrolling.
  auto& row = Node("Buttons", viewport, {0, 0}, {0, 1}, {0, 0}, {0, 0});
  row.SetPivot({0, 0.5f});
  auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childForceExpandWidth = false;
  layout.childControlWidth = false;
  auto& fitter = row.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
  fitter.horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &row;
  scroll.viewport = &viewport;
  scroll.horizontal = true;
  scroll.vertical = false;
  // Made before the picker wakes, which lays its buttons out from it.
  auto& prefab = DifficultyButtonTemplate(picker);
  auto& pickerObject = engine::GameObject::CreateUI("Picker", &picker);
  // The object is inactive while the controller is added and its fields are set; switching it on
  // below lets the controller wake with its prefab, parent and scroll already in place.
  pickerObject.SetActive(false);
  auto& buttons = pickerObject.AddComponent<DifficultyButtonsController>();
  buttons.buttonPrefab = &prefab;
  buttons.parent = &row;
  buttons.scrollRect = &scroll;
  buttons.content = &row;
  pickerObject.SetActive(true);
  screen.difficultyButtons = &buttons;
  // The tutorial can focus the whole picker through this target, while each button carries its own
  // target from the template.
  screen._difficultyLevelPlaceholder.PlaceRect = &picker;
  screen._difficultyLevelPlaceholder.ClickablePlace = EPlaceHolder::Raid_Comlexity;

  // Takes the same place as the progress block, centred 930 below the top, so the two are meant to
  // be shown in turn. It starts hidden.
  auto& completed = Node("Completed", card, {0.5f, 1}, {0, -930}, {940, 200});
  TermLabel("Text", completed, {0.5f, 0.5f}, {0, 0}, {900, 120}, 48, kGreen, CompletedTerm);
  completed.gameObject().SetActive(false);
  screen.completedContainer = &completed.gameObject();

  engine::ui::LocalizedText* startLabel = nullptr;
  // The caption starts with the screen's default buttonTextStartKey, and its LocalizedText goes to
  // the screen so the caption can become the continue one.
  screen.startButton = &ClickButton("StartButton", card, {0.5f, 0}, {0, 130}, {560, 150}, kGreen,
                                    "Raids/raid.main.button.start", &startLabel);
  screen.startButtonLocalize = startLabel;
  return screen;
}

RaidBeforeFightScreen& BeforeFightScreen(engine::RectTransform& root) {
  auto& object = Node("BeforeFightScreen", root, {0, 0}, {1, 1}, {}, {}).gameObject();
  auto& content = ScreenContent(object, *object.rectTransform());
  auto& screen = object.AddComponent<RaidBeforeFightScreen>();
  screen.contentRootT = &content;
  // Anchored along the bottom edge with its pivot there, so the panel spans the full width and
  // rises 760 from the bottom.
  auto& panel = Node("Panel", content, {0, 0}, {1, 0}, {0, 0}, {0, 760});
  panel.SetPivot({0.5f, 0});
  Plate(panel, kCard, true);

  auto& stage = Node("Stage", content, {0.5f, 1}, {0, -150}, {600, 120});
  Plate(stage, {0, 0, 0, 0.5f});
  TermLabel("Title", stage, {0.5f, 1}, {0, -30}, {560, 50}, 32, kMuted, StageTerm);
  // The screen takes a list of stage texts; this layout supplies a single one.
  screen.stageTexts.emplace_back(&ui_nodes::Label("Value", stage, {0.5f, 0}, {0.5f, 0}, {0, 35}, {560, 60}, 48, kInk));

  // The squad deck fills the panel's upper part: a row of cards that scrolls sideways.
  auto& deckRt = Node("Deck", panel, {0, 1}, {1, 1}, {0, -230}, {-40, 400});
  Plate(deckRt, {1, 1, 1, 0.05f});
  auto& deckScroll = deckRt.gameObject().AddComponent<engine::ui::ScrollRect>();
  auto& deckViewport = ui_nodes::Stretch("Viewport", deckRt);
  deckViewport.gameObject().AddComponent<engine::ui::RectMask2D>();
  // Built like the difficulty row: pinned to the left, with a fitter that widens it to its cards,
  // so a squad wider than the viewport scrolls sideways.
  auto& cards = Node("Cards", deckViewport, {0, 0}, {0, 1}, {0, 0}, {0, 0});
  cards.SetPivot({0, 0.5f});
  auto& cardsRow = cards.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  cardsRow.spacing = 16;
  cardsRow.childForceExpandWidth = false;
  cardsRow.childControlWidth = false;
  cards.gameObject().AddComponent<engine::ui::ContentSizeFitter>().horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  deckScroll.content = &cards;
  deckScroll.viewport = &deckViewport;
  deckScroll.vertical = false;
  auto& deck = deckRt.gameObject().AddComponent<DromakDeckView>();
  deck.container = &cards;
  deck.scrollRect = &deckScroll;
  // The card template hangs under the deck and not under the card row, so the row's layout does
  // not include it.
  deck.drawerPrefab = &CardDrawerTemplate(deckRt);
  // Both prefab fields share one template, so a change to it affects both kinds of card.
  deck.drawerPrefabShards = deck.drawerPrefab;
  screen._dromakDeckView = &deck;
  screen._raidDromakWindow = RaidStageScreenTemplates::DromakWindowTemplate();
  screen._raidDromakWindowShards = RaidStageScreenTemplates::DromakWindowShardsTemplate();

  // The icons form two columns, enemy info over heal on the left and perks over the ad perk on the
  // right. The rows are 160 apart, so icons of 120 leave a gap of 40.
  screen.enemyInfoButton = &IconButton("EnemyInfoButton", content, {0, 1}, {90, -320}, {120, 120}, "raid_enemy_info", nullptr);
  screen.showPerksButton = &IconButton("PerksButton", content, {1, 1}, {-90, -320}, {120, 120}, "raid_perks", nullptr);
  screen.perksForAdButton = &IconButton("PerksForAdButton", content, {1, 1}, {-90, -480}, {120, 120}, "raid_ad_perk", nullptr);
  // The counter is a child of the ad button, so it moves and hides together with it.
  screen.perksForAdCounterText = &ui_nodes::Label("Counter", *screen.perksForAdButton->gameObject().rectTransform(),
                                                  {1, 1}, {1, 1}, {-10, -10}, {50, 50}, 32, kInk);
  screen.healForAdButton = &IconButton("HealForAdButton", content, {0, 1}, {90, -480}, {120, 120}, "raid_ad_heal", nullptr);
  // The target is taken from the button first and only then given its place, since the assignment
  // would overwrite a place set earlier.
  screen._healAdsButtonPlaceHolder = screen.healForAdButton->AsTutorialFocusTarget();
  screen._healAdsButtonPlaceHolder.ClickablePlace = EPlaceHolder::Raid_Heal;

  // Edit mode: start and exit. Quick mode: continue, exit and edit.
  screen.startFightButton = &ClickButton("StartFightButton", panel, {0.5f, 0}, {140, 110}, {460, 140}, kGreen, FightTerm);
  screen.exitButton = &ClickButton("ExitButton", panel, {0.5f, 0}, {-300, 110}, {260, 140}, kGrey, ExitTerm);
  screen.continueButton = &PlainButton("ContinueButton", panel, {0.5f, 0}, {140, 110}, {460, 140}, kGreen, ContinueTerm);
  screen.quickExitButton = &PlainButton("QuickExitButton", panel, {0.5f, 0}, {-300, 110}, {260, 140}, kGrey, ExitTerm);
  screen.editButton = &PlainButton("EditButton", panel, {0.5f, 0}, {0, 270}, {300, 100}, kGrey, EditTerm);
  screen._editButtonPlaceHolder.PlaceRect = screen.editButton->gameObject().rectTransform();
  screen._editButtonPlaceHolder.ClickablePlace = EPlaceHolder::Raid_Swap;
  screen.victoryButton = &ClickButton("VictoryButton", content, {0, 0.5f}, {110, 0}, {180, 80}, kTester, nullptr);
  // The caption is a fixed word laid over the button's empty label, so it does not change with the
  // language.
  ui_nodes::Label("Text", *screen.victoryButton->gameObject().rectTransform(), {0, 0}, {1, 1}, {}, {}, 30, kInk).SetText("WIN");
  screen.defeatButton = &ClickButton("DefeatButton", content, {0, 0.5f}, {110, -100}, {180, 80}, kTester, nullptr);
  ui_nodes::Label("Text", *screen.defeatButton->gameObject().rectTransform(), {0, 0}, {1, 1}, {}, {}, 30, kInk).SetText("LOSE");

  // The mode lists hold objects, not buttons, so showing or hiding an entry takes its caption and
  // plate along.
  const auto objectOf = [](engine::Component& part) { return engine::Ref<engine::GameObject>(part.gameObject()); };
  screen.defaultElementsToShow = {objectOf(*screen.exitButton)};
  screen.defaultElementsToHide = {objectOf(*screen.quickExitButton)};
  // The edit and quick lists mirror each other: what one shows the other hides. A button added to
  // one mode belongs in the hide list of the other, or it stays on screen after a switch.
  screen.editModeElementsToShow = {objectOf(*screen.startFightButton), objectOf(*screen.exitButton)};
  screen.editModeElementsToHide = {objectOf(*screen.continueButton), objectOf(*screen.quickExitButton),
                                   objectOf(*screen.editButton)};
  screen.quickModeElementsToShow = {objectOf(*screen.continueButton), objectOf(*screen.quickExitButton),
                                    objectOf(*screen.editButton)};
  screen.quickModeElementsToHide = {objectOf(*screen.startFightButton), objectOf(*screen.exitButton)};
  return screen;
}

UIScreen& PlainScreen(engine::RectTransform& root, const std::string& name, const char* titleTerm,
                      const char* textTerm, bool closable) {
  auto& object = Node(name, root, {0, 0}, {1, 1}, {}, {}).gameObject();
  auto& content = ScreenContent(object, *object.rectTransform());
  auto& screen = object.AddComponent<UIScreen>();
  screen.contentRootT = &content;
  // A screen that can't be closed gets an almost opaque backdrop and one centred line from
  // titleTerm. It sets neither backgroundImage nor backButton and ignores textTerm, which is why
  // Loading can pass null for it.
  if (!closable) {
    Plate(ui_nodes::Stretch("Background", content), {0.05f, 0.05f, 0.08f, 0.92f}, true);
    TermLabel("Text", content, {0.5f, 0.5f}, {0, 0}, {900, 100}, 56, kInk, titleTerm);
    return screen;
  }
  auto& card = ScreenBase(screen, content, {900, 1000});
  TermLabel("Title", card, {0.5f, 1}, {0, -90}, {820, 90}, 56, kInk, titleTerm);
  auto& text = TermLabel("Text", card, {0.5f, 0.5f}, {0, -40}, {800, 720}, 38, kInk, textTerm);
  // Long text starts at the top left of its 800 by 720 box, which begins 45 below the title's
  // lower edge.
  text.alignment = engine::ui::TextAlignment::TopLeft;
  screen.backButton = &ClickButton("CloseButton", card, {1, 1}, {-60, -60}, {90, 90}, kRed, nullptr);
  ui_nodes::Label("Cross", *screen.backButton->gameObject().rectTransform(), {0, 0}, {1, 1}, {}, {}, 56, kInk).SetText("X");
  return screen;
}

}  // namespace

engine::Template MakeContainer() {
  return engine::Template(
      ContainerTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kRaidSortingOrder);
        auto& area = ui_nodes::Stretch("Screens", root.transform());
        auto& container = root.AddComponent<RaidScreensContainer>();
        // Entries in braces are evaluated left to right, so the screens become siblings in this
        // order, with Loading drawn over the three before it.
        container.screens = {{ERaidScreenType::LaunchScreen, &LaunchScreen(area)},
                             {ERaidScreenType::BeforeFightScreen, &BeforeFightScreen(area)},
                             {ERaidScreenType::AboutRaid, &PlainScreen(area, "AboutRaid", AboutTitleTerm, AboutTextTerm, true)},
                             {ERaidScreenType::Loading, &PlainScreen(area, "Loading", LoadingTerm, nullptr, false)}};
        // Runs after the assignment above, which replaces the whole table; entries put in earlier
        // would be lost.
        RaidStageScreenTemplates::AddTo(container, area);
      },
      true);
}

// The container can be found under its name only once this has run. The builder captures nothing,
// so the stored template depends on no object from the time of registration.
void Register() { engine::Templates::Register(ContainerTemplate, MakeContainer()); }

}  // namespace RaidScreenViews
