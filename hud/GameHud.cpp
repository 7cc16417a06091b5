#include "hud/GameHud.h"

#include <string>

#include "board/windows/BusinessWindow.h"
#include "board/windows/KioskWindow.h"
#include "board/windows/WarehouseWindow.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/RaidButtonView.h"
#include "platform/MSound.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIContainer.h"
#include "ui/UINodes.h"
#include "ui/UIScreenStack.h"
#include "ui/drawers/MDrawer.h"
#include "hud/GameUI.h"
#include "hud/JailPanelView.h"
#include "hud/announcements/NewAchievementView.h"
#include "hud/MenuUI.h"
#include "hud/TilePanelDrawer.h"
#include "hud/UI.h"
#include "hud/UIGoodsContainer.h"
#include "hud/UILiveOpsContainer.h"
#include "hud/drawers/DiceUI.h"
#include "hud/drawers/MapQuestProgressView.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/qa/QaId.h"
#include "ui/screens/EnemyScreen.h"
#include "ui/screens/MenuScreen.h"

namespace GameHud {

namespace {

// Over the board, under the loading screen and the windows.
constexpr int kSortingOrder = 10;
// The menu layer stands over the HUD.
constexpr int kMenuSortingOrder = 20;
constexpr engine::Color kDarkInk{0.12f, 0.1f, 0.08f, 1};

using ui_nodes::Node;

// A dark centred label filling the middle of `parent`.
engine::ui::Text& Label(engine::RectTransform& parent, engine::Vector2 size, int fontSize) {
  return ui_nodes::AddText(Node("Label", parent, {0.5f, 0.5f}, {0, 0}, size), fontSize, kDarkInk);
}

// A small grey button with a fixed label, for the tester moves.
MButton_Click& TesterButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 position,
                            const char* caption) {
  auto& rt = Node(name, parent, {0.5f, 0}, position, {120, 110});
  rt.gameObject().AddComponent<engine::ui::Image>().SetColor({0.75f, 0.78f, 0.82f, 1});
  Label(rt, {120, 100}, 52).SetText(caption);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  QA_TRACE(QaId::Tag(&button, "hud_" + name));
  rt.gameObject().SetActive(false);
  return button;
}

// A side panel for HUD widgets: a column on one screen edge, top-aligned, that lays its widgets out at
// their own sizes; its live-ops container keeps the widget slots in order.
engine::RectTransform& SidePanel(const std::string& name, engine::Transform& parent, float anchorX, float x,
                                 float bottom) {
  // The column starts below the top panel and the quest row, so its widgets never cover the profile and
  // currency buttons or a quest, and ends `bottom` above the screen's lower edge, over the feature buttons
  // of its side; its container shrinks the widgets when more than fit.
  auto& rt = Node(name, parent, {anchorX, 0.5f}, {x, 0}, {140, 0});
  rt.SetAnchorMin({anchorX, 0});
  rt.SetAnchorMax({anchorX, 0.5f});
  rt.SetOffsetMin({x - 70, bottom});
  rt.SetOffsetMax({x + 70, 270});
  auto& column = rt.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  column.spacing = 16;
  column.childAlignment = engine::ui::TextAnchor::UpperCenter;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  column.childScaleWidth = column.childScaleHeight = true;
  rt.gameObject().AddComponent<UILiveOpsContainer>();
  return rt;
}

// The goods strip under the top edge: a row of goods drawers (added by the HUD) before its arrow button
// and its divider. Without drawers it stays hidden.
UIGoodsContainer& GoodsStrip(engine::Transform& parent) {
  auto& rt = Node("GoodsContainer", parent, {0.5f, 1}, {0, -260}, {900, 110});
  auto& row = rt.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = engine::ui::TextAnchor::MiddleCenter;
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  auto& arrowRt = Node("Arrow", rt, {0.5f, 0.5f}, {0, 0}, {70, 90});
  auto& arrowFace = arrowRt.gameObject().AddComponent<engine::ui::Image>();
  arrowFace.SetColor({0.95f, 0.85f, 0.45f, 1});
  Label(arrowRt, {70, 90}, 60).SetText(">");
  auto& divider = Node("Divider", rt, {0.5f, 0.5f}, {0, 0}, {6, 90});
  divider.gameObject().AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 0.6f});
  auto& goods = rt.gameObject().AddComponent<UIGoodsContainer>();
  goods._arrowButton = &arrowRt.gameObject().AddComponent<engine::ui::Button>();
  QA_TRACE(QaId::Tag(goods._arrowButton.get(), "hud_goods_arrow"));
  goods._divider = &divider;
  rt.gameObject().SetActive(false);
  return goods;
}


