/*
 * Builds the node trees of the windows and the widget in code and stores each node or component
 * that a view drives in that view's fields. MakeRoot sets up the canvas and root view, then runs
 * one builder per window; the builders share the small helpers for frames, buttons, sliders and
 * labels. Every window is switched off as its builder's last step. The item tiles come from
 * templates looked up by name during building, and a template that is not found leaves its view
 * field null.
 */
#include "features/liveops/ratrace/ui/RatRaceViews.h"

#include <string>
#include <vector>

#include "economy/presentation/IItemTilesView.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/liveops/ratrace/ui/RatRaceRewardWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceRunnerProgressView.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWelcomeWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"
#include "ui/ColorPresetBundle.h"
#include "ui/UINodes.h"

namespace RatRaceViews {

namespace {

// The item views' registered tile grid and single tile, by name; none where they are not registered.
constexpr const char* kRatRaceGridTemplate = "ComplexItemView_Grid";
constexpr const char* kRatRaceTileTemplate = "ItemFlexView_Tile";

// Over the HUD and the board's windows, under the info window the race's windows open.
constexpr int kRatRaceSortingOrder = 800;
const engine::Color kRatRaceDim{0.02f, 0.02f, 0.05f, 0.7f};
const engine::Color kRatRaceInk{0.97f, 0.95f, 0.9f, 1};
const engine::Color kRatRaceGold{0.98f, 0.8f, 0.3f, 1};
// Under the gold texts that stand on the page's chequered band, which would swallow them.
const engine::Color kRatRaceBandPlate{0.07f, 0.07f, 0.09f, 0.9f};
const engine::Color kRatRaceButton{0.3f, 0.7f, 0.3f, 1};
const engine::Color kRatRaceClose{0.75f, 0.2f, 0.22f, 1};

// A wrapping label anchored at its parent's centre. Callers pass a null term where the wording
// depends on the outcome or mode, and the view then sets the text itself.
engine::ui::Text& RatRaceTermLabel(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size, float fontSize, engine::Color color, const char* term) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
  auto& text = ui_nodes::AddText(rt, fontSize, color);
  text.enableWordWrapping = true;
  if (term) ui_nodes::Term(rt, term);
  return text;
}

// A button with a caption; `label` receives the caption's text.
engine::ui::Button& RatRaceButton(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color face, const char* caption,
                                  engine::ui::Text** label = nullptr) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
  auto& button = ui_nodes::PlainButton(rt, face);
  auto& text = ui_nodes::AddText(ui_nodes::Stretch("Label", rt), 44, kRatRaceInk);
  // The caption is written as it stands, as with "x" and "i". A button with translated text passes
  // null here and takes the label through the out parameter instead.
  if (caption) text.SetText(caption);
  if (label) *label = &text;
  return button;
}

// A full-screen window under the root: a dim that takes the taps around it and a panel.
engine::RectTransform& RatRaceWindow(engine::GameObject& root, const std::string& name, engine::Vector2 panelSize,
                                     engine::ui::Image** panelImage = nullptr) {
  auto& window = ui_nodes::Stretch(name, root.transform());
  // The dim is created before the panel so that it lies behind it.
  ui_nodes::Plate(ui_nodes::Stretch("Dim", window), kRatRaceDim, true);
  auto& panel = ui_nodes::Node("Panel", window, {0.5f, 0.5f}, {0, 0}, panelSize);
  auto& image = ui_nodes::Plate(panel, {1, 1, 1, 1}, true);
  image.SetSprite(engine::Sprites::Get(PanelSprite));
  if (panelImage) *panelImage = &image;
  // Content goes into the panel, so that is what callers get. They reach the window itself, which
  // carries the view component and is switched on and off, through the panel's parent.
  return panel;
}

// Badge and finish line colours of places 1, 2 and 3: gold, silver, bronze.
const std::vector<engine::Color> kRatRacePlaceColors{{0.98f, 0.78f, 0.2f, 1}, {0.78f, 0.8f, 0.84f, 1},
                                                     {0.8f, 0.5f, 0.25f, 1}};
// Entry 0 is the player's and entry i + 1 belongs to bot row i, so the list needs BotRows + 1
// entries. Raising BotRows without adding a colour would read past the end.
const std::vector<engine::Color> kRatRaceRunnerColors{{0.4f, 0.85f, 0.4f, 1}, {0.35f, 0.6f, 0.95f, 1},
                                                      {0.9f, 0.45f, 0.4f, 1}, {0.75f, 0.5f, 0.9f, 1},
                                                      {0.95f, 0.65f, 0.3f, 1}};

