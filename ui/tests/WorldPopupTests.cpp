#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Pool.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "ui/components/WorldPopup.h"

namespace world_popup_tests {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

std::shared_ptr<engine::Sprite> Icon() {
  return engine::Sprite::Create(engine::Texture2D::FromImage(engine::Image(4, 4)), engine::Rect(0, 0, 4, 4));
}

// The board's popup template in the global pool, with a linear look over one second so that poses read in
// round numbers.
class WorldPopupTest : public ::testing::Test {
 protected:
  WorldPopupTest() {
    h.SetStep(0.125);
    GameObject& holder = GameObject::Create("templates");
    holder.SetActive(false);
    tmpl = &WorldPopup::MakeTemplate(holder.transform(), WorldPopup::FeeSubtype, 1);
    tmpl->duration = 1;
    tmpl->moveTo = 2;
    tmpl->scaleTo = 3;
    tmpl->positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    tmpl->scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    tmpl->gradient.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
    pool.templates.emplace_back(*tmpl);
    pool.Init();
  }

  static WorldPopup* Take() { return Pool::Get<WorldPopup>(WorldPopup::FeeSubtype); }

  testing_support::Harness h;
  WorldPopup* tmpl = nullptr;
  Pool pool;
};

// Each part shows only with its content, and both take the popup's colour.
TEST_F(WorldPopupTest, APartWithoutContentIsHiddenAndBothPartsTakeThePopupsColour) {
  const Color gold{1, 0.8f, 0.2f, 1};
  const struct {
    const char* name;
    bool text;
    bool sprite;
  } cases[] = {
      {"text only", true, false}, {"icon only", false, true}, {"both", true, true}, {"none", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorldPopup* popup = Take();
    ASSERT_NE(popup, nullptr);
    PopupData data;
    if (c.text) data.text = "+40";
    if (c.sprite) data.sprite = Icon();
    data.color = gold;
    popup->Show(data);
    EXPECT_EQ(popup->textMeshPro->gameObject().activeSelf(), c.text);
    EXPECT_EQ(popup->image->gameObject().activeSelf(), c.sprite);
    if (c.text) {
      EXPECT_EQ(popup->textMeshPro->text, "+40");
    }
    if (c.sprite) {
      EXPECT_EQ(popup->image->sprite(), data.sprite);
    }
    EXPECT_EQ(popup->startTextColor, gold);
    EXPECT_EQ(popup->startImageColor, gold);
    popup->Push();
  }
}

// One step a frame: at half time it is half grown, half risen and half faded; it stays drawn until the
// summed frame times reach the duration and goes back to the pool on the frame after.
TEST_F(WorldPopupTest, AShowGrowsRisesAndFadesFrameByFrameThenGoesBackToThePool) {
  WorldPopup* popup = Take();
  ASSERT_NE(popup, nullptr);
  PopupData data;
  data.text = "+40";
  data.color = {1, 0.5f, 0, 1};
  data.position = {4, 0, -2};
  popup->Show(data);
  h.RunFrames(4);
  const engine::Transform& t = popup->transform();
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-5f);
  EXPECT_NEAR(t.localPosition().y, 1, 1e-5f) << "risen half of moveTo along Y";
  EXPECT_NEAR(t.localPosition().x, 4, 1e-5f);
  EXPECT_NEAR(t.localPosition().z, -2, 1e-5f);
  EXPECT_NEAR(popup->textMeshPro->color.a, 0.5f, 1e-5f) << "the popup's colour times the gradient";
  EXPECT_NEAR(popup->textMeshPro->color.g, 0.5f, 1e-5f);
  h.RunFrames(4);
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "the full second has only just been drawn";
  EXPECT_NEAR(t.localPosition().y, 2, 1e-5f);
  h.RunFrames(1);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->transform().parent()->name(), "WorldPopupPool");
  EXPECT_EQ(Take(), popup) << "the returned popup is handed out again";
}

// Showing again while a show runs starts over from the new point; a popup pushed early stops its show.
TEST_F(WorldPopupTest, ASecondShowRestartsFromTheNewPointAndAnEarlyPushStopsTheShow) {
  WorldPopup* popup = Take();
  ASSERT_NE(popup, nullptr);
  PopupData data;
  data.text = "+1";
  popup->Show(data);
  h.RunFrames(6);
  data.position = {10, 0, 10};
  // Shown between frames, the first step takes the last frame's time: with three more it is half way.
  popup->Show(data);
  h.RunFrames(3);
  EXPECT_NEAR(popup->transform().localPosition().x, 10, 1e-5f);
  EXPECT_NEAR(popup->transform().localScale().x, 1.5f, 1e-5f) << "the time starts over";
  h.RunFrames(4);
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "the first show's end does not cut the second short";

  popup->Push();
  EXPECT_FALSE(popup->IsShowing());
  WorldPopup* again = Take();
  ASSERT_EQ(again, popup);
  h.RunFrames(12);
  EXPECT_TRUE(again->gameObject().activeSelf())
      << "no stopped show hands it back behind the new holder's back";
}

}  // namespace world_popup_tests