// The readouts along the top edge: the portrait on the profile button with its premium fade, the hero's
// level and experience bar, energy, power and authority, each with its icon; the goods drawer template;
// the lap-event counters, the quest list and the dice readout.
void Readouts(GameUI& hud, engine::Transform& root) {
  using ui_nodes::AddText;
  using ui_nodes::Plate;
  constexpr engine::Color kPaper{0.96f, 0.93f, 0.85f, 1};
  // Under the overlay's currency bar and the goods strip, over the board.
  auto& topRt = Node("TopPanel", root, {0.5f, 1}, {0, -395}, {1040, 140});
  Plate(topRt, {0.1f, 0.1f, 0.12f, 0.75f});
  hud.topEdgeParts.emplace_back(&topRt);

  auto& profileRt = Node("ProfileButton", topRt, {0, 0.5f}, {80, 0}, {124, 124});
  hud.profileButtonImage = &Plate(profileRt, {0.55f, 0.5f, 0.42f, 1}, true);
  auto& portraitRt = Node("Portrait", profileRt, {0.5f, 0.5f}, {0, 0}, {108, 108});
  hud.profilePortrait = &Plate(portraitRt, engine::Color::white());
  // The hero's card art until a chosen character's portrait is drawn over it.
  hud.profilePortrait->SetSprite(engine::Sprites::Get("dromak_hero"));
  auto& fadeRt = Node("PremiumFade", profileRt, {0.5f, 0.5f}, {0, 0}, {124, 124});
  Plate(fadeRt, {1, 0.82f, 0.3f, 0.35f});
  fadeRt.gameObject().SetActive(false);
  hud.premiumFade = &fadeRt.gameObject();

  // An icon of the shipped art that takes no taps.
  const auto icon = [](engine::RectTransform& rt, const char* sprite) {
    auto& image = Plate(rt, engine::Color::white());
    image.SetSprite(engine::Sprites::Get(sprite));
    image.preserveAspect = true;
  };
  // The experience icon and the hero's level number, then the bar of the level's progress.
  auto& levelRt = Node("Level", topRt, {0, 0.5f}, {225, 30}, {120, 56});
  icon(Node("Icon", levelRt, {0, 0.5f}, {26, 0}, {52, 52}), "icon_exp");
  hud.levelText = &AddText(Node("Text", levelRt, {1, 0.5f}, {-32, 0}, {64, 56}), 40, kPaper);
  auto& barRt = Node("ExpBar", topRt, {0, 0.5f}, {650, 30}, {720, 30});
  Plate(barRt, {0.25f, 0.25f, 0.28f, 1});
  auto& fillRt = Node("Fill", barRt, {0.5f, 0.5f}, {0, 0}, {712, 22});
  auto& fill = Plate(fillRt, {0.45f, 0.8f, 0.35f, 1});
  fill.type = engine::ui::Image::Type::Filled;
  fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  hud.expBarImage = &fill;

  // A readout: its icon on the left of the plate, its number beside it.
  const auto readout = [&topRt, &icon](const std::string& name, float x, const char* sprite,
                                       engine::Color color) -> engine::ui::Text& {
    auto& rt = Node(name, topRt, {0, 0.5f}, {x, -22}, {260, 64});
    Plate(rt, {0, 0, 0, 0.35f});
    icon(Node("Icon", rt, {0, 0.5f}, {32, 0}, {52, 52}), sprite);
    return AddText(Node("Text", rt, {0.5f, 0.5f}, {28, 0}, {196, 60}), 44, color);
  };
  hud.energyText = &readout("Energy", 310, "icon_energy", {0.55f, 0.85f, 1, 1});
  hud.powerText = &readout("Power", 590, "stat_power", {1, 0.6f, 0.45f, 1});
  hud.authorityText = &readout("Authority", 870, "icon_authority", {1, 0.85f, 0.35f, 1});

  // A goods drawer: its count, then its icon, over the stock's fill bar; hidden until drawn.
  auto& drawerRt = Node("GoodsDrawer", root, {0.5f, 1}, {0, 0}, {150, 100});
  Plate(drawerRt, {0.2f, 0.18f, 0.15f, 0.85f});
  auto& drawer = drawerRt.gameObject().AddComponent<MDrawer>();
  drawer.rootT = &drawerRt;
  auto& stockRt = Node("Fill", drawerRt, {0.5f, 0}, {0, 10}, {140, 12});
  auto& stock = Plate(stockRt, engine::Color::white());
  stock.type = engine::ui::Image::Type::Filled;
  stock.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  drawer._progressbarImage = &stock;
  drawer.textArray.emplace_back(&AddText(Node("Count", drawerRt, {0, 0.5f}, {45, 8}, {80, 60}), 40, kPaper));
  drawer.imageArray.emplace_back(&Plate(Node("Icon", drawerRt, {1, 0.5f}, {-40, 8}, {64, 64}), engine::Color::white()));
  drawerRt.gameObject().SetActive(false);
  hud.goodsDrawerTemplate = &drawer;

  // The lap events under way, good and bad, between the roll button and the right-hand feature buttons.
  auto& eventsRt = Node("GameEvents", root, {1, 0}, {-255, 300}, {170, 150});
  Plate(eventsRt, {0.1f, 0.1f, 0.12f, 0.6f});
  hud.bottomEdgeParts.emplace_back(&eventsRt);
  hud.goodText = &AddText(Node("Good", eventsRt, {0.5f, 1}, {0, -38}, {160, 64}), 48, {0.45f, 0.9f, 0.4f, 1});
  hud.badText = &AddText(Node("Bad", eventsRt, {0.5f, 0}, {0, 38}, {160, 64}), 48, {1, 0.4f, 0.35f, 1});

  // The running quests, one drawer each, in a row under the district's quest line, both under the readouts:
  // the board keeps clear of them, so they never cover the tiles round the hero.
  auto& questsRt = Node("Quests", root, {0.5f, 1}, {0, -615}, {1040, 110});
  hud.topEdgeParts.emplace_back(&questsRt);
  auto& column = questsRt.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  column.spacing = 12;
  column.childAlignment = engine::ui::TextAnchor::MiddleCenter;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  hud.questContainer = &questsRt;
  // A quest entry: its goal's icon, its title and its progress bar, a tick once it is completed; a tap
  // opens its details window.
  auto& questRt = Node("QuestDrawer", root, {0, 1}, {0, 0}, {300, 110});
  // Inactive while it is put together, so its observed button finds the toolkit button when it wakes.
  questRt.gameObject().SetActive(false);
  auto& questFace = Plate(questRt, {0.96f, 0.93f, 0.85f, 0.9f}, true);
  auto& questToolkit = questRt.gameObject().AddComponent<engine::ui::Button>();
  questToolkit.targetGraphic = &questFace;
  auto& questButton = questRt.gameObject().AddComponent<ObservedButton>();
  questButton.Button = &questToolkit;
  auto& quest = questRt.gameObject().AddComponent<QuestDrawerView>();
  quest.rootT = &questRt;
  quest._button = &questButton;
  quest._icon = &Plate(Node("Icon", questRt, {0, 0.5f}, {44, 8}, {68, 68}), engine::Color::white());
  quest._icon->preserveAspect = true;
  auto& questTitle = AddText(Node("Title", questRt, {0.5f, 0.5f}, {38, 12}, {210, 80}), 26, kDarkInk);
  questTitle.alignment = engine::ui::TextAlignment::Left;
  quest._descText = &questTitle;
  auto& questTrack = Node("Track", questRt, {0.5f, 0}, {0, 12}, {280, 12});
  Plate(questTrack, {0.75f, 0.71f, 0.63f, 1});
  auto& questFill = Plate(Node("Fill", questTrack, {0, 0}, {1, 1}, {}, {}), {0.3f, 0.66f, 0.36f, 1});
  questFill.type = engine::ui::Image::Type::Filled;
  questFill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  questFill.SetFillAmount(0);
  quest._progressbar = &questFill;
  auto& questOpen = Node("Incomplete", questRt, {1, 1}, {-16, -16}, {18, 18});
  Plate(questOpen, {0.85f, 0.55f, 0.2f, 1});
  quest._incompleteGroup = &questOpen.gameObject();
  auto& questDone = Node("Complete", questRt, {1, 1}, {-22, -22}, {34, 34});
  Plate(questDone, {0.3f, 0.66f, 0.36f, 1});
  questDone.gameObject().SetActive(false);
  quest._completeGroup = &questDone.gameObject();
  // A completed entry's tick pulses until it is claimed.
  auto pulse = std::make_shared<engine::AnimationClip>();
  pulse->name = "QuestCompletePulse";
  pulse->length = 0.8f;
  pulse->loop = true;
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
    pulse->curves.push_back({"Complete", axis, engine::AnimationCurve({{0, 1}, {0.4f, 1.25f}, {0.8f, 1}}), {}, {}});
  auto& questAnimation = questRt.gameObject().AddComponent<engine::Animation>();
  questAnimation.playAutomatically = false;
  questAnimation.wrapMode = engine::WrapMode::Loop;
  questAnimation.SetClip(pulse);
  quest._animation = &questAnimation;
  hud.questDrawerTemplate = &quest;

  // The district's quest line over the quest list: "<district> <done> / <total>" and its bar.
  auto& lineRt = Node("DistrictQuests", root, {0.5f, 1}, {0, -515}, {300, 70});
  hud.topEdgeParts.emplace_back(&lineRt);
  Plate(lineRt, {0.1f, 0.1f, 0.12f, 0.6f});
  auto& line = lineRt.gameObject().AddComponent<MapQuestProgressView>();
  line._text = &AddText(Node("Text", lineRt, {0.5f, 1}, {0, -24}, {290, 40}), 28, kPaper);
  auto& lineTrack = Node("Track", lineRt, {0.5f, 0}, {0, 14}, {280, 12});
  Plate(lineTrack, {0.3f, 0.3f, 0.32f, 1});
  auto& lineFill = Plate(Node("Fill", lineTrack, {0, 0}, {1, 1}, {}, {}), {0.95f, 0.75f, 0.25f, 1});
  lineFill.type = engine::ui::Image::Type::Filled;
  lineFill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  lineFill.SetFillAmount(0);
  line._progressBar = &lineFill;
  lineRt.gameObject().AddComponent<MapQuestProgressUIController>().view = &line;

  // The dice readout, hidden until shown.
  auto& diceRt = Node("Dice", root, {0.5f, 0.5f}, {0, 0}, {300, 140});
  auto& dice = diceRt.gameObject().AddComponent<DiceUI>();
  dice.dieAText = &AddText(Node("DieA", diceRt, {0.25f, 0.5f}, {0, 0}, {130, 130}), 90, kPaper);
  dice.dieBText = &AddText(Node("DieB", diceRt, {0.75f, 0.5f}, {0, 0}, {130, 130}), 90, kPaper);
  diceRt.gameObject().SetActive(false);
  hud.diceUI = &dice;
}
// A label showing a term in the player's language.
void Localize(engine::ui::Text& text, const char* term) {
  auto& localized = text.gameObject().AddComponent<engine::ui::LocalizedText>();
  if (auto* locator = ServiceLocator::Instance())
    localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  localized.SetTerm(term);
}

