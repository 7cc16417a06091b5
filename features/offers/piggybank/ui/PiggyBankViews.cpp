/*
 * Builds the piggy bank screen and its HUD widget in code, node by node, and registers both as
 * templates. MakeScreen lays out the canvas, backdrop, window and figure, adds the view to the
 * root, then lets BuildMain and BuildOnboarding create the two pages and store pointers to their
 * nodes in the view's fields. MakeWidget extends a common slot widget instead of laying out its
 * own. The small helpers at the top each make one kind of node, and parts that depend on the
 * bank's state start out inactive.
 */
#include "features/offers/piggybank/ui/PiggyBankViews.h"

#include <memory>

#include "board/IBoardHud.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/IPiggyBankDiscountController.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/offers/piggybank/ui/PiggyBankHudUiView.h"
#include "features/offers/piggybank/ui/PiggyBankOnboardingUiView.h"
#include "features/offers/piggybank/ui/PiggyBankTooltipsHelper.h"
#include "features/offers/piggybank/ui/PiggyBankView.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/UINodes.h"
#include "ui/components/PaperMoneyEffect.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace PiggyBankViews {

namespace {

// Over the HUD (10) and the mini-games menu (12), under the reward popups.
constexpr int kPiggySortingOrder = 13;
// Colours are red, green, blue and alpha from 0 to 1; at 0.6 alpha the board stays visible through
// the backdrop.
const engine::Color kPiggyDim{0, 0, 0, 0.6f};
const engine::Color kPiggyPanel{0.2f, 0.12f, 0.2f, 0.97f};
const engine::Color kPiggyLight{1, 1, 1, 1};
const engine::Color kPiggyPink{0.95f, 0.55f, 0.7f, 1};
const engine::Color kPiggyGold{1, 0.82f, 0.25f, 1};
const engine::Color kPiggyClose{0.85f, 0.3f, 0.3f, 1};
const engine::Color kPiggyBuy{0.3f, 0.75f, 0.35f, 1};
const engine::Color kPiggyTrack{0.08f, 0.06f, 0.1f, 1};
const engine::Color kPiggyTip{0.1f, 0.1f, 0.16f, 0.95f};

// The wording comes from a term key. Labels such as OK or X are set as plain text instead and
// don't pass through here.
engine::ui::Text& PiggyCaption(engine::RectTransform& rt, float size, engine::Color color, const char* term) {
  auto& text = ui_nodes::AddText(rt, size, color);
  ui_nodes::Term(rt, term);
  return text;
}

// The figure turns about its vertical axis: it narrows to an edge and widens again.
std::shared_ptr<engine::AnimationClip> PiggyFlipClip(const char* name) {
  // Half of the turn: the width goes from 1 to 0 in 0.2 and back to 1 at 0.4. PlayFlipAsync waits
  // for this whole length before the onboarding page is hidden.
  constexpr float kHalf = 0.2f;
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = 2 * kHalf;
  clip->curves.push_back({"", engine::ClipProperty::LocalScaleX,
                          engine::AnimationCurve({{0, 1}, {kHalf, 0}, {2 * kHalf, 1}}), {}, {}});
  return clip;
}

// One layer with a resting state and the two flips. The flips end at full width, the same width
// Idle holds, so the figure looks whole whichever state it stays in.
engine::AnimatorControllerPtr PiggyFigureController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "PiggyBankFigure";
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "Idle";
  idle->curves.push_back({"", engine::ClipProperty::LocalScaleX, engine::AnimationCurve::Constant(0, 1, 1), {}, {}});
  engine::AnimatorControllerLayer layer;
  // The default state is found by name, so it is taken from the clip that also names the state
  // below.
  layer.defaultState = idle->name;
  layer.states.push_back({idle->name, idle, 1.0f, {}});
  // State names come from the view's constants, since the view plays the flips by name and waits
  // until the flip state of that name is current.
  layer.states.push_back({PiggyBankView::AnimPiggyBankFlip, PiggyFlipClip(PiggyBankView::AnimPiggyBankFlip), 1.0f, {}});
  layer.states.push_back(
      {PiggyBankView::AnimPiggyBankFlipBack, PiggyFlipClip(PiggyBankView::AnimPiggyBankFlipBack), 1.0f, {}});
  // The layer is moved into the controller, so all its states have to be added before this line.
  controller->layers.push_back(std::move(layer));
  return controller;
}

