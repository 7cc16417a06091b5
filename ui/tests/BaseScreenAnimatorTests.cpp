/*
 * Checks how a BaseScreenAnimator turns its screen's events into animator playback: AfterOpen
 * plays "open" from its start and BeforeClose disables the animator. The fixture puts the driver
 * and the animator on a view apart from the screen, so the screen's event is the link between
 * them. The tests raise events by hand through that link and read the state on the animator's
 * layer 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"
#include "ui/BaseScreenAnimator.h"
#include "ui/UIScreen.h"

namespace base_screen_animator_tests {

using engine::GameObject;

// No transition is added, so an animator that starts in "idle" reaches "open" only when code plays
// it.
engine::AnimatorControllerPtr IdleAndOpen() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer base;
  base.defaultState = "idle";
  for (const char* name : {"idle", "open"}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 1;
    engine::AnimatorState s;
    s.name = name;
    s.clip = clip;
    base.states.push_back(s);
  }
  c->layers = {base};
  return c;
}

class BaseScreenAnimatorTest : public ::testing::Test {
 protected:
  BaseScreenAnimatorTest() {
    h.Boot();
    // The screen only raises its events here; its own set-up is not needed.
    GameObject& screenObject = GameObject::CreateUI("Screen");
    screenObject.SetActive(false);
    screen = &screenObject.AddComponent<UIScreen>();
    GameObject& view = GameObject::Create("View");
    // The view stays inactive until both of the driver's fields are set, so its activation finds
    // the screen and the animator in place.
    view.SetActive(false);
    animator = &view.AddComponent<engine::Animator>();
    animator->SetController(IdleAndOpen());
    driver = &view.AddComponent<BaseScreenAnimator>();
    driver->targetScreen = screen;
    driver->animator = animator;
    view.SetActive(true);
    h.RunFrames(1);
  }

  void Raise(ScreenEventType type) { screen->OnEvent(ScreenEvent(type)); }
  bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

  testing_support::Harness h;
  UIScreen* screen = nullptr;
  engine::Animator* animator = nullptr;
  BaseScreenAnimator* driver = nullptr;
};

TEST_F(BaseScreenAnimatorTest, EveryOpeningPlaysTheOpenStateFromItsStartAndClosingStopsTheAnimator) {
  ASSERT_TRUE(Playing("idle"));
  // Only the end of an opening starts the animation; the other events leave it alone.
  for (auto type : {ScreenEventType::Init, ScreenEventType::BeforeOpen, ScreenEventType::AfterClose}) Raise(type);
  EXPECT_TRUE(Playing("idle"));

  Raise(ScreenEventType::AfterOpen);
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(Playing("open"));
  // These frames move the state off zero; without them the zero read after the second opening
  // would not show a restart.
  h.RunFrames(10);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  Raise(ScreenEventType::BeforeClose);
  EXPECT_FALSE(animator->enabled());

  // The next opening switches the animator back on and starts over.
  Raise(ScreenEventType::AfterOpen);
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(Playing("open"));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(BaseScreenAnimatorTest, WithoutAnAnimatorOrOnceDestroyedItDoesNothing) {
  driver->animator = nullptr;
  Raise(ScreenEventType::AfterOpen);
  EXPECT_TRUE(Playing("idle"));

  driver->animator = animator;
  engine::Object::Destroy(driver);
  h.RunFrames(1);
  // The screen no longer reaches the destroyed component.
  Raise(ScreenEventType::AfterOpen);
  EXPECT_TRUE(Playing("idle"));
  Raise(ScreenEventType::BeforeClose);
  // A live driver would have switched the animator off here, as the first test shows.
  EXPECT_TRUE(animator->enabled());
}

}  // namespace base_screen_animator_tests
