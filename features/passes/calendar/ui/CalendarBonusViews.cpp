/*
 * Builds the calendar screen in code and registers it and its HUD widget as templates.
 * MakeScreen's builder makes the canvas, the dimmed content and the window, then the Build
 * functions add their nodes and store pointers to them in the fields of the views, which do the
 * work at run time. Index order carries meaning: a cell's place in its line is the day, and a
 * line's place in the panel is its line number. Caption gives a text its localization term;
 * amounts, prices and timers are plain AddText nodes without one.
 */
#include "features/passes/calendar/ui/CalendarBonusViews.h"

#include <string>

#include "core/ILocalization.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/calendar/ui/CalendarBonusLineView.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "features/passes/calendar/ui/CalendarBonusRewardView.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "features/passes/calendar/ui/CalendarBonusSliderView.h"
#include "features/passes/calendar/ui/PremiumButtonAnimation.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/UINodes.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"

namespace CalendarBonusViews {

namespace {

// Over the HUD (10) and the mini-games menu (12), under the reward popups.
constexpr int kSortingOrder = 13;
// A cell is 128 wide in a column of 140, which leaves 12 between neighbours; seven columns take
// 980 of the window's 1040.
constexpr float kCell = 128;
constexpr float kColumn = 140;
const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kPanel{0.13f, 0.15f, 0.24f, 0.97f};
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kGold{1, 0.82f, 0.25f, 1};
const engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
const engine::Color kClaim{0.3f, 0.75f, 0.35f, 1};
const engine::Color kTrack{0.08f, 0.09f, 0.14f, 1};

engine::ui::Text& Caption(engine::RectTransform& rt, float size, engine::Color color, const char* term) {
  auto& text = ui_nodes::AddText(rt, size, color);
  ui_nodes::Term(rt, term);
  return text;
}

// Offset of a day's column from the middle of the row, with the day counted from 0. With seven
// days, day 0 gives (0 - 3) * 140 = -420, day 3 gives 0 and day 6 gives 420. Labels, cells and
// step icons all use it, which keeps them in line.
float ColumnX(int day) { return (static_cast<float>(day) - (DaysOnScreen - 1) * 0.5f) * kColumn; }

// Builds one cell and fills the refs its view draws through; `day` counts from 0, the node's name
// from 1. The icon and the amount stay empty until CalendarBonusRewardView::Initialize sets them.
CalendarBonusRewardView& BuildCell(engine::RectTransform& parent, int day, float y) {
  auto& rt = ui_nodes::Node("Day" + std::to_string(day + 1), parent, {0.5f, 1}, {ColumnX(day), y}, {kCell, kCell});
  auto& cell = rt.gameObject().AddComponent<CalendarBonusRewardView>();
  // Passing true makes the plate take taps, which the button on the whole cell needs.
  auto& background = ui_nodes::Plate(rt, kLight, true);
  background.SetSprite(engine::Sprites::Get("calendar_cell"));
  cell._backgroundImage = &background;
  cell._BackgroundButton = &rt.gameObject().AddComponent<engine::ui::Button>();
  auto& icon = ui_nodes::Plate(ui_nodes::Node("Icon", rt, {0.5f, 0.5f}, {0, 10}, {84, 84}), kLight);
  cell._rewardImage = &icon;
  cell._rewardAmountText =
      &ui_nodes::AddText(ui_nodes::Node("Amount", rt, {0.5f, 0}, {0, 16}, {kCell, 30}), 24, kLight);
  auto& lock = ui_nodes::Node("Lock", rt, {1, 1}, {-20, -20}, {36, 36});
  ui_nodes::Plate(lock, kLight).SetSprite(engine::Sprites::Get("calendar_lock"));
  cell._lock = &lock.gameObject();
  auto& claimed = ui_nodes::Node("Claimed", rt, {0.5f, 0.5f}, {0, 0}, {90, 90});
  ui_nodes::Plate(claimed, kLight).SetSprite(engine::Sprites::Get("calendar_check"));
  // Starts hidden, like the claim button below, while the lock stays shown: that fits the
  // LockedAndNotReached state a new cell begins with.
  claimed.gameObject().SetActive(false);
  cell._claim = &claimed.gameObject();
  auto& claim = ui_nodes::Node("ClaimButton", rt, {0.5f, 0}, {0, -26}, {110, 44});
  cell._claimButton = &ui_nodes::PlainButton(claim, kClaim);
  Caption(ui_nodes::Node("Label", claim, {0.5f, 0.5f}, {0, 0}, {110, 40}), 22, kLight, "Main/calendarbonus.claim");
  claim.gameObject().SetActive(false);
  return cell;
}

CalendarBonusLineView& BuildLine(engine::RectTransform& content, int line, float y) {
  auto& rt = ui_nodes::Node(line == 0 ? "FreeLine" : "PremiumLine", content, {0, 1}, {1, 1}, {0, y}, {0, kCell + 60});
  auto& view = rt.gameObject().AddComponent<CalendarBonusLineView>();
  view.lineNumber = line;
  Caption(ui_nodes::Node("Title", rt, {0, 1}, {150, -14}, {300, 30}), 26, line == 0 ? kLight : kGold,
          line == 0 ? "Main/calendarbonus.free_line" : "Main/calendarbonus.premium_line");
  // Cells are added in day order, so the index in _calendarBonusRewardViews is the day counted
  // from 0.
  for (int day = 0; day < DaysOnScreen; ++day) view._calendarBonusRewardViews.push_back(&BuildCell(rt, day, -100));
  return view;
}

CalendarBonusSliderView& BuildSteps(engine::RectTransform& parent) {
  auto& rt = ui_nodes::Node("Steps", parent, {0.5f, 1}, {0, -150}, {kColumn * DaysOnScreen, 60});
  auto& steps = rt.gameObject().AddComponent<CalendarBonusSliderView>();
  // One column shorter than the row: with seven days it is 840 wide and runs from the centre of
  // the first step, at -420, to that of the last, at 420.
  auto& track = ui_nodes::Node("Track", rt, {0.5f, 0.5f}, {0, 0}, {kColumn * (DaysOnScreen - 1), 12});
  ui_nodes::Plate(track, kTrack);
  auto& fill = ui_nodes::Node("Fill", track, {0, 0}, {1, 1}, {}, {});
  steps._fillImage = &ui_nodes::Plate(fill, kClaim);
  auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
  slider.fillRect = &fill;
  // SetProgress animates the slider's value to the number of days itself, so the maximum has to be
  // the day count and not 1.
  slider.SetMaxValue(DaysOnScreen);
  steps._progressSlider = &slider;
  for (int day = 0; day < DaysOnScreen; ++day) {
    auto& icon = ui_nodes::Node("Step" + std::to_string(day + 1), rt, {0.5f, 0.5f}, {ColumnX(day), 0}, {44, 44});
    steps._progressIcons.push_back(&ui_nodes::Plate(icon, kLight));
    // The first icon doubles as the first fill: CalendarBonusSliderView paints it as a fill and
    // then again as a step.
    if (day == 0) steps._firstFillImage = steps._progressIcons.back().get();
    auto& text = ui_nodes::AddText(ui_nodes::Node("Number", icon, {0.5f, 0.5f}, {0, 0}, {44, 44}), 24, kTrack);
    text.SetText(std::to_string(day + 1));
    steps._progressTexts.push_back(&text);
  }
  return steps;
}

// Builds the week panel inside the window and hands it to the screen. The panel stretches with the
// window but is 180 shorter, 1320 of the 1500.
CalendarBonusPanelView& BuildPanel(CalendarBonusScreenView& screen, engine::RectTransform& window) {
  auto& rt = ui_nodes::Node("WeekPanel", window, {0, 0}, {1, 1}, {0, -40}, {0, -180});
  auto& panel = rt.gameObject().AddComponent<CalendarBonusPanelView>();
  panel._panelGroup = &rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
  screen._weekPanel = &panel;

  // The days reached out of seven, and the steps under it.
  auto& progress = ui_nodes::Node("Progress", rt, {0.5f, 1}, {0, -60}, {600, 24});
  ui_nodes::Plate(progress, kTrack);
  auto& progressFill = ui_nodes::Node("Fill", progress, {0, 0}, {1, 1}, {}, {});
  panel._sliderFillImage = &ui_nodes::Plate(progressFill, kClaim);
  auto& progressSlider = progress.gameObject().AddComponent<engine::ui::Slider>();
  progressSlider.fillRect = &progressFill;
  panel._progressSlider = &progressSlider;
  panel._progressText = &ui_nodes::AddText(ui_nodes::Node("Text", rt, {0.5f, 1}, {0, -100}, {300, 40}), 32, kLight);
  panel._sliderView = &BuildSteps(rt);

  // The day columns: labels, the free line and the premium line, scrolled as one.
  auto& viewport = ui_nodes::Node("Viewport", rt, {0, 0}, {1, 1}, {0, -40}, {0, -400});
  auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
  auto& content = ui_nodes::Node("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 520});
  // With the pivot on its top edge the content hangs from the top of the viewport, and a change of
  // height moves only its lower end.
  content.SetPivot({0.5f, 1});
  scroll.content = &content;
  scroll.viewport = &viewport;
  // The day columns fit the width, so only the vertical axis scrolls; opening the screen puts it
  // back to the top.
  scroll.horizontal = false;
  panel._scrollRect = &scroll;
  panel._content = &content;
  for (int day = 0; day < DaysOnScreen; ++day) {
    auto& column = ui_nodes::Node("Label" + std::to_string(day + 1), content, {0.5f, 1}, {ColumnX(day), -30}, {kCell, 40});
    panel._levelNumberTexts.push_back(
        &ui_nodes::AddText(ui_nodes::Node("Text", column, {0.5f, 0.5f}, {0, 0}, {kCell, 40}), 30, kLight));
  }
  // Pushed in line order, so index 0 is the free line and index 1 the premium one, matching each
  // view's lineNumber.
  panel._calendarBonusLineViews.push_back(&BuildLine(content, 0, -60));
  panel._calendarBonusLineViews.push_back(&BuildLine(content, 1, -290));

  // Claim-all, or the countdown to the next day in its place.
  auto& claimAll = ui_nodes::Node("ClaimAll", rt, {0.5f, 0}, {0, 150}, {460, 110});
  auto& claimAllView = claimAll.gameObject().AddComponent<CalendarBonusClaimAllButton>();
  claimAllView._button = &ui_nodes::PlainButton(claimAll, kLight);
  // PlainButton has to run first: the image read here is the one on the button's node, and the
  // SetSprite below uses it without a null check.
  claimAllView._image = claimAll.gameObject().GetComponent<engine::ui::Image>();
  claimAllView._commonSprite = engine::Sprites::Get("calendar_claim_all");
  claimAllView._premiumSprite = engine::Sprites::Get("calendar_claim_all_premium");
  claimAllView._image->SetSprite(claimAllView._commonSprite);
  claimAllView._text = &Caption(ui_nodes::Node("Label", claimAll, {0.5f, 0.5f}, {0, 0}, {440, 90}), 40, kLight,
                                "Main/calendarbonus.claim_all");
  auto& timerIcon = ui_nodes::Node("TimerIcon", claimAll, {0, 0.5f}, {60, 0}, {52, 52});
  ui_nodes::Plate(timerIcon, kLight).SetSprite(engine::Sprites::Get("calendar_timer"));
  claimAllView._timerIcon = &timerIcon.gameObject();
  claimAllView._timerText =
      &ui_nodes::AddText(ui_nodes::Node("Timer", claimAll, {0.5f, 0.5f}, {30, 0}, {360, 90}), 40, kLight);
  panel._calimAllButton = &claimAllView;

  auto& premiumMark = ui_nodes::Node("PremiumMark", rt, {0.5f, 1}, {250, -100}, {160, 40});
  Caption(premiumMark, 28, kGold, "Main/calendarbonus.premium_active");
  panel._premiumObjects.push_back(&premiumMark.gameObject());
  return panel;
}

// Builds the button whose click asks for the popup, not for the purchase itself. The star and the
// spark go to PremiumButtonAnimation, and the label sits 20 right of the middle, away from the
// star.
void BuildPremiumButton(CalendarBonusScreenView& screen, engine::RectTransform& window) {
  auto& rt = ui_nodes::Node("WeekPremiumButton", window, {0.5f, 0}, {0, 40}, {460, 100});
  screen._weekPremiumButton = &ui_nodes::PlainButton(rt, kGold);
  rt.gameObject().GetComponent<engine::ui::Image>()->SetSprite(engine::Sprites::Get("calendar_premium_button"));
  auto& effect = ui_nodes::Node("Effect", rt, {0, 0.5f}, {50, 0}, {70, 70});
  ui_nodes::Plate(effect, kLight).SetSprite(engine::Sprites::Get("calendar_premium_star"));
  auto& spark = ui_nodes::Node("Spark", rt, {0.5f, 0.5f}, {0, 0}, {30, 100});
  ui_nodes::Plate(spark, {1, 1, 1, 0.45f});
  auto& animation = rt.gameObject().AddComponent<PremiumButtonAnimation>();
  animation._prmiumEffect = &effect.gameObject();
  animation._premiumSpark = &spark;
  Caption(ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {20, 0}, {360, 90}), 36, kTrack, "Main/calendarbonus.premium_button");
}

// A row for item tiles, 140 high and 80 narrower than the popup, so 860 of its 940. It is left
// empty here, as the popup puts the tiles in.
engine::RectTransform& Grid(const char* name, engine::RectTransform& parent, float y) {
  return ui_nodes::Node(name, parent, {0, 1}, {1, 1}, {40, y}, {-80, 140});
}

void BuildPopup(CalendarBonusScreenView& screen, engine::RectTransform& content) {
  auto& rt = ui_nodes::Node("PremiumPopup", content, {0.5f, 0.5f}, {0, 0}, {940, 1000});
  ui_nodes::Plate(rt, {0.1f, 0.1f, 0.16f, 0.99f}, true);
  auto& popup = rt.gameObject().AddComponent<CalendarBonusPremiumVersionPopup>();
  popup._popupGroup = &rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
  Caption(ui_nodes::Node("Title", rt, {0.5f, 1}, {0, -60}, {880, 70}), 46, kGold, "Main/calendarbonus.premium_popup.title");
  Caption(ui_nodes::Node("OnPurchaseTitle", rt, {0.5f, 1}, {0, -140}, {880, 50}), 30, kLight,
          "Main/calendarbonus.premium_popup.rewards_now_title");
  popup._rewardsToClaimOnPurchase = &Grid("RewardsOnPurchase", rt, -240);
  // Shares its place with the grid above, because the popup shows either the split into two grids
  // or this single one.
  popup._allRewardsToClaimOnPurchase = &Grid("AllRewards", rt, -240);
  // Made before the title and the grid so that it lies behind them. Centred at -470 and 260 high,
  // it covers -340 to -600, which takes in the title at -380 and the grid at -480.
  auto& backdrop = ui_nodes::Node("InProgressBackdrop", rt, {0.5f, 1}, {0, -470}, {900, 260});
  ui_nodes::Plate(backdrop, {1, 1, 1, 0.06f});
  popup._rewardsToCalimInProgressbackground = &backdrop.gameObject();
  popup._rewardsInProgressTitle =
      &ui_nodes::AddText(ui_nodes::Node("InProgressTitle", rt, {0.5f, 1}, {0, -380}, {880, 50}), 30, kLight);
  popup._rewardsToClaimInProgress = &Grid("RewardsInProgress", rt, -480);
  popup._priceText = &ui_nodes::AddText(ui_nodes::Node("Price", rt, {0.5f, 0}, {0, 280}, {880, 60}), 36, kLight);
  auto& buy = ui_nodes::Node("PurchaseButton", rt, {0.5f, 0}, {0, 170}, {440, 110});
  popup._pucrhaseButton = &ui_nodes::PlainButton(buy, kClaim);
  Caption(ui_nodes::Node("Label", buy, {0.5f, 0.5f}, {0, 0}, {420, 100}), 40, kLight, "Main/calendarbonus.premium_popup.buy");
  auto& cancel = ui_nodes::Node("CancelButton", rt, {1, 1}, {-50, -50}, {70, 70});
  popup._cancelationButton = &ui_nodes::PlainButton(cancel, kClose);
  ui_nodes::AddText(ui_nodes::Node("X", cancel, {0.5f, 0.5f}, {0, 0}, {70, 70}), 40, kLight).SetText("X");
  // Hidden until asked for, so that opening the calendar doesn't open the popup too.
  rt.gameObject().SetActive(false);
  screen._calendarBonusPremiumVersionPopup = &popup;
}

}  // namespace

// Describes the screen through a builder that works on whatever root it is handed. The builder
// captures nothing, so it doesn't depend on anything living at the time of this call.
engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        // The view sits on the content and not on the root, so the canvas stays put while the
        // content is moved, faded and activated.
        auto& screen = content.gameObject().AddComponent<CalendarBonusScreenView>();
        screen._rootGroup = &content.gameObject().AddComponent<engine::ui::CanvasGroup>();
        // The dimmed screen takes the taps meant for the board behind it.
        ui_nodes::Plate(content, kDim, true);