// A HUD feature button: a coloured face with its caption (a term, else fixed text) and a toolkit button
// under an ObservedButton.
ObservedButton& FeatureButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, engine::Color color,
                              const char* term, const char* text = "") {
  auto& rt = Node(name, parent, anchor, position, size);
  auto& object = rt.gameObject();
  object.SetActive(false);
  auto& face = object.AddComponent<engine::ui::Image>();
  face.SetColor(color);
  auto& caption = Label(rt, {size.x - 12, size.y - 8}, size.x < 150 ? 28 : 34);
  if (term)
    Localize(caption, term);
  else
    caption.SetText(text);
  auto& toolkit = object.AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &face;
  auto& button = object.AddComponent<ObservedButton>();
  button.Button = &toolkit;
  QA_TRACE(QaId::Tag(&button, "hud_" + name));
  object.SetActive(true);
  return button;
}

// Makes an object of the template a button over its face, which takes taps from then on.
ObservedButton& ButtonOn(engine::GameObject& object, engine::ui::Graphic& face) {
  const bool active = object.activeSelf();
  object.SetActive(false);
  face.raycastTarget = true;
  auto& toolkit = object.AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &face;
  auto& button = object.AddComponent<ObservedButton>();
  button.Button = &toolkit;
  QA_TRACE(QaId::Tag(&button, "hud_" + object.name()));
  object.SetActive(active);
  return button;
}

