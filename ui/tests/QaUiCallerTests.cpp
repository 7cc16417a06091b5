/*
 * Runs the views, kit controls and screens that feed the QA trace and compares what they write or
 * list. Record puts trace lines into the shared `written` vector, from which the view and screen
 * lines are read back, while the test ids come from a direct QaUiDump::Collect. The trace state is
 * static, so the fixture resets it before and after each test. Each test chooses when to switch
 * the trace on, as that moment decides whether a probe or an id is attached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "platform/MSound.h"
#include "tests/support/Harness.h"
#include "tests/support/QaTraceLines.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/UIScreen.h"
#include "ui/consent/PolicyWindowView.h"
#include "ui/modal/ModalPopupView.h"
#include "ui/qa/QaUiDump.h"
#include "ui/qa/QaViewProbe.h"
#include "ui/screens/FeedbackPanel.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"

namespace qa_ui_caller_tests {

// At namespace scope because the writer is the plain function Record, which has no object to write
// into; the fixture empties it for each test.
std::vector<std::string> written;
void Record(const std::string& line) { written.push_back(line); }

// The details of the written "view" lines.
std::vector<std::string> ViewLines() { return testing_support::QaDetails(written, QaViewProbe::Line); }

// A view provider that makes each bound template once through the container, as the game's does.
class Views final : public IViewProvider {
 public:
  engine::di::Container container;
  // Has to hold a template for a type before that type is requested, as a missing key makes at()
  // throw.
  std::map<std::type_index, engine::Template> templates;
  std::map<std::type_index, engine::Component*> made;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    // operator[] leaves null on the first request, which triggers the creation; later requests get
    // the same view. The reference stays valid even if creating the view requests others, because
    // inserting into a std::map does not move its elements.
    engine::Component*& view = made[request.id.type];
    if (!view) view = request.create(container, templates.at(request.id.type));
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId& id) const override {
    // find, unlike operator[], works in a const method and adds no null entry for a type that was
    // never requested.
    const auto found = made.find(id.type);
    return found == made.end() ? nullptr : found->second;
  }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// A portrait screen with an event system and a canvas; the trace writes into `written`.
class QaUiCallerTest : public ::testing::Test {
 protected:
  QaUiCallerTest() {
    engine::Screen::SetSize(1080, 1920);
    h.Boot();
    QaTrace::Testing::Reset();
    QaTrace::Testing::SetWriter(&Record);
    written.clear();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    canvas = &engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
  }
  ~QaUiCallerTest() override {
    QaTrace::Testing::Reset();
    engine::Screen::Reset();
  }

  template <typename T>
  T* Get(Views& views) {
    engine::Task<T*> get = views.GetAsync<T>();
    // One frame gives the request a chance to finish. A task still open after it yields null,
    // which the tests assert against.
    h.RunFrames(1);
    return get.IsCompleted() ? get.Result() : nullptr;
  }

  // The test id of every listed control by its object's name ("" without one).
  static std::map<std::string, std::string> ListedIds() {
    std::vector<QaUiDump::Entry> controls, texts;
    QaUiDump::Collect("", controls, texts);
    std::map<std::string, std::string> ids;
    for (const auto& entry : controls) {
      const std::string& line = entry.Line;
      // The line opens with "name=", five characters, and the name runs to the first blank:
      // "name=SendButton qa=feedback_send" has it at 15, so ten characters give "SendButton".
      const std::string name = line.substr(5, line.find(' ') - 5);
      std::string id;
      if (const auto at = line.find(" qa="); at != std::string::npos) {
        const auto end = line.find(' ', at + 4);
        // With the id at the end of the line `end` is npos, and substr cuts the huge count to what
        // is left.
        id = line.substr(at + 4, end - at - 4);
      }
      // emplace keeps the first of two controls with the same name, so two kits that share a name
      // must not be present at once.
      ids.emplace(name, id);
    }
    return ids;
  }

  testing_support::Harness h;
  engine::GameObject* canvas = nullptr;
};

// Screens are traced by their own lines, so a screen the provider makes gets no probe.
class PlainScreen : public UIScreen {};

TEST_F(QaUiCallerTest, AViewFromTheProviderWritesItsShowingAndHidingOnceTheTraceIsOn) {
  if (!QaTrace::Compiled() || !engine::kQaTraceCompiled) GTEST_SKIP() << "the probe is attached only with the switch";
  Views views;
  views.templates.emplace(typeid(FeedbackPanel), FeedbackPanel::MakeTemplate());
  const auto screenBuild = [](engine::GameObject& root) { root.AddComponent<PlainScreen>(); };
  views.templates.emplace(typeid(PlainScreen), engine::Template("PlainScreen", screenBuild, true));

  // Made while the trace is off: no probe, no lines.
  FeedbackPanel* panel = Get<FeedbackPanel>(views);
  ASSERT_NE(panel, nullptr);
  panel->Show();
  panel->Hide();
  EXPECT_EQ(panel->gameObject().GetComponent<QaViewProbe>(), nullptr);

  // Handed out again with the trace on, the same view gets its one probe.
  QaTrace::Testing::AllowWithoutSwitch(true);
  QaTrace::SetEnabled(true);
  // The provider returns the view it already made, so the probe has to be attached on handing out
  // and not on creation alone.
  ASSERT_EQ(Get<FeedbackPanel>(views), panel);
  Get<FeedbackPanel>(views);
  panel->Show();
  h.RunFrames(1);
  panel->Hide();
  EXPECT_EQ(panel->gameObject().GetComponents<QaViewProbe>().size(), 1u);
  const std::string name = "name=FeedbackPanel:" + panel->gameObject().name();
  // Just two lines: the showing with the trace off wrote none, and a second probe from the
  // repeated request would have doubled these.
  EXPECT_EQ(ViewLines(), (std::vector<std::string>{name + " state=on", name + " state=off"}));

  // Made with the trace on, so the missing probe is due to its being a UIScreen.
  PlainScreen* screen = Get<PlainScreen>(views);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->gameObject().GetComponent<QaViewProbe>(), nullptr);
}

// The kit's builders and what their tapped controls are called; each is built under the canvas and shown.
struct Built {
  const char* name;
  std::function<void(engine::Transform& parent)> build;
  // Expected test id by object name; further listed controls are ignored.
  std::map<std::string, std::string> ids;
};

std::vector<Built> Builders() {
  return {
      {"feedback form",
       [](engine::Transform& parent) {
         engine::Instantiate(FeedbackPanel::MakeTemplate(), &parent).GetComponent<FeedbackPanel>()->Show();
       },
       {{"FeedbackText", "feedback_text"}, {"SendButton", "feedback_send"}, {"CloseButton", "feedback_close"}}},
      {"policy window",
       [](engine::Transform& parent) {
         PolicyWindowView::RegisterTemplate();
         engine::Instantiate(engine::Templates::Get(PolicyWindowView::TemplateName), &parent)
             .GetComponent<PolicyWindowView>()
             ->Show("Terms", "Text");
       },
       {{"CloseButton", "policy_close"}}},
      {"HUD widget",
       [](engine::Transform& parent) {
         engine::Instantiate(SlotWidgetTemplates::Make("BossWidget", "hud_widget_boss", "Main/hud.widget.boss"),
                             &parent);
       },
       {{"BossWidget", "widget_BossWidget"}}},
      {"modal popup",
       [](engine::Transform& parent) {
         auto& popup = engine::Instantiate(ModalPopupView::MakeTemplate(), &parent);
         // Switched on directly, without opening the popup, so that the subview and its buttons
         // are active when the listing is taken.
         popup.transform().Find("ModalSubviewMedium")->gameObject().SetActive(true);
       },
       {{"ModalSubviewMedium", "modal_medium"},
        {"ButtonOk", "modal_ok"},
        {"ButtonCancel", "modal_cancel"},
        {"ButtonConfirm", "modal_confirm"}}},
  };
}

TEST_F(QaUiCallerTest, TheKitsControlsBuiltWhileTheTraceIsOnAreListedWithTheirTestIds) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the controls are tagged only with the switch";
  QaTrace::Testing::AllowWithoutSwitch(true);
  for (const bool on : {true, false}) {
    for (const Built& built : Builders()) {
      SCOPED_TRACE(std::string(built.name) + (on ? ", trace on" : ", trace off"));
      // Set anew for each kit, because the listing further down leaves the trace on.
      QaTrace::SetEnabled(on);
      auto& holder = engine::GameObject::CreateUI("Holder", &canvas->transform());
      holder.rectTransform()->SetAnchorMin({0, 0});
      holder.rectTransform()->SetAnchorMax({1, 1});
      built.build(holder.transform());
      h.RunFrames(1);
      // On again just for the listing: kits built with the trace off must show an empty id here,
      // which proves that ids are given at building time.
      QaTrace::SetEnabled(true);
      const auto listed = ListedIds();
      for (const auto& [control, id] : built.ids) {
        const auto found = listed.find(control);
        ASSERT_NE(found, listed.end()) << control << " is not listed";
        EXPECT_EQ(found->second, on ? id : "") << control;
      }
      // Destroyed at once, or the CloseButton of the feedback form would still be there beside
      // that of the policy window.
      engine::Object::DestroyImmediate(&holder);
    }
  }
}

// Two screens told apart by their types, each with a content root and a back button.
class ShopScreen final : public UIScreen {};
class GangScreen final : public UIScreen {};

// Builds a screen whose content root is inactive before the screen component is added, so it
// starts closed. The trace calls the screen by its type, so `name` does not show up in the
// expected lines.
template <class T>
T& ClosedScreen(const std::string& name, engine::Transform& parent) {
  engine::GameObject& go = engine::GameObject::CreateUI(name, &parent);
  engine::GameObject& root = engine::GameObject::CreateUI("Content", &go.transform());
  root.SetActive(false);
  engine::GameObject& back = engine::GameObject::CreateUI("Back", &root.transform());
  back.AddComponent<engine::ui::Image>();
  auto& screen = go.AddComponent<T>();
  screen.contentRootT = static_cast<engine::RectTransform*>(&root.transform());
  screen.backButton = &back.AddComponent<MButton_Click>();
  return screen;
}

// Every screen that opens or closes writes its line with the stack; the cause is the kit button tapped just
// before (by its id), the back key, or nothing ("auto").
TEST_F(QaUiCallerTest, ScreensWriteTheirLinesWithTheTapOrTheBackKeyThatCausedThem) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  MSound::Init(std::make_shared<MSound>());
  QaTrace::SetEnabled(true);
  auto& shop = ClosedScreen<ShopScreen>("Shop", canvas->transform());
  auto& gang = ClosedScreen<GangScreen>("Gang", canvas->transform());
  engine::GameObject& opener = engine::GameObject::CreateUI("OpenGang", &canvas->transform());
  opener.AddComponent<engine::ui::Image>();
  auto& button = opener.AddComponent<MButton_Click>();
  button.id = "open_gang";
  button.OnClickAdd([&gang] { gang.Show(true); });

  shop.Show(true);
  engine::ui::PointerEventData tap;
  tap.position = {10, 10};
  // The events go straight to the button's handlers, so the position needs no object under it. The
  // click opens Gang inside the handler, which makes this tap the cause of that opening.
  button.OnPointerDown(tap);
  button.OnPointerClick(tap);
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  h.RunFrames(2);
  // The sound instance set up above is static; dropping it keeps it out of later tests.
  MSound::inst.reset();

  const std::vector<std::string> screens = testing_support::QaDetails(written, "screen");
  // An opening line carries a stack that already holds the new screen; the closing line shows what
  // is left, as the back key closes just the top screen.
  EXPECT_EQ(screens, (std::vector<std::string>{
                         "name=ShopScreen open=1 src=auto stack=ShopScreen",
                         "name=GangScreen open=1 src=tap:open_gang stack=ShopScreen>GangScreen",
                         "name=GangScreen open=0 by=back stack=ShopScreen",
                     }));
}

}  // namespace qa_ui_caller_tests