// A dark track with a coloured fill stretched over it. The slider drives the fill through
// fillRect; its range and value are set later by the view's Refresh.
engine::ui::Slider& PiggySlider(const char* name, engine::RectTransform& parent, engine::Vector2 at,
                                engine::Vector2 size, engine::Color fillColor) {
  auto& track = ui_nodes::Node(name, parent, {0.5f, 0.5f}, at, size);
  ui_nodes::Plate(track, kPiggyTrack);
  // Anchored to both corners of the track with no margin, so the fill takes its size from the
  // track.
  auto& fill = ui_nodes::Node("Fill", track, {0, 0}, {1, 1}, {}, {});
  ui_nodes::Plate(fill, fillColor);
  auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
  slider.fillRect = &fill;
  return slider;
}

engine::GameObject& PiggyTip(const char* name, engine::RectTransform& parent, engine::Vector2 at, const char* term) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, at, {520, 110});
  ui_nodes::Plate(rt, kPiggyTip);
  PiggyCaption(ui_nodes::Node("Text", rt, {0.5f, 0.5f}, {0, 0}, {500, 100}), 26, kPiggyLight, term);
  // A tip starts hidden and is handed to the tooltips helper, which has charge of it from then on.
  rt.gameObject().SetActive(false);
  return rt.gameObject();
}

engine::ui::Button& PiggyRoundButton(const char* name, engine::RectTransform& parent, engine::Vector2 anchor,
                                     engine::Vector2 at, float size, engine::Color color, const char* label) {
  auto& rt = ui_nodes::Node(name, parent, anchor, at, {size, size});
  auto& button = ui_nodes::PlainButton(rt, color);
  // The label grows with the button: a size of 80 gives a text size of 44, and 50 gives 27.5.
  ui_nodes::AddText(ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {size, size}), size * 0.55f, kPiggyLight)
      .SetText(label);
  return button;
}

// The page takes the same rectangle as Main, so it covers the main part when opened over it with
// the onboarding button.
void BuildOnboarding(PiggyBankView& screen, engine::RectTransform& window) {
  auto& rt = ui_nodes::Node("Onboarding", window, {0, 0}, {1, 1}, {0, -60}, {-80, -260});
  ui_nodes::Plate(rt, {0.3f, 0.16f, 0.3f, 1}, true);
  auto& page = rt.gameObject().AddComponent<PiggyBankOnboardingUiView>();
  PiggyCaption(ui_nodes::Node("Text", rt, {0.5f, 0.5f}, {0, 120}, {820, 520}), 32, kPiggyLight,
               "Main/piggybank.onboarding");
  auto& ok = ui_nodes::Node("ConfirmButton", rt, {0.5f, 0}, {0, 110}, {360, 110});
  // The confirm button is stored in the page's _closeButton field; the view itself listens to the
  // page's OnConfirmClicked.
  page._closeButton = &ui_nodes::PlainButton(ok, kPiggyBuy);
  ui_nodes::AddText(ui_nodes::Node("Label", ok, {0.5f, 0.5f}, {0, 0}, {340, 100}), 40, kPiggyLight).SetText("OK");
  // Stays hidden until the view's ShowOnboarding shows it.
  rt.gameObject().SetActive(false);
  screen._onboardingUiView = &page;
}

