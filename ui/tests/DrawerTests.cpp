/*
 * Tests the widgets that spread loose data over UI components: the slot-based drawer, the progress
 * bar, the older drawer with fixed pieces, and the pooled popup. Each test builds a small object
 * tree in code, connects the widget's fields by hand as a template would, passes in data and reads
 * the result from the engine's images, texts and transforms. The base fixture boots the engine and
 * holds the builders, and the fixture for the older drawer adds its own tree on top. Effects that
 * take time advance when a test runs frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/LogCapture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/MButtonData.h"
#include "ui/drawers/MDrawer.h"
#include "ui/drawers/MPopup.h"
#include "ui/drawers/MProgressbar.h"
#include "ui/drawers/Old_MDrawer.h"
#include "ui/drawers/ProgressBarColorFlash.h"

namespace drawer_tests {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace eui = engine::ui;

// Each call creates a new sprite, so comparing pointers is enough to tell which picture a slot
// received.
std::shared_ptr<engine::Sprite> MakeSprite() {
  return engine::Sprite::Create(engine::Texture2D::FromImage(engine::Image(4, 4)), engine::Rect(0, 0, 4, 4));
}

// Compares by channel with a small tolerance, because tints and fades go through float arithmetic.
// The note in what is repeated for each channel that differs.
void ExpectColor(Color actual, Color expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

class DrawerTest : public ::testing::Test {
 protected:
  DrawerTest() {
    // The engine has to be booted before the first object is created.
    h.Boot();
    canvas = &GameObject::CreateUI("Canvas").AddComponent<eui::Canvas>();
  }

  GameObject& Node(const std::string& name, engine::Transform& parent) {
    return GameObject::CreateUI(name, &parent);
  }

  // A bar whose fill spans its parent; classic bars fill through the image.
  MProgressbar& MakeBar(engine::Transform& parent, MProgressbar::Direction direction, bool classic = false) {
    GameObject& go = Node("Bar", parent);
    // The fill is a child of the bar's root, so its anchors are fractions of the bar: an anchor
    // maximum of 0.5 in x covers half its width.
    GameObject& fill = Node("Fill", go.transform());
    auto& bar = go.AddComponent<MProgressbar>();
    bar.rootT = go.rectTransform();
    bar.fillT = fill.rectTransform();
    bar.fillImage = &fill.AddComponent<eui::Image>();
    bar.direction = direction;
    // Selects how a value is shown: through the image's fill amount when set, otherwise by moving
    // the fill's anchors.
    bar._fillClassic = classic;
    return bar;
  }

  // Two image, two text, one button and one bar slots under a root.
  MDrawer& MakeDrawer() {
    GameObject& go = Node("Row", canvas->transform());
    auto& drawer = go.AddComponent<MDrawer>();
    drawer.rootT = go.rectTransform();
    // Images and texts alternate in the tree, but the drawer finds them through one array per
    // kind, so slot numbers do not depend on the order of the children.
    for (int i = 0; i < 2; ++i) {
      drawer.imageArray.emplace_back(&Node("Image", go.transform()).AddComponent<eui::Image>());
      drawer.textArray.emplace_back(&Node("Text", go.transform()).AddComponent<eui::Text>());
    }
    GameObject& buttonObject = Node("Button", go.transform());
    buttonObject.AddComponent<eui::Image>();
    auto& label = Node("Label", buttonObject.transform()).AddComponent<eui::Text>();
    auto& button = buttonObject.AddComponent<MButton_Click>();
    button.buttonText = &label;
    drawer.buttonArray.emplace_back(&button);
    drawer.progressbarArray.emplace_back(&MakeBar(go.transform(), MProgressbar::Direction::LeftToRight));
    return drawer;
  }

  testing_support::Harness h;
  eui::Canvas* canvas = nullptr;
  // Constructed before the constructor body runs, so it already exists while the engine boots and
  // the canvas is made. A check for zero entries therefore covers the set-up as well.
  engine::LogCapture log;
};

TEST_F(DrawerTest, EachValueFillsTheNextFreeSlotOfItsKindInAnyOrder) {
  MDrawer& drawer = MakeDrawer();
  const auto sprite = MakeSprite();
  const Color red{1, 0, 0, 1};
  // The values are deliberately not in the order of the slot arrays. The type of each value picks
  // the array: the number goes to the bar, the record with "Buy" to the button, the coloured text
  // to text 0 and the sprite to image 0.
  drawer.Init({0.5f, MButtonData(std::string("Buy"), false), TextData{"coloured", red}, sprite});
  EXPECT_EQ(drawer.imageArray[0]->sprite(), sprite);
  EXPECT_EQ(drawer.imageArray[1]->sprite(), nullptr);
  EXPECT_EQ(drawer.textArray[0]->text(), "coloured");
  ExpectColor(drawer.textArray[0]->color(), red);
  EXPECT_EQ(drawer.GetButton(0)->buttonText->text(), "Buy");
  EXPECT_FALSE(drawer.GetButton(0)->interactable);
  EXPECT_FLOAT_EQ(drawer.progressbarArray[0]->fillT->anchorMax().x, 0.5f);
}

TEST_F(DrawerTest, ValuesBeyondTheSlotsOfTheirKindAndOtherKindsAreDroppedAndUnfilledSlotsKeepTheirContent) {
  MDrawer& drawer = MakeDrawer();
  drawer.textArray[1]->SetText("kept");
  // The walk through the list: "one" and "two" take the two text slots and "three" finds none
  // left; 0.25 takes the only bar and 0.75 is dropped. The integer 42 is not a bar value, and the
  // empty value and the null sprite change nothing.
  drawer.Init({std::string("one"), 42, std::any{}, std::shared_ptr<engine::Sprite>{}, 0.25, 0.75f, "two",
               std::string("three")});
  EXPECT_EQ(drawer.textArray[0]->text(), "one");
  EXPECT_EQ(drawer.textArray[1]->text(), "two") << "a literal is a text";
  EXPECT_EQ(drawer.imageArray[0]->sprite(), nullptr) << "an empty picture is skipped";
  EXPECT_FLOAT_EQ(drawer.progressbarArray[0]->fillT->anchorMax().x, 0.25f)
      << "the second bar value has no slot";

  // Filling starts again at text 0, so "again" replaces "one". Text 1 receives no value this time
  // and keeps "two".
  drawer.Refresh({std::string("again")});
  EXPECT_EQ(drawer.textArray[0]->text(), "again") << "the counters restart on every fill";
  EXPECT_EQ(drawer.textArray[1]->text(), "two");
  EXPECT_EQ(log.Size(), 0u) << "dropped values are silent";
}

TEST_F(DrawerTest, AnImageRecordChangesDrawTypeAndFillOnlyWithAFillMethod) {
  MDrawer& drawer = MakeDrawer();
  const auto sprite = MakeSprite();
  const Color tint{0.2f, 0.4f, 0.6f, 1};
  // Has no fill method, so its Filled type and the 0.3 are ignored: the image stays Simple with a
  // fill of 1. The second record differs in having a method, and there type, method and 0.3 are
  // all applied.
  ImageData plain{nullptr, tint, 0.3f, eui::Image::Type::Filled, std::nullopt};
  ImageData filled{sprite, Color::white(), 0.3f, eui::Image::Type::Filled,
                   eui::Image::FillMethod::Horizontal};
  // Gives the first image a picture of its own, so the test can tell that a record without one
  // leaves it in place.
  drawer.imageArray[0]->SetSprite(MakeSprite());
  const auto before = drawer.imageArray[0]->sprite();
  drawer.Init({plain, filled});
  eui::Image& first = *drawer.imageArray[0];
  eui::Image& second = *drawer.imageArray[1];
  EXPECT_EQ(first.sprite(), before) << "no picture in the record keeps the image's";
  ExpectColor(first.color(), tint);
  EXPECT_EQ(first.type, eui::Image::Type::Simple);
  EXPECT_FLOAT_EQ(first.fillAmount(), 1);
  EXPECT_EQ(second.sprite(), sprite);
  EXPECT_EQ(second.type, eui::Image::Type::Filled);
  EXPECT_EQ(second.fillMethod, eui::Image::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(second.fillAmount(), 0.3f);
}

TEST_F(DrawerTest, InitHidesTheRootUntilDrawAndRefreshKeepsItsVisibility) {
  MDrawer& drawer = MakeDrawer();
  drawer.Init({std::string("a")});
  EXPECT_FALSE(drawer.gameObject().activeSelf());
  // Init fills the slots but leaves the root inactive; Draw is the step that makes it visible.
  drawer.Draw();
  EXPECT_TRUE(drawer.gameObject().activeSelf());
  drawer.Refresh({std::string("b")});
  EXPECT_TRUE(drawer.gameObject().activeSelf());
  EXPECT_EQ(drawer.rectTransform(), drawer.rootT.get());
}

TEST_F(DrawerTest, ASlotTheTemplateLeftEmptyIsLoggedAndUsed) {
  MDrawer& drawer = MakeDrawer();
  // The emptied slot still uses up its value: "lost" belongs to slot 0 and is reported there,
  // while "second" goes to slot 1 instead of moving up.
  drawer.textArray[0] = nullptr;
  drawer.Init({std::string("lost"), std::string("second")});
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "[MDrawer] 'Row': text slot 0 is missing from the template"));
  EXPECT_EQ(drawer.textArray[1]->text(), "second");
}

TEST_F(DrawerTest, TheSingleProgressImageTakesFillAndColourAndFlashesWithTheEffect) {
  MDrawer& drawer = MakeDrawer();
  GameObject& barObject = Node("Progress", drawer.transform());
  auto& fill = barObject.AddComponent<eui::Image>();
  fill.SetColor({0, 0, 1, 1});
  drawer._progressbarImage = &fill;
  drawer.SetProgress(0.4f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.4f);
  const Color green{0, 1, 0, 1};
  drawer.SetProgressbarColor(green);
  ExpectColor(fill.color(), green, "without a flash effect the colour simply stays");

  // The effect needs its image, the object it scales and the colour to return to before the drawer
  // is told about it.
  auto& flash = barObject.AddComponent<ProgressBarColorFlash>();
  flash.fillImage = &fill;
  flash.progressRoot = &barObject.transform();
  flash.normalColor = green;
  drawer._pColFlasher = &flash;
  // The image is already green, and setting the same colour still starts a flash: it turns white
  // within this call, before any frame has run.
  drawer.SetProgressbarColor(green);
  ExpectColor(fill.color(), Color::white(), "the flash shows at once");
  // Outlasts the flash, so both the colour and the scale of the progress root are back at rest.
  h.RunFor(0.6);
  ExpectColor(fill.color(), green, "and fades back");
  EXPECT_NEAR(barObject.transform().localScale().x, 1, 1e-4);
}

TEST_F(DrawerTest, BarsFillThroughTheirAnchorsInEachDirectionOrThroughTheImageAndClamp) {
  using D = MProgressbar::Direction;
  struct Case {
    D direction;
    float value;
    Vector2 min, max;
  };
  // The anchors grow from the side where the bar begins. Right to left at 0.25 starts at x = 1 -
  // 0.25 = 0.75, and top to bottom at 0.3 starts at y = 1 - 0.3 = 0.7. The last two rows are out
  // of range: -2 is clamped to 0 and gives an empty bar, 7 is clamped to 1 and gives a full one.
  const Case cases[] = {
      {D::LeftToRight, 0.3f, {0, 0}, {0.3f, 1}}, {D::RightToLeft, 0.25f, {0.75f, 0}, {1, 1}},
      {D::BottomToTop, 0.6f, {0, 0}, {1, 0.6f}}, {D::TopToBottom, 0.3f, {0, 0.7f}, {1, 1}},
      {D::LeftToRight, -2, {0, 0}, {0, 1}},      {D::TopToBottom, 7, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.direction)) + " at " + std::to_string(c.value));
    MProgressbar& bar = MakeBar(canvas->transform(), c.direction);
    // Set wrong on purpose: SetValue has to zero the offsets, or the fill would not end exactly at
    // its anchors, and it has to switch the fill object back on.
    bar.fillT->SetOffsetMin({5, 5});
    bar.fillT->gameObject().SetActive(false);
    bar.SetValue(c.value);
    EXPECT_TRUE(bar.fillT->gameObject().activeSelf());
    EXPECT_NEAR(bar.fillT->anchorMin().x, c.min.x, 1e-6f);
    EXPECT_NEAR(bar.fillT->anchorMin().y, c.min.y, 1e-6f);
    EXPECT_NEAR(bar.fillT->anchorMax().x, c.max.x, 1e-6f);
    EXPECT_NEAR(bar.fillT->anchorMax().y, c.max.y, 1e-6f);
    EXPECT_EQ(bar.fillT->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(bar.fillT->offsetMax(), Vector2(0, 0));
  }
  MProgressbar& classic = MakeBar(canvas->transform(), D::RightToLeft, true);
  const Vector2 anchors = classic.fillT->anchorMax();
  // The image fill is clamped as well: 1.5 becomes 1.
  classic.SetValue(1.5f);
  EXPECT_FLOAT_EQ(classic.fillImage->fillAmount(), 1);
  classic.SetValue(0.2f);
  EXPECT_FLOAT_EQ(classic.fillImage->fillAmount(), 0.2f);
  EXPECT_EQ(classic.fillT->anchorMax(), anchors) << "a classic bar leaves the anchors";
  classic.SetFillColor({1, 0, 0, 1});
  ExpectColor(classic.fillImage->color(), {1, 0, 0, 1});
  classic.Enable(false);
  EXPECT_FALSE(classic.gameObject().activeSelf());
}

TEST_F(DrawerTest, TheEffectDrawerSwitchesItsEffectWhenItHasOne) {
  GameObject& go = Node("Card", canvas->transform());
  auto& drawer = go.AddComponent<MDrawerWithEffect>();
  // With no effect object there is nothing to switch, and the drawer goes on reporting the effect
  // as inactive.
  drawer.SetEffectActive(true);
  EXPECT_FALSE(drawer.IsEffectActive()) << "no effect object";
  GameObject& effect = Node("Glow", go.transform());
  drawer.visualEffect = &effect;
  // Switched off first, so that the true result further down must come from the call and not from
  // the state the object started in.
  drawer.SetEffectActive(false);
  EXPECT_FALSE(drawer.IsEffectActive());
  drawer.SetEffectActive(true);
  EXPECT_TRUE(drawer.IsEffectActive());
  EXPECT_EQ(drawer.GetVisualEffect(), &effect);
}

// The base constructor runs first, so the engine is booted and the canvas exists when this one
// builds its tree.
class OldDrawerTest : public DrawerTest {
 protected:
  OldDrawerTest() {
    GameObject& go = Node("Old", canvas->transform());
    drawer = &go.AddComponent<Old_MDrawer>();
    drawer->primaryText = &Node("Primary", go.transform()).AddComponent<eui::Text>();
    drawer->secondaryText = &Node("Secondary", go.transform()).AddComponent<eui::Text>();
    drawer->image = &Node("Image", go.transform()).AddComponent<eui::Image>();
    GameObject& buttonObject = Node("Button", go.transform());
    button = &buttonObject.AddComponent<Old_MButton>();
    button->contentText = &Node("Label", buttonObject.transform()).AddComponent<eui::Text>();
    // The drawer and the fixture refer to the same button; the fixture's pointer gives the tests
    // direct access to its events and label.
    drawer->button = button;
  }
  Old_MDrawer* drawer = nullptr;
  Old_MButton* button = nullptr;
};

TEST_F(OldDrawerTest, ShowSetsPiecesVisibilityAndTheHandlerSlotByType) {
  int clicks = 0;
  const auto sprite = MakeSprite();
  MDrawerData data;
  data.textPrimary = "Kiosk";
  data.textSecondary = "Level 2";
  data.sprite = sprite;
  data.buttonAction = UIAction([&] { ++clicks; });
  data.buttonText = "Upgrade";
  data.interactable = false;
  drawer->Show(data);
  EXPECT_TRUE(drawer->gameObject().activeSelf());
  EXPECT_EQ(drawer->primaryText->text(), "Kiosk");
  EXPECT_EQ(drawer->secondaryText->text(), "Level 2");
  EXPECT_EQ(drawer->image->sprite(), sprite);
  EXPECT_EQ(button->contentText->text(), "Upgrade");
  EXPECT_FALSE(button->interactable);
  // No button type was set, and the handler lands on the click event. The later Show with the
  // Press type puts one on the press event instead.
  EXPECT_EQ(button->OnClickEvent.Count(), 1);
  EXPECT_EQ(button->OnPressEvent.Count(), 0);

  data.buttonType = MButtonType::Press;
  data.show = false;
  // An empty optional in the record means no change to the label, so "Upgrade" stays.
  data.buttonText.reset();
  drawer->Show(data);
  EXPECT_FALSE(drawer->gameObject().activeSelf());
  EXPECT_EQ(button->OnPressEvent.Count(), 1);
  EXPECT_EQ(button->contentText->text(), "Upgrade") << "no text given keeps the button's";

  // This form takes separate arguments. An absent secondary text is written as an empty string and
  // a null sprite clears the image, so nothing remains of the previous content. The drawer, hidden
  // by the call before, is active again.
  drawer->Show(std::string("Only"), std::nullopt, nullptr, UIAction([&] { ++clicks; }), std::nullopt, false);
  EXPECT_TRUE(drawer->gameObject().activeSelf());
  EXPECT_EQ(drawer->secondaryText->text(), "");
  EXPECT_EQ(drawer->image->sprite(), nullptr);
}

TEST_F(OldDrawerTest, RefreshWithoutAButtonTextLeavesTheButtonWhileShowAlwaysAppliesInteractability) {
  MDrawerData data;
  data.textPrimary = "A";
  data.interactable = false;
  // The record has no button text, so Refresh leaves the whole button alone and the false for
  // interactable is not applied. Once a text is given, label and interactability are both set.
  drawer->Refresh(data);
  EXPECT_TRUE(button->interactable) << "no button text: the button stays";
  data.buttonText = "Go";
  drawer->Refresh(data);
  EXPECT_EQ(button->contentText->text(), "Go");
  EXPECT_FALSE(button->interactable);

  drawer->gameObject().SetActive(false);
  // Here an absent button text empties the label, unlike in the record form above, where it leaves
  // the button untouched.
  drawer->Refresh(std::string("B"), std::string("C"), nullptr, std::nullopt);
  EXPECT_FALSE(drawer->gameObject().activeSelf()) << "refresh keeps the visibility";
  EXPECT_EQ(drawer->primaryText->text(), "B");
  EXPECT_EQ(button->contentText->text(), "") << "an absent button text clears it";
}

TEST_F(OldDrawerTest, MissingPiecesAreSkipped) {
  GameObject& go = Node("Bare", canvas->transform());
  // None of its pieces are connected, so Show and Refresh have to check each one before use.
  auto& bare = go.AddComponent<Old_MDrawer>();
  bare.Show(std::string("x"), std::string("y"), MakeSprite(), UIAction([] {}), std::string("z"));
  bare.Refresh(MDrawerData{});
  EXPECT_TRUE(go.activeSelf());
}

// Adds nothing to the popup except a type of its own, by which the pool finds the matching
// template.
class FloatingText : public MPopup {};

TEST_F(DrawerTest, APopupGrowsRisesAndTintsOverItsDurationThenGoesBackToItsPool) {
  // A step of 0.125 s is exact in binary, so frame counts give exact times: 4 frames are 0.5 s and
  // 8 frames are 1 s.
  h.SetStep(0.125);
  GameObject& templateObject = Node("FloatingText", canvas->transform());
  // The template only serves as a model for the pool's copies and is kept inactive itself.
  templateObject.SetActive(false);
  auto& proto = templateObject.AddComponent<FloatingText>();
  proto.text = &Node("Label", templateObject.transform()).AddComponent<eui::Text>();
  proto.image = &Node("Icon", templateObject.transform()).AddComponent<eui::Image>();
  // White throughout, with alpha falling from 1 at the start to 0 at the end, so the gradient
  // changes only the label's opacity.
  proto.gradient.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
  Pool pool;
  // The template has to be in the list before Init, and Init has to run before a popup can be
  // fetched by type.
  pool.templates.emplace_back(&proto);
  pool.Init();
  auto* popup = Pool::Get<FloatingText>({}, &canvas->transform());
  ASSERT_NE(popup, nullptr);

  PopupData data;
  data.text = "+100";
  data.color = {1, 0.5f, 0, 1};
  data.position = {10, 20, 0};
  popup->Show(data);
  EXPECT_TRUE(popup->text->gameObject().activeSelf());
  EXPECT_FALSE(popup->image->gameObject().activeSelf()) << "no picture hides the image";
  // Halfway through: the scale has reached 0.5, and y has risen by 50 from 20 to 70 while x stays
  // at 10. The alpha is 1 * 0.5 = 0.5; green is 0.5 from the given colour times the gradient's
  // white.
  h.RunFrames(4);
  const engine::Transform& t = popup->transform();
  EXPECT_NEAR(t.localScale().x, 0.5f, 1e-5f);
  EXPECT_NEAR(t.localPosition().y, 70, 1e-4f);
  EXPECT_NEAR(t.localPosition().x, 10, 1e-4f);
  EXPECT_NEAR(popup->text->color().a, 0.5f, 1e-4f);
  EXPECT_NEAR(popup->text->color().g, 0.5f, 1e-4f) << "the label's colour times the gradient";
  // Eight frames make exactly 1 s, and the popup is still active. The ninth takes it to 1.125 s,
  // past its duration, and it returns to the pool inactive.
  h.RunFrames(4);
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "a full second has only just passed";
  h.RunFrames(1);
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "back in the pool";
}

}  // namespace drawer_tests
