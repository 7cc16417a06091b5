#include "economy/presentation/PopupMediatorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "economy/presentation/RewardPopupViewRegistry.h"
#include "economy/tests/PresentationTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace popup_mediator_tests {

using PresentationTests::FakeViewProvider;

constexpr double kStep = 0.02;

class PopupMediatorTest : public ::testing::Test {
 protected:
  PopupMediatorTest() : h(kStep) {
    h.Boot();
    engine::GameObject& go = engine::GameObject::CreateUI("Mediator");
    mediator = &go.AddComponent<PopupMediatorView>();
    animation = &go.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "start";
    clip->length = 1.0f;
    animation->SetClip(clip);
    mediator->_eventStartAnimation = animation;
    mediator->_mediatrTitle = &engine::GameObject::CreateUI("Title", &go.transform()).AddComponent<engine::ui::Text>();
    go.SetActive(false);
    data.LocalizedUpTitle = "Round two";
  }

  // Frames until the show ends, in seconds of frame time.
  double SecondsUntil(const engine::Task<>& show) {
    const double start = engine::Time::timeAsDouble();
    h.RunUntil([&] { return show.IsCompleted(); }, 1000);
    return engine::Time::timeAsDouble() - start;
  }

  testing_support::Harness h;
  PopupMediatorView* mediator = nullptr;
  engine::Animation* animation = nullptr;
  ResultViewData data;
};

// The show plays the clip, lets the flow go on at 0.9 of it in scaled time and hides at 0.95 of it in real
// time; without the basic animation no clip plays and the hide comes after 4.75 s; the next show plays again.
TEST_F(PopupMediatorTest, TheShowEndsNearTheClipsEndAndTheViewHidesSoonAfter) {
  engine::Task<> show = mediator->Show(data);
  EXPECT_TRUE(mediator->gameObject().activeSelf());
  EXPECT_EQ(mediator->_mediatrTitle->text(), "Round two");
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_NEAR(SecondsUntil(show), 0.9, kStep + 1e-6);
  EXPECT_TRUE(mediator->gameObject().activeSelf());
  h.RunFor(0.06);
  EXPECT_FALSE(mediator->gameObject().activeSelf()) << "hidden at 0.95 s";

  animation->Stop();
  mediator->basicAnimation = false;
  engine::Task<> quiet = mediator->Show(data);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(mediator->basicAnimation);
  EXPECT_NEAR(SecondsUntil(quiet), 0.9, kStep + 1e-6) << "the flow still goes on with the clip's length";
  h.RunFor(4.7 - 0.9);
  EXPECT_TRUE(mediator->gameObject().activeSelf());
  h.RunFor(0.1);
  EXPECT_FALSE(mediator->gameObject().activeSelf()) << "hidden at 4.75 s";

  engine::Task<> again = mediator->Show(data);
  EXPECT_TRUE(animation->isPlaying());
}

// A tap ends the show's wait at once, as does a finger already on the screen when it starts.
TEST_F(PopupMediatorTest, ATapEndsTheWait) {
  engine::Task<> show = mediator->Show(data);
  h.RunFor(0.2);
  EXPECT_FALSE(show.IsCompleted());
  engine::Input::QueueMouseButton(0, true, {10, 10});
  h.RunFrames(1);
  EXPECT_TRUE(show.IsSucceeded());
  engine::Input::QueueMouseButton(0, false, {10, 10});
  h.RunFrames(2);

  engine::Input::QueueTouch(0, engine::TouchPhase::Began, {10, 10});
  h.RunFrames(2);
  ASSERT_GT(engine::Input::touchCount(), 0);
  engine::Task<> held = mediator->Show(data);
  EXPECT_TRUE(held.IsSucceeded());
  engine::Input::QueueTouch(0, engine::TouchPhase::Ended, {10, 10});
  h.RunFrames(2);
}

// Without a start clip the view shows, logs it and stays up with no hide scheduled.
TEST_F(PopupMediatorTest, AMissingClipIsLoggedAndTheViewStays) {
  animation->SetClip(nullptr);
  engine::LogCapture log;
  engine::Task<> show = mediator->Show(data);
  EXPECT_TRUE(show.IsSucceeded());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Mediator: Animation clip is missing!"));
  h.RunFor(6);
  EXPECT_TRUE(mediator->gameObject().activeSelf());
}

// The registry loads a supported mediator once and keeps it; an unsupported type, no view or a failed load
// give none and keep nothing.
TEST(RewardPopupViewRegistryTest, LoadsASupportedMediatorOnceAndKeepsOnlyRealOnes) {
  testing_support::Harness h;
  h.Boot();
  auto provider = std::make_shared<FakeViewProvider>();
  RewardPopupViewRegistry registry({RewardPopupViewRegistry::MediatorType::Of<PopupMediatorView>()}, provider);
  const std::type_index type(typeid(PopupMediatorView));

  engine::Task<PopupMediatorView*> none = registry.GetMediatorInstance(type);
  EXPECT_EQ(none.Result(), nullptr);
  EXPECT_EQ(registry.CachedMediatorInstance(type), nullptr);

  provider->failures[type] = "offline";
  engine::Task<PopupMediatorView*> failed = registry.GetMediatorInstance(type);
  EXPECT_EQ(failed.Result(), nullptr);
  provider->failures.clear();

  auto& view = engine::GameObject::CreateUI("Mediator").AddComponent<PopupMediatorView>();
  provider->views[type] = &view;
  registry.Initialize();
  EXPECT_EQ(registry.CachedMediatorInstance(type), &view);
  engine::Task<PopupMediatorView*> cached = registry.GetMediatorInstance(type);
  EXPECT_EQ(cached.Result(), &view);
  EXPECT_EQ(provider->requests[type], 3) << "the cached view is not asked for again";

  engine::Task<PopupMediatorView*> unsupported = registry.GetMediatorInstance(typeid(int));
  EXPECT_EQ(unsupported.Result(), nullptr);
}

}  // namespace popup_mediator_tests