engine::ui::Slider& RatRaceSlider(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color fillColor) {
  auto& track = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
  ui_nodes::Plate(track, {0.1f, 0.1f, 0.14f, 1}).SetSprite(engine::Sprites::Get(TrackSprite));
  // Anchored from corner to corner with no margins, the fill covers the whole track until the
  // slider, which gets it as its fill rect, sets its extent.
  auto& fill = ui_nodes::Node("Fill", track, {0, 0}, {1, 1}, {}, {});
  ui_nodes::Plate(fill, fillColor);
  auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
  slider.fillRect = &fill;
  return slider;
}

// One track row with its view fully wired. The anchor is the track's top edge, so y is negative
// and grows downwards. Portrait and badge hang on the row's left edge and the points on its right,
// while the bar and the finish line share the same width and horizontal offset to stay aligned.
RatRaceRunnerProgressView& RatRaceRunnerRow(engine::RectTransform& track, const std::string& name, float y,
                                            engine::Color color, const char* nameTerm) {
  auto& row = ui_nodes::Node(name, track, {0.5f, 1}, {0, y}, {820, 110});
  auto& view = row.gameObject().AddComponent<RatRaceRunnerProgressView>();
  view.progressSlider = &RatRaceSlider(row, "Progress", {60, 0}, {560, 40}, color);
  // The name over the track, right of the portrait and its place badge.
  view.nameText = &ui_nodes::Label("Name", row, {0, 0.5f}, {0, 0.5f}, {300, 38}, {300, 32}, 28, kRatRaceInk,
                                   engine::ui::TextAlignment::Left);
  // The term gives the row a name of its own, which stays when the data brings none. The player's
  // row has one; bot rows pass null and depend on the name they are given.
  if (nameTerm) ui_nodes::Term(*view.nameText->gameObject().rectTransform(), nameTerm);
  auto& avatar = ui_nodes::Node("Avatar", row, {0, 0.5f}, {50, 0}, {90, 90});
  view.avatarImage = &ui_nodes::Plate(avatar, {1, 1, 1, 1});
  auto& points = ui_nodes::Node("Points", row, {1, 0.5f}, {-50, 0}, {90, 60});
  view.pointsContainer = &points.gameObject();
  view.pointsText = &ui_nodes::AddText(points, 32, kRatRaceInk);
  auto& place = ui_nodes::Node("Place", row, {0, 0.5f}, {115, 30}, {50, 50});
  view.placeContainer = &place.gameObject();
  view.placeBackground = &ui_nodes::Plate(place, {1, 1, 1, 1});
  view.placeText = &ui_nodes::AddText(ui_nodes::Stretch("Text", place), 28, {0.1f, 0.08f, 0.12f, 1});
  view.placeColors = kRatRacePlaceColors;
  auto& line = ui_nodes::Node("ColorLine", row, {0.5f, 0}, {60, 6}, {560, 8});
  view.colorLineImage = &ui_nodes::Plate(line, {1, 1, 1, 1});
  view.colorLineGroup = &line.gameObject().AddComponent<engine::ui::CanvasGroup>();
  // The line is active but transparent from the start, because lighting it is a fade of this
  // group's alpha and not a switch of the object.
  view.colorLineGroup->SetAlpha(0);
  view.colorsForLine = kRatRacePlaceColors;
  // No place is known while the row is being built, so the badge stays hidden until one is set.
  place.gameObject().SetActive(false);
  return view;
}

