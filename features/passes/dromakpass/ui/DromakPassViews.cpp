/*
 * Builds the Dromak pass screen entirely in code: the node tree, its graphics and the refs through
 * which the view components reach them. MakeScreen lays out the canvas, window, title and corner
 * buttons, then calls BuildTabs and BuildPanel. BuildPanel in turn uses BuildLine, BuildBonus and
 * the cell, placeholder and marker templates. The builders share no state but the
 * DromakPassScreenView passed along, whose fields they fill. Order matters in places, since the
 * quests panel is given the pass panel that BuildPanel has stored on the screen. Register puts the
 * finished screen template into the engine's registry.
 */
#include "features/passes/dromakpass/ui/DromakPassViews.h"

#include "core/ILocalization.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/dromakpass/IDromakPassHud.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "features/passes/dromakpass/ui/DromakPassClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassInfiniteRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassLevelProgressView.h"
#include "features/passes/dromakpass/ui/DromakPassLineView.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassQuestViews.h"
#include "features/passes/dromakpass/ui/DromakPassQuestsPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace DromakPassViews {

namespace {

// Side of a square reward cell, also used by the placeholder and the bonus cell. Column widths and
// the spacing between rows are derived from it.
constexpr float kCell = 150;
// Also the colour of the plates that get a sprite, where white leaves the sprite's own colours as
// they are.
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kClaim{0.3f, 0.75f, 0.35f, 1};
// Over the HUD (10) and the mini-games menu (12), under the reward popups.
constexpr int kSortingOrder = 13;
// Room for the longest season's levels, one row of cells per level.
constexpr int kRowsOnScreen = 40;
// Step from one level to the next: a 150 cell plus a 20 gap. The cell columns and the level track
// both derive their spacing from it, which keeps their rows in step.
constexpr float kRow = 170;
const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kPanel{0.12f, 0.14f, 0.24f, 0.97f};
const engine::Color kGold{1, 0.82f, 0.25f, 1};
const engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
const engine::Color kTrack{0.08f, 0.09f, 0.14f, 1};
const engine::Color kTab{0.3f, 0.38f, 0.62f, 1};

// A null term adds the text without tying it to a localization key, as for the screen title, which
// has no fixed key here.
engine::ui::Text& Caption(engine::RectTransform& rt, float size, engine::Color color, const char* term) {
  auto& text = ui_nodes::AddText(rt, size, color);
  if (term) ui_nodes::Term(rt, term);
  return text;
}

// The ObservedButton is a component beside the plain button and refers to it through Button, so
// both live on the same node.
ObservedButton& Observed(engine::RectTransform& rt, engine::Color color) {
  auto& button = rt.gameObject().AddComponent<ObservedButton>();
  button.Button = &ui_nodes::PlainButton(rt, color);
  return button;
}

// The slider gets a fill but no handle, so it serves as a progress display. The fill starts
// stretched over the whole track.
engine::ui::Slider& Bar(const char* name, engine::RectTransform& parent, engine::Vector2 anchor, engine::Vector2 at,
                        engine::Vector2 size, engine::Color fillColor) {
  // Node takes either one anchor point, as here, or a minimum and a maximum anchor, as for the
  // fill below. In the second form the last pair is added to the stretched size: zero matches the
  // parent and a negative value shrinks the node.
  auto& rt = ui_nodes::Node(name, parent, anchor, at, size);
  ui_nodes::Plate(rt, kTrack);
  auto& fill = ui_nodes::Node("Fill", rt, {0, 0}, {1, 1}, {}, {});
  ui_nodes::Plate(fill, fillColor);
  auto& slider = rt.gameObject().AddComponent<engine::ui::Slider>();
  slider.fillRect = &fill;
  return slider;
}

// A column of cells, one per level from the top; `line` 0 is the free line, 1 the pass line.
DromakPassLineView& BuildLine(engine::RectTransform& content, int line) {
  // Column centres, 240 apart. Each column is 170 wide, so 70 stays free between them, and the
  // level track at -300 lies clear to the left.
  const float x = line == 0 ? -90.0f : 150.0f;
  auto& rt = ui_nodes::Node(line == 0 ? "FreeLine" : "PassLine", content, {0.5f, 0}, {0.5f, 1}, {x, 0}, {kCell + 20, 0});
  auto& view = rt.gameObject().AddComponent<DromakPassLineView>();
  view._lineNumber = line;
  // Each line view holds its own templates; no cells are created here, so the column starts empty.
  view._rewardTemplate = MakeRewardCell();
  view._placeholderTemplate = MakePlaceholder();
  Caption(ui_nodes::Node("Title", rt, {0.5f, 1}, {0, -24}, {kCell + 60, 40}), 26, line == 0 ? kLight : kGold,
          line == 0 ? "Main/battlepass.line.free" : "Main/battlepass.line.pass");
  // Moving the centre down by 30 and taking 60 off the height leaves the bottom edge in place and
  // frees 60 at the top for the line's title.
  auto& cells = ui_nodes::Node("Cells", rt, {0, 0}, {1, 1}, {0, -30}, {0, -60});
  auto& column = cells.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  // 170 - 150 = 20 between cells. The layout leaves child sizes alone, so this gives the right
  // step only while everything put in the column is kCell high.
  column.spacing = kRow - kCell;
  column.childAlignment = engine::ui::TextAnchor::UpperCenter;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  view._rewardsContainer = &cells;
  return view;
}

// Fills the refs of the bonus cell in the panel's top right corner. The claim button goes into the
// view's active-state list and the dark cover into its inactive-state list; both are left switched
// on here, so the view has to choose between them.
DromakPassInfiniteRewardView& BuildBonus(engine::RectTransform& parent) {
  auto& rt = ui_nodes::Node("BonusReward", parent, {1, 1}, {-110, -150}, {kCell, kCell});
  auto& bonus = rt.gameObject().AddComponent<DromakPassInfiniteRewardView>();
  ui_nodes::Plate(rt, kLight).SetSprite(engine::Sprites::Get("calendar_cell"));
  bonus._rewardIcon = &ui_nodes::Plate(ui_nodes::Node("Icon", rt, {0.5f, 0.5f}, {0, 10}, {90, 90}), kLight);
  bonus._countText = &ui_nodes::AddText(ui_nodes::Node("Count", rt, {1, 1}, {-20, -20}, {50, 40}), 26, kGold);
  bonus._claimedCountText =
      &ui_nodes::AddText(ui_nodes::Node("Claimed", rt, {0.5f, 0}, {0, 18}, {kCell, 30}), 22, kLight);
  auto& claim = ui_nodes::Node("ClaimButton", rt, {0.5f, 0}, {0, 26}, {120, 44});
  bonus._claimButton = &ui_nodes::PlainButton(claim, kClaim);
  Caption(ui_nodes::Node("Label", claim, {0.5f, 0.5f}, {0, 0}, {120, 44}), 22, kLight, "Main/claim");
  bonus._activeStateObjects.push_back(&claim.gameObject());
  auto& waiting = ui_nodes::Node("Waiting", rt, {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
  ui_nodes::Plate(waiting, {0, 0, 0, 0.35f});
  bonus._inactiveStateObjects.push_back(&waiting.gameObject());
  return bonus;
}

// Fills the panel's refs and also three of the screen's: _panel, _scorePlaceholder and
// _prizeLinePlaceholder. It must run before the quests panel is wired up, because that step reads
// screen._panel.
DromakPassPanelView& BuildPanel(DromakPassScreenView& screen, engine::RectTransform& window) {
  // In the 1700 high window this leaves 270 free at the top for the title and tabs and 150 at the
  // foot for the premium button, so the panel is 1280 high.
  auto& rt = ui_nodes::Node("PassPanel", window, {0, 0}, {1, 1}, {0, -60}, {0, -420});
  auto& panel = rt.gameObject().AddComponent<DromakPassPanelView>();
  panel._panelGroup = &rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
  screen._panel = &panel;

  // The level's progress over the reward lines, the next level and the bonus cell.
  panel._progressSlider = &Bar("Progress", rt, {0.5f, 1}, {-60, -40}, {560, 28}, kClaim);
  panel._progressText = &ui_nodes::AddText(ui_nodes::Node("ProgressText", rt, {0.5f, 1}, {-60, -80}, {400, 40}), 30, kLight);
  auto& next = ui_nodes::Node("NextLevel", rt, {0.5f, 1}, {260, -40}, {70, 70});
  ui_nodes::Plate(next, kTab);
  panel._nextLevelText = &ui_nodes::AddText(ui_nodes::Node("Text", next, {0.5f, 0.5f}, {0, 0}, {70, 70}), 32, kLight);
  // Has the same anchor, offset and size as NextLevel, so the two overlap whenever both are
  // active.
  auto& bonusIcon = ui_nodes::Node("BonusIcon", rt, {0.5f, 1}, {260, -40}, {70, 70});
  ui_nodes::Plate(bonusIcon, kGold);
  panel._infiniteRewardIcon = &bonusIcon.gameObject();
  panel._infiniteRewardSubtitleText =
      &ui_nodes::AddText(ui_nodes::Node("BonusSubtitle", rt, {0.5f, 1}, {-60, -120}, {560, 36}), 26, kGold);
  panel._infiniteRewardView = &BuildBonus(rt);
  // Under the bar's left end, on the line of the progress text, clear of the bar.
  panel._seasonTimerText = &ui_nodes::AddText(ui_nodes::Node("SeasonTimer", rt, {0, 1}, {150, -80}, {260, 40}), 28, kLight);
  // The tutorial's score place is the bar itself, not a separate node, so it follows the bar if
  // that is moved. The slider must already be set.
  screen._scorePlaceholder = panel._progressSlider->gameObject().rectTransform();

  // The lines scroll as one beside the level track.
  auto& viewport = ui_nodes::Node("Viewport", rt, {0, 0}, {1, 1}, {0, -90}, {0, -380});
  // Nearly invisible, but it takes touches, so a drag that starts in a gap between cells still
  // lands on the scroll area.
  ui_nodes::Plate(viewport, {1, 1, 1, 0.03f}, true);
  // The lines, the track and its bar show only inside the viewport.
  viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
  auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
  // 170 * 40 + 120 = 6920 high, fixed whatever the season's length. Forty rows need 40 * 150 + 39
  // * 20 = 6780 below the 60 kept for titles, so they fit; a longer season needs a larger
  // kRowsOnScreen.
  auto& content = ui_nodes::Node("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, kRow * kRowsOnScreen + 120});
  // With the pivot on the top edge, offset 0 lines the content's top up with the viewport's and
  // the extra height hangs below. A centred pivot would push half of it above the view.
  content.SetPivot({0.5f, 1});
  scroll.content = &content;
  scroll.viewport = &viewport;
  scroll.horizontal = false;
  panel._scrollRect = &scroll;
  // Free line first, then pass line, so that an index into _lineViews equals that view's
  // _lineNumber.
  panel._lineViews.push_back(&BuildLine(content, 0));
  panel._lineViews.push_back(&BuildLine(content, 1));
  // An empty node with no graphic, centred at 30, midway between the columns at -90 and 150. It
  // marks the area of both line titles, and the tutorial uses it as the prize line's place.
  panel._rewardsLineTitleRect = &ui_nodes::Node("LinesTitle", content, {0.5f, 1}, {30, -24}, {400, 40});
  screen._prizeLinePlaceholder = panel._rewardsLineTitleRect.get();
  auto& track = ui_nodes::Node("LevelTrack", content, {0.5f, 0}, {0.5f, 1}, {-300, -60}, {70, -60});
  ui_nodes::Plate(track, kTrack);
  auto& column = track.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  // Markers are 60 high, so 110 between them gives the same 170 step as the cells. The 60 must
  // match the size set in MakeLevelMarker.
  column.spacing = kRow - 60;
  column.childAlignment = engine::ui::TextAnchor::UpperCenter;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  // The track's closing child: the markers go in before it, in level order.
  ui_nodes::Node("TrackEnd", track, {0.5f, 1}, {0, 0}, {1, 1});
  panel._levelProgressContainer = &track;
  panel._levelProgressTemplate = MakeLevelMarker();
  // The bar rises from the content's foot; its height is set from the current level.
  auto& indicator = ui_nodes::Node("CurrentLevel", content, {0.5f, 0}, {-350, 0}, {12, 12});
  indicator.SetPivot({0.5f, 0});
  ui_nodes::Plate(indicator, kGold);
  panel._currentLevelIndicator = &indicator;

  // Claim-all and buy-level under the lines.
  auto& claimAll = ui_nodes::Node("ClaimAll", rt, {0.5f, 0}, {-200, 60}, {360, 100});
  auto& claimAllView = claimAll.gameObject().AddComponent<DromakPassClaimAllButton>();
  claimAllView._useButton = &ui_nodes::PlainButton(claimAll, kClaim);
  // Looked up after PlainButton has set up the node, as nothing else here gives it an Image.
  claimAllView._background = claimAll.gameObject().GetComponent<engine::ui::Image>();
  Caption(ui_nodes::Node("Label", claimAll, {0.5f, 0.5f}, {0, 0}, {340, 90}), 36, kLight, "Main/battlepass.claim_all");
  panel._claimAllButton = &claimAllView;
  auto& buyLevel = ui_nodes::Node("BuyLevel", rt, {0.5f, 0}, {200, 60}, {360, 100});
  panel._buyLevelButton = &ui_nodes::PlainButton(buyLevel, kTab);
  Caption(ui_nodes::Node("Label", buyLevel, {0.5f, 0.5f}, {0, 0}, {340, 90}), 34, kLight, "Main/battlepass.button.buy.level");
  return panel;
}

// Builds both tabs with one lambda that writes the button, image, label and badge straight into
// the screen's fields. Only the quests tab's node is used further, to carry the tutorial target.
void BuildTabs(DromakPassScreenView& screen, engine::RectTransform& window) {
  const auto tab = [&](const char* name, float x, const char* term, engine::Ref<engine::ui::Button>& button,
                       engine::Ref<engine::ui::Image>& image, engine::Ref<engine::ui::Text>& text,
                       engine::Ref<engine::GameObject>& badge) -> engine::RectTransform& {
    auto& rt = ui_nodes::Node(name, window, {0.5f, 1}, {x, -170}, {440, 90});
    // This faint plate takes the taps for the whole tab, whatever state the highlight above it is
    // in.
    ui_nodes::Plate(rt, {1, 1, 1, 0.05f}, true);
    button = &rt.gameObject().AddComponent<engine::ui::Button>();
    // The image handed to the screen is this highlight child, not the tab's own plate, so
    // restyling it for the active or inactive state leaves the tap area alone.
    image = &ui_nodes::Plate(ui_nodes::Node("Active", rt, {0, 0}, {1, 1}, {}, {}), kTab);
    text = &Caption(ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {420, 80}), 36, kLight, term);
    auto& dot = ui_nodes::Node("Badge", rt, {1, 1}, {-16, -16}, {32, 32});
    ui_nodes::Plate(dot, kClose);
    // Badges start hidden, so a tab shows none until the screen is told of something unclaimed.
    dot.gameObject().SetActive(false);
    badge = &dot.gameObject();
    return rt;
  };
  tab("PassTab", -230, "Main/battlepass.tab.pass", screen._battlePassModeButton, screen._battlePassModeButtonImage,
      screen._battlePassModeButtonText, screen._battlePassModeNotification);
  auto& quests = tab("QuestsTab", 230, "Main/battlepass.tab.quests", screen._questsModeButton,
                     screen._questsModeButtonImage, screen._questsModeButtonText, screen._questsModeNotification);
  // The tab's own button is a plain Button, while _questLineButton needs an ObservedButton, so a
  // separate node stretched over the tab carries one.
  auto& target = ui_nodes::Stretch("TutorialTarget", quests);
  // Kept off while the ObservedButton is put together, so that it first becomes active with its
  // Button already set.
  target.gameObject().SetActive(false);
  auto& focus = target.gameObject().AddComponent<ObservedButton>();
  focus.Button = &target.gameObject().AddComponent<engine::ui::Button>();
  target.gameObject().SetActive(true);
  screen._questLineButton = &focus;
}

}  // namespace

// The cell has two buttons: one on the root covering the whole background, and a smaller claim
// button at the foot. The lock starts shown, while the claimed mark and the claim button start
// hidden.
engine::Template MakeRewardCell() {
  return engine::Template(
      RewardCellTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({kCell, kCell});
        auto& cell = root.AddComponent<DromakPassRewardView>();
        auto& background = ui_nodes::Plate(rt, kLight, true);
        background.SetSprite(engine::Sprites::Get("calendar_cell"));
        cell._backgroundImage = &background;
        cell._backgroundButton = &root.AddComponent<engine::ui::Button>();
        cell._rewardImage = &ui_nodes::Plate(ui_nodes::Node("Icon", rt, {0.5f, 0.5f}, {0, 10}, {96, 96}), kLight);
        cell._rewardAmountText =
            &ui_nodes::AddText(ui_nodes::Node("Amount", rt, {0.5f, 0}, {0, 18}, {kCell, 30}), 26, kLight);
        auto& lock = ui_nodes::Node("Lock", rt, {1, 1}, {-22, -22}, {40, 40});
        ui_nodes::Plate(lock, kLight).SetSprite(engine::Sprites::Get("calendar_lock"));
        cell._lock = &lock.gameObject();
        auto& claimed = ui_nodes::Node("Claimed", rt, {0.5f, 0.5f}, {0, 0}, {100, 100});
        ui_nodes::Plate(claimed, kLight).SetSprite(engine::Sprites::Get("calendar_check"));
        claimed.gameObject().SetActive(false);
        cell._claim = &claimed.gameObject();
        // Covers nearly the same strip as the amount text: the button spans 4 to 48 from the
        // cell's foot and the text 3 to 33. Showing the button therefore hides the amount.
        auto& claim = ui_nodes::Node("ClaimButton", rt, {0.5f, 0}, {0, 26}, {120, 44});
        cell._claimButton = &ui_nodes::PlainButton(claim, kClaim);
        Caption(ui_nodes::Node("Label", claim, {0.5f, 0.5f}, {0, 0}, {120, 44}), 22, kLight, "Main/claim");
        claim.gameObject().SetActive(false);
      },
      true);
}

// Exactly as large as a reward cell, so one standing in a column takes a full row and the cells
// below it stay level with the other line.
engine::Template MakePlaceholder() {
  return engine::Template(
      PlaceholderTemplate,
      [](engine::GameObject& root) {
        root.rectTransform()->SetSizeDelta({kCell, kCell});
        ui_nodes::Plate(*root.rectTransform(), {1, 1, 1, 0.08f});
      },
      true);
}

engine::Template MakeLevelMarker() {
  return engine::Template(
      LevelMarkerTemplate,
      [](engine::GameObject& root) {
        // The track's spacing in BuildPanel is computed from this height; change both together or
        // the markers drift away from the reward rows.
        root.rectTransform()->SetSizeDelta({60, 60});
        auto& marker = root.AddComponent<DromakPassLevelProgressView>();
        ui_nodes::Plate(*root.rectTransform(), {0.2f, 0.25f, 0.4f, 1});
        marker._progressText =
            &ui_nodes::AddText(ui_nodes::Node("Number", *root.rectTransform(), {0.5f, 0.5f}, {0, 0}, {60, 60}), 28, kLight);
      },
      true);
}

// The view and its canvas group sit on Content, a child of the canvas root, so code holding the
// root has to look among its children for the view.
engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        auto& screen = content.gameObject().AddComponent<DromakPassScreenView>();
        screen._rootGroup = &content.gameObject().AddComponent<engine::ui::CanvasGroup>();
        // The dimmed screen takes the taps meant for the board behind it.
        ui_nodes::Plate(content, kDim, true);