        auto& window = ui_nodes::Node("Window", content, {0.5f, 0.5f}, {0, 0}, {1040, 1500});
        ui_nodes::Plate(window, kPanel, true);
        Caption(ui_nodes::Node("Title", window, {0.5f, 1}, {0, -60}, {900, 80}), 54, kLight, "Main/calendarbonus.title");
        auto& close = ui_nodes::Node("CloseButton", window, {1, 1}, {-55, -55}, {80, 80});
        screen._closeButton = &ui_nodes::PlainButton(close, kClose);
        ui_nodes::AddText(ui_nodes::Node("X", close, {0.5f, 0.5f}, {0, 0}, {80, 80}), 44, kLight).SetText("X");
        BuildPanel(screen, window);
        BuildPremiumButton(screen, window);

        // Tester only: a day now, and the time to the next one.
        auto& addDay = ui_nodes::Node("AddDayButton", window, {0, 1}, {110, -55}, {180, 70});
        // Both tester controls are built for everyone; CalendarBonusScreenView::Initialize then
        // shows or hides them by IAmTester.
        screen._addDayProgressButton = &ui_nodes::PlainButton(addDay, {0.4f, 0.4f, 0.9f, 1});
        ui_nodes::AddText(ui_nodes::Node("Label", addDay, {0.5f, 0.5f}, {0, 0}, {180, 70}), 28, kLight).SetText("+1 day");
        screen._nextRewardTimer =
            &ui_nodes::AddText(ui_nodes::Node("NextRewardTimer", window, {0, 1}, {110, -115}, {200, 40}), 26, kLight);
        // Comes last, and under the content rather than the window, so that the popup lies over
        // the window and all it holds.
        BuildPopup(screen, content);
      },
      true);
}

// Has to run before either template is asked for by name. The widget's name is passed twice, once
// as the registry key and once to the maker, and the two should stay the same.
void Register() {
  engine::Templates::Register(ScreenTemplate, MakeScreen());
  engine::Templates::Register(WidgetTemplate,
                              SlotWidgetTemplates::Make(WidgetTemplate, "hud_widget_calendar_bonus",
                                                        "Main/calendarbonus.widget"));
}

}  // namespace CalendarBonusViews