// A two-state controller: idle by default, the finish clip on the trigger, then idle again. The
// path is relative to the object that carries the animator, and both clips drive only the banner's
// horizontal scale.
engine::AnimatorControllerPtr RatRaceWindowAnimations(const std::string& bannerPath) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "RatRaceWindow";
  controller->parameters.push_back({RatRaceWindowView::FinishTrigger});
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "Idle";
  // Idle holds the width at 0, the same value the banner is built with, so it stays folded
  // whenever the finish clip is not playing.
  idle->curves.push_back({bannerPath, engine::ClipProperty::LocalScaleX, engine::AnimationCurve::Constant(0, 1, 0), {}, {}});
  // The banner springs open over the track, stands a moment and folds away again.
  auto finish = std::make_shared<engine::AnimationClip>();
  // State, clip and trigger share this one constant, so renaming it keeps the transition and the
  // state in step.
  finish->name = RatRaceWindowView::FinishTrigger;
  // The length matches the last key below. The width overshoots to 1.2 at 0.3 seconds, settles at
  // 1 by 0.5, holds until 1.2 seconds and is back at 0 by 1.5.
  finish->length = 1.5f;
  finish->curves.push_back({bannerPath, engine::ClipProperty::LocalScaleX,
                            engine::AnimationCurve({{0, 0}, {0.3f, 1.2f}, {0.5f, 1}, {1.2f, 1}, {1.5f, 0}}), {}, {}});
  engine::AnimatorControllerLayer layer;
  layer.defaultState = idle->name;
  layer.states.push_back({idle->name, idle, 1.0f, {}});
  layer.states.push_back({finish->name, finish, 1.0f, {}});
  engine::AnimatorStateTransition toFinish;
  toFinish.to = finish->name;
  toFinish.conditions.push_back({engine::AnimatorConditionMode::If, RatRaceWindowView::FinishTrigger, 0});
  layer.transitions.push_back(toFinish);
  // Back to the idle pose once it has played, so the banner never stays over a later race's runners.
  engine::AnimatorStateTransition toIdle;
  toIdle.from = finish->name;
  toIdle.to = idle->name;
  toIdle.hasExitTime = true;
  // Exit time is a fraction of the clip, so 1 means after the full 1.5 seconds. The width is 0 by
  // then, which matches idle, and the change of state shows no jump.
  toIdle.exitTime = 1;
  layer.transitions.push_back(toIdle);
  // The layer is moved into the controller last, because states or transitions added to the local
  // variable afterwards would not reach it.
  controller->layers.push_back(std::move(layer));
  return controller;
}

// The holder is created either way, so without the tile template the layout keeps an empty slot
// and the caller gets null. Users of the returned view have to check for that.
IItemTileView* RatRaceItemTile(engine::RectTransform& parent, const std::string& name, engine::Vector2 position) {
  auto& holder = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, {200, 200});
  const engine::Template tile = engine::Templates::Find(kRatRaceTileTemplate);
  return tile.IsValid() ? engine::Instantiate(tile, &holder).GetComponent<IItemTileView>() : nullptr;
}

