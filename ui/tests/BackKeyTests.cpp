#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/UIUtils.h"
#include "engine/LogCapture.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/camera/Camera.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "tests/support/Harness.h"
#include "engine/ui/Controls.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"
#include "ui/UIEventsListener.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenStack.h"
#include "ui/UITapTarget.h"

namespace back_key_tests {

using engine::GameObject;

constexpr const char* kBackSound = "Can't find the 'button_exit' sound!";

class BackKeyTest : public ::testing::Test {
 protected:
  BackKeyTest() {
    h.Boot();
    canvas = &GameObject::CreateUI("Canvas").AddComponent<engine::ui::Canvas>();
    // A registry without the standard UI sounds: a play by name shows as its warning line (once per name and
    // registry, so each press starts a new one).
    MSound::Init(std::make_shared<MSound>());
  }
  ~BackKeyTest() override {
    MSound::inst.reset();
    UIUtils::uiInputReceivers.reset();
  }

  // A closed window named `name` with a content root and a back button; each run of the button's click
  // action is counted in `backs`.
  UIScreen& Window(const std::string& name) {
    GameObject& go = GameObject::CreateUI(name, &canvas->transform());
    GameObject& root = GameObject::CreateUI("Content", &go.transform());
    root.SetActive(false);
    GameObject& back = GameObject::CreateUI("Back", &root.transform());
    back.AddComponent<engine::ui::Image>();
    auto& screen = go.AddComponent<UIScreen>();
    screen.contentRootT = static_cast<engine::RectTransform*>(&root.transform());
    screen.backButton = &back.AddComponent<MButton_Click>();
    // Init sets the close action on the first open; the counter joins it then.
    screen.OnEvent.Subscribe([this, &screen, name](const ScreenEvent& e) {
      if (e.type == ScreenEventType::Init) screen.backButton->OnClickAdd([this, name] { ++backs[name]; });
    });
    return screen;
  }

  void PressEscape() {
    MSound::Init(std::make_shared<MSound>());
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    h.RunFrames(2);
  }

