/*
 * Builds the home's whole view tree in code and registers it as a template. MakeHomeView makes the
 * canvas and one child for each of the HUD, the list screen and the furniture window; BuildHud,
 * BuildList and BuildWindow then fill them and store the nodes in the views' public fields,
 * through which the views reach their parts. Badges, bonus rows and icons are made once as
 * inactive templates for the views to copy. Register has to run before the view is looked up by
 * name.
 */
#include "features/homeinterior/ui/HomeViews.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/ui/FurnitureStatIconItem.h"
#include "features/homeinterior/ui/FurnitureWindowView.h"
#include "features/homeinterior/ui/HomeScreenView.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "features/homeinterior/ui/StartDrawer.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/drawers/MDrawer.h"

namespace HomeViews {

namespace {

using ui_nodes::Node;
using ui_nodes::Plate;

// Over the main HUD (10) and its tile windows, under the menu layer (20).
constexpr int kHomeSortingOrder = 12;
// Components are red, green, blue and alpha from 0 to 1. Black at 0.65 leaves 35 percent of what
// lies behind a card showing.
const engine::Color kHomeDim{0, 0, 0, 0.65f};
const engine::Color kHomeCard{0.97f, 0.95f, 0.9f, 1};
const engine::Color kHomeInk{0.14f, 0.12f, 0.1f, 1};
const engine::Color kHomeGreen{0.24f, 0.62f, 0.33f, 1};
const engine::Color kHomeGold{0.9f, 0.62f, 0.16f, 1};
const engine::Color kHomeRed{0.85f, 0.3f, 0.28f, 1};
const engine::Color kHomeBlue{0.25f, 0.45f, 0.75f, 1};
const engine::Color kHomeTrack{0.8f, 0.77f, 0.7f, 1};

// A click button with a face of `face` and one caption per entry of `terms` (a null term leaves the caption
// for the view to write), stacked from the top.
MButton_Click& HomeButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size, engine::Color face,
                          std::initializer_list<const char*> terms) {
  auto& rt = Node(name, parent, anchor, position, size);
  // The plate is made to take taps, so the whole face can be pressed and not just the captions.
  auto& image = Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  // With no terms the loop does not run, so nothing is divided by this zero and buttonText stays
  // unset.
  const float rows = static_cast<float>(terms.size());
  float row = 0;
  for (const char* term : terms) {
    // Each caption gets an equal band, counted from the top. With two terms, row 0 spans 0.5 to 1
    // of the height and row 1 spans 0 to 0.5; a single term spans it all.
    auto& label = Node("Label" + std::to_string(static_cast<int>(row)), rt, {0, 1 - (row + 1) / rows},
                       {1, 1 - row / rows}, {}, {});
    auto& text = ui_nodes::AddText(label, rows > 1 ? 38 : 46, {1, 1, 1, 1});
    text.fontStyle = engine::ui::FontBold;
    if (term) ui_nodes::Term(label, term);
    // The list keeps the order of `terms`, and a null term adds its caption too. Callers rely on
    // this when they write to front().
    button.buttonTextList.emplace_back(&text);
    row += 1;
  }
  if (!button.buttonTextList.empty()) button.buttonText = button.buttonTextList.front();
  return button;
}

// The home tutorial's hints: on layer 0 the hint's OK springs in at the start and shrinks away at the end; on
// layer 1 the hint's text breathes while it teaches the pinch (zoom) and sways while it teaches the drag (pan).
engine::AnimatorControllerPtr TutorialAnimations() {
  const auto clip = [](const char* name, float length, bool loop, const char* path, engine::ClipProperty property,
                       engine::AnimationCurve curve) {
    auto made = std::make_shared<engine::AnimationClip>();
    made->name = name;
    made->length = length;
    made->loop = loop;
    // The curve is copied here because the scale case below still needs it.
    made->curves.push_back({path, property, curve, {}, {}});
    // A clip asked to scale X gets the same curve on Y, so the node grows evenly; other properties
    // keep their single curve.
    if (property == engine::ClipProperty::LocalScaleX)
      made->curves.push_back({path, engine::ClipProperty::LocalScaleY, std::move(curve), {}, {}});
    return made;
  };
  const auto layer = [](const char* name, std::vector<engine::AnimationClipPtr> clips) {
    engine::AnimatorControllerLayer made;
    made.name = name;
    // The first clip is the state the layer rests in, so the list must not be empty and Idle comes
    // first in both layers.
    made.defaultState = clips.front()->name;
    // States take their clips' names, and HomeUIView plays them by those names, so a rename has to
    // be made in both places.
    for (const auto& c : clips) made.states.push_back({c->name, c, 1.0f, {}});
    return made;
  };
  using engine::AnimationCurve;
  using engine::ClipProperty;
  // Built apart from its layer because it needs two more curves. The text moves from 0 to -24 at
  // 0.4 s, to 24 at 1.2 s and back to 0 at 1.6 s, so the loop closes without a jump.
  auto pan = clip("Tutorial_Pan", 1.6f, true, "Hint", ClipProperty::LocalPositionX,
                  AnimationCurve({{0, 0}, {0.4f, -24}, {1.2f, 24}, {1.6f, 0}}));
  // Back to full size from the zoom hint's breath.
  pan->curves.push_back({"Hint", ClipProperty::LocalScaleX, AnimationCurve::Constant(0, 1.6f, 1), {}, {}});
  pan->curves.push_back({"Hint", ClipProperty::LocalScaleY, AnimationCurve::Constant(0, 1.6f, 1), {}, {}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Tutorial";
  // The order of the layers gives the indexes that HomeUIView passes to Play: this one is 0, the
  // hint's is 1. Tutorial_End lasts 0.5 s, the same as TutorialHideDelaySeconds, so the button has
  // shrunk to nothing when the group is switched off. Change the two together.
  controller->layers.push_back(layer(
      "Base Layer",
      {clip("Idle", 1, false, "TutorialButton", ClipProperty::LocalScaleX, AnimationCurve::Constant(0, 1, 1)),
       clip("Tutorial_Start", 0.4f, false, "TutorialButton", ClipProperty::LocalScaleX,
            AnimationCurve({{0, 0.6f}, {0.25f, 1.1f}, {0.4f, 1}})),
       clip("Tutorial_End", 0.5f, false, "TutorialButton", ClipProperty::LocalScaleX,
            AnimationCurve::EaseInOut(0, 1, 0.5f, 0))}));
  // Tutorial_Zoom swells the text by 6 percent at 0.6 s and is back at 1 by 1.2 s, where the loop
  // starts again.
  controller->layers.push_back(layer(
      "Hint",
      {clip("Idle", 1, false, "Hint", ClipProperty::LocalScaleX, AnimationCurve::Constant(0, 1, 1)),
       clip("Tutorial_Zoom", 1.2f, true, "Hint", ClipProperty::LocalScaleX,
            AnimationCurve({{0, 1}, {0.6f, 1.06f}, {1.2f, 1}})),
       pan}));
  return controller;
}

void BuildHud(HomeUIView& hud) {
  engine::RectTransform& root = *hud.gameObject().rectTransform();
  // This group covers the whole HUD and is the one SetInteractable switches; the badges get their
  // own below, so fading them leaves the buttons alone.
  hud.rootGroup = &hud.gameObject().AddComponent<engine::ui::CanvasGroup>();

  // Made first, so the badges lie under the buttons and the tutorial, which are later siblings.
  auto& drawers = ui_nodes::Stretch("Drawers", root);
  hud.drawerContainerT = &drawers;
  hud.drawerContainerGroup = &drawers.gameObject().AddComponent<engine::ui::CanvasGroup>();
  hud.drawerVerticalOffset = 40;
  // Close in (zoom 0) the badges would hide the item looked at: they fade down to a trace.
  hud.drawerContainerOpacity = engine::AnimationCurve::EaseInOut(0, 0.2f, 0.6f, 1);

  auto& main = ui_nodes::Stretch("Main", root);
  hud.mainGroup = &main.gameObject();
  hud.backButton = &HomeButton("BackButton", main, {0, 0}, {140, 140}, {200, 120}, kHomeRed, {"Main/home.back"});
  hud.furnitureButton =
      &HomeButton("FurnitureButton", main, {0.5f, 0}, {0, 140}, {420, 130}, kHomeBlue, {"Main/home.furniture"});
  // A null term still makes a caption, so front() is valid below and takes a plain arrow that
  // needs no localisation term.
  hud.prevRoomButton = &HomeButton("PrevRoomButton", main, {0, 0.5f}, {90, 0}, {120, 160}, kHomeBlue, {nullptr});
  hud.prevRoomButton->buttonTextList.front()->SetText("<");
  hud.nextRoomButton = &HomeButton("NextRoomButton", main, {1, 0.5f}, {-90, 0}, {120, 160}, kHomeBlue, {nullptr});
  hud.nextRoomButton->buttonTextList.front()->SetText(">");

  // The hints teach the room's pinch and drag, and the HUD stays usable under them: the dimming plate takes
  // no taps, only the hint's OK does.
  auto& tutorial = ui_nodes::Stretch("Tutorial", root);
  Plate(tutorial, {0, 0, 0, 0.35f}, false);
  hud.tutorialGroup = &tutorial.gameObject();
  hud.tutorialProgressText =
      &ui_nodes::Label("Progress", tutorial, {0.5f, 1}, {0.5f, 1}, {0, -300}, {600, 80}, 48, {1, 1, 1, 1});
  hud.tutorialHintText =
      &ui_nodes::Label("Hint", tutorial, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {880, 260}, 44, {1, 1, 1, 1});
  hud.tutorialButton = &HomeButton("TutorialButton", tutorial, {0.5f, 0}, {0, 300}, {420, 130}, kHomeGreen, {"Main/ok"});
  // Clip paths are resolved from the node that holds the animator. It therefore sits on the
  // tutorial group, and the children named "Hint" and "TutorialButton" must keep those names.
  hud.animator = &tutorial.gameObject().AddComponent<engine::Animator>();
  hud.animator->SetController(TutorialAnimations());
  // Stays off until StartTutorial switches it on.
  tutorial.gameObject().SetActive(false);

  // The badge templates, copied under the drawers' container.
  auto& level = Node("LevelDrawer", root, {0.5f, 0.5f}, {0, 0}, {130, 70});
  auto& levelDrawer = level.gameObject().AddComponent<MDrawer>();
  levelDrawer.imageArray.emplace_back(&Plate(level, {1, 1, 1, 1}));
  auto& levelText = ui_nodes::Label("Text", level, {0, 0}, {1, 1}, {}, {}, 40, {1, 1, 1, 1});
  levelText.fontStyle = engine::ui::FontBold;
  levelDrawer.textArray.emplace_back(&levelText);
  level.gameObject().SetActive(false);
  hud.levelDrawerPrefab = &levelDrawer;

  auto& start = Node("StartDrawer", root, {0.5f, 0.5f}, {0, 0}, {110, 110});
  auto& startDrawer = start.gameObject().AddComponent<StartDrawer>();
  startDrawer._image = &Plate(start, {1, 1, 1, 1});
  start.gameObject().SetActive(false);
  hud.startDrawerPrefab = &startDrawer;
  // HomeUIView::Draw asks this for a picture by furnitureID; if it is null, the badges are still
  // made, with a null sprite.
  hud._startDrawerSo = StartDrawerSo::LoadShipped();
}

void BuildList(HomeScreenView& screen) {
  engine::RectTransform& root = *screen.gameObject().rectTransform();
  auto& content = ui_nodes::Stretch("Content", root);
  screen.contentRootT = &content;
  // This plate takes taps across the whole screen, so they do not fall through to the HUD under
  // the list.
  Plate(ui_nodes::Stretch("Background", content), kHomeDim, true);
  auto& card = Node("Card", content, {0.5f, 0.5f}, {0, 0}, {960, 1500});
  Plate(card, kHomeCard, true);
  auto& title = ui_nodes::Label("Title", card, {0.5f, 1}, {0.5f, 1}, {0, -80}, {860, 100}, 56, kHomeInk);
  title.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*title.gameObject().rectTransform(), "Main/home.furniture");
  screen.upgradeableCountText =
      &ui_nodes::Label("UpgradeableCount", card, {0.5f, 1}, {0.5f, 1}, {0, -170}, {860, 60}, 38, kHomeInk);
  auto& list = Node("List", card, {0.5f, 1}, {0, -760}, {880, 1080});
  auto& layout = list.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  // Rows are stretched to the list's width but keep the height they come with, stacked 16 units
  // apart.
  layout.spacing = 16;
  layout.childControlWidth = true;
  layout.childForceExpandWidth = true;
  layout.childControlHeight = false;
  layout.childForceExpandHeight = false;
  // The row template is not made here: HomeScreenView finds it by name and puts the copies under
  // this node.
  screen.furnitureContainerT = &list;
  screen.backButton = &HomeButton("CloseButton", card, {1, 1}, {-80, -80}, {110, 110}, kHomeRed, {nullptr});
  screen.backButton->buttonTextList.front()->SetText("X");
  // Only the content starts switched off; the object that carries the screen component stays
  // active.
  content.gameObject().SetActive(false);
}

void BuildWindow(FurnitureWindowView& window) {
  engine::RectTransform& root = *window.gameObject().rectTransform();
  auto& content = ui_nodes::Stretch("Content", root);
  window.contentRootT = &content;
  Plate(ui_nodes::Stretch("Background", content), kHomeDim, true);
  auto& card = Node("Card", content, {0.5f, 0.5f}, {0, 0}, {960, 1400});
  Plate(card, kHomeCard, true);
  window.nameText = &ui_nodes::Label("Name", card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {700, 100}, 54, kHomeInk);
  window.nameText->fontStyle = engine::ui::FontBold;
  window.backButton = &HomeButton("CloseButton", card, {1, 1}, {-80, -80}, {110, 110}, kHomeRed, {nullptr});
  window.backButton->buttonTextList.front()->SetText("X");

  auto& picture = Node("Picture", card, {0.5f, 1}, {0, -450}, {520, 520});
  window.image = &Plate(picture, {1, 1, 1, 1});
  // A picture that is not square is fitted inside the 520 by 520 plate without being stretched.
  window.image->preserveAspect = true;
  window.prevButton = &HomeButton("PrevButton", card, {0, 1}, {100, -450}, {120, 160}, kHomeBlue, {nullptr});
  window.prevButton->buttonTextList.front()->SetText("<");
  window.nextButton = &HomeButton("NextButton", card, {1, 1}, {-100, -450}, {120, 160}, kHomeBlue, {nullptr});
  window.nextButton->buttonTextList.front()->SetText(">");

  auto& levels = Node("Level", card, {0.5f, 1}, {0, -790}, {820, 110});
  window.levelContainer = &levels.gameObject();
  window.levelText =
      &ui_nodes::Label("LevelText", levels, {0, 0.5f}, {0, 0.5f}, {110, 20}, {220, 60}, 40, kHomeInk);
  window.maxLevelText =
      &ui_nodes::Label("MaxLevelText", levels, {1, 0.5f}, {1, 0.5f}, {-110, 20}, {220, 60}, 40, kHomeInk);
  auto& bar = Node("Bar", levels, {0.5f, 0}, {0, 15}, {820, 30});
  Plate(bar, kHomeTrack);
  auto& fill = Node("Fill", bar, {0, 0}, {1, 1}, {}, {});
  Plate(fill, kHomeGreen);
  window.progressSlider = &bar.gameObject().AddComponent<engine::ui::Slider>();
  window.progressSlider->fillRect = &fill;
  // The bar counts levels, so it moves in whole steps, and it only displays progress, so it cannot
  // be dragged.
  window.progressSlider->SetWholeNumbers(true);
  window.progressSlider->SetInteractable(false);
  // A fully transparent button over the whole level row. It is made last, so it lies above the
  // texts and the bar and gets the taps that the slider does not use.
  auto& sliderButton = Node("SliderButton", levels, {0, 0}, {1, 1}, {}, {});
  window.sliderButton = &ui_nodes::PlainButton(sliderButton, {1, 1, 1, 0});

  auto& stats = Node("Stats", card, {0.5f, 1}, {0, -930}, {860, 120});
  window.statContainerT = &stats;
  // The row is a child of the card and not of Stats, so the container starts empty and holds only
  // copies.
  auto& row = Node("StatRow", card, {0.5f, 0.5f}, {0, 0}, {860, 110});
  Plate(row, kHomeTrack);
  auto& statRow = row.gameObject().AddComponent<MDrawerWithEffect>();
  // The order matters to whoever fills the row: the description is text 0 and the value is text 1.
  // They split the 860 units at 0.6, giving 516 to the first and 344 to the second.
  statRow.textArray.emplace_back(
      &ui_nodes::Label("Description", row, {0, 0}, {0.6f, 1}, {}, {}, 36, kHomeInk, engine::ui::TextAlignment::Left));
  statRow.textArray.emplace_back(
      &ui_nodes::Label("Value", row, {0.6f, 0}, {1, 1}, {}, {}, 38, kHomeInk, engine::ui::TextAlignment::Right));
  // Made after both texts, so it covers them; at an alpha of 0.25 they can still be read through
  // it.
  auto& effect = Node("Effect", row, {0, 0}, {1, 1}, {}, {});
  Plate(effect, {0.4f, 0.85f, 0.45f, 0.25f});
  statRow.visualEffect = &effect.gameObject();
  row.gameObject().SetActive(false);
  window.statDrawerPrefab = &statRow;

  auto& icons = Node("StatIcons", card, {0.5f, 1}, {0, -1040}, {860, 80});
  auto& iconsLayout = icons.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  iconsLayout.spacing = 12;
  window.statIconsContainerT = &icons;
  // Of the 200 units the icon takes the left 80 and the value the remaining 120.
  auto& icon = Node("StatIcon", card, {0.5f, 0.5f}, {0, 0}, {200, 70});
  auto& iconItem = icon.gameObject().AddComponent<FurnitureStatIconItem>();
  iconItem.iconText = &ui_nodes::Label("Icon", icon, {0, 0}, {0.4f, 1}, {}, {}, 40, kHomeInk);
  iconItem.valueText = &ui_nodes::Label("Value", icon, {0.4f, 0}, {1, 1}, {}, {}, 36, kHomeGreen);
  icon.gameObject().SetActive(false);
  window.statIconPrefab = &iconItem;

  // Made after the picture and the level row, so it is drawn over them where they overlap.
  auto& tip = Node("Tooltip", card, {0.5f, 1}, {0, -690}, {700, 140});
  Plate(tip, kHomeInk);
  window.tooltip = &tip.gameObject();
  auto& tipIcons = Node("Icons", tip, {0, 0}, {1, 1}, {}, {});
  tipIcons.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>().spacing = 12;
  window.tooltipStatIconsContainerT = &tipIcons;
  // The template is the text component itself, with no wrapper, so each copy is directly a text to
  // write an icon into.
  auto& tipIcon = ui_nodes::Label("TooltipIcon", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {90, 90}, 44, {1, 1, 1, 1});
  tipIcon.gameObject().SetActive(false);
  window.tooltipStatIconPrefab = &tipIcon;

  // Both captions are left for the view to write. The first fills the upper half of the button,
  // the second the lower half, which is also the area the price container covers.
  window.mainButton = &HomeButton("MainButton", card, {0.5f, 0}, {0, 170}, {560, 170}, kHomeGreen, {nullptr, nullptr});
  auto& price = Node("Price", *window.mainButton->gameObject().rectTransform(), {0, 0}, {1, 0.5f}, {}, {});
  window.priceContainer = &price.gameObject();
  // Anchored to the middle of the button's left edge and moved 50 units further left, so it sits
  // at the side of the captions.
  auto& lock = Node("Lock", *window.mainButton->gameObject().rectTransform(), {0, 0.5f}, {-50, 0}, {80, 80});
  Plate(lock, kHomeGold);
  window._lock = &lock.gameObject();
  // As with the list, the window stays unseen until its content is switched on.
  content.gameObject().SetActive(false);
}

}  // namespace

engine::Template MakeHomeView() {
  return engine::Template(
      HomeView::TemplateName,
      [](engine::GameObject& root) {
        // The canvas goes on the root first, since everything below is laid out and drawn inside
        // it.
        ui_nodes::ScreenCanvas(root, kHomeSortingOrder);
        auto& view = root.AddComponent<HomeView>();
        // The order of the three children is their drawing order: the list covers the HUD, and the
        // furniture window covers both.
        auto& hud = ui_nodes::Stretch("HomeUI", root.transform()).gameObject().AddComponent<HomeUIView>();
        BuildHud(hud);
        // The builder works on the root it is given, so the stored pointers lead to parts of that
        // same view.
        view._homeUI = &hud;
        auto& list = ui_nodes::Stretch("HomeScreen", root.transform()).gameObject().AddComponent<HomeScreenView>();
        BuildList(list);
        view._homeScreen = &list;
        auto& window =
            ui_nodes::Stretch("FurnitureWindow", root.transform()).gameObject().AddComponent<FurnitureWindowView>();
        BuildWindow(window);
        view._furnitureWindow = &window;
      },
      true);
}

void Register() { engine::Templates::Register(HomeView::TemplateName, MakeHomeView()); }

}  // namespace HomeViews