// A red badge on the top right corner of a button, hidden until something waits.
// A red mark over the button's upper right corner; it stands out of the button by 10 px, which the right-hand
// column's 10 px margin to the screen's edge still shows whole.
engine::GameObject& Badge(ObservedButton& button) {
  auto& rt = Node("Notification", button.transform(), {1, 1}, {-12, -12}, {44, 44});
  rt.gameObject().AddComponent<engine::ui::Image>().SetColor({0.9f, 0.16f, 0.14f, 1});
  auto& mark = Label(rt, {44, 44}, 34);
  mark.SetColor({1, 1, 1, 1});
  mark.SetText("!");
  rt.gameObject().SetActive(false);
  return rt.gameObject();
}

// The raid button's view, which the raid's HUD entry drives: hidden, untappable and dotless until a raid
// exists; the time to the next daily refresh along its lower edge.
void BuildRaidButtonView(GameUI& hud, ObservedButton& button) {
  auto& object = button.gameObject();
  auto& view = object.AddComponent<RaidButtonView>();
  view._observedButton = &button;
  view.notificationDot = &Badge(button);
  view.mainText = object.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>();
  view.activeTextColor = kDarkInk;
  auto& timerRt = Node("RaidTimer", *object.rectTransform(), {0.5f, 0}, {0, 18}, {136, 32});
  view.timerText = &ui_nodes::AddText(timerRt, 24, kDarkInk);
  view.timerContainer = &timerRt.gameObject();
  view._tooltipPlaceHolder = button.AsTutorialFocusTarget();
  view._tooltipPlaceHolder.ClickablePlace = EPlaceHolder::Raid;
  button.SetInteractable(false);
  object.SetActive(false);
  hud.raidButtonView = &view;
}