  testing_support::Harness h;
  engine::ui::Canvas* canvas = nullptr;
  std::map<std::string, int> backs;
};

// Two windows, "below" opened first and "top" over it; each case shapes them, presses Escape a number
// of times and reads which stay open and which back buttons ran.
TEST_F(BackKeyTest, EscapeGoesBackFromTheTopmostOpenWindowOnly) {
  struct Windows {
    UIScreen& below;
    UIScreen& top;
  };
  struct Case {
    const char* name;
    std::function<void(Windows&)> shape;
    int presses;
    bool belowOpen, topOpen;
    std::map<std::string, int> backs;
  };
  const std::vector<Case> cases = {
      {"the window on top goes back, the one below stays", [](Windows&) {}, 1, true, false, {{"top", 1}}},
      {"each press goes back from one window", [](Windows&) {}, 2, false, false, {{"below", 1}, {"top", 1}}},
      {"a disabled back button on top takes the press and does nothing",
       [](Windows& w) { w.top.backButton->interactable = false; }, 1, true, true, {}},
      {"a back button outside the input receivers does nothing",
       [](Windows&) { UIUtils::uiInputReceivers = std::vector<engine::Ref<GameObject>>{}; }, 1, true, true, {}},
      {"a closed window gets nothing: the open one below goes back", [](Windows& w) { w.top.Show(false); }, 1,
       false, false, {{"below", 1}}},
      {"a window opened again stands on top", [](Windows& w) {
         w.below.Show(false);
         w.below.Show(true);
       }, 1, false, true, {{"below", 1}}},
      {"a screen without a back button leaves the press to the window below",
       [](Windows& w) { w.top.backButton = nullptr; }, 1, false, true, {{"below", 1}}},
      {"a window hidden with its parent is passed over",
       [](Windows& w) { w.top.gameObject().SetActive(false); }, 1, false, false, {{"below", 1}}},
      {"a destroyed window is forgotten", [](Windows& w) { engine::Object::DestroyImmediate(&w.top.gameObject()); },
       1, false, false, {{"below", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backs.clear();
    Windows w{Window("below"), Window("top")};
    w.below.Show(true);
    w.top.Show(true);
    const engine::Ref<UIScreen> below(&w.below), top(&w.top);
    c.shape(w);
    engine::LogCapture log;
    for (int i = 0; i < c.presses; ++i) PressEscape();
    EXPECT_EQ(below && below->rootIsActive(), c.belowOpen);
    EXPECT_EQ(top && top->rootIsActive(), c.topOpen);
    EXPECT_EQ(backs, c.backs);
    int ran = 0;
    for (const auto& [name, count] : c.backs) ran += count;
    EXPECT_EQ(log.Count(kBackSound), static_cast<size_t>(ran)) << "the back button's sound, once a run";
    // The next case starts from a world without windows.
    UIUtils::uiInputReceivers.reset();
    for (const engine::Ref<UIScreen>& screen : {below, top})
      if (screen) engine::Object::DestroyImmediate(&screen->gameObject());
  }
}

// A view that is not a screen, with a toolkit close button that counts its clicks in `backs` and hides the
// view; it stands in the stack through its back key while open.
struct KeyedView {
  engine::ui::Button* close = nullptr;
  UIBackKey* key = nullptr;
  GameObject* go = nullptr;
  void Open() {
    go->SetActive(true);
    key->Opened();
  }
};

// A screen "below" and a keyed view "top" over it (or the other way round); each case shapes them, presses
// Escape once and reads what stays open and which ways back ran.
TEST_F(BackKeyTest, AViewThatIsNoScreenTakesThePressThroughItsBackKeyAsTheTopmost) {
  const auto keyed = [this](const std::string& name) {
    KeyedView view;
    view.go = &GameObject::CreateUI(name, &canvas->transform());
    view.go->SetActive(false);
    GameObject& button = GameObject::CreateUI("Close", &view.go->transform());
    button.AddComponent<engine::ui::Image>();
    view.close = &button.AddComponent<engine::ui::Button>();
    view.key = &view.go->AddComponent<UIBackKey>();
    view.key->button = view.close;
    GameObject* go = view.go;
    UIBackKey* key = view.key;
    view.close->onClick.AddListener([this, name, go, key] {
      ++backs[name];
      key->Closed();
      go->SetActive(false);
    });
    return view;
  };
  struct Case {
    const char* name;
    // Opens the two; the view opened last stands on top.
    std::function<void(UIScreen&, KeyedView&)> shape;
    bool screenOpen, viewOpen;
    std::map<std::string, int> backs;
  };
  const std::vector<Case> cases = {
      {"a view over a screen goes back, the screen stays",
       [](UIScreen& s, KeyedView& v) {
         s.Show(true);
         v.Open();
       },
       true, false, {{"view", 1}}},
      {"a screen over a view goes back, the view stays",
       [](UIScreen& s, KeyedView& v) {
         v.Open();
         s.Show(true);
       },
       false, true, {{"screen", 1}}},
      {"a view whose close button takes no input takes the press and does nothing",
       [](UIScreen& s, KeyedView& v) {
         s.Show(true);
         v.Open();
         v.close->SetInteractable(false);
       },
       true, true, {}},
      {"a view that closed is passed over",
       [](UIScreen& s, KeyedView& v) {
         s.Show(true);
         v.Open();
         v.key->Closed();
       },
       false, true, {{"screen", 1}}},
      {"a view hidden with its parent is passed over",
       [](UIScreen& s, KeyedView& v) {
         s.Show(true);
         v.Open();
         v.go->SetActive(false);
       },
       false, false, {{"screen", 1}}},
      {"a screen whose own object holds a back key goes back through it, not its back button",
       [](UIScreen& s, KeyedView& v) {
         v.Open();
         s.Show(true);
         auto& own = s.gameObject().AddComponent<UIBackKey>();
         own.action = [&s] { s.Show(false); };
       },
       false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backs.clear();
    UIScreen& screen = Window("screen");
    KeyedView view = keyed("view");
    const engine::Ref<UIScreen> screenRef(&screen);
    const engine::Ref<GameObject> viewRef(view.go);
    c.shape(screen, view);
    PressEscape();
    EXPECT_EQ(screen.rootIsActive(), c.screenOpen);
    EXPECT_EQ(view.go->activeSelf(), c.viewOpen);
    EXPECT_EQ(backs, c.backs);
    engine::Object::DestroyImmediate(&screen.gameObject());
    engine::Object::DestroyImmediate(view.go);
  }
}

// A view whose way out changes with its mode: the shown one of its two buttons takes the press; with both
// hidden, the press does nothing.
TEST_F(BackKeyTest, AViewWithTwoWaysOutGoesBackThroughTheShownOne) {
  GameObject& view = GameObject::CreateUI("view", &canvas->transform());
  GameObject& plain = GameObject::CreateUI("Plain", &view.transform());
  plain.AddComponent<engine::ui::Image>();
  auto& toolkit = plain.AddComponent<engine::ui::Button>();
  GameObject& kit = GameObject::CreateUI("Kit", &view.transform());
  kit.AddComponent<engine::ui::Image>();
  auto& click = kit.AddComponent<MButton_Click>();
  std::vector<std::string> pressed;
  toolkit.onClick.AddListener([&pressed] { pressed.push_back("plain"); });
  click.OnClickSet([&pressed] { pressed.push_back("kit"); });
  UIBackKey& key = UIBackKey::On(view);
  EXPECT_EQ(&UIBackKey::On(view), &key) << "one key a view";
  key.button = &toolkit;
  key.clickButton = &click;
  key.Opened();
  PressEscape();
  plain.SetActive(false);
  PressEscape();
  kit.SetActive(false);
  PressEscape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"plain", "kit"}));
}

// A screen without a back button that closes on a tap beside it goes back as that tap does: not in its
// first frames, not while the input is kept to others, and once it closed the press goes below.
TEST_F(BackKeyTest, AScreenClosedByATapBesideItGoesBackAsThatTap) {
  UIScreen& below = Window("below");
  UIScreen& top = Window("top");
  GameObject& dim = GameObject::CreateUI("Dim", top.contentRootT.get());
  top.backgroundImage = &dim.AddComponent<engine::ui::Image>();
  dim.AddComponent<UIEventsListener>();
  below.Show(true);
  top.Show(true);
  top.backButton = nullptr;
  ASSERT_TRUE(top.ClosesOnBackgroundTap());
  engine::LogCapture log;
  PressEscape();
  EXPECT_TRUE(top.rootIsActive()) << "the tap guard of a screen just opened";
  EXPECT_TRUE(below.rootIsActive()) << "the screen on top took the press";
  h.RunFrames(UIScreen::TapGuardFrames);
  UIUtils::uiInputReceivers = std::vector<engine::Ref<GameObject>>{};
  PressEscape();
  EXPECT_TRUE(top.rootIsActive()) << "a background kept out of the input receivers";
  UIUtils::uiInputReceivers.reset();
  PressEscape();
  EXPECT_FALSE(top.rootIsActive());
  EXPECT_TRUE(below.rootIsActive());
  EXPECT_EQ(log.Count("Can't find the 'close_window' sound!"), 1u);
  PressEscape();
  EXPECT_FALSE(below.rootIsActive());
  EXPECT_EQ(backs, (std::map<std::string, int>{{"below", 1}}));
}

TEST_F(BackKeyTest, WithoutAnOpenWindowEscapeDoesNothingAndOneStackServesTheWorld) {
  engine::LogCapture log;
  PressEscape();
  EXPECT_EQ(UIScreenStack::Find(), nullptr) << "made only once a screen opens";
  UIScreen& window = Window("window");
  window.Show(true);
  window.Show(false);
  PressEscape();
  EXPECT_EQ(log.Count(kBackSound), 0u);
  EXPECT_TRUE(backs.empty());

  UIScreen& other = Window("other");
  other.Show(true);
  UIScreenStack* stack = UIScreenStack::Find();
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack, UIScreenStack::Ensure());
  EXPECT_EQ(GameObject::FindObjectsOfType<UIScreenStack>(true).size(), 1u);
  EXPECT_EQ(stack->OpenScreens(), std::vector<UIScreen*>{&other});

  // A view's back key destroyed while listed is forgotten: the press goes to the screen below.
  GameObject& view = GameObject::CreateUI("view", &canvas->transform());
  bool ran = false;
  view.AddComponent<UIBackKey>().action = [&ran] { ran = true; };
  view.GetComponent<UIBackKey>()->Opened();
  engine::Object::DestroyImmediate(&view);
  PressEscape();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(other.rootIsActive());
  EXPECT_EQ(backs["other"], 1);
}

// The board's HUD as the lowest view: named to a script while no window is open over it, passed over
// while one is, pressed by name, and never closed by the back key.
TEST_F(BackKeyTest, TheLowestViewIsNamedUnderNoWindowAndTheBackKeyNeverReachesIt) {
  GameObject& hud = GameObject::CreateUI("HUD", &canvas->transform());
  GameObject& roll = GameObject::CreateUI("RollButton", &hud.transform());
  roll.AddComponent<engine::ui::Image>();
  int rolls = 0;
  roll.AddComponent<MButton_Click>().OnClickAdd([&rolls] { ++rolls; });
  hud.AddComponent<UIScreenStackLowestView>();
  h.RunFrames(1);
  UIScreenStack* stack = UIScreenStack::Find();
  ASSERT_NE(stack, nullptr);

  auto top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->name, "HUD");
  EXPECT_TRUE(top->lowest);
  const UIScreenStack::ViewButton* button = UIScreenStack::FindButton(*top, "rollbutton");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(UIScreenStack::Press(*button->object));
  EXPECT_EQ(rolls, 1);

