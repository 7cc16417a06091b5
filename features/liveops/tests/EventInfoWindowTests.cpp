/*
 * Runs the event info window controller against a window made from its own template, with a
 * scripted provider in place of asset loading. The fixture boots the harness, makes the hidden
 * window and hands the provider to the controller; the tests then script the answers, call Show
 * and read the view's texts and active state. The provider's request count tells reuse of the
 * loaded window from a new load. A last test checks which bindings the live-ops installer makes
 * with and without a window reference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LocalizedText.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/bots/IBotsStorage.h"
#include "features/liveops/eventinfo/EventInfoInstaller.h"
#include "features/liveops/eventinfo/EventInfoWindowController.h"
#include "features/liveops/eventinfo/EventInfoWindowView.h"
#include "tests/support/Harness.h"
#include "ui/ViewBinding.h"

namespace event_info_window_tests {

// Answers each request with the next scripted answer: a view, none, or a failure.
class ScriptedViews final : public IViewProvider {
 public:
  // Indexed by request number; at() throws out_of_range past the end, so an unscripted load cannot
  // pass for an empty one.
  std::vector<std::function<engine::Component*()>> answers;
  // While set, it replaces the script for each request, so the test decides when the load ends;
  // not owned.
  engine::TaskCompletionSource<engine::Component*>* held = nullptr;
  int requests = 0;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    const int index = requests++;
    if (held) return held->Task();
    return Answer(answers.at(static_cast<std::size_t>(index)));
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  // A coroutine, so a throw from the scripted answer is captured in the task as a failed load
  // instead of leaving GetByBinding; the function is taken by value so that it lives in the
  // coroutine's frame.
  static engine::Task<engine::Component*> Answer(std::function<engine::Component*()> answer) { co_return answer(); }
};

// Positional, so the order must follow the fields of EventInfoWindowData. Keys("RatRace") begins
// with "RatRace/info.howto", and no two keys are alike, so swapped texts show up.
EventInfoWindowData Keys(const std::string& feature) {
  auto key = [&feature](const char* part) { return feature + "/info." + part; };
  return {key("howto"),       key("common.title"),      key("common.description"),
          key("personal.title"), key("personal.description"), key("competition.title"),
          key("competition.description"), key("restart.title"), key("restart.description")};
}

std::vector<std::string> Shown(EventInfoWindowView& view) {
  std::vector<std::string> terms;
  for (const auto& text : view.texts) terms.push_back(text ? text->term() : "<none>");
  return terms;
}

std::vector<std::string> AllKeys(const EventInfoWindowData& d) {
  return {d.HowtoTitleKey,          d.CommonTitleKey,          d.CommonDescriptionKey,
          d.PersonalTitleKey,       d.PersonalDescriptionKey,  d.CompetitionTitleKey,
          d.CompetitionDescriptionKey, d.RestartTitleKey,      d.RestartDescriptionKey};
}

class EventInfoWindowTest : public ::testing::Test {
 protected:
  EventInfoWindowTest() {
    h.Boot();
    view = engine::Instantiate(EventInfoWindowViews::MakeWindow()).GetComponent<EventInfoWindowView>();
    controller = std::make_shared<EventInfoWindowController>(views);
  }
  // Disposes the controller while the other members still live; the harness is declared first and
  // so is destroyed last.
  ~EventInfoWindowTest() override { controller->Dispose(); }

  testing_support::Harness h;
  EventInfoWindowView* view = nullptr;
  std::shared_ptr<ScriptedViews> views = std::make_shared<ScriptedViews>();
  std::shared_ptr<EventInfoWindowController> controller;
};

// The rat race's keys, the close button, then the PvP season's keys in the same window.
TEST_F(EventInfoWindowTest, TwoFeaturesShowTheirKeysInOneWindow) {
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "made hidden";
  views->answers = {[this] { return view; }};
  // Hiding before a window was loaded must not start a load: the request count of 1 at the end
  // belongs to the first Show.
  controller->Hide();
  controller->Show(Keys("RatRace"));
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(Shown(*view), AllKeys(Keys("RatRace")));
  view->closeButton->onClick.Invoke();
  EXPECT_FALSE(view->gameObject().activeSelf());
  controller->Show(Keys("Pvp"));
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(Shown(*view), AllKeys(Keys("Pvp")));
  EXPECT_EQ(views->requests, 1);
  EXPECT_EQ(controller->View(), view);
}

// A failed load is logged and dropped, a load without a view is dropped, and the next Show loads again.
TEST_F(EventInfoWindowTest, AFailedOrEmptyLoadIsRetriedOnTheNextShow) {
  engine::LogCapture log;
  views->answers = {[]() -> engine::Component* { throw std::runtime_error("content offline"); },
                    []() -> engine::Component* { return nullptr; }, [this] { return view; }};
  controller->Show(Keys("RatRace"));
  EXPECT_TRUE(log.ContainsPart("[EventInfoWindowController] The info window did not load: ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("content offline"));
  // This load ends without a view. Were the null kept as the result, the third Show would not ask
  // again and the count would stop at 2.
  controller->Show(Keys("RatRace"));
  EXPECT_FALSE(view->gameObject().activeSelf());
  controller->Show(Keys("RatRace"));
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(views->requests, 3);
}

// Shows made while the window loads share the load; the last one's keys stay.
TEST_F(EventInfoWindowTest, ShowsDuringALoadShareItAndTheLastKeysStay) {
  engine::TaskCompletionSource<engine::Component*> load;
  views->held = &load;
  controller->Show(Keys("RatRace"));
  controller->Show(Keys("Pvp"));
  EXPECT_EQ(views->requests, 1);
  load.TrySetResult(view);
  // Gives the waiting code frames to resume in once the result is set.
  h.RunFrames(2);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(Shown(*view), AllKeys(Keys("Pvp")));
}

}  // namespace event_info_window_tests

namespace event_info_installer_tests {

// The live-ops installer brings the bots and, given a reference, the window; without one the window's
// controller is not bound.
TEST(LiveOpsInstallerTest, TheWindowIsBoundOnlyWithAReference) {
  testing_support::Harness h;
  h.Boot();
  for (const bool withReference : {true, false}) {
    engine::di::Container container;
    LiveOpsInstaller installer;
    // An untouched installer already carries a reference, so the first pass needs no setup.
    if (!withReference) installer.eventInfoWindowReference.reset();
    container.Install(installer);
    EXPECT_EQ(container.HasBinding<IEventInfoWindowController>(), withReference);
    EXPECT_EQ(container.HasBinding<ViewBinding>(), withReference);
    EXPECT_TRUE(container.HasBinding<IBotsController>());
    EXPECT_TRUE(container.HasBinding<IBotsStorage>());
  }
}

}  // namespace event_info_installer_tests
