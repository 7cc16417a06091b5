/*
 * Checks the QA listing of controls and texts, the cleaning of labels, test id tags, view probes
 * and the announcing of tutorial targets. The fixture lays out a small screen with known numbers
 * and sends trace lines to `written`; LinesOf reads them back without their times, while direct
 * calls to QaUiDump::Collect return entries without the writer. Positions are set from the
 * parent's centre with y upwards, but listed in adb pixels from the top left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Cancellation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/UIScreen.h"
#include "ui/qa/QaId.h"
#include "ui/qa/QaTutorialTarget.h"
#include "ui/qa/QaUiDump.h"
#include "ui/qa/QaViewProbe.h"

namespace qa_ui_probe_tests {

std::vector<std::string> written;
void Record(const std::string& line) { written.push_back(line); }

// The written lines of `name`, each from its details on (the time stamp left out).
std::vector<std::string> LinesOf(const std::string& name) {
  std::vector<std::string> lines;
  const std::string head = name + " t=";
  for (const std::string& line : written) {
    const auto at = line.find(head);
    if (at == std::string::npos || line.find(' ', at) != at + name.size()) continue;
    // Skips the time, which ends at the next blank: in "tutorial_target t=12 place=hud_roll" the
    // head is 18 long and the blank is at 20, so the details start at 21.
    const auto details = line.find(' ', at + head.size());
    lines.push_back(details == std::string::npos ? "" : line.substr(details + 1));
  }
  return lines;
}

// A 1000×400 screen with an event system and a canvas: in the middle the 200×100 button "Play" (test id
// "play_btn", caption "<b>Play</b>" and a line break before "now"), at the top left the button "Shop" and a
// free text "Title".
class QaUiProbeTest : public ::testing::Test {
 protected:
  QaUiProbeTest() {
    engine::Screen::SetSize(1000, 400);
    h.Boot();
    QaTrace::Testing::Reset();
    QaTrace::Testing::AllowWithoutSwitch(true);
    QaTrace::Testing::SetWriter(&Record);
    QaTrace::SetEnabled(true);
    written.clear();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    canvas = &engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    screen = &engine::GameObject::CreateUI("Screen", &canvas->transform());
    // As large as the screen, so its centre is adb 500,200 and one unit is one pixel.
    screen->rectTransform()->SetSizeDelta({1000, 400});
    play = &Button("Play", screen->transform(), {0, 0}, {200, 100}, "<b>Play</b>\nnow");
    play->id = "play_btn";
    Button("Shop", screen->transform(), {-400, 150}, {160, 80}, "Store");
    Text("Title", screen->transform(), {0, 170}, "Big  \"day\"");
  }
  ~QaUiProbeTest() override {
    QaTrace::Testing::Reset();
    engine::Screen::Reset();
    engine::Input::Reset();
  }

  static MButton_Click& Button(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                               engine::Vector2 size, const std::string& caption) {
    auto& object = engine::GameObject::CreateUI(name, &parent);
    object.rectTransform()->SetAnchoredPosition(at);
    object.rectTransform()->SetSizeDelta(size);
    object.AddComponent<engine::ui::Image>();
    // An empty caption makes no label child, which gives the tests buttons without text.
    if (!caption.empty()) Text("Label", object.transform(), {0, 0}, caption);
    return object.AddComponent<MButton_Click>();
  }
  static engine::ui::Text& Text(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                                const std::string& value) {
    auto& object = engine::GameObject::CreateUI(name, &parent);
    object.rectTransform()->SetAnchoredPosition(at);
    object.rectTransform()->SetSizeDelta({300, 40});
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetText(value);
    return text;
  }
  static std::vector<std::string> Names(const std::vector<QaUiDump::Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.Line.substr(5, entry.Line.find(' ') - 5));
    return names;
  }

  testing_support::Harness h;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* screen = nullptr;
  MButton_Click* play = nullptr;
};

TEST_F(QaUiProbeTest, AControlIsListedWithItsIdCaptionPlaceStateHitAndPath) {
  h.RunFrames(1);
  QaUiDump::Dump("play");
  // Play is 200×100 about 500,200, hence the rectangle from 400,150 to 600,250. The markup is
  // stripped from the label and its line break becomes a blank.
  const std::vector<std::string> expected = {
      "name=Play qa=play_btn label=\"Play now\" adb=500,200 rect=400,150,600,250 interactable=1 "
      "type=MButton_Click hit=1 path=Canvas/Screen/Play"};
  EXPECT_EQ(LinesOf(QaUiDump::ControlLine), expected);
  EXPECT_EQ(LinesOf(QaUiDump::HeadingLine), std::vector<std::string>{"controls=1/1 texts=0/0 filter=play"});
}

TEST_F(QaUiProbeTest, TheFilterMatchesTheNameTheTestIdOrTheCaptionInAnyCase) {
  h.RunFrames(1);
  // The filters hit in different ways: "SHOP" by name, "_btn" by test id, "store" by Shop's
  // caption. Shop comes before Play though it was created later, so the order is not that of
  // creation.
  const struct {
    const char* filter;
    std::vector<std::string> controls;
    std::vector<std::string> texts;
  } cases[] = {
      {"", {"Shop", "Play"}, {"Title"}},
      {"SHOP", {"Shop"}, {}},
      {"_btn", {"Play"}, {}},
      {"store", {"Shop"}, {}},
      {"big", {}, {"Title"}},
      {"nothing", {}, {}},
  };
  std::vector<QaUiDump::Entry> controls, texts;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    // The vectors are reused, so these checks also need Collect to drop the results of the call
    // before.
    QaUiDump::Collect(c.filter, controls, texts);
    EXPECT_EQ(Names(controls), c.controls);
    EXPECT_EQ(Names(texts), c.texts);
  }
  QaUiDump::Collect("title", controls, texts);
  ASSERT_EQ(texts.size(), 1u);
  // The title sits 170 above the centre, so y is 200 - 170 = 30. Double quotes in a label become
  // single ones, which keeps the quoted field whole, and two blanks become one.
  EXPECT_EQ(texts[0].Line, "name=Title label=\"Big  'day'\" adb=500,30 path=Canvas/Screen/Title");
  EXPECT_FLOAT_EQ(texts[0].Y, 30.0f);
}

TEST_F(QaUiProbeTest, ControlsOffScreenOrTooThinAreLeftOutAndACoveredOneNamesWhatCoversIt) {
  Button("Thin", screen->transform(), {100, 0}, {1, 100}, "");
  // Centred at 500 - 700 = -200 and 100 wide, so it spans -250 to -150, wholly off screen.
  Button("Left", screen->transform(), {-700, 0}, {100, 100}, "");
  // A later sibling of Screen, so it lies above it and its image takes the hits over the whole
  // area.
  auto& blocker = engine::GameObject::CreateUI("Blocker", &canvas->transform());
  blocker.rectTransform()->SetSizeDelta({1000, 400});
  blocker.AddComponent<engine::ui::Image>();
  h.RunFrames(1);
  std::vector<QaUiDump::Entry> controls, texts;
  QaUiDump::Collect("", controls, texts);
  ASSERT_EQ(Names(controls), (std::vector<std::string>{"Shop", "Play"}));
  EXPECT_NE(controls[1].Line.find(" covered=Blocker path="), std::string::npos) << controls[1].Line;
}

TEST_F(QaUiProbeTest, TheListingIsCutAtItsLimitsAndWrittenOnlyWhileTheTraceIsOn) {
  // Steps of 10 for buttons 8 wide leave gaps; the last, i = 84, is centred at x = 890 and still
  // on screen.
  for (int i = 0; i < QaUiDump::MaxElements + 5; ++i)
    Button("B" + std::to_string(i), screen->transform(), {-450.0f + i * 10, -150}, {8, 8}, "");
  for (int i = 0; i < QaUiDump::MaxTexts + 5; ++i) Text("T" + std::to_string(i), canvas->transform(), {0, -100}, "x");
  h.RunFrames(1);
  QaUiDump::Dump();
  // 80 + 5 buttons plus Shop and Play make 87 controls, and 60 + 5 texts plus Title make 66;
  // button captions are not counted as free texts.
  EXPECT_EQ(LinesOf(QaUiDump::HeadingLine), std::vector<std::string>{"controls=80/87 texts=60/66"});
  EXPECT_EQ(LinesOf(QaUiDump::ControlLine).size(), 80u);
  EXPECT_EQ(LinesOf(QaUiDump::TextLine).size(), 60u);

  QaTrace::SetEnabled(false);
  written.clear();
  QaUiDump::Dump();
  QaId::Tag(play, "other");
  EXPECT_TRUE(written.empty());
  // Reading an id works with the trace off as well.
  EXPECT_EQ(*QaUiDump::QaIdOf(play->gameObject()), "play_btn");
}

TEST_F(QaUiProbeTest, LabelsAreCleanedAndCut) {
  // The digits are cut at 40 characters. The Cyrillic case also ends after 40, counted in letters
  // and not in bytes, so no letter is split.
  const struct {
    const char* text;
    const char* clean;
  } cases[] = {
      {"<b>Play</b>\nnow", "Play now"},
      {"  say \"hi\"  ", "say 'hi'"},
      {"01234567890123456789012345678901234567890123456789", "0123456789012345678901234567890123456789"},
      {"Привет, мир! Привет, мир! Привет, мир! Привет", "Привет, мир! Привет, мир! Привет, мир! П"},
      {"<color=#FF0000></color>", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QaUiDump::Clean(c.text), c.clean) << c.text;
}

TEST_F(QaUiProbeTest, ATagGoesOnceOnTheObjectAndAButtonsOwnIdComesFirst) {
  auto& plain = engine::GameObject::CreateUI("Plain", &screen->transform());
  auto& text = plain.AddComponent<engine::ui::Text>();
  EXPECT_FALSE(QaUiDump::QaIdOf(plain).has_value());
  QaId::Tag(&text, "first");
  QaId::Tag(&text, "second");
  QaId::Tag(&text, "");
  QaId::Tag(nullptr, "none");
  // A repeated tag updates the one component; an empty id leaves "second" in place, and a null
  // component is ignored.
  EXPECT_EQ(plain.GetComponents<QaId>().size(), 1u);
  EXPECT_EQ(*QaUiDump::QaIdOf(plain), "second");
  QaId::Tag(play, "tagged");
  EXPECT_EQ(*QaUiDump::QaIdOf(play->gameObject()), "play_btn");
  // With the button's own id gone, the tag that stood behind it is found.
  play->id.clear();
  EXPECT_EQ(*QaUiDump::QaIdOf(play->gameObject()), "tagged");
}

TEST_F(QaUiProbeTest, AViewProbeWritesItsObjectGoingOnAndOffButAScreenGetsNone) {
  auto& view = engine::GameObject::CreateUI("Panel", &screen->transform());
  auto& text = view.AddComponent<engine::ui::Text>();
  QaViewProbe::Attach(&text);
  QaViewProbe::Attach(&text);
  auto& screenObject = engine::GameObject::CreateUI("Window", &screen->transform());
  auto& window = screenObject.AddComponent<UIScreen>();
  QaViewProbe::Attach(&window);
  QaViewProbe::Attach(nullptr);
  EXPECT_EQ(view.GetComponents<QaViewProbe>().size(), 1u);
  EXPECT_EQ(screenObject.GetComponent<QaViewProbe>(), nullptr);
  view.SetActive(false);
  view.SetActive(true);
  // Attaching to an object that is already active writes nothing; the first line is its going off.
  // Two probes would have written each line twice.
  EXPECT_EQ(LinesOf(QaViewProbe::Line),
            (std::vector<std::string>{"name=Text:Panel state=off", "name=Text:Panel state=on"}));
}

// Centres at each check of 100 ms: announced once still for 0.25 s, then again only after a move of more
// than 8 pixels and a new stillness.
TEST(QaTutorialTargetTest, ATargetIsAnnouncedOnceStillAndAgainOnlyAfterItMovedAndStoppedAgain) {
  // In the first case the rest is too short at 0.2 s and long enough at 0.3 s, hence index 3. In
  // the last, the jump of 20 at index 4 restarts the wait, and 0.7 - 0.4 = 0.3 gives index 7. The
  // jitter to {14, 14} is about 5.7 pixels, under the limit, while steps of 9 exceed it each time.
  const struct {
    const char* name;
    std::vector<engine::Vector2> centres;
    std::vector<int> announcedAt;
  } cases[] = {
      {"still", {{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}}, {3}},
      {"small jitter", {{10, 10}, {14, 14}, {10, 10}, {15, 10}, {10, 10}}, {3}},
      {"keeps moving", {{0, 0}, {9, 0}, {18, 0}, {27, 0}, {36, 0}, {45, 0}}, {}},
      {"moves and stops", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}}, {3, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QaTutorialTarget::Stillness stillness;
    std::vector<int> announced;
    for (std::size_t i = 0; i < c.centres.size(); ++i)
      if (stillness.Step(c.centres[i], 0.1 * static_cast<double>(i))) announced.push_back(static_cast<int>(i));
    EXPECT_EQ(announced, c.announcedAt);
  }
}

TEST_F(QaUiProbeTest, AWatchedTargetIsAnnouncedInAdbCoordinatesUntilItsTokenIsCancelled) {
  engine::CancellationTokenSource watch;
  QaTutorialTarget::Watch("hud_roll", play->gameObject().rectTransform(), watch.Token());
  h.RunFor(0.5);
  QaTutorialTarget::Finished("hud_roll", "done");
  watch.Cancel();
  h.RunFor(0.3);
  // A move of 100 pixels and 0.5 s of rest would bring a new announcement if the watch still ran;
  // the expected lines have none.
  play->gameObject().rectTransform()->SetAnchoredPosition({100, 0});
  h.RunFor(0.5);
  EXPECT_EQ(LinesOf("tutorial_target"),
            (std::vector<std::string>{"place=hud_roll state=shown adb=500,200 rect=400,150,600,250",
                                      "place=hud_roll state=done"}));
}

}  // namespace qa_ui_probe_tests