  PressEscape();
  EXPECT_TRUE(hud.activeInHierarchy());
  EXPECT_EQ(rolls, 1) << "Escape with no window open does nothing";

  UIScreen& window = Window("window");
  window.Show(true);
  h.RunFrames(1);
  top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->name, "window");
  EXPECT_FALSE(top->lowest);
  PressEscape();
  EXPECT_FALSE(window.rootIsActive());
  EXPECT_EQ(backs["window"], 1);
  top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->name, "HUD");

  // A HUD switched off, or its buttons under a group that takes no input, offers nothing.
  hud.AddComponent<engine::ui::CanvasGroup>().interactable = false;
  EXPECT_FALSE(stack->TopView().has_value());
  hud.SetActive(false);
  EXPECT_FALSE(stack->TopView().has_value());
}

// A script reads the window the player sees on top: one that opened first on a canvas drawn over the other's
// (the hero choice over the greeting) is named before the later one beneath it, which is named once the
// first closes.
TEST_F(BackKeyTest, AScriptReadsTheWindowDrawnOnTopWhicheverOpenedLast) {
  UIScreen& choice = Window("choice");
  auto& own = choice.gameObject().AddComponent<engine::ui::Canvas>();
  own.overrideSorting = true;
  own.sortingOrder = 20;
  UIScreen& greeting = Window("greeting");
  choice.Show(true);
  h.RunFrames(1);
  greeting.Show(true);
  h.RunFrames(1);
  UIScreenStack* stack = UIScreenStack::Find();
  ASSERT_NE(stack, nullptr);
  auto top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->name, "choice");
  choice.Show(false);
  h.RunFrames(1);
  top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->name, "greeting");
}