// The feature buttons: the readouts' profile portrait, stat readouts and lap-event counters become buttons;
// the menu button stands right of the goods strip, one button over each currency of the overlay's bar;
// the home, gang and dailies buttons on the left, the shop, map, mini-games and pass buttons on the right;
// the boss, next-district and raid buttons are hidden until their features show them.
void BuildFeatureButtons(GameUI& hud, engine::RectTransform& mapRoot) {
  const engine::Color feature{0.98f, 0.9f, 0.72f, 1};
  hud.profileButton = &ButtonOn(hud.profileButtonImage->gameObject(), *hud.profileButtonImage);
  hud.profileNotification = &Badge(*hud.profileButton);
  const auto readoutButton = [](engine::ui::Text& text) -> ObservedButton& {
    auto& object = text.transform().parent()->gameObject();
    auto& button = ButtonOn(object, *object.GetComponent<engine::ui::Image>());
    // They take taps for their tooltips without a pressed tint: a tint walks the canvas groups above the
    // button every frame, which allocates.
    button.Button->transition = engine::ui::Selectable::Transition::None;
    // A readout takes taps once the tooltips' controller has bound its click and made it interactable.
    button.SetInteractable(false);
    return button;
  };
  hud.AuthorityButton = &readoutButton(*hud.authorityText);
  hud.PowerButton = &readoutButton(*hud.powerText);
  hud.EnergyLimitButton = &readoutButton(*hud.energyText);
  hud.lapTooltipButton = &readoutButton(*hud.goodText);
  hud.menuButton = &FeatureButton("MenuButton", mapRoot, {1, 1}, {-70, -260}, {100, 90},
                                  {0.82f, 0.84f, 0.88f, 1}, nullptr, MenuGlyph);
  // Over the overlay's currency slots, whose pictures let taps through: a tap on a balance opens the shop.
  const char* currencies[] = {"RubButton", "UsdButton", "SeedsButton"};
  ObservedButton* currencyButtons[3];
  for (int i = 0; i < 3; ++i) {
    currencyButtons[i] = &FeatureButton(currencies[i], mapRoot, {0.5f, 1}, {-340.0f + 340.0f * i, -145},
                                        {320, 96}, {1, 1, 1, 0.01f}, nullptr, "");
    auto& plus = Label(*currencyButtons[i]->gameObject().rectTransform(), {48, 48}, 44);
    plus.rectTransform().SetAnchoredPosition({136, 0});
    plus.SetText("+");
    plus.SetColor({0.55f, 0.95f, 0.45f, 1});
  }
  hud.rubButton = currencyButtons[0];
  hud.usdButton = currencyButtons[1];
  hud.seedsButton = currencyButtons[2];

  hud.homeButton = &FeatureButton("HomeButton", mapRoot, {0, 0}, {80, 120}, {140, 120}, feature, HomeTerm);
  hud.gangButton = &FeatureButton("GangButton", mapRoot, {0, 0}, {80, 260}, {140, 120}, feature, GangTerm);
  hud.gangNotification = &Badge(*hud.gangButton);
  hud.dailiesButton = &FeatureButton("DailiesButton", mapRoot, {0, 0}, {80, 400}, {140, 120}, feature, DailiesTerm);
  // The time left of the daily period, along the button's lower edge; empty until the dailies write it.
  auto& dailyTimerRt =
      Node("DailyTimer", *hud.dailiesButton->gameObject().rectTransform(), {0.5f, 0}, {0, 18}, {136, 32});
  hud.dailyTimer = &ui_nodes::AddText(dailyTimerRt, 24, kDarkInk);
  hud.storeButton = &FeatureButton("StoreButton", mapRoot, {1, 0}, {-80, 120}, {140, 120}, feature, ShopTerm);
  hud.storeNotification = &Badge(*hud.storeButton);
  hud.areasButton = &FeatureButton("AreasButton", mapRoot, {1, 0}, {-80, 260}, {140, 120}, feature, MapTerm);
  hud.MinigamesButton = &FeatureButton("MinigamesButton", mapRoot, {1, 0}, {-80, 400}, {140, 120}, feature,
                                       MinigamesTerm);
  // The tickets in hand in a round mark at the corner (standing out of the button no further than the
  // notification badges, so it stays on screen), and the time to the next one along the lower edge; both empty
  // until the mini-games menu writes them.
  auto& gamesRt = *hud.MinigamesButton->gameObject().rectTransform();
  auto& ticketsRt = Node("TicketsCount", gamesRt, {1, 1}, {-14, -14}, {48, 48});
  ticketsRt.gameObject().AddComponent<engine::ui::Image>().SetColor({0.35f, 0.2f, 0.55f, 1});
  hud.MinigameTicketsCountText = &Label(ticketsRt, {48, 48}, 30);
  hud.MinigameTicketsCountText->SetColor({1, 1, 1, 1});
  auto& ticketsTimerRt = Node("TicketsTimer", gamesRt, {0.5f, 0}, {0, 18}, {136, 32});
  hud.MinigameTicketsTimer = &ui_nodes::AddText(ticketsTimerRt, 24, kDarkInk);
  hud.MinigameTicketsTimerHolder = &ticketsTimerRt.gameObject();
  hud.dromakPassButton = &FeatureButton("DromakPassButton", mapRoot, {1, 0}, {-80, 540}, {140, 120},
                                        hud.dromakPassButtonNormalColor, PassTerm);
  hud.dromakPassNotification = &Badge(*hud.dromakPassButton);
  hud.dromakPassButtonBackground = hud.dromakPassButton->gameObject().GetComponent<engine::ui::Image>();
  hud.raidButton = &FeatureButton("RaidButton", mapRoot, {1, 0}, {-80, 680}, {140, 120}, feature, RaidTerm);
  BuildRaidButtonView(hud, *hud.raidButton);
  const engine::Color call{0.95f, 0.45f, 0.3f, 1};
  // Their own features wire them and let them take taps: the dailies' screen when the HUD starts, the pass
  // through its HUD entry.
  for (ObservedButton* unwired : {hud.dailiesButton.get(), hud.dromakPassButton.get()})
    unwired->SetInteractable(false);
  hud.bossfightButton = &FeatureButton("BossfightButton", mapRoot, {0.5f, 0}, {0, 620}, {300, 90}, call, BossTerm);
  hud.newAreaButton = &FeatureButton("NewAreaButton", mapRoot, {0.5f, 0}, {0, 720}, {300, 90}, call,
                                     NextDistrictTerm);
}

}  // namespace

