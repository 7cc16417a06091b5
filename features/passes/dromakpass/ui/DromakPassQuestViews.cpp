/*
 * Builds the quests tab and its quest row entirely in code, so the sizes, anchors and child order
 * set here are the layout. Each builder adds the view component to the root, creates the child
 * nodes and stores pointers to them in the component's fields, which the view later works through.
 * The panel keeps a drawer template of its own and spawns its rows from it. Headers and rows all
 * end up in one scrolled column, where a header's place among its siblings marks where its section
 * starts.
 */
#include "features/passes/dromakpass/ui/DromakPassQuestViews.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/ui/DromakPassQuestDrawerView.h"
#include "features/passes/dromakpass/ui/DromakPassQuestsPanelView.h"
#include "ui/UINodes.h"

namespace DromakPassQuestViews {

namespace {

// Headers and rows share this width because the column does not control the width of its children;
// each keeps the size it is given here.
constexpr float kRowWidth = 940;
constexpr float kRowHeight = 200;
const engine::Color kRowFace{0.2f, 0.23f, 0.33f, 1};
const engine::Color kHeaderFace{0.12f, 0.14f, 0.2f, 1};
const engine::Color kRowText{1, 1, 1, 1};
const engine::Color kRowGold{1, 0.84f, 0.3f, 1};
const engine::Color kTrack{0.1f, 0.1f, 0.14f, 1};
const engine::Color kFill{0.35f, 0.75f, 0.4f, 1};
const engine::Color kClaimGreen{0.3f, 0.74f, 0.36f, 1};
const engine::Color kCheatGrey{0.45f, 0.45f, 0.5f, 1};

// A header of the column: its title and, for a timed section, the reset timer at its right.
engine::GameObject& Header(engine::RectTransform& content, const std::string& name, const char* titleKey,
                           engine::Ref<engine::ui::Text>* timer) {
  // The height is given twice: the node's own size, and the preferred height that the column
  // reads, since it controls the height of its children.
  auto& rt = ui_nodes::Node(name, content, {0.5f, 1}, {0, 0}, {kRowWidth, 90});
  rt.gameObject().AddComponent<engine::ui::LayoutElement>().preferredHeightValue = 90;
  ui_nodes::Plate(rt, kHeaderFace);
  auto& title = ui_nodes::Label("Title", rt, {0, 0}, {1, 1}, {30, 0}, {-60, 0}, 40, kRowGold,
                                engine::ui::TextAlignment::Left);
  title.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*title.gameObject().rectTransform(), titleKey);
  // The title and the timer both stretch over the header and are told apart by alignment, left and
  // right. A null `timer` leaves the header without a countdown, as for the seasonal section.
  if (timer)
    *timer = &ui_nodes::Label("Timer", rt, {0, 0}, {1, 1}, {-30, 0}, {-60, 0}, 34, kRowText,
                              engine::ui::TextAlignment::Right);
  return rt.gameObject();
}

}  // namespace