// The names a script presses by stay as they were when more buttons of a name show: the first keeps its
// bare name, a later one is named by its parent (and its place), and the first answers to that long form too.
// Labels read as plain text, without the rich-text tags the button shows them with.
TEST_F(BackKeyTest, AScriptsButtonNamesStayWhenMoreOfANameShowAndTheirLabelsArePlainText) {
  GameObject& hud = GameObject::CreateUI("HUD", &canvas->transform());
  GameObject& quests = GameObject::CreateUI("Quests", &hud.transform());
  std::vector<std::string> pressed;
  const auto addButton = [&pressed](GameObject& parent, const std::string& name, const std::string& label) {
    GameObject& go = GameObject::CreateUI(name, &parent.transform());
    go.AddComponent<engine::ui::Image>();
    go.AddComponent<MButton_Click>().OnClickAdd([&pressed, &go] { pressed.push_back(go.name()); });
    GameObject& text = GameObject::CreateUI("Text", &go.transform());
    text.AddComponent<engine::ui::Text>().SetText(label);
    return &go;
  };
  GameObject* first = addButton(quests, "QuestDrawer", "Buy a kiosk");
  addButton(hud, "StoreButton", "<sprite name=coin> <color=#FFD000>500</color>\nSHOP");
  hud.AddComponent<UIScreenStackLowestView>();
  h.RunFrames(1);
  UIScreenStack* stack = UIScreenStack::Find();
  ASSERT_NE(stack, nullptr);
  auto top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(UIScreenStack::ButtonList(*top), "QuestDrawer \"Buy a kiosk\", StoreButton \"500 SHOP\"");

  // A second quest's drawer under the same list, and a third under a list of another name.
  GameObject* second = addButton(quests, "QuestDrawer", "Roll 2 doubles");
  GameObject& daily = GameObject::CreateUI("Dailies", &hud.transform());
  addButton(daily, "QuestDrawer", "Win a fight");
  h.RunFrames(1);
  top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(UIScreenStack::ButtonList(*top),
            "QuestDrawer \"Buy a kiosk\", Quests/QuestDrawer#2 \"Roll 2 doubles\", StoreButton \"500 SHOP\", "
            "Dailies/QuestDrawer \"Win a fight\"");
  struct Case {
    const char* name;
    GameObject* button;
  };
  for (const Case& c : {Case{"QuestDrawer", first}, Case{"Quests/QuestDrawer", first},
                        Case{"quests/questdrawer#2", second}, Case{"Roll 2 doubles", second}}) {
    const UIScreenStack::ViewButton* found = UIScreenStack::FindButton(*top, c.name);
    ASSERT_NE(found, nullptr) << c.name;
    EXPECT_EQ(found->object.get(), c.button) << c.name;
  }
  EXPECT_EQ(UIScreenStack::FindButton(*top, "Quests/QuestDrawer#3"), nullptr);
  EXPECT_TRUE(UIScreenStack::Press(*UIScreenStack::FindButton(*top, "QuestDrawer")->object));
  EXPECT_EQ(pressed, std::vector<std::string>{"QuestDrawer"});
}