void BuildMainWindow(engine::GameObject& root, RatRaceUiRootView& rootView) {
  auto& panel = RatRaceWindow(root, "MainWindow", {1000, 1700});
  auto& window = *panel.parent();
  auto& view = window.gameObject().AddComponent<RatRaceWindowView>();
  rootView._mainWindow = &view;
  // The goal's label gets no term here. The view receives the key and fills in the text at run
  // time.
  view.stageGoalKey = StageGoalKey;
  ui_nodes::Plate(ui_nodes::Node("StageGoalPlate", panel, {0.5f, 1}, {0, -80}, {460, 80}), kRatRaceBandPlate);
  view.stageGoalText = &ui_nodes::Label("StageGoal", panel, {0.5f, 1}, {0.5f, 1}, {0, -80}, {800, 70}, 48, kRatRaceGold);
  auto& timer = ui_nodes::Node("Timer", panel, {0.5f, 1}, {0, -150}, {400, 60});
  view.timerContainer = &timer.gameObject();
  view.timerText = &ui_nodes::AddText(timer, 36, kRatRaceInk);
  // A bare rectangle with no graphic, there for the tutorial to point at. Centred at -110 with a
  // height of 140, it spans -40 to -180, from the top of the goal plate to the bottom of the
  // timer.
  view._softTutorialStageRestartAnchor = &ui_nodes::Node("StageRestartAnchor", panel, {0.5f, 1}, {0, -110}, {820, 140});

  auto& track = ui_nodes::Node("Track", panel, {0.5f, 1}, {0, -520}, {900, 620});
  view._hardTutorial2Anchor = &track;
  view.playerRunner = &RatRaceRunnerRow(track, "PlayerRunner", -70, kRatRaceRunnerColors[0], PlayerNameKey);
  // The rows stand at -190, -305, -420 and -535. With rows 110 high, the step of 115 leaves a gap
  // of 5. The order of insertion makes the list index equal to the bot row's index.
  for (int i = 0; i < BotRows; ++i)
    view.botRunners.emplace_back(&RatRaceRunnerRow(track, "BotRunner" + std::to_string(i + 1),
                                                   -190.0f - 115.0f * static_cast<float>(i),
                                                   kRatRaceRunnerColors[static_cast<std::size_t>(i + 1)], nullptr));
  // Created after the runner rows so that it lies over them.
  auto& banner = ui_nodes::Node("FinishBanner", track, {0.5f, 0.5f}, {0, 0}, {600, 120});
  ui_nodes::Plate(banner, kRatRaceGold);
  // Folded from the start, so the banner does not show before the animator first applies its idle
  // pose.
  banner.SetLocalScale({0, 1, 1});
  view.windowAnimator = &window.gameObject().AddComponent<engine::Animator>();
  // The path has to match the names of the nodes between the window and the banner. Renaming or
  // moving the panel, the track or the banner without changing it would leave the clips with
  // nothing to drive.
  view.windowAnimator->SetController(RatRaceWindowAnimations("Panel/Track/FinishBanner"));

  auto& places = ui_nodes::Node("PlaceRewards", panel, {0.5f, 0.5f}, {0, -120}, {900, 220});
  view._hardTutorial3Anchor = &places;
  // The tiles stand at x -280, 0 and 280 for places 1, 2 and 3. A missing tile is still added as
  // null, so index p always means place p + 1.
  for (int p = 0; p < 3; ++p)
    view.placeRewardViews.push_back(
        RatRaceItemTile(places, "PlaceReward" + std::to_string(p + 1), {-280.0f + 280.0f * static_cast<float>(p), 0}));

  auto& personal = ui_nodes::Node("PersonalReward", panel, {0.5f, 0}, {0, 330}, {900, 260});
  view.personalRewardContainer = &personal.gameObject();
  view._softTutorialMilestoneAnchor = &personal;
  view.personalProgressSlider = &RatRaceSlider(personal, "PersonalProgress", {-120, 40}, {560, 40}, kRatRaceGold);
  view.personalProgressText = &ui_nodes::Label("PersonalProgressText", personal, {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {-120, -20}, {400, 50}, 32, kRatRaceInk);
  view.personalRewardView = RatRaceItemTile(personal, "PersonalRewardTile", {300, 0});
  // The rays share the button's centre and are created before it, so they lie behind. At 420 by
  // 160 against 300 by 90, they show 60 units at each side and 35 above and below.
  auto& rays = ui_nodes::Node("ClaimRays", personal, {0.5f, 0.5f}, {-120, -90}, {420, 160});
  ui_nodes::Plate(rays, {1, 1, 1, 0.6f}).SetSprite(engine::Sprites::Get(RaysSprite));
  view.personalProgressFxRays = &rays.gameObject();
  engine::ui::Text* claimLabel = nullptr;
  view.claimMilestoneButton =
      &RatRaceButton(personal, "ClaimButton", {-120, -90}, {300, 90}, kRatRaceButton, nullptr, &claimLabel);
  ui_nodes::Term(*claimLabel->gameObject().rectTransform(), ButtonHasRewardKey);

  // On a panel 1000 by 1700, a 110 unit button centred at 420, 790 ends 25 units from the side and
  // 5 from the top. The info button mirrors it, and a new panel size means moving both.
  view.closeButton = &RatRaceButton(panel, "CloseButton", {420, 790}, {110, 110}, kRatRaceClose, "x");
  view.showInfoButton = &RatRaceButton(panel, "InfoButton", {-420, 790}, {110, 110}, kRatRaceButton, "i");
  // Switched off once everything is wired, so whoever activates the window finds it complete.
  view.gameObject().SetActive(false);
}

void BuildRewardWindow(engine::GameObject& root, RatRaceUiRootView& rootView) {
  engine::ui::Image* panelImage = nullptr;
  auto& panel = RatRaceWindow(root, "RewardWindow", {900, 1300}, &panelImage);
  auto& view = panel.parent()->gameObject().AddComponent<RatRaceRewardWindowView>();
  rootView._rewardWindow = &view;
  view._presetWin = static_cast<std::int32_t>(EColorPreset::Gold);
  view._presetNotWin = static_cast<std::int32_t>(EColorPreset::Neutral);
  // The panel's own image is one of the layers recoloured by preset, along with header and footer,
  // which is why RatRaceWindow hands it out.
  view._coloredLayers.emplace_back(panelImage);
  view._coloredLayers.emplace_back(&ui_nodes::Plate(ui_nodes::Node("Header", panel, {0.5f, 1}, {0, -90}, {860, 150}),
                                                    kRatRaceGold));
  view._coloredLayers.emplace_back(&ui_nodes::Plate(ui_nodes::Node("Footer", panel, {0.5f, 0}, {0, 90}, {860, 150}),
                                                    kRatRaceGold));
  view._placeBigText = &ui_nodes::Label("PlaceBig", panel, {0.5f, 1}, {0.5f, 1}, {0, -300}, {400, 220}, 180,
                                        kRatRaceGold);
  // The winner and loser captions take the same rectangle, so they would overlap if both were
  // active. The view gets their objects to show the one that fits.
  view._placeDescriptionGoodText =
      &RatRaceTermLabel(panel, "WinnerCaption", {0, 200}, {800, 80}, 50, kRatRaceInk, WinnerCaptionKey).gameObject();
  view._placeDescriptionBadText =
      &RatRaceTermLabel(panel, "LoserCaption", {0, 200}, {800, 80}, 50, kRatRaceInk, LoserCaptionKey).gameObject();
  view._placeFormatText = &RatRaceTermLabel(panel, "PlaceSentence", {0, 100}, {800, 100}, 44, kRatRaceInk, nullptr);
  // The sentence depends on whether the place earned a reward, so the view holds both keys and the
  // label carries no term.
  view._placeWithRewardKey = PlaceWithRewardKey;
  view._placeNoRewardKey = PlaceNoRewardKey;

  // Created before the reward container on the same centre, which puts the rays behind the
  // rewards.
  auto& rays = ui_nodes::Node("Rays", panel, {0.5f, 0.5f}, {0, -150}, {600, 600});
  ui_nodes::Plate(rays, {1, 1, 1, 0.6f}).SetSprite(engine::Sprites::Get(RaysSprite));
  view._fxRays = &rays.gameObject();
  auto& rewards = ui_nodes::Node("RewardContainer", panel, {0.5f, 0.5f}, {0, -150}, {800, 320});
  view._rewardContainer = &rewards.gameObject();
  const engine::Template grid = engine::Templates::Find(kRatRaceGridTemplate);
  // The tiles view may sit below the grid's root and may be inactive, so the search covers
  // children and includes inactive ones. Without the template the container stays empty.
  if (grid.IsValid())
    view.complexItemView = engine::Instantiate(grid, &rewards).GetComponentInChildren<IItemTilesView>(true);
  // Shares its centre with the reward container, so the two are alternatives and not meant to be
  // seen together.
  view._noRewardContainer =
      &RatRaceTermLabel(panel, "NoRewardContainer", {0, -150}, {800, 120}, 44, kRatRaceInk, NoRewardKey).gameObject();

  engine::ui::Text* label = nullptr;
  view._continueButton = &RatRaceButton(panel, "ContinueButton", {0, -520}, {420, 130}, kRatRaceButton, nullptr, &label);
  // The call above has filled in the label, so it can be stored now; its text comes from one of
  // the two keys below.
  view._continueButtonText = label;
  view._buttonHasRewardKey = ButtonHasRewardKey;
  view._buttonNoRewardKey = ButtonNoRewardKey;
  view.gameObject().SetActive(false);
}

void BuildWelcomeWindow(engine::GameObject& root, RatRaceUiRootView& rootView) {
  auto& panel = RatRaceWindow(root, "WelcomeWindow", {900, 1300});
  auto& view = panel.parent()->gameObject().AddComponent<RatRaceWelcomeWindowView>();
  rootView._welcomeWindow = &view;
  ui_nodes::Plate(ui_nodes::Node("TitlePlate", panel, {0.5f, 1}, {0, -110}, {520, 104}), kRatRaceBandPlate);
  auto& title = ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -110}, {800, 120});
  ui_nodes::AddText(title, 64, kRatRaceGold);
  ui_nodes::Term(title, TitleKey);
  // The title node doubles as the tutorial's anchor, so moving or resizing it also moves what the
  // tutorial points at.
  view.hardTutorial1Anchor = &title;
  view._descriptionText = &RatRaceTermLabel(panel, "Description", {0, 150}, {800, 300}, 40, kRatRaceInk, nullptr);
  view._descriptionKeyWelcome = WelcomeDescriptionKey;
  view._descriptionKeyDone = DoneDescriptionKey;
  auto& flag = ui_nodes::Node("StartFlag", panel, {0.5f, 0.5f}, {0, -150}, {500, 200});
  ui_nodes::Plate(flag, kRatRaceButton).SetSprite(engine::Sprites::Get(TrackSprite));
  auto& finish = ui_nodes::Node("FinishFlag", panel, {0.5f, 0.5f}, {0, -150}, {500, 200});
  ui_nodes::Plate(finish, kRatRaceGold).SetSprite(engine::Sprites::Get(TrackSprite));
  auto& untilFinish = ui_nodes::Node("TimerUntilFinish", panel, {0.5f, 0.5f}, {0, -330}, {500, 70});
  view._textTimerUntilFinish = &ui_nodes::AddText(untilFinish, 40, kRatRaceInk);
  view._containerTimerUntilFinish = &untilFinish.gameObject();
  auto& untilRestart = ui_nodes::Node("TimerUntilRestart", panel, {0.5f, 0.5f}, {0, -330}, {500, 70});
  view._textTimerUntilRestart = &ui_nodes::AddText(untilRestart, 40, kRatRaceInk);
  view._containerTimerUntilRestart = &untilRestart.gameObject();
  // Each mode owns a flag and a timer at the same spot, and ShowMode switches one list on and the
  // other off. The timers are also stored as containers, because they are hidden again when there
  // is no time source.
  view._welcomeObjects = {&flag.gameObject(), &untilFinish.gameObject()};
  view._finishObjects = {&finish.gameObject(), &untilRestart.gameObject()};
  engine::ui::Text* label = nullptr;
  view._buttonStart = &RatRaceButton(panel, "StartButton", {0, -500}, {420, 130}, kRatRaceButton, nullptr, &label);
  view._buttonStartText = label;
  view._buttonTextKeyWelcome = WelcomeButtonKey;
  view._buttonTextKeyDone = DoneButtonKey;
  view._buttonClose = &RatRaceButton(panel, "CloseButton", {380, 580}, {110, 110}, kRatRaceClose, "x");
  view._showInfoButton = &RatRaceButton(panel, "InfoButton", {-380, 580}, {110, 110}, kRatRaceButton, "i");
  view.gameObject().SetActive(false);
}

}  // namespace