engine::Template MakeQuestDrawer() {
  return engine::Template(
      QuestDrawerTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({kRowWidth, kRowHeight});
        root.AddComponent<engine::ui::LayoutElement>().preferredHeightValue = kRowHeight;
        ui_nodes::Plate(rt, kRowFace);
        auto& row = root.AddComponent<DromakPassQuestDrawerView>();
        auto& description = ui_nodes::Label("Description", rt, {0, 1}, {0, 1}, {330, -55}, {620, 90}, 32,
                                            kRowText, engine::ui::TextAlignment::Left);
        description.enableWordWrapping = true;
        row._descriptionText = &description;
        // The bar, and beside it the count on one line: a count of five figures over five fits.
        auto& track = ui_nodes::Node("Progress", rt, {0, 0}, {220, 50}, {400, 28});
        ui_nodes::Plate(track, kTrack);
        auto& fill = ui_nodes::Stretch("Fill", track);
        ui_nodes::Plate(fill, kFill);
        auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
        slider.fillRect = &fill;
        // The slider serves only as a progress bar, so the player must not be able to drag it.
        slider.SetInteractable(false);
        slider.SetValue(0);
        row._progressFillImage = &slider;
        // Measured about their centres, the bar covers x 20 to 420 and this text 430 to 650, while
        // the claim button starts at 940 - 150 - 120 = 670. Widening one of them means moving its
        // neighbours.
        row._progressText =
            &ui_nodes::Label("ProgressText", rt, {0, 0}, {0, 0}, {540, 50}, {220, 40}, 30, kRowText);
        row._progressText->enableWordWrapping = false;
        auto& rewards = ui_nodes::Node("Rewards", rt, {1, 1}, {-150, -60}, {260, 70});
        row._rewardsText = &ui_nodes::AddText(rewards, 32, kRowGold);
        // The panel is the node that holds the rewards text, so hiding it hides the text too.
        row._rewardPanel = &rewards.gameObject();
        auto& claim = ui_nodes::Node("ClaimButton", rt, {1, 0}, {-150, 55}, {240, 80});
        row._claimButton = &ui_nodes::PlainButton(claim, kClaimGreen);
        auto& claimText = ui_nodes::Label("Label", claim, {0, 0}, {1, 1}, {}, {-10, 0}, 34, kRowText);
        claimText.fontStyle = engine::ui::FontBold;
        row._claimButtonText = &claimText;
        // Hidden from the start, like the completed mark and the cheat button below, so a row that
        // has not been drawn yet offers nothing to press.
        claim.gameObject().SetActive(false);
        // The mark shares the strip at x -150 with the rewards and the claim button and overlaps
        // both: from the top of the row it covers 45 to 155, the rewards 25 to 95 and the button
        // 105 to 185.
        auto& completed = ui_nodes::Node("Completed", rt, {1, 0.5f}, {-150, 0}, {110, 110});
        ui_nodes::Plate(completed, kRowText).SetSprite(engine::Sprites::Get("calendar_check"));
        completed.gameObject().SetActive(false);
        row._completedGroup = &completed.gameObject();
        auto& cheat = ui_nodes::Node("CheatComplete", rt, {0, 1}, {70, -40}, {110, 50});
        row._cheatCompleteButton = &ui_nodes::PlainButton(cheat, kCheatGrey);
        auto& cheatLabel = ui_nodes::Node("Label", cheat, {0, 0}, {1, 1}, {}, {});
        ui_nodes::AddText(cheatLabel, 22, kRowText);
        ui_nodes::Term(cheatLabel, CheatCompleteKey);
        cheat.gameObject().SetActive(false);
      },
      true);
}

engine::Template MakeQuestsPanel() {
  return engine::Template(
      QuestsPanelTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, 0});
        auto& panel = root.AddComponent<DromakPassQuestsPanelView>();
        auto& viewport = ui_nodes::Stretch("Viewport", rt);
        // The mask clips rows that scroll out of the viewport; the scroll rect sits on the same
        // object, so both work on the same area.
        viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
        auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
        scroll.horizontal = false;
        // Anchored to the viewport's top edge with the pivot at its own top, the content grows
        // downwards as rows are added and its first header stays in place.
        auto& content = ui_nodes::Node("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
        content.SetPivot({0.5f, 1});
        auto& column = content.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
        column.spacing = 14;
        column.padding = {0, 0, 20, 40};
        column.childAlignment = engine::ui::TextAnchor::UpperCenter;
        // Widths stay as built, while heights come from each child's preferred height. The fitter
        // below then sizes the content: one header with two rows needs 90 + 2 × 200, two gaps of
        // 14 and 60 of padding, 578 in all.
        column.childControlWidth = column.childForceExpandWidth = false;
        column.childControlHeight = true;
        column.childForceExpandHeight = false;
        content.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &content;
        scroll.viewport = &viewport;
        panel._scrollRect = &scroll;
        // The order of these three calls is the order of the sections on screen, because rows are
        // later inserted relative to their header.
        panel._dailyHeader = &Header(content, "DailyHeader", DailyHeaderKey, &panel._dailyTimerText);
        panel._weeklyHeader = &Header(content, "WeeklyHeader", WeeklyHeaderKey, &panel._weeklyTimerText);
        panel._seasonalHeader = &Header(content, "SeasonalHeader", SeasonalHeaderKey, nullptr);
        // All three roots are the same column. They matter only for a section without a header, as
        // the rows otherwise go to the header's parent.
        panel._dailyQuestsRoot = &content;
        panel._weeklyQuestsRoot = &content;
        panel._seasonalQuestsRoot = &content;
        panel._questDrawerTemplate = MakeQuestDrawer();
        // Shown by the quests tab only.
        root.SetActive(false);
      },
      true);
}

void Register() {
  engine::Templates::Register(QuestsPanelTemplate, MakeQuestsPanel());
  engine::Templates::Register(QuestDrawerTemplate, MakeQuestDrawer());
}

}  // namespace DromakPassQuestViews
