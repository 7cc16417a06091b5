/*
 * Checks which configuration switches turn on the debug console, the tap tracer and verbose
 * logging, and what the tracer writes for a tap. The fixture lays out two buttons at known pixels,
 * so the expected trace lines can be worked out by hand. Wake runs the activator against a given
 * configuration, Tap plays a press and a release through the input queue, and TraceLines picks the
 * tracer's output from the captured log. The tracer, the screen, the input and the verbose switch
 * are static, so each test has to put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DiagLog.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "startup/EarlyDebugConsoleActivator.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/qa/UiTapTracer.h"

namespace early_debug_console_activator_tests {

std::vector<std::string> TraceLines(const engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log.Lines(engine::LogType::Log))
    if (line.rfind(UiTapTracer::Prefix, 0) == 0) lines.push_back(line);
  return lines;
}

// A 1000×400 screen with an event system and a canvas; in the middle the 200×100 button "Play" under
// "Screen", and at the bottom left the button "Buy" inside a holder of "ShopBlock".
class EarlyDebugConsoleActivatorTest : public ::testing::Test {
 protected:
  EarlyDebugConsoleActivatorTest() {
    // The size comes before the boot and the canvas, so everything is laid out against 1000×400.
    engine::Screen::SetSize(1000, 400);
    h.Boot();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    auto& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& screen = engine::GameObject::CreateUI("Screen", &canvas.transform());
    screen.rectTransform()->SetSizeDelta({1000, 400});
    play = &Button("Play", screen.transform(), {0, 0});
    auto& block = engine::GameObject::CreateUI("ShopBlock", &canvas.transform());
    auto& holder = engine::GameObject::CreateUI("Holder", &block.transform());
    // Offsets count from the middle of the screen at (500, 200): the centre lands on (100, 50),
    // and a 200×100 button there spans x 0 to 200 and y 0 to 100.
    buy = &Button("Buy", holder.transform(), {-400, -150});
  }
  ~EarlyDebugConsoleActivatorTest() override {
    engine::Screen::Reset();
    engine::Input::Reset();
    DiagLog::Verbose = false;
  }

  static MButton_Click& Button(const char* name, engine::Transform& parent, engine::Vector2 at) {
    auto& object = engine::GameObject::CreateUI(name, &parent);
    object.rectTransform()->SetAnchoredPosition(at);
    object.rectTransform()->SetSizeDelta({200, 100});
    object.AddComponent<engine::ui::Image>();
    auto& button = object.AddComponent<MButton_Click>();
    // Kept at its laid-out size while pressed, so the traced rectangle is the one above.
    button.pressedScale = 1.0f;
    return button;
  }

  // Wakes an activator over an inactive console object; answers the console object.
  static engine::GameObject& Wake(std::shared_ptr<GameConfigSO> config) {
    auto& console = engine::GameObject::Create("DebugConsole");
    console.SetActive(false);
    auto& object = engine::GameObject::Create(EarlyDebugConsoleActivator::ObjectName);
    // The object stays inactive until `config` and `console` are set, because activating it is
    // what wakes the activator, and it reads both then.
    object.SetActive(false);
    auto& activator = object.AddComponent<EarlyDebugConsoleActivator>();
    activator.config = std::move(config);
    activator.console = &console;
    object.SetActive(true);
    return console;
  }

  static std::shared_ptr<GameConfigSO> Config(bool console, bool tester) {
    auto config = std::make_shared<GameConfigSO>();
    config->ConsoleEnabled = console;
    config->IAmTester = tester;
    return config;
  }

  // Press and release each get a frame of their own, so the interface meets them as two events at
  // the same point.
  void Tap(engine::Vector2 at) {
    engine::Input::QueueMouseButton(0, true, at);
    h.RunFrames(1);
    engine::Input::QueueMouseButton(0, false, at);
    h.RunFrames(1);
  }

  testing_support::Harness h;
  MButton_Click* play = nullptr;
  MButton_Click* buy = nullptr;
};

// Verbose logging follows either switch, while the console and the tracer follow ConsoleEnabled
// alone. A null configuration behaves like both switches off.
TEST_F(EarlyDebugConsoleActivatorTest, TheConsoleAndTheTapTracerComeOnOnlyWhereTheConfigurationEnablesTheConsole) {
  const struct {
    const char* name;
    std::shared_ptr<GameConfigSO> config;
    bool verbose;
    bool on;
  } cases[] = {
      {"no configuration", nullptr, false, false},
      {"neither switch", Config(false, false), false, false},
      {"a tester's build without the console", Config(false, true), true, false},
      {"the console", Config(true, false), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Verbose starts at the opposite of the expected value, so each row proves that waking writes
    // it in both directions.
    DiagLog::Verbose = !c.verbose;
    const engine::GameObject& console = Wake(c.config);
    EXPECT_EQ(console.activeSelf(), c.on);
    EXPECT_EQ(UiTapTracer::Instance() != nullptr, c.on);
    EXPECT_EQ(DiagLog::Verbose, c.verbose);
    // The tracer must be gone before the next row, or that row would find this one's instance. The
    // frame after Destroy lets the removal take effect.
    if (UiTapTracer* tracer = UiTapTracer::Instance()) engine::Object::Destroy(tracer->gameObject());
    h.RunFrames(1);
    ASSERT_EQ(UiTapTracer::Instance(), nullptr);
  }
}

TEST_F(EarlyDebugConsoleActivatorTest, EveryPressWritesOneTraceLineOnlyWhileTheConsoleIsOn) {
  engine::LogCapture log;
  int clicks = 0;
  play->OnClickSet([&clicks] { ++clicks; });
  Wake(Config(false, true));
  h.RunFrames(1);
  Tap({500, 200});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(TraceLines(log).empty()) << "no console, no tracer";

  Wake(Config(true, false));
  // Waking has already installed a tracer. One line per tap in the expected list shows that a
  // second install does not double the output.
  UiTapTracer::Install();
  h.RunFrames(1);
  Tap({500, 200});
  Tap({150, 60});
  Tap({990, 390});
  // One click came before the console and one after it, so tracing a tap does not keep it from the
  // button.
  EXPECT_EQ(clicks, 2);
  // Play is centred on (500, 200), giving 400 to 600 by 150 to 250. The second line names
  // ShopBlock as the blocker although the tap landed on Buy inside it; the third tap hits no
  // element.
  const std::vector<std::string> expected = {
      "[UiTrace] tap 500,200 -> 'Play' rect x[400..600] y[150..250] путь=Canvas/Screen/Play",
      "[UiTrace] tap 150,60 -> 'Buy' rect x[0..200] y[0..100] путь=Canvas/ShopBlock/Holder/Buy СЪЕДЕН блокером "
      "'ShopBlock'",
      "[UiTrace] tap 990,390 -> ничего (мимо UI)",
  };
  EXPECT_EQ(TraceLines(log), expected) << log.Dump();
  if (UiTapTracer* tracer = UiTapTracer::Instance()) engine::Object::Destroy(tracer->gameObject());
  h.RunFrames(1);
}

}  // namespace early_debug_console_activator_tests