engine::Template MakeRoot() {
  return engine::Template(
      RootTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kRatRaceSortingOrder);
        // The root view has to exist before the builders run, since each stores its window in it.
        // The windows become siblings in the order they are built, so a later one lies over an
        // earlier one.
        auto& rootView = root.AddComponent<RatRaceUiRootView>();
        BuildWelcomeWindow(root, rootView);
        BuildMainWindow(root, rootView);
        BuildRewardWindow(root, rootView);
      },
      true);
}

engine::Template MakeWidget() {
  return engine::Template(
      WidgetTemplate,
      [](engine::GameObject& root) {
        auto& rect = *root.rectTransform();
        rect.SetSizeDelta({170, 170});
        auto& view = root.AddComponent<RatRaceWidgetView>();
        // The face fills the widget, takes the taps and serves as the button's target graphic, so
        // the whole 170 unit square can be pressed.
        auto& face = ui_nodes::Plate(rect, {1, 1, 1, 1}, true);
        face.SetSprite(engine::Sprites::Get(WidgetSprite));
        auto& button = root.AddComponent<engine::ui::Button>();
        button.targetGraphic = &face;
        view._button = &button;
        auto& counter = ui_nodes::Node("Counter", rect, {0.5f, 0.5f}, {0, 10}, {110, 80});
        view._counterContainer = &counter.gameObject();
        view._counterText = &ui_nodes::AddText(counter, 56, kRatRaceGold);
        auto& timer = ui_nodes::Node("Timer", rect, {0.5f, 0}, {0, 20}, {170, 44});
        ui_nodes::Plate(timer, {0, 0, 0, 0.6f});
        view._timerContainer = &timer.gameObject();
        view._timerText = &ui_nodes::AddText(timer, 26, kRatRaceInk);
        // Centred 20 units in from the top right corner at a size of 40, the badge touches both
        // edges without sticking out.
        auto& badge = ui_nodes::Node("Notification", rect, {1, 1}, {-20, -20}, {40, 40});
        ui_nodes::Plate(badge, kRatRaceClose);
        view._notificationContainer = &badge.gameObject();
      },
      true);
}

// Has to run before either template is looked up by name.
void Register() {
  engine::Templates::Register(RootTemplate, MakeRoot());
  engine::Templates::Register(WidgetTemplate, MakeWidget());
}

}  // namespace RatRaceViews
