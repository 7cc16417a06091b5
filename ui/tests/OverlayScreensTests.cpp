/*
 * Opens the message, quick message, hint and transition screens through the shared OverlayUI and
 * checks their texts, icons, colours, placement and closing rules. The fixture sets the content
 * path, loads the art database and binds its two text providers before it fetches the overlay; its
 * destructor puts the path, input and screen size back. Tests open a screen, advance frames with
 * the harness, send scripted clicks and read the screen's public parts. The transition tests also
 * advance time, because animator events decide when a fade may be skipped, when the caller is told
 * and when the screen closes.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "core/UIUtils.h"
#include "core/VezaDB.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Screen.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "platform/TolerantFormat.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "engine/Application.h"
#include "ui/MButton.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/OverlayUI.h"
#include "ui/UIEventsListener.h"
#include "ui/screens/HintScreen.h"
#include "ui/screens/MessageScreen.h"
#include "ui/screens/QuickMessageScreen.h"
#include "ui/screens/TransitionScreen.h"
#include "ui/screens/TransitionScreenCheats.h"

namespace overlay_screens_tests {

using engine::Vector2;

// Terms that format their arguments, as the game's localization does.
class FormattingLocalization final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  // Completes at once without raising the change event, and the language stays English.
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  // A key without a term comes back between hash signs, so Get("Main/x") gives "#Main/x#" and a
  // wrong key shows up as a mismatched text in the test that used it.
  std::string Get(std::string_view key) override {
    const auto found = terms.find(std::string(key));
    return found == terms.end() ? "#" + std::string(key) + "#" : found->second;
  }
  // Looks the term up first and uses it as the pattern, so "{0} left." with "2 days" becomes "2
  // days left." For a key without a term, the hash-marked key is the pattern. The invariant
  // culture keeps number formatting independent of the machine.
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override {
    return FormatTolerant(engine::CultureInfo::Invariant(), Get(key), args, key);
  }
  // Both replacement arguments are ignored and the plain term is returned.
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}

  std::map<std::string, std::string> terms;
  engine::Event<> changed;
};

// The fight texts the transition screen's test window reads: the fight-win title only.
class FightWinTexts final : public IFightLocalizationProvider {
 public:
  std::string NewAreaMessageLocalized() override { return {}; }
  std::string BossfightTitleLocalized() override { return {}; }
  std::string NoExpLocalized() override { return {}; }
  std::string BossfightMessageLocalized() override { return {}; }
  std::string OkLocalized() override { return {}; }
  std::string CancelLocalized() override { return {}; }
  std::string AttackLocalized() override { return {}; }
  // The console test expects this text as the transition screen's title.
  std::string TransitionFightWinLocalized() override { return "Victory!"; }
  std::string TransitionFightLoseLocalized() override { return {}; }
  std::string BattleFleeKeyLocalized() override { return {}; }
  std::string TransitionFightStartLocalized() override { return {}; }
  std::string LevelShortLocalized() override { return {}; }
  std::string ArmorLocalized() override { return {}; }
  std::string AttackDescLocalized() override { return {}; }
  std::string GetAreaNameLocalized(std::int32_t) override { return {}; }
  std::string GetAbilityNameLocalized(std::string_view) override { return {}; }
  std::string GetAbilityNameByTypeLocalized(EDromakAbilityType) override { return {}; }
};

// The overlay on a 1080×1920 screen, its texts from a few terms, tapped with scripted input.
class OverlayScreensTest : public ::testing::Test {
 protected:
  OverlayScreensTest() {
    engine::Input::Reset();
    engine::Screen::SetSize(1080, 1920);
    // The screens read their clips and palettes from the shipped content.
    engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
    // The screens' colours and the test picture come from the shipped art database.
    artDB = VezaDB::Load(VezaDB::DefaultPath());
    VezaDB::TryInit(artDB);
    h.Boot();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    localization->terms = {{"Main/ok", "OK"},
                           {"Main/title:error", "Error"},
                           {"Main/game_error:WrongPassword", "Wrong password."},
                           {"Main/game_error:Store", "The store is closed: {0} left."},
                           {"Main/hint.energy", "Energy refills over time."}};
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IFightLocalizationProvider>().FromInstance(std::make_shared<FightWinTexts>());
    locator = std::make_unique<ServiceLocator>(container);
    // Fetched last: the content path, the art database and both text providers must be ready
    // before the screens read them.
    overlay = &OverlayUI::inst();
  }
  // The data path is process-wide, so without this a later test would keep reading the shipped
  // folder.
  ~OverlayScreensTest() override {
    engine::Application::Testing::SetAppDataPath(previousAppData);
    locator.reset();
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  // Runs a single frame so that a freshly opened screen can settle before the part's position is
  // read. Tests that wait out UIScreen::TapGuardFrames run those frames themselves before calling
  // this.
  void TapOn(const engine::Component& part) {
    h.RunFrames(1);
    const Vector2 at = engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, part.transform().position());
    engine::InputScript(1).Click(at);
    h.RunFrames(3);
  }
  // Takes screen pixels on the 1080×1920 screen and runs no frame before the click, so the layout
  // must be settled already.
  void TapAt(Vector2 at) {
    engine::InputScript(1).Click(at);
    h.RunFrames(3);
  }

  // Initialised before the constructor body changes the path, so it holds the value the destructor
  // restores.
  std::string previousAppData = engine::Application::AppDataPath();
  std::shared_ptr<VezaDB> artDB;
  // Capturing starts before the constructor body, so messages logged while the overlay is built
  // are kept. The palette test searches them for "[OverlayUI]".
  engine::LogCapture buildLog;
  testing_support::Harness h;
  std::shared_ptr<FormattingLocalization> localization = std::make_shared<FormattingLocalization>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  OverlayUI* overlay = nullptr;
};

// The action may be null: the button row test passes nullptr for buttons it does not tap.
MessageButton Button(std::string text, std::function<void()> onClick, bool close) {
  MessageButton b;
  b.text = std::move(text);
  b.OnClick = std::move(onClick);
  b.closeAfterClick = close;
  return b;
}

TEST_F(OverlayScreensTest, TheMessageRowIsBuiltPerOpeningAndControlsWidthsOnlyForSeveralButtons) {
  MessageScreen& screen = *overlay->messageScreen;
  MessageArgs one{"Title", "One button", {Button("Alone", nullptr, true)}};
  const MessageScreenResult first = overlay->Message(one);
  ASSERT_EQ(first.buttons->size(), 1u);
  EXPECT_FALSE(screen.buttonsLayout->childControlWidth);
  EXPECT_EQ(screen.titleText->text(), "Title");
  EXPECT_EQ(screen.messageText->text(), "One button");
  // A copy of the reference, not of the button. It outlives the list entry, which the next opening
  // replaces, and turns false once the button is destroyed.
  const engine::Ref<MButton_Click> firstButton = first.buttons->front();
  ASSERT_TRUE(firstButton);
  EXPECT_EQ(firstButton->buttonText->text(), "Alone");

  MessageArgs two{"", "Two buttons", {Button("Yes", nullptr, true), Button("No", nullptr, true)}};
  const MessageScreenResult second = overlay->Message(two);
  EXPECT_TRUE(screen.buttonsLayout->childControlWidth);
  // The old button is checked after a frame has passed, so the test does not require it to be gone
  // the moment the second dialog opens.
  h.RunFrames(1);
  EXPECT_FALSE(firstButton) << "the first opening's button is destroyed";
  // The result holds a pointer to the screen's list, not a snapshot. The first opening reported 1
  // button, and the same result now reports 2. A caller that needs its own buttons later has to
  // copy them.
  ASSERT_EQ(first.buttons->size(), 2u) << "an earlier result shows the screen's own list";
  EXPECT_EQ(first.buttons, second.buttons);
  EXPECT_EQ((*second.buttons)[1]->buttonText->text(), "No");
}

TEST_F(OverlayScreensTest, AMessageButtonRunsItsActionAndClosesOnlyWhenAskedWhileTheBackgroundAlwaysCloses) {
  MessageScreen& screen = *overlay->messageScreen;
  std::vector<std::string> clicks;
  overlay->Message({"", "Pick one",
                    {Button("Stay", [&] { clicks.push_back("stay"); }, false),
                     Button("Leave", [&] { clicks.push_back("leave"); }, true)}});
  // Waits out the guard that keeps a screen from reacting to taps right after it opens; the
  // background tap below depends on this too.
  h.RunFrames(UIScreen::TapGuardFrames);
  TapOn(*(*screen.buttons)[0]);
  EXPECT_EQ(clicks, std::vector<std::string>{"stay"});
  EXPECT_TRUE(screen.rootIsActive()) << "a button without closeAfterClick leaves the dialog open";
  // Input kept to other objects (as a tutorial step does): the dialog's background still closes it.
  UIUtils::uiInputReceivers = std::vector<engine::Ref<engine::GameObject>>{};
  TapAt({540, 80});
  // The list is static, so it must be cleared before the next taps, or it would still restrict
  // them and the tests that follow.
  UIUtils::uiInputReceivers.reset();
  EXPECT_FALSE(screen.rootIsActive()) << "a tap on the background closes it";

  overlay->Message({"", "Pick one", {Button("Leave", [&] { clicks.push_back("leave"); }, true)}});
  h.RunFrames(UIScreen::TapGuardFrames);
  TapOn(*(*screen.buttons)[0]);
  EXPECT_EQ(clicks, (std::vector<std::string>{"stay", "leave"}));
  EXPECT_FALSE(screen.rootIsActive());
}

TEST_F(OverlayScreensTest, AnErrorMessageShowsItsTermsUnderTheErrorTitleAndItsOkCloses) {
  // The static call goes through the same message screen the fixture holds. The enumerator's name
  // ends the term key, here "Main/game_error:WrongPassword", while the title and the button come
  // from "Main/title:error" and "Main/ok".
  MessageScreen::Error(GameError::WrongPassword);
  MessageScreen& screen = *overlay->messageScreen;
  ASSERT_TRUE(screen.rootIsActive());
  EXPECT_EQ(screen.titleText->text(), "Error");
  EXPECT_EQ(screen.messageText->text(), "Wrong password.");
  ASSERT_EQ(screen.buttons->size(), 1u);
  EXPECT_EQ((*screen.buttons)[0]->buttonText->text(), "OK");
  EXPECT_TRUE(HasFlag((*screen.buttons)[0]->flags, MButtonData::Flags::IgnoreInputReceivers));
  TapOn(*(*screen.buttons)[0]);
  EXPECT_FALSE(screen.rootIsActive());
}

TEST_F(OverlayScreensTest, AQuickMessageTakesItsIconAndColourByTypeAndAnUnknownTypeLeavesThem) {
  QuickMessageScreen& screen = *overlay->quickMessageScreen;
  struct Case {
    QuickMessageType type;
    std::shared_ptr<engine::Sprite> icon;
    const char* colour;
  };
  // The order of the rows matters. The value 7 matches none of the three types above it, so the
  // screen keeps what it last showed, and the fourth row expects the Info icon and blue because
  // the Info row ran just before it.
  const Case cases[] = {{QuickMessageType::Success, screen.spriteSuccess, VezaDB::GREEN},
                        {QuickMessageType::Failure, screen.spriteFailure, VezaDB::RED},
                        {QuickMessageType::Info, screen.spriteInfo, VezaDB::BLUE},
                        {static_cast<QuickMessageType>(7), screen.spriteInfo, VezaDB::BLUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    overlay->ShowQuickMessage("Saved", c.type);
    EXPECT_EQ(screen.iconImage->sprite(), c.icon);
    EXPECT_EQ(screen.iconBackground->color(), VezaDB::Color(c.colour));
    EXPECT_TRUE(overlay->IsQuickMessageShown());
  }
  // If both types shared one sprite, the icon checks above could not tell them apart.
  EXPECT_NE(screen.spriteSuccess, screen.spriteFailure);
}

// Taps OK twice in each mode. Without autoHide the message stays open, so both taps count and
// pressed is 2. With autoHide the first tap runs the action and closes the message, so the second
// finds no button and pressed stays 1.
TEST_F(OverlayScreensTest, OkRunsTheActionAndClosesTheQuickMessageOnlyWhenItHidesByItself) {
  for (const bool autoHide : {false, true}) {
    SCOPED_TRACE(autoHide);
    int pressed = 0;
    QuickMessageScreenArgs args;
    args.text = "Update the game";
    args.buttonAction = [&] { ++pressed; };
    args.autoHide = autoHide;
    overlay->ShowQuickMessage(args);
    TapOn(*overlay->quickMessageScreen->buttonOK);
    TapOn(*overlay->quickMessageScreen->buttonOK);
    EXPECT_EQ(pressed, autoHide ? 1 : 2);
    EXPECT_EQ(overlay->IsQuickMessageShown(), !autoHide);
    TapAt({540, 80});
    EXPECT_EQ(overlay->IsQuickMessageShown(), !autoHide) << "the dim closes nothing";
    // Closes the message that the pass without autoHide leaves open, so the next pass starts from
    // a closed screen.
    overlay->quickMessageScreen->Show(false);
  }
}

TEST_F(OverlayScreensTest, QuickMessageLinksBelongToTheArgsOpeningOnScreen) {
  std::vector<std::string> tapped;
  QuickMessageScreenArgs args;
  args.text = "Copied <link=\"id\">your id</link>.";
  args.linkAction = [&](const std::string& id) { tapped.push_back(id); };
  overlay->ShowQuickMessage(args);
  // Glyph boxes are read after a frame, when the text has been laid out.
  h.RunFrames(1);
  engine::ui::Text& text = *overlay->quickMessageScreen->messageText;
  std::optional<Vector2> link;
  // Finds a point on the link by its glyphs: those outside a link have a negative index. Each
  // match overwrites the last, so the point ends up in the middle of the link's final glyph,
  // converted from the text's local space to screen pixels.
  for (const auto& glyph : text.glyphs())
    if (glyph.element.link >= 0)
      link = engine::ui::RectTransformUtility::WorldToScreenPoint(
          nullptr, text.transform().TransformPoint({glyph.box.x + glyph.box.width / 2,
                                                    glyph.box.y + glyph.box.height / 2, 0}));
  ASSERT_TRUE(link);
  TapAt(*link);
  EXPECT_EQ(tapped, std::vector<std::string>{"id"});

  // The text is the same as before, so the point found earlier still lies on the link. The count
  // rising from 1 to 2 shows that the first opening's linkAction is still in force.
  overlay->ShowQuickMessage("Copied <link=\"id\">your id</link>.", QuickMessageType::Success);
  TapAt(*link);
  EXPECT_EQ(tapped.size(), 2u) << "a text opening over the args one keeps its links";
  // Closing is what drops the linkAction. The same text opened afterwards leaves the count at 2,
  // although the tap lands on the same spot.
  overlay->quickMessageScreen->Show(false);
  overlay->ShowQuickMessage("Copied <link=\"id\">your id</link>.", QuickMessageType::Success);
  TapAt(*link);
  EXPECT_EQ(tapped.size(), 2u) << "once closed, a text opening has no links";
}

TEST_F(OverlayScreensTest, AQuickErrorShowsItsTranslationAsItStandsWithoutArgumentsAndFormattedWithThem) {
  engine::LogCapture log;
  QuickMessageScreen::Error(GameError::Store);
  // Without arguments the pattern is shown raw, braces included, and no warning is logged about
  // the unfilled placeholder.
  EXPECT_EQ(overlay->QuickMessageText(), "The store is closed: {0} left.");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  const std::vector<engine::Value> args{engine::Value(std::string("2 days"))};
  QuickMessageScreen::Error(GameError::Store, args);
  EXPECT_EQ(overlay->QuickMessageText(), "The store is closed: 2 days left.");
  EXPECT_EQ(overlay->quickMessageScreen->iconImage->sprite(), overlay->quickMessageScreen->spriteFailure);
  // The pattern has one placeholder, so {0} takes the 1 and the 2 goes unused.
  const std::vector<engine::Value> extra{engine::Value(1), engine::Value(2)};
  QuickMessageScreen::Error(GameError::Store, extra);
  EXPECT_EQ(overlay->QuickMessageText(), "The store is closed: 1 left.") << "an extra argument is left out";
}

TEST_F(OverlayScreensTest, AHintStandsOnTheSideFacingTheMiddleWithItsTipTowardsTheTarget) {
  HintScreen& hint = *overlay->hintScreen;
  auto& canvas = engine::GameObject::CreateUI("TargetCanvas");
  canvas.AddComponent<engine::ui::Canvas>();
  auto& target = *engine::GameObject::CreateUI("Target", &canvas.transform()).rectTransform();
  // With both anchors in the canvas's lower left corner, the anchored position can be given in the
  // same pixels the expected hint position is worked out in.
  target.SetAnchorMin({0, 0});
  target.SetAnchorMax({0, 0});
  target.SetSizeDelta({100, 60});
  struct Case {
    Vector2 at;
    // The signs tell which half of the screen the target is in: 1 for x from 540 or y from 960
    // upwards, otherwise -1. The hint is placed on the opposite side, so it opens towards the
    // middle.
    float sx, sy;
  };
  // The exact middle counts as the right and upper half.
  const Case cases[] = {{{200, 300}, -1, -1}, {{900, 300}, 1, -1}, {{200, 1700}, -1, 1},
                        {{900, 1700}, 1, 1},  {{540, 960}, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    target.SetAnchoredPosition(c.at);
    hint.DrawText(target, "A tip", nullptr);
    ASSERT_TRUE(hint.rootIsActive());
    EXPECT_TRUE(hint.backgroundImage->enabled()) << "null args show the background";
    const engine::Vector3 centre = hint.hintRectT->position();
    // The rect is in local units, so the scale is applied to compare it with screen positions.
    const float w = hint.hintRectT->rect().width * hint.hintRectT->lossyScale().x;
    const float hh = hint.hintRectT->rect().height * hint.hintRectT->lossyScale().y;
    // The screen's own margin is 20. For a target at x 200, sx is -1 and the hint's centre is
    // expected at 200 + w/2 + 20, so its left edge stands 20 to the right of the target's centre.
    // The target's width plays no part.
    EXPECT_NEAR(centre.x, c.at.x - c.sx * (w / 2 + 20), 0.5f);
    // Vertically the target's half height of 30 counts as well. For y 300 the hint's lower edge is
    // at 300 + 30 + 20 = 350, which is 20 above the target's top edge; for y 1700 it is mirrored
    // below.
    EXPECT_NEAR(centre.y, c.at.y - 30 * c.sy - c.sy * (hh / 2 + 20), 0.5f);
    // Maps a sign of -1 to anchor 0 and 1 to anchor 1, which puts the tip at the hint corner
    // nearest the target. The offset then moves it 10 inwards on both axes.
    EXPECT_EQ(hint.hintTipT->anchorMin(), Vector2(c.sx * 0.5f + 0.5f, c.sy * 0.5f + 0.5f));
    EXPECT_EQ(hint.hintTipT->anchoredPosition(), Vector2(c.sx * -10, c.sy * -10));
  }
  HintArgs quiet;
  quiet.enableBackground = false;
  quiet.margin = 30;
  target.SetAnchoredPosition({200, 300});
  // Draw takes a term key without its "Main/" prefix, whereas DrawText above takes the finished
  // text.
  hint.Draw(target, "hint.energy", &quiet);
  EXPECT_EQ(hint.hintText->text(), "Energy refills over time.");
  EXPECT_FALSE(hint.backgroundImage->enabled());
  const float w = hint.hintRectT->rect().width * hint.hintRectT->lossyScale().x;
  // The screen's 20 and the margin of 30 from the args make the 50 used here.
  EXPECT_NEAR(hint.hintRectT->position().x, 200 + w / 2 + 50, 0.5f) << "the args' margin adds to the screen's";
  h.RunFrames(UIScreen::TapGuardFrames);
  TapAt({1000, 1800});
  EXPECT_FALSE(hint.rootIsActive()) << "any tap closes the hint";
}

class TransitionTest : public OverlayScreensTest {
 protected:
  TransitionScreen& screen() { return *overlay->transitionScreen; }
  // Names the clip playing on layer 0, or gives "?" when it is none of the three, so a failed
  // comparison shows a readable name.
  std::string State() {
    const auto info = screen().animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"fade_in", "fade_out", "idle"})
      if (info.IsName(name)) return name;
    return "?";
  }
};

TEST_F(TransitionTest, ATapSkipsOnlyAfterTheStartWhenAllowedAndTheEndRunsOnce) {
  int finished = 0;
  TransitionArgs args;
  args.direction = TransitionDireciton::In;
  args.palette = TransitionScreenPaletteType::Green;
  args.CanSkip = [] { return true; };
  args.OnFinished = [&] { ++finished; };
  screen().Fade(args);
  ASSERT_TRUE(screen().rootIsActive());
  EXPECT_EQ(State(), "fade_in");
  TapAt({540, 960});
  EXPECT_TRUE(screen().rootIsActive()) << "no skip before AfterStart";
  // Long enough for the AfterStart event, which sets canSkipInternal; until then a tap is ignored
  // even though CanSkip returns true.
  h.RunFor(0.4);
  ASSERT_TRUE(screen().canSkipInternal);
  TapAt({540, 960});
  EXPECT_FALSE(screen().rootIsActive());
  EXPECT_EQ(finished, 1);
  // Longer than the rest of the clip, so an End or BeforeEnd event still to come would have raised
  // the count.
  h.RunFor(2);
  EXPECT_EQ(finished, 1) << "closing stopped the animator: no later event finishes again";

  // OnFinished is unchanged and the counter goes on from 1, so one more finish makes 2. The checks
  // follow the clip: at about 0.5 s a tap is refused, by 1 s BeforeEnd has told the caller with
  // the screen still open, and by 1.5 s End has closed it without a second call.
  args.CanSkip = [] { return false; };
  screen().Fade(args);
  h.RunFor(0.5);
  TapAt({540, 960});
  EXPECT_TRUE(screen().rootIsActive()) << "the caller did not allow a skip";
  h.RunFor(0.5);
  EXPECT_EQ(finished, 2) << "BeforeEnd tells the caller";
  EXPECT_TRUE(screen().rootIsActive());
  h.RunFor(0.5);
  EXPECT_FALSE(screen().rootIsActive()) << "End closes";
  EXPECT_EQ(finished, 2);
}

TEST_F(TransitionTest, TheDirectionPicksTheClipAndThePaletteTintsEachGraphic) {
  struct Case {
    TransitionDireciton direction;
    const char* clip;
  };
  // In is the one direction that plays fade_in; None falls back to fade_out like Out.
  for (const auto& c : {Case{TransitionDireciton::In, "fade_in"}, Case{TransitionDireciton::Out, "fade_out"},
                        Case{TransitionDireciton::None, "fade_out"}}) {
    TransitionArgs args;
    args.direction = c.direction;
    args.palette = TransitionScreenPaletteType::Red;
    screen().Fade(args);
    EXPECT_EQ(State(), c.clip);
    screen().Show(false);
  }
  // Palettes are read by position: Red is at 0 and Green at 1. The ASSERT guards that order, since
  // the colour checks would otherwise compare the wrong palette.
  const auto& red = screen().palettes.at(0);
  ASSERT_EQ(red.first, TransitionScreenPaletteType::Red);
  ASSERT_EQ(screen().imagesToColor.size(), 2u);
  EXPECT_EQ(screen().imagesToColor[0]->color(), red.second.colors[0]);
  EXPECT_EQ(screen().imagesToColor[1]->color(), red.second.colors[1]);

  EXPECT_FALSE(buildLog.ContainsPart("[OverlayUI]")) << "the shipped clips and palettes read";
  engine::LogCapture log;
  TransitionArgs unknown;
  // No palette is stored for None, so the screen logs it and leaves the graphics as they are,
  // still Red from the loop above.
  unknown.palette = TransitionScreenPaletteType::None;
  screen().Fade(unknown);
  EXPECT_TRUE(log.ContainsPart("[TransitionScreen] No palette None")) << log.Dump();
  EXPECT_EQ(screen().imagesToColor[0]->color(), red.second.colors[0]) << "the colours stay";
}

TEST_F(TransitionTest, TheConsoleTestPlaysGreenWithThePictureOrRedWithoutAndKeepsTheLastSprite) {
  engine::console::DebugConsole console;
  // The console lives on the stack, so the shared pointer gets a deleter that does nothing. The
  // cheats are declared after it and are therefore destroyed first, while the console still
  // exists.
  TransitionScreenCheats cheats(std::shared_ptr<engine::console::DebugConsole>(&console, [](auto*) {}));
  ASSERT_TRUE(console.Execute("WindowTest_Transition").ok);
  EXPECT_EQ(screen().titleText->text(), "Victory!");
  EXPECT_EQ(screen().contentGroup->alpha, 1.0f);
  EXPECT_EQ(screen().contentImage->sprite(), artDB->testTransitionSprite);
  const auto& green = screen().palettes.at(1);
  ASSERT_EQ(green.first, TransitionScreenPaletteType::Green);
  EXPECT_EQ(screen().imagesToColor[0]->color(), green.second.colors[0]);

  // Starts between the two commands and no frame runs in between, so one AfterStart and one End
  // mean that the second command restarted the fade and the first left no events behind.
  engine::LogCapture log;
  // The argument 0 turns the picture off: the content group becomes transparent and the palette
  // changes from Green to Red.
  ASSERT_TRUE(console.Execute("WindowTest_Transition 0").ok);
  EXPECT_EQ(screen().contentGroup->alpha, 0.0f) << "no picture";
  EXPECT_EQ(screen().contentImage->sprite(), artDB->testTransitionSprite) << "the image keeps its sprite";
  EXPECT_EQ(screen().imagesToColor[0]->color(), screen().palettes.at(0).second.colors[0]);
  h.RunFor(1.5);
  EXPECT_EQ(log.Count("Transition Anim Event: AfterStart"), 1u) << log.Dump();
  EXPECT_EQ(log.Count("Transition Anim Event: End"), 1u);
  EXPECT_FALSE(screen().rootIsActive());
}

}  // namespace overlay_screens_tests
