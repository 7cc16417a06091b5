/*
 * Exercises a set of small display components: badges, pair rows and lists, colour ramps and
 * presets, an outline label that copies its main one, a shine effect, texture scrolling and
 * falling banknotes. A shared fixture boots the harness, makes a canvas and captures the log, and
 * two derived fixtures add a prepared text pair or money effect. Most components are added to
 * active objects and wired afterwards through public fields. Where a component acts on a canvas
 * update or over time, the test steps frames and works out the expected value from the step
 * length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/components/GradientImageArray.h"
#include "ui/components/MoveUVS.h"
#include "ui/components/PairDrawer.h"
#include "ui/components/PaperMoneyEffect.h"
#include "ui/components/ProductInfoDrawer.h"
#include "ui/components/TmpTextSync.h"
#include "ui/components/UIEffect.h"
#include "ui/components/UINotification.h"
#include "ui/components/UIStateColorController.h"

namespace small_component_tests {

using engine::Color;
using engine::GameObject;
using engine::LogType;
namespace eui = engine::ui;

// Compares the channels one by one within 1e-5, which absorbs float rounding in blended colours;
// `what` names the label in a failure message.
void ExpectColor(Color actual, Color expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

class SmallComponentTest : public ::testing::Test {
 protected:
  SmallComponentTest() {
    h.Boot();
    canvas = &GameObject::CreateUI("Canvas").AddComponent<eui::Canvas>();
  }
  // Without a parent the node goes under the canvas, so graphics made here still have one above
  // them.
  GameObject& Node(const std::string& name, engine::Transform* parent = nullptr) {
    return GameObject::CreateUI(name, parent ? parent : &canvas->transform());
  }
  eui::Text& Label(const std::string& name, engine::Transform* parent = nullptr) {
    return Node(name, parent).AddComponent<eui::Text>();
  }

  testing_support::Harness h;
  eui::Canvas* canvas = nullptr;
  // Captures from before the constructor body runs, so warnings raised while a test sets up are
  // included as well.
  engine::LogCapture log;
};

TEST_F(SmallComponentTest, ABadgeWritesItsValueOrTheEmptyTextAlsoWhenHiding) {
  GameObject& go = Node("Badge");
  auto& badge = go.AddComponent<UINotification>();
  badge.rootT = go.rectTransform();
  badge.text = &Label("Count", &go.transform());
  struct Case {
    bool show;
    std::optional<std::string> value;
    const char* text;
  };
  const Case cases[] = {
      {true, "5", "5"}, {true, std::nullopt, ""}, {false, "3", "3"}, {false, std::nullopt, ""}};
  for (const Case& c : cases) {
    // Puts a stale text in place before each case, so an expected empty string proves that Show
    // wrote it, even when hiding.
    badge.text->SetText("old");
    badge.Show(c.show, c.value);
    EXPECT_EQ(go.activeSelf(), c.show);
    EXPECT_EQ(badge.text->text(), c.text);
  }
  GameObject& bare = Node("Bare");
  auto& noText = bare.AddComponent<UINotification>();
  noText.rootT = bare.rectTransform();
  // The text field is null here: hiding with a value has to skip the label and still switch the
  // root off.
  noText.Show(false, "1");
  EXPECT_FALSE(bare.activeSelf());

  GameObject& info = Node("Info");
  auto& product = info.AddComponent<ProductInfoDrawer_Case>();
  product.Show(false);
  EXPECT_FALSE(info.activeSelf() || product.IsShown);
  product.Show(true);
  EXPECT_TRUE(info.activeSelf() && product.IsShown);
}

TEST_F(SmallComponentTest, APairRowColoursALabelOnlyForANonZeroColour) {
  GameObject& go = Node("Pair");
  auto& pair = go.AddComponent<PairDrawer>();
  pair._keyText = &Label("Key", &go.transform());
  pair._valueText = &Label("Value", &go.transform());
  // Each label's colour before drawing. A given colour with all four channels at zero means that
  // this one is kept.
  const Color own{0.1f, 0.2f, 0.3f, 1};
  struct Case {
    Color given;
    Color shown;
  };
  // The test for zero is approximate and covers alpha too: an alpha of 1e-6 still counts as no
  // colour, while black at alpha 0.5 is a real colour and is applied.
  const Case cases[] = {{{0, 0, 0, 0}, own},
                        {{0, 0, 0, 1e-6f}, own},
                        {{0, 0, 0, 0.5f}, {0, 0, 0, 0.5f}},
                        {{1, 0, 0, 1}, {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    pair._keyText->SetColor(own);
    pair._valueText->SetColor(own);
    // The value's colour is zero in all cases, which shows that the two labels are decided
    // separately.
    pair.Draw({"Income", "+500", c.given, {0, 0, 0, 0}});
    EXPECT_EQ(pair._keyText->text(), "Income");
    EXPECT_EQ(pair._valueText->text(), "+500");
    ExpectColor(pair._keyText->color(), c.shown, "key");
    ExpectColor(pair._valueText->color(), own, "value");
  }
}

TEST_F(SmallComponentTest, APairListDrawsOneRowPerRecordInOrderAndAnEmptyListRemovesThem) {
  GameObject& go = Node("List");
  auto& list = go.AddComponent<PairListDrawer>();
  GameObject& rows = Node("Rows", &go.transform());
  list.RootT = go.rectTransform();
  list._containerT = rows.rectTransform();
  // The template sits beside the rows container, not in it, so it does not enter the child counts
  // below.
  GameObject& rowTemplate = Node("Row", &go.transform());
  auto& proto = rowTemplate.AddComponent<PairDrawer>();
  proto._keyText = &Label("Key", &rowTemplate.transform());
  proto._valueText = &Label("Value", &rowTemplate.transform());
  rowTemplate.SetActive(false);
  list._pairDrawerPrefab = &proto;

  PairListDrawerArgs args;
  args.PairArgsList = {{"Roubles", "100"}, {"Dollars", "5"}};
  list.Draw(args);
  args.PairArgsList = {{"Seeds", "7"}, {"Energy", "3"}, {"Shards", "1"}};
  list.Draw(args);
  // The second Draw replaced two rows with three in the same frame. The children are counted only
  // after a frame, when the removed rows have left the container.
  h.RunFrames(1);
  ASSERT_EQ(list._pairDrawers.size(), 3u);
  ASSERT_EQ(rows.transform().childCount(), 3);
  const char* keys[] = {"Seeds", "Energy", "Shards"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list._pairDrawers[static_cast<std::size_t>(i)]->_keyText->text(), keys[i]);
    // The drawer list and the hierarchy must agree in order, since the hierarchy is what the
    // layout shows.
    EXPECT_EQ(&list._pairDrawers[static_cast<std::size_t>(i)]->transform(), &rows.transform().GetChild(i));
  }
  list.Draw({});
  h.RunFrames(1);
  EXPECT_TRUE(list._pairDrawers.empty());
  EXPECT_EQ(rows.transform().childCount(), 0);
}

TEST_F(SmallComponentTest, ImagesAlongARampTakeTheirClampedShareOfIt) {
  GameObject& go = Node("Ramp");
  auto& ramp = go.AddComponent<GradientImageArray>();
  for (float position : {-1.0f, 0.5f, 2.0f})
    ramp.items.emplace_back(&Node("Step", &go.transform()).AddComponent<eui::Image>(), position);
  // An entry without an image has to be skipped and must not stop SetColor. The other three
  // positions clamp to 0, 0.5 and 1, giving black, mid grey and white.
  ramp.items.emplace_back(nullptr, 0.3f);
  ramp.SetColor({0, 0, 0, 1}, {1, 1, 1, 1});
  ExpectColor(ramp.items[0].first->color(), {0, 0, 0, 1});
  ExpectColor(ramp.items[1].first->color(), {0.5f, 0.5f, 0.5f, 1});
  ExpectColor(ramp.items[2].first->color(), {1, 1, 1, 1});
}

TEST_F(SmallComponentTest, ColourPresetsApplyByIndexOrExactNameAndAMissOnlyWarns) {
  GameObject& go = Node("Offer");
  auto& controller = go.AddComponent<UIStateColorController>();
  auto& frame = Node("Frame", &go.transform()).AddComponent<eui::Image>();
  auto& title = Label("Title", &go.transform());
  const Color grey{0.5f, 0.5f, 0.5f, 1}, purple{0.6f, 0.2f, 0.8f, 1}, gold{1, 0.8f, 0.1f, 1};
  // "Epic" begins with an entry that has no graphic, so applying it also checks that the entries
  // after it are still coloured.
  controller.presets = {{"Common", {{&frame, grey}, {&title, grey}}},
                        {"Epic", {{nullptr, gold}, {&frame, purple}, {&title, gold}}},
                        {"Legendary", {{&frame, gold}}}};
  controller.ApplyPreset("Epic");
  ExpectColor(frame.color(), purple);
  ExpectColor(title.color(), gold);
  controller.ApplyPreset(0);
  ExpectColor(frame.color(), grey);

  // With three presets the valid indices are 0 to 2, so 3 is just past the end. The name below
  // differs from "Epic" only in case and must miss too.
  controller.ApplyPreset(3);
  controller.ApplyPreset(-1);
  controller.ApplyPreset("epic");
  ExpectColor(frame.color(), grey, "no preset applied");
  // The warnings say in Russian that no preset with this index or name was found, after the name
  // of the object in brackets.
  EXPECT_TRUE(log.Contains(LogType::Warning, "[Offer] Пресет с индексом 3 не найден!"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "[Offer] Пресет с индексом -1 не найден!"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "[Offer] Пресет с именем 'epic' не найден!"));
  // Picks the preset at index 2, "Legendary": gold on the frame, where index 1 would have given
  // purple.
  controller.TestPreset2();
  ExpectColor(frame.color(), gold);
}

class TextSyncTest : public SmallComponentTest {
 protected:
  TextSyncTest() {
    GameObject& go = Node("Title");
    main = &go.AddComponent<eui::Text>();
    outline = &Label("Outline", &go.transform());
    sync = &go.AddComponent<TmpTextSync>();
    sync->outlineText = outline;
    // Lets the changes made by the setup be reported and dealt with first, so each test starts
    // from a settled pair of labels.
    h.RunFrames(1);
  }
  eui::Text* main = nullptr;
  eui::Text* outline = nullptr;
  TmpTextSync* sync = nullptr;
};

TEST_F(TextSyncTest, TheOutlineFollowsTheMainLabelsTextAndStyleWhenTheTextSystemReportsItChanged) {
  main->SetText("Boss battle");
  main->SetFontSize(52);
  main->fontStyle = eui::FontBold;
  main->alignment = eui::TextAlignment::Center;
  main->margin = {1, 2, 3, 4};
  main->enableWordWrapping = false;
  main->overflowMode = eui::TextOverflow::Ellipsis;
  EXPECT_EQ(outline->text(), "") << "nothing before the canvas update reports the change";
  h.RunFrames(1);
  EXPECT_EQ(outline->text(), "Boss battle");
  EXPECT_FLOAT_EQ(outline->fontSize(), 52);
  EXPECT_EQ(outline->fontStyle, eui::FontBold);
  EXPECT_EQ(outline->alignment, eui::TextAlignment::Center);
  EXPECT_EQ(outline->margin.w, 4);
  EXPECT_FALSE(outline->enableWordWrapping);
  EXPECT_EQ(outline->overflowMode, eui::TextOverflow::Ellipsis);

  // Changing the outline raises a change report as well. The sync has to ignore it, or it would
  // overwrite the edit with the main text.
  outline->SetText("edited");
  h.RunFrames(1);
  EXPECT_EQ(outline->text(), "edited") << "another label's change is not the main one";

  // Stops only the text from being copied: the new size of 30 still arrives while the outline
  // keeps "edited".
  sync->syncContent = false;
  main->SetText("Raid");
  main->SetFontSize(30);
  h.RunFrames(1);
  EXPECT_EQ(outline->text(), "edited");
  EXPECT_FLOAT_EQ(outline->fontSize(), 30);
}

TEST_F(TextSyncTest, ADisabledSyncListensToNothingUntilEnabledAgain) {
  sync->SetEnabled(false);
  main->SetText("Hidden");
  h.RunFrames(1);
  EXPECT_EQ(outline->text(), "");
  sync->SetEnabled(true);
  // The text changes again after enabling, so what arrives is a change reported from now on, not
  // the one missed while disabled.
  main->SetText("Shown");
  h.RunFrames(1);
  EXPECT_EQ(outline->text(), "Shown");
  // With no outline to write to, both the reported change and the direct Sync call have to do
  // nothing.
  sync->outlineText = nullptr;
  main->SetText("No outline");
  h.RunFrames(1);
  sync->Sync();
  EXPECT_EQ(outline->text(), "Shown");
}

TEST_F(SmallComponentTest, TheShineFillsTheThirdAndFourthUvChannelsFromTheBoundsAndItsSettings) {
  GameObject& go = Node("Button");
  go.rectTransform()->SetSizeDelta({200, 100});
  auto& image = go.AddComponent<eui::Image>();
  auto& shine = go.AddComponent<UIEffect>();
  shine._image = &image;
  shine._shineOptions.Width = 0.3f;
  h.RunFrames(1);
  // In the vertices, position 0.75 becomes 0.75 × 2 − 1 = 0.5, the angle of 90 degrees becomes
  // about 1.5708 radians, and the width of 0.3 is stored as its half, 0.15.
  shine.Set(0.8f, 0.75f, 90);
  h.RunFrames(1);
  const std::vector<eui::UIVertex>& before = image.mesh().vertices;
  ASSERT_FALSE(before.empty());
  EXPECT_FLOAT_EQ(before[0].uv3.y, 0) << "Set alone does not rebuild the vertices";

  shine.SetMeshDirty();
  h.RunFrames(1);
  for (const eui::UIVertex& v : image.mesh().vertices) {
    // The rectangle of 200 by 100 is centred on its pivot, so x runs from −100 to 100 and maps to
    // 0 to 1; y does the same over ±50.
    EXPECT_FLOAT_EQ(v.uv2.x, (v.position.x + 100) / 200);
    EXPECT_FLOAT_EQ(v.uv2.y, (v.position.y + 50) / 100);
    EXPECT_FLOAT_EQ(v.uv2.z, 0.5f);
    EXPECT_NEAR(v.uv2.w, 1.5707964f, 1e-6f);
    EXPECT_FLOAT_EQ(v.uv3.x, 0.15f);
    EXPECT_FLOAT_EQ(v.uv3.y, 0.8f);
    ExpectColor(v.color, image.color());
  }
}

TEST_F(SmallComponentTest, AnAnimatedShineSweepsOnUnscaledTimeAndDisablingPutsTheBandBack) {
  h.SetStep(0.25);
  GameObject& go = Node("Card");
  auto& image = go.AddComponent<eui::Image>();
  auto& shine = go.AddComponent<UIEffect>();
  shine._image = &image;
  shine._animate = true;
  shine._positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  shine._animationTime = 1;
  // Stops scaled time, so any sweep seen in the next frames must come from unscaled time.
  engine::Time::SetTimeScale(0);
  // Two steps of 0.25 s on a linear curve lasting one second give 0.5. The third gives 0.75, and
  // two more pass the end at 1 and begin again from 0.
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(shine.Position(), 0.5f);
  h.RunFrames(1);
  EXPECT_NEAR(image.mesh().vertices[0].uv2.z, 0.5f, 1e-6f) << "the band of 0.75 stands at 0.5 in −1..1";
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(shine.Position(), 0) << "past the sweep's end it starts again";
  engine::Time::SetTimeScale(1);
  h.RunFrames(2);
  EXPECT_GT(shine.Position(), 0);
  shine.SetEnabled(false);
  EXPECT_FLOAT_EQ(shine.Position(), 0);
}

TEST_F(SmallComponentTest, UvJitterStepsBackAndForthAtMostOncePerDelayAndFlowMovesSteadily) {
  h.SetStep(0.02);
  GameObject& go = GameObject::Create("River");
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(engine::Material::Create());
  auto& uvs = go.AddComponent<MoveUVS>();
  uvs.Rend = &renderer;
  std::vector<float> offsets;
  // Samples the offset after each frame. A step falls on every third one, 0.06 s apart, and the
  // frames between must repeat the last value.
  for (int i = 0; i < 12; ++i) {
    h.RunFrames(1);
    offsets.push_back(renderer.material()->mainTextureOffset().y);
  }
  // Steps at 0.02 s, then 0.08, 0.14, 0.2: +0.02, −0.02, +0.02, −0.02.
  const float expected[] = {0.02f, 0.02f, 0.02f, 0, 0, 0, 0.02f, 0.02f, 0.02f, 0, 0, 0};
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(offsets[static_cast<std::size_t>(i)], expected[i], 1e-5f) << "frame " << i;

  uvs._isWater = true;
  // Clears the offset left by the jitter, so the flow is measured from zero.
  uvs._uvOffset = {0, 0};
  uvs._waterVelocity = {1, -2};
  uvs.waterSpeed = 0.5f;
  // Ten frames of 0.02 s are 0.2 s; times the speed of 0.5 this gives 1 × 0.1 = 0.1 along x and −2
  // × 0.1 = −0.2 along y.
  h.RunFrames(10);
  EXPECT_NEAR(renderer.material()->GetTextureOffset("_MainTex").x, 0.1f, 1e-5f);
  EXPECT_NEAR(renderer.material()->GetTextureOffset("_MainTex").y, -0.2f, 1e-5f);
}

class PaperMoneyTest : public SmallComponentTest {
 protected:
  PaperMoneyTest() {
    // A fixed seed makes the random pauses repeat from run to run, so the counts after a set time
    // are stable.
    engine::Random::Seed(7);
    h.SetStep(0.01);
    GameObject& go = Node("Celebration");
    effect = &go.AddComponent<PaperMoneyEffect>();
    GameObject& bills = Node("Bills", &go.transform());
    effect->container = bills.rectTransform();
    GameObject& bill = Node("Bill", &go.transform());
    bill.SetActive(false);
    effect->moneyPrefabs.emplace_back(&bill.AddComponent<eui::Image>());
    effect->fallDuration = 1;
  }
  // Counts only the container's children; the bill template lies outside it and is left out.
  int Bills() const { return effect->container->childCount(); }
  PaperMoneyEffect* effect = nullptr;
};

TEST_F(PaperMoneyTest, AGroupSpawnsItsBillsWithShortPausesAndEachBillFadesAndGoesAfterItsFall) {
  effect->SpawnGroup();
  EXPECT_EQ(Bills(), 1) << "the first bill comes at once";
  auto& first = *effect->container->GetChild(0).gameObject().GetComponent<eui::Image>();
  ExpectColor(first.color(), {1, 1, 1, 0.5f});
  h.RunFor(0.2);
  // Pauses of at most 0.08 s fit at least twice into 0.2 s, so with the first bill there are three
  // or more. The upper bound allows for ten further bills, one per 0.02 s.
  EXPECT_GE(Bills(), 3);
  EXPECT_LE(Bills(), 11);
  h.RunFor(1.0);
  EXPECT_EQ(Bills(), 20) << "twenty bills within 20 × 0.08 s";
  // Adds 0.8 s, which makes 2.0 s since the spawn: long enough for the earliest bills to have
  // left.
  h.RunFor(0.45 + 0.5 - 0.2 + 0.05);
  EXPECT_LT(Bills(), 20) << "the first bills are gone";
  // The last bill can start as late as 19 × 0.08 = 1.52 s, so with a life of under 2 s it is gone
  // by the 3.6 s reached here.
  h.RunFor(1.6);
  EXPECT_EQ(Bills(), 0);
}

TEST_F(PaperMoneyTest, ABillIsTransparentFromTheEndOfItsFallTime) {
  effect->SpawnGroup(1);
  auto& bill = *effect->container->GetChild(0).gameObject().GetComponent<eui::Image>();
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(bill.color().a, 1);
  // Goes 0.02 s past the one-second fall, so rounding in the summed steps cannot leave it
  // unfinished. The bill still has to exist at this point, because its colour is read through the
  // reference.
  h.RunFor(0.52);
  EXPECT_FLOAT_EQ(bill.color().a, 0);
}

TEST_F(PaperMoneyTest, TheTestedGroupNeedsTheEffectAndTheContainerSwitchedOn) {
  effect->container->gameObject().SetActive(false);
  effect->SpawnGroup();
  // The container is switched back on before counting, which also shows that the refused group was
  // not merely put off.
  effect->container->gameObject().SetActive(true);
  EXPECT_EQ(Bills(), 0);
  effect->moneyPrefabs.clear();
  effect->SpawnGroup(3);
  // Waits out several pauses, so a bill that was only delayed would be counted as well.
  h.RunFor(0.5);
  EXPECT_EQ(Bills(), 0) << "no banknote pictures, no bills";
}

}  // namespace small_component_tests