        // Below the overlay's currency bar, which stays over the screen.
        auto& window = ui_nodes::Node("Window", content, {0.5f, 0.5f}, {0, -60}, {1040, 1700});
        ui_nodes::Plate(window, kPanel, true);
        // The window's rectangle relative to the content's centre, written out by hand: left is
        // -1040 / 2 = -520 and bottom is -60 - 1700 / 2 = -910. It has to be updated whenever the
        // window's offset or size changes.
        screen._center = engine::Rect(-520, -910, 1040, 1700);
        screen._titleText = &Caption(ui_nodes::Node("Title", window, {0.5f, 1}, {0, -70}, {760, 100}), 50, kLight, nullptr);
        auto& close = ui_nodes::Node("CloseButton", window, {1, 1}, {-60, -60}, {84, 84});
        screen._closeButton = &ui_nodes::PlainButton(close, kClose);
        // Set directly as fixed text, with no localization term, like the "i" of the info button.
        ui_nodes::AddText(ui_nodes::Node("X", close, {0.5f, 0.5f}, {0, 0}, {84, 84}), 44, kLight).SetText("X");
        auto& info = ui_nodes::Node("InfoButton", window, {0, 1}, {60, -60}, {72, 72});
        screen.InfoButton = &Observed(info, kTab);
        ui_nodes::AddText(ui_nodes::Node("I", info, {0.5f, 0.5f}, {0, 0}, {72, 72}), 40, kLight).SetText("i");
        screen._infoButtonPlaceholder = &info;
        auto& spinner = ui_nodes::Node("Spinner", window, {0.5f, 1}, {-420, -70}, {60, 60});
        ui_nodes::Plate(spinner, kGold).SetSprite(engine::Sprites::Get("calendar_premium_star"));
        // Icons in this list are the ones the screen spins; another decoration only has to be
        // added here.
        screen._spinningIcons.push_back(&spinner);
        BuildTabs(screen, window);
        // Has to come before the quests panel below, which takes its pass panel from
        // screen._panel.
        BuildPanel(screen, window);