MenuUI& BuildMenuLayer(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI("MenuUI", &parent);
  auto& menu = root.AddComponent<MenuUI>();
  ui_nodes::ScreenCanvas(root, kMenuSortingOrder);
  MenuScreen::Build(root.transform());
  EnemyScreen::Build(root.transform());
  return menu;
}

UI& BuildFacade(engine::Transform& parent, GameUI& hud, MenuUI& menu) {
  auto& facade = engine::GameObject::Create("UI", &parent).AddComponent<UI>();
  facade.gameUI = &hud;
  facade.menuUI = &menu;
  return facade;
}

GameUI& Build(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI("HUD", &parent);
  ui_nodes::ScreenCanvas(root, kSortingOrder);
  auto& group = root.AddComponent<engine::ui::CanvasGroup>();
  // The loading screen reveals the HUD when it hides.
  group.alpha = 0;
  // The lowest view a script sees and presses (the roll button, a quest, a feature button) while no screen
  // is open over the board; the back key never closes it.
  root.AddComponent<UIScreenStackLowestView>();

  // The map HUD root: hidden off the board by a canvas group, so its parts keep their state.
  auto& mapRoot = ui_nodes::Stretch("MapRoot", root.transform());
  auto& container = root.AddComponent<UIContainerBasic>();
  container.Root = &mapRoot;
  container.startShown = true;
  container._showInstant = container._hideInstant = true;
  container._containerAnimator = &root.AddComponent<UIContainerAnimatorBasic>();

  // The roll button: a yellow face at the bottom centre, labelled in the player's language.
  auto& buttonRt = Node("RollButton", mapRoot, {0.5f, 0}, {0, 260}, {360, 360});
  engine::GameObject& rollObject = buttonRt.gameObject();
  rollObject.SetActive(false);
  auto& face = rollObject.AddComponent<engine::ui::Image>();
  face.SetColor({1, 0.76f, 0.22f, 1});
  auto& label = Label(buttonRt, {340, 120}, 72);
  Localize(label, RollTerm);
  // The roll button as tutorial steps see it: the same tap on the same face, observed. It comes before the
  // click button, whose roll locks the HUD's input within the same tap.
  auto& rollTarget = rollObject.AddComponent<ObservedButton>();
  rollTarget.Button = &rollObject.AddComponent<engine::ui::Button>();
  rollTarget.Button->transition = engine::ui::Selectable::Transition::None;
  auto& button = rollObject.AddComponent<MButton_Click>();
  QA_TRACE(QaId::Tag(&button, "hud_roll"));
  rollObject.SetActive(true);

  auto& hud = root.AddComponent<GameUI>();
  hud.GameCanvasGroup = &group;
  hud.rootCanvasGroup = &group;
  hud.mapRootT = &container;
  // The goods strip belongs to the board: it hides with the map HUD off the board.
  hud.goodsContainer = &GoodsStrip(mapRoot.transform());
  Readouts(hud, mapRoot);
  hud.rollButton = &button;
  hud.rollDiceButton = &rollTarget;
  BuildFeatureButtons(hud, mapRoot);
  hud.tilePanelDrawer = &TilePanelDrawer::Build(root.transform());
  hud.showTilePanelSoundRef = TilePanelSound;
  hud.jailPanelView = &JailPanelView::Build(root.transform());
  hud.kioskWindow = &KioskWindow::Build(root.transform());
  hud.businessWindow = &BusinessWindow::Build(root.transform());
  hud.warehouseWindow = &WarehouseWindow::Build(root.transform());
  // The click sound is looked up at the tap: the sound registry is set up after the scene is built.
  button.OnClickSet([hudRef = engine::Ref<GameUI>(&hud)] {
    MSound::Play(ClickSound);
    if (hudRef) hudRef->InvokeThrowDiceAction();
  });

  // The tester moves, between the left-hand feature buttons and the roll button; the HUD shows them in
  // tester builds only.
  hud.moveByOneButton = &TesterButton("MoveByOneButton", mapRoot, {-285, 200}, MoveByOneLabel);
  hud.moveByTwoButton = &TesterButton("MoveByTwoButton", mapRoot, {-285, 340}, MoveByTwoLabel);

  // The energy timer in the gap between the board's bottom row and the roll button, shown while energy is
  // below the maximum.
  auto& timerRt = Node("EnergyTimer", mapRoot, {0.5f, 0}, {0, 465}, {360, 50});
  timerRt.gameObject().AddComponent<engine::ui::Image>().SetColor({0.1f, 0.1f, 0.12f, 0.7f});
  auto& timer = Label(timerRt, {340, 46}, 38);
  timer.SetColor({1, 1, 1, 1});
  hud.energyTimerParent = &timerRt.gameObject();
  hud.energyTimerText = &timer;
  timerRt.gameObject().SetActive(false);

  // The widget columns belong to the board HUD: they hide with it in fights, the raid and the full screens,
  // and stand over its other parts.
  // Above the highest button of each side: the dailies' on the left, the raid's on the right.
  hud.slotsPanelLeft = &SidePanel("SlotsPanelLeft", mapRoot, 0, 72, 480);
  hud.slotsPanelRight = &SidePanel("SlotsPanelRight", mapRoot, 1, -72, 760);
  // The announcement banner stands over the board HUD's other parts and hides with it off the board.
  hud.newAchievementView = &NewAchievementView::Build(mapRoot);

  // What the board keeps clear of along each edge, wherever the part shows or will show.
  const auto rectOf = [](engine::Component& part) { return part.gameObject().rectTransform(); };
  hud.topEdgeParts.insert(hud.topEdgeParts.end(), {rectOf(*hud.menuButton), rectOf(*hud.goodsContainer)});
  hud.bottomEdgeParts.insert(hud.bottomEdgeParts.end(), {&buttonRt, &timerRt, rectOf(*hud.moveByOneButton),
                                                         rectOf(*hud.moveByTwoButton)});
  hud.leftEdgeParts = {rectOf(*hud.homeButton), rectOf(*hud.gangButton), rectOf(*hud.dailiesButton)};
  hud.rightEdgeParts = {rectOf(*hud.storeButton), rectOf(*hud.areasButton), rectOf(*hud.MinigamesButton),
                        rectOf(*hud.dromakPassButton), rectOf(*hud.raidButton)};
  return hud;
}

}  // namespace GameHud