// Creates the main page and fills most of the view's references. Window, not Main, holds the
// onboarding button, and content holds the paper money.
void BuildMain(PiggyBankView& screen, engine::RectTransform& window, engine::RectTransform& content) {
  // Anchored to the whole window with a margin: 980 by 1400 less 80 and 260 leaves 900 by 1140,
  // moved down by 60 to leave room for the title.
  auto& main = ui_nodes::Node("Main", window, {0, 0}, {1, 1}, {0, -60}, {-80, -260});
  screen._mainView = &main.gameObject();

  // The bar with its two marks: the first milestone part way along, the full mark at the end.
  screen._progressSlider = &PiggySlider("Progress", main, {0, 80}, {820, 44}, kPiggyPink);
  // A thin bar under the progress bar with the same width, so both scales line up: a share of 0.25
  // fills 205 of the 820 units, right below the amount that reaches the first milestone.
  screen._firstMilestoneSlider = &PiggySlider("FirstMilestoneMark", main, {0, 30}, {820, 10}, kPiggyGold);
  screen._accumulatedAmountText =
      &ui_nodes::AddText(ui_nodes::Node("Accumulated", main, {0.5f, 0.5f}, {0, 160}, {820, 70}), 48, kPiggyLight);
  // The milestone captions have fixed places; only the bar above them follows the ratio of the
  // milestones.
  screen._firstMilestoneText =
      &ui_nodes::AddText(ui_nodes::Node("FirstMilestone", main, {0.5f, 0.5f}, {-230, -20}, {340, 50}), 28, kPiggyGold);
  screen._lastMilestoneText =
      &ui_nodes::AddText(ui_nodes::Node("LastMilestone", main, {0.5f, 0.5f}, {250, -20}, {340, 50}), 28, kPiggyGold);
  auto& reached1 = ui_nodes::Node("Milestone1Reached", main, {0.5f, 0.5f}, {-230, -70}, {60, 60});
  ui_nodes::Plate(reached1, kPiggyBuy);
  // Refresh turns each mark on once the amount is at least its milestone, so both start off.
  reached1.gameObject().SetActive(false);
  screen._millestone1ReachedView = &reached1.gameObject();
  auto& reached2 = ui_nodes::Node("MilestoneLastReached", main, {0.5f, 0.5f}, {250, -70}, {60, 60});
  ui_nodes::Plate(reached2, kPiggyBuy);
  reached2.gameObject().SetActive(false);
  screen._millestoneLastReachedView = &reached2.gameObject();

  auto& buy = ui_nodes::Node("BuyButton", main, {0.5f, 0}, {0, 120}, {460, 120});
  screen._buyButton = &ui_nodes::PlainButton(buy, kPiggyBuy);
  // The price is the button's only caption. It is empty while no price can be read.
  screen._priceText =
      &ui_nodes::AddText(ui_nodes::Node("Price", buy, {0.5f, 0.5f}, {0, 0}, {440, 110}), 40, kPiggyLight);
  auto& benefit = ui_nodes::Node("Benefit", main, {0.5f, 0}, {260, 200}, {140, 70});
  ui_nodes::Plate(benefit, kPiggyClose);
  // The percentage is a child of the badge, so hiding the badge hides both. Refresh sets the text
  // even when the discount is off.
  screen._discountPercentText =
      &ui_nodes::AddText(ui_nodes::Node("Discount", benefit, {0.5f, 0.5f}, {0, 0}, {140, 70}), 34, kPiggyLight);
  benefit.gameObject().SetActive(false);
  screen._benefitView = &benefit.gameObject();

  // The helper sits on Main, beside the tips and the question-mark buttons it is given.
  auto& tips = main.gameObject().AddComponent<PiggyBankTooltipsHelper>();
  tips._buyTipView = &PiggyTip("BuyTip", main, {0, 270}, "Main/piggybank.buy_tip");
  tips._firstMilestoneTooltip = &PiggyTip("FirstMilestoneTip", main, {-150, -150}, "Main/piggybank.milestone_1_tip");
  tips._lastMilestoneTooltip = &PiggyTip("LastMilestoneTip", main, {150, -150}, "Main/piggybank.milestone_2_tip");
  tips._firstMilestoneOpenTooltipButton =
      &PiggyRoundButton("FirstMilestoneInfo", main, {0.5f, 0.5f}, {-400, -20}, 50, kPiggyTip, "?");
  tips._lastMilestoneOpenTooltipButton =
      &PiggyRoundButton("LastMilestoneInfo", main, {0.5f, 0.5f}, {420, -20}, 50, kPiggyTip, "?");
  screen._tooltipsHelper = &tips;
  // Placed on the window, so hiding Main leaves this button in place.
  screen._openOnboardingButton = &PiggyRoundButton("OnboardingButton", window, {0, 1}, {60, -60}, 70, kPiggyTip, "i");

  // Paper money falls over the whole screen at a celebration.
  auto& bills = ui_nodes::Stretch("PaperMoney", content);
  auto& effect = bills.gameObject().AddComponent<PaperMoneyEffect>();
  auto& bill = ui_nodes::Node("Bill", bills, {0.5f, 1}, {0, 0}, {60, 32});
  auto& billImage = ui_nodes::Plate(bill, {0.45f, 0.8f, 0.45f, 1});
  // The bill serves as the pattern listed in moneyPrefabs and stays inactive itself; container
  // names the node that covers the whole content.
  bill.gameObject().SetActive(false);
  effect.moneyPrefabs.push_back(&billImage);
  effect.container = &bills;
  screen._paperMoneyEffect = &effect;
}

}  // namespace

