#include <gtest/gtest.h>

#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "ui/input/ESwipeDirection.h"
#include "ui/input/ISwipeInfoProvider.h"

namespace swipe_in_game_test {

using SwipeInGameTest = BootedGameRuns;

// The booted game watches the screen for swipes from the start: strokes of the first finger come out of the
// app-wide stream as directions, a short one as none.
TEST_F(SwipeInGameTest, StrokesOnTheBoardComeOutOfTheAppWideSwipeStream) {
  auto h = Boot(start);
  auto swipes = ServiceLocator::Instance()->Get<ISwipeInfoProvider>();
  ASSERT_TRUE(swipes);
  std::vector<ESwipeDirection> seen;
  engine::rx::Disposable subscription = swipes->OnSwiped().Subscribe([&seen](ESwipeDirection d) { seen.push_back(d); });
  const struct {
    engine::Vector2 from, to;
  } strokes[] = {{{100, 500}, {400, 520}}, {{300, 300}, {305, 310}}, {{300, 800}, {290, 400}}};
  for (const auto& s : strokes) {
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, s.from);
    h->RunFrames(1);
    engine::Input::QueueTouch(0, engine::TouchPhase::Moved, (s.from + s.to) * 0.5f);
    h->RunFrames(1);
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, s.to);
    h->RunFrames(2);
  }
  EXPECT_EQ(seen, (std::vector<ESwipeDirection>{ESwipeDirection::Right, ESwipeDirection::Down}));
  subscription->Dispose();
}

}  // namespace swipe_in_game_test