        // The quests tab's panel fills the panel's place while that tab is shown.
        auto& quests = ui_nodes::Node("QuestsPanel", window, {0, 0}, {1, 1}, {0, -60}, {0, -420});
        // Starts hidden to match the screen's initial mode, BattlePass.
        quests.gameObject().SetActive(false);
        screen._questsNode = &quests.gameObject();
        // The component is looked up on the instantiated root only. If it is not there, the link
        // to the pass panel is skipped and the screen's _questsPanel stays null.
        auto* questsPanel = engine::Instantiate(DromakPassQuestViews::MakeQuestsPanel(), &quests)
                                .GetComponent<DromakPassQuestsPanelView>();
        // The rows fly their pass experience to the pass panel's score.
        if (questsPanel) questsPanel->_passPanel = screen._panel;
        screen._questsPanel = questsPanel;
        // The same off, fill, on sequence as for the quests tab's target. Its parent is still
        // hidden, so the target really becomes active only once the quests tab is shown.
        auto& questsTarget = ui_nodes::Stretch("QuestsTarget", quests);
        questsTarget.gameObject().SetActive(false);
        auto& questsFocus = questsTarget.gameObject().AddComponent<ObservedButton>();
        questsFocus.Button = &questsTarget.gameObject().AddComponent<engine::ui::Button>();
        questsTarget.gameObject().SetActive(true);
        screen._questsPlaceholder = &questsFocus;

        // A child of the window rather than of either panel, so switching tabs does not hide it.
        // It spans 25 to 135 from the window's foot, below the 150 that both panels leave free.
        auto& premium = ui_nodes::Node("PremiumButton", window, {0.5f, 0}, {0, 80}, {560, 110});
        screen._premiumButton = &ui_nodes::PlainButton(premium, kGold);
        screen._premiumButtonText =
            &ui_nodes::AddText(ui_nodes::Node("Label", premium, {0.5f, 0.5f}, {0, 0}, {540, 100}), 36, kTrack);
      },
      true);
}

// Must run before the screen is requested by its template name. The cell, placeholder and marker
// templates are not registered here, since the builders hand them directly to the views that use
// them.
void Register() { engine::Templates::Register(ScreenTemplate, MakeScreen()); }

}  // namespace DromakPassViews