// The function passed to the template does the building, so each build makes its own nodes and its
// own view, and the stored pointers stay within one screen.
engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kPiggySortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        // The dimmed backdrop takes the taps meant for the board behind and closes the screen.
        auto& backdrop = ui_nodes::Stretch("Backdrop", content);
        // Made before the window, so the window lies over it and only the area around the window
        // closes the screen.
        auto& backdropButton = ui_nodes::PlainButton(backdrop, kPiggyDim);

        auto& window = ui_nodes::Node("Window", content, {0.5f, 0.5f}, {0, 0}, {980, 1400});
        ui_nodes::Plate(window, kPiggyPanel, true);
        PiggyCaption(ui_nodes::Node("Title", window, {0.5f, 1}, {0, -60}, {760, 80}), 54, kPiggyLight,
                     "Main/piggybank.title");
        auto& figure = ui_nodes::Node("Figure", window, {0.5f, 1}, {0, -300}, {300, 300});
        // The figure uses the same sprite as the widget's icon for the last milestone.
        ui_nodes::Plate(figure, kPiggyLight).SetSprite(engine::Sprites::Get(SpriteFull));
        auto& animator = figure.gameObject().AddComponent<engine::Animator>();
        animator.SetController(PiggyFigureController());

        auto& screen = root.AddComponent<PiggyBankView>();
        screen.contentRootT = &content;
        // The view subscribes to its buttons once, in Awake, and skips those that are null. A
        // button has to be stored in its field before Awake runs, or its taps go unheard.
        screen._backgroundCloseButton = &backdropButton;
        screen._kupilkaAnimator = &animator;
        screen._closeButton = &PiggyRoundButton("CloseButton", window, {1, 1}, {-55, -55}, 80, kPiggyClose, "X");
        // Main comes first so that the onboarding page, added later to the same window, is drawn
        // over it.
        BuildMain(screen, window, content);
        BuildOnboarding(screen, window);
      },
      true);
}

// Takes the common slot widget and adds the piggy bank's view to the same root. The slot template
// is captured by value, since the builder runs after this function has returned.
engine::Template MakeWidget() {
  engine::Template slot = SlotWidgetTemplates::Make(WidgetTemplate, SpriteEmpty, "Main/piggybank.widget");
  return engine::Template(
      WidgetTemplate,
      [slot](engine::GameObject& root) {
        // The slot has to be built first, because the lookup below finds the component it puts on
        // the root.
        slot.Build(root);
        auto* widget = root.GetComponent<SlotWidgetView>();
        auto& view = root.AddComponent<PiggyBankHudUiView>();
        // If the slot has no such component, the view keeps its button and icon unset but still
        // gets its sprites.
        if (widget) {
          view._openButton = widget->_button;
          view._iconImage = widget->_iconImage;
        }
        // The default icon is the same sprite the slot was made with, so the widget looks the same
        // before the view first sets an icon.
        view._spriteDefault = engine::Sprites::Get(SpriteEmpty);
        view._spriteMilestone1 = engine::Sprites::Get(SpriteMilestone1);
        view._spriteMilestone2 = engine::Sprites::Get(SpriteFull);
      },
      true);
}

// Each template is registered under the same constant it carries as its own name, so the two can't
// drift apart.
void Register() {
  engine::Templates::Register(ScreenTemplate, MakeScreen());
  engine::Templates::Register(WidgetTemplate, MakeWidget());
}

}  // namespace PiggyBankViews