// The window backend hands the debug console each event first and queues only the keys it leaves.
TEST_F(BackKeyTest, TheEscapeThatClosesTheDebugConsoleNeverReachesTheWindows) {
  auto console = std::make_shared<engine::console::DebugConsole>();
  engine::console::ConsoleOverlay overlay{console};
  const auto deliver = [&](SDL_Keycode sym) {
    for (const bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.sym = sym;
      if (engine::SdlBackend::RouteToConsole(overlay, e)) continue;
      if (sym == SDLK_ESCAPE) engine::Input::QueueKey(engine::KeyCode::Escape, down);
    }
    h.RunFrames(2);
  };
  UIScreen& window = Window("window");
  window.Show(true);
  deliver(SDLK_BACKQUOTE);
  ASSERT_TRUE(overlay.IsVisible());
  deliver(SDLK_ESCAPE);
  EXPECT_FALSE(overlay.IsVisible());
  EXPECT_TRUE(window.rootIsActive()) << "the console's Escape";
  deliver(SDLK_ESCAPE);
  EXPECT_FALSE(window.rootIsActive());
  EXPECT_EQ(backs["window"], 1);
}


// What a script is told of a view is what the player sees lit and off: a shown button that takes no tap is
// listed marked "(off)" (and cannot be pressed), the view is only named while one of its buttons takes a
// tap, and under a holder that holds taps (the tutorial's cover) the held buttons read "(off)" and the line
// ends with what it waits for.
TEST_F(BackKeyTest, AViewsLineMarksTheButtonsThatTakeNoTapAndWhatTheCoverWaitsFor) {
  GameObject& hud = GameObject::CreateUI("HUD", &canvas->transform());
  std::map<std::string, int> taps;
  std::map<std::string, MButton_Click*> buttons;
  for (const char* name : {"RollButton", "StartButton", "QuestButton"}) {
    GameObject& go = GameObject::CreateUI(name, &hud.transform());
    go.AddComponent<engine::ui::Image>();
    buttons[name] = &go.AddComponent<MButton_Click>();
    buttons[name]->OnClickAdd([&taps, name] { ++taps[name]; });
  }
  hud.AddComponent<UIScreenStackLowestView>();
  h.RunFrames(1);
  UIScreenStack* stack = UIScreenStack::Find();
  ASSERT_NE(stack, nullptr);

  buttons["StartButton"]->interactable = false;
  auto top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(UIScreenStack::ButtonList(*top), "RollButton, StartButton (off), QuestButton");
  const UIScreenStack::ViewButton* start = UIScreenStack::FindButton(*top, "StartButton");
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(UIScreenStack::Press(*start->object));
  EXPECT_EQ(taps["StartButton"], 0);

  // With every button off the view offers nothing to press.
  buttons["RollButton"]->interactable = false;
  buttons["QuestButton"]->interactable = false;
  EXPECT_FALSE(stack->TopView().has_value());
  buttons["RollButton"]->interactable = true;
  buttons["QuestButton"]->interactable = true;

  struct Cover final : UIScreenStack::TapHolder {
    std::string lit;
    std::optional<std::string> HoldsTapOn(GameObject& control) override {
      if (control.name() == lit) return std::nullopt;
      if (lit.empty()) return "The tutorial holds the screen until its step goes on; ui_press " + control.name() + " is held.";
      return "The tutorial waits for " + lit + "; ui_press " + control.name() + " is held.";
    }
  };
  struct Case {
    const char* lit;
    const char* line;
  };
  for (const Case& c : {Case{"QuestButton", "RollButton (off), StartButton (off), QuestButton; the tutorial waits for QuestButton"},
                        Case{"", "RollButton (off), StartButton (off), QuestButton (off); the tutorial holds the screen"}}) {
    SCOPED_TRACE(c.line);
    Cover cover;
    cover.lit = c.lit;
    UIScreenStack::SetTapHolder(&cover);
    top = stack->TopView();
    UIScreenStack::ClearTapHolder(&cover);
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(UIScreenStack::ButtonList(*top), c.line);
  }
}

