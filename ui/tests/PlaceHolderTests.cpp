/*
 * Covers the two ways a tutorial place can lack its scene object: no rectangle to point at, and no
 * button to observe. The first quietly yields the zero vector, the second logs an error and yields
 * null.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Harness.h"
#include "ui/tutorial/PlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace place_holder_tests {

using engine::GameObject;

TEST(PlaceHolderTest, CenterIsTheMidpointOfTheWorldRectAndZeroWithoutOrAfterTheRect) {
  testing_support::Harness h{0.1};
  h.Boot();
  GameObject& go = GameObject::CreateUI("Spot");
  auto& rect = static_cast<engine::RectTransform&>(go.transform());
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition({10, 20});
  rect.SetSizeDelta({40, 60});

  PlaceHolder place;
  // Zero stands for a missing rectangle, so callers cannot tell it from a rectangle centred on the
  // origin.
  EXPECT_EQ(place.GetCenter(), engine::Vector2(0, 0)) << "no rectangle";
  place.PlaceRect = &rect;
  const engine::Vector2 center = place.GetCenter();
  const auto corners = rect.GetWorldCorners();
  // Corners 0 and 2 are diagonal, so their average is the midpoint.
  EXPECT_FLOAT_EQ(center.x, (corners[0].x + corners[2].x) / 2);
  EXPECT_FLOAT_EQ(center.y, (corners[0].y + corners[2].y) / 2);
  // Shows that the match above does not come from the zero fallback.
  EXPECT_NE(center, engine::Vector2(0, 0));

  engine::Object::DestroyImmediate(&go);
  EXPECT_EQ(place.GetCenter(), engine::Vector2(0, 0)) << "destroyed rectangle";
}

TEST(PlaceHolderTest, FocusTargetWithoutButtonLogsAndGivesNone) {
  engine::LogCapture log;
  TutorialFocusTarget target;
  target.ClickablePlace = EPlaceHolder::RollDice;
  // Reads the place through the base type, as code that knows just PlaceHolder would.
  const PlaceHolder& asPlace = target;
  EXPECT_EQ(asPlace.ClickablePlace, EPlaceHolder::RollDice);
  EXPECT_EQ(target.GetObservedButton(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ObservedButton is null")) << log.Dump();
}

}  // namespace place_holder_tests