// A thing the player taps in the world (a cup on a table, picked by a ray from the camera) is listed among
// its view's buttons by its own name and label while its tap target is on, and a press on it is the
// pointer's press and release at its point on the camera's screen.
TEST_F(BackKeyTest, ATapTargetInTheWorldIsListedWhileOnAndPressedByThePointerAtItsScreenPoint) {
  GameObject& eye = GameObject::Create("TableCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  eye.transform().SetPosition({0, 0, -10});
  GameObject& table = GameObject::Create("Table");
  GameObject& cup = GameObject::Create("Thimble");
  cup.transform().SetParent(&table.transform());
  cup.transform().SetPosition({1, 0, 0});
  auto& target = cup.AddComponent<UITapTarget>();
  target.name = "Cup2";
  target.label = "cup 2";
  target.camera = &camera;
  target.SetEnabled(false);
  h.RunFrames(1);
  UIScreenStack* stack = UIScreenStack::Ensure();
  ASSERT_NE(stack, nullptr);
  stack->OpenedView(table);
  auto quiet = stack->TopView();
  ASSERT_TRUE(quiet.has_value());
  EXPECT_TRUE(quiet->buttons.empty()) << "a cup that waits for nothing is no button";

  target.SetEnabled(true);
  auto top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->name, "Table");
  EXPECT_EQ(UIScreenStack::ButtonList(*top), "Cup2 \"cup 2\"");
  const UIScreenStack::ViewButton* pick = UIScreenStack::FindButton(*top, "cup2");
  ASSERT_NE(pick, nullptr);
  ASSERT_TRUE(UIScreenStack::Press(*pick->object));
  h.RunFrames(1);
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  const engine::Vector3 at = camera.WorldToScreenPoint(cup.transform().position());
  EXPECT_NEAR(engine::Input::mousePosition().x, at.x, 0.5f);
  EXPECT_NEAR(engine::Input::mousePosition().y, at.y, 0.5f);
  h.RunFrames(1);
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0)) << "released in the next frame";
  stack->ClosedView(table);
}

}  // namespace back_key_tests
