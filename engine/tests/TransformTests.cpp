/*
 * Builds small object trees and compares poses, sibling order, reparenting and rectangle layout
 * with numbers that can be worked out by hand. The rectangle tests make their objects with
 * MakeRect and then set anchors, pivot and offsets, which together with the parent's rect decide
 * size and place. The last test is of another kind: it reads the world pose of a chain, makes one
 * change somewhere in it and compares the new reading with a pose recomposed from local values by
 * the Fresh functions. That comparison is exact, while the hand-worked vectors are compared
 * through Near.
 */
#include "engine/scene/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace transform_tests {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using testing_support::Harness;

// Works for any type with subtraction and magnitude(), here Vector2 and Vector3. It bounds the
// length of the difference, not each component, and a NaN fails because the comparison is then
// false.
MATCHER_P(Near, expected, "") {
  return (arg - expected).magnitude() < 1e-4f;
}

// Copies the names in sibling order, so a test can compare the whole order at once and a failure
// prints readable names.
std::vector<std::string> Names(const Transform& parent) {
  std::vector<std::string> names;
  for (const Transform* child : parent.children()) names.push_back(child->name());
  return names;
}

// gtest builds a new fixture for each test, so the member is constructed before a test body and
// destroyed after it.
class Transforms : public ::testing::Test {
 protected:
  Harness h;
};

TEST_F(Transforms, WorldPoseComposesThroughTheParents) {
  Transform& parent = GameObject::Create("parent").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Quaternion::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = GameObject::Create("child", &parent).transform();
  // The local offset is scaled to (0, 0, 2), turned to (2, 0, 0) and added to the parent's (10, 0,
  // 0), which gives x = 12.
  child.SetLocalPosition({0, 0, 1});

  // Turned 90° about y, forward (z) becomes right (x); scaled by 2.
  EXPECT_THAT(child.position(), Near(Vector3(12, 0, 0)));
  EXPECT_THAT(child.forward(), Near(Vector3(1, 0, 0)));
  EXPECT_THAT(child.lossyScale(), Near(Vector3(2, 2, 2)));
  EXPECT_THAT(parent.InverseTransformPoint(child.position()), Near(Vector3(0, 0, 1)));
  EXPECT_THAT(parent.TransformDirection({0, 0, 1}), Near(Vector3(1, 0, 0))) << "directions ignore scale";
  // Unlike TransformDirection, TransformVector applies the scale, so the length becomes 2; the
  // parent's position plays no part in either.
  EXPECT_THAT(parent.TransformVector({0, 0, 1}), Near(Vector3(2, 0, 0)));

  // Going back to local values undoes the steps in reverse: (10, 5, 0) less the parent's position
  // is (0, 5, 0), the turn about y leaves it as it is, and the scale of 2 halves it to 2.5.
  child.SetPosition({10, 5, 0});
  EXPECT_THAT(child.localPosition(), Near(Vector3(0, 2.5f, 0)));
  // The target lies straight along world z from the child, so forward must be world z although the
  // parent is turned by 90°.
  child.LookAt(Vector3(10, 5, 10));
  EXPECT_THAT(child.forward(), Near(Vector3(0, 0, 1)));
  child.Rotate({0, 90, 0}, engine::Space::World);
  EXPECT_THAT(child.forward(), Near(Vector3(1, 0, 0)));
}

TEST_F(Transforms, SetParentKeepsEitherTheWorldPoseOrTheLocalValues) {
  struct Case {
    bool worldPositionStays;
    Vector3 position;
    Vector3 localPosition;
  };
  // The item stands at (1, 2, 3) and the parent at x = 5. Keeping the world pose makes local x 1 -
  // 5 = -4; keeping the local values makes world x 1 + 5 = 6.
  for (const Case& c : {Case{true, {1, 2, 3}, {-4, 2, 3}}, Case{false, {6, 2, 3}, {1, 2, 3}}}) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPosition({5, 0, 0});
    Transform& item = GameObject::Create("item").transform();
    // Set while the item is still a root, so its world and local positions are equal and either
    // can be the one kept.
    item.SetPosition({1, 2, 3});
    item.SetParent(&parent, c.worldPositionStays);
    EXPECT_THAT(item.position(), Near(c.position)) << c.worldPositionStays;
    EXPECT_THAT(item.localPosition(), Near(c.localPosition)) << c.worldPositionStays;
    EXPECT_EQ(item.parent(), &parent);
  }
}

TEST_F(Transforms, ARootStaysInItsOwnSceneWhenUnparented) {
  engine::SceneManager::RegisterScene("Other", [](engine::Scene) {});
  GameObject& root = GameObject::Create("root");
  // Taken before the other scene becomes active, so it names the scene the objects were created
  // in.
  const engine::Scene home = root.scene();
  GameObject& child = GameObject::Create("child", &root.transform());
  engine::SceneManager::LoadScene("Other", engine::LoadSceneMode::Additive);
  // The active scene must differ from the object's own, or the check below could not tell which of
  // them the child went to.
  engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Other"));

  child.transform().SetParent(nullptr);
  EXPECT_EQ(child.scene(), home) << "no parent = a root of the object's scene, not the active one";
  // The unparented child comes after the root that was there already.
  EXPECT_THAT(home.GetRootObjects(), ElementsAre(&root, &child));
}

TEST_F(Transforms, SiblingOrderDecidesEnumerationAndCanBeChanged) {
  Transform& parent = GameObject::Create("parent").transform();
  for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, &parent);
  Transform& c = *parent.Find("c");

  c.SetAsFirstSibling();
  EXPECT_THAT(Names(parent), ElementsAre("c", "a", "b", "d"));
  c.SetAsLastSibling();
  EXPECT_THAT(Names(parent), ElementsAre("a", "b", "d", "c"));
  // The index is the place the child has afterwards: it leaves the end of a, b, d, c and is put in
  // at 1, which pushes b and d back.
  c.SetSiblingIndex(1);
  EXPECT_THAT(Names(parent), ElementsAre("a", "c", "b", "d"));
  EXPECT_EQ(c.GetSiblingIndex(), 1);
  EXPECT_EQ(&parent.GetChild(1), &c);
  // With four children the valid indexes are 0 to 3, so 4 is the first one refused.
  EXPECT_THROW(parent.GetChild(4), engine::ArgumentOutOfRange);
}

TEST_F(Transforms, FindWalksDirectChildrenAndPathsInactiveIncluded) {
  Transform& root = GameObject::Create("root").transform();
  Transform& ui = GameObject::Create("UI", &root).transform();
  Transform& icon = GameObject::Create("UI_Icon_Money", &ui).transform();
  // Switched off before the searches, so that each path through it shows that inactive objects are
  // found too.
  ui.gameObject().SetActive(false);

  EXPECT_EQ(root.Find("UI"), &ui);
  EXPECT_EQ(root.Find("UI/UI_Icon_Money"), &icon);
  EXPECT_EQ(root.Find("UI_Icon_Money"), nullptr) << "only direct children without a path";
  EXPECT_EQ(root.Find("UI/missing"), nullptr);

  EXPECT_TRUE(icon.IsChildOf(root));
  // An object counts as a child of itself, so a caller that wants strict descendants has to rule
  // out equality.
  EXPECT_TRUE(icon.IsChildOf(icon));
  EXPECT_FALSE(root.IsChildOf(icon));
  EXPECT_EQ(&icon.root(), &root);
  // The count includes the object it is asked of: root, UI and the icon.
  EXPECT_EQ(root.hierarchyCount(), 3);
}

TEST_F(Transforms, AnObjectCannotMoveUnderItsOwnDescendant) {
  // Has to exist before the refused move, whose error it counts.
  engine::LogCapture log;
  Transform& root = GameObject::Create("root").transform();
  Transform& child = GameObject::Create("child", &root).transform();
  // Accepting this would close a loop in the parent links, and a walk up to the root would never
  // end. The refusal is logged, not thrown, and must leave the links on both sides as they were.
  root.SetParent(&child);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(child.parent(), &root);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

// --- RectTransform ---

class DimensionsProbe : public engine::Component {
 public:
  // Never reset, so the tests attach the probe after the layout is set up and the count covers
  // only what follows.
  int changes = 0;

 protected:
  void OnRectTransformDimensionsChange() override { ++changes; }
};

// The size is the rect's own size only while its anchors coincide. Once a test spreads the
// anchors, the same numbers are added to the stretch of the parent between them, so a negative
// size makes a margin.
RectTransform& MakeRect(const char* name, Transform* parent, Vector2 size) {
  auto& rt = *GameObject::CreateUI(name, parent).rectTransform();
  rt.SetSizeDelta(size);
  return rt;
}

TEST_F(Transforms, RectFollowsAnchorsPivotAndTheParentRect) {
  RectTransform& canvas = MakeRect("canvas", nullptr, {540, 960});
  RectTransform& panel = MakeRect("panel", &canvas, {-40, 100});
  // The anchors span the whole top edge: the width is 540 - 40 = 500, while the height stays at
  // 100 because both anchors have the same y.
  panel.SetAnchorMin({0, 1});
  panel.SetAnchorMax({1, 1});
  panel.SetPivot({0.5f, 1});
  panel.SetAnchoredPosition({0, -20});

  // The rect is measured from the pivot, which is at the middle of the top edge: x starts at -0.5
  // × 500 and y at -1 × 100.
  EXPECT_EQ(panel.rect(), Rect(-250, -100, 500, 100));
  // Top edge 20 below the canvas top (480), centred.
  EXPECT_THAT(panel.localPosition(), Near(Vector3(0, 460, 0)));
  // Corner 0 is the bottom left and corner 2 the top right, so their heights are 460 - 100 = 360
  // and 460.
  const auto corners = panel.GetWorldCorners();
  EXPECT_THAT(corners[0], Near(Vector3(-250, 360, 0)));
  EXPECT_THAT(corners[2], Near(Vector3(250, 460, 0)));
  // Offsets run from the anchors to the corners: the left edge is 20 inside, and the bottom is 20
  // + 100 below the canvas top.
  EXPECT_THAT(panel.offsetMin(), Near(Vector2(20, -120)));
  EXPECT_THAT(panel.offsetMax(), Near(Vector2(-20, -20)));

  // Only the lower left corner moves: the width becomes 540 - 20 = 520 and the height 200 - 20 =
  // 180.
  panel.SetOffsetMin({0, -200});
  EXPECT_EQ(panel.rect().size(), Vector2(520, 180));
  EXPECT_THAT(panel.offsetMax(), Near(Vector2(-20, -20))) << "the other corner stays";

  // The anchors still span 540, so a width of 300 has to be stored as a sizeDelta of 300 - 540 =
  // -240.
  panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(panel.rect().width, 300);
  EXPECT_FLOAT_EQ(panel.sizeDelta().x, -240);
}

TEST_F(Transforms, ParentResizeNotifiesOnlyChildrenWhoseSizeChanged) {
  RectTransform& canvas = MakeRect("canvas", nullptr, {540, 960});
  RectTransform& stretched = MakeRect("stretched", &canvas, {0, 0});
  stretched.SetAnchorMin({0, 0});
  stretched.SetAnchorMax({1, 1});
  RectTransform& fixed = MakeRect("fixed", &canvas, {50, 50});
  RectTransform& inner = MakeRect("inner", &stretched, {0, 0});
  inner.SetAnchorMin({0, 0});
  // The inner rect covers the left half of its parent, so its size depends on the canvas only
  // through the stretched rect between them.
  inner.SetAnchorMax({0.5f, 1});
  auto& onStretched = stretched.gameObject().AddComponent<DimensionsProbe>();
  auto& onFixed = fixed.gameObject().AddComponent<DimensionsProbe>();
  auto& onInner = inner.gameObject().AddComponent<DimensionsProbe>();

  // Width and height change in one call, and each affected probe must hear of it once, not once
  // per axis.
  canvas.SetSizeDelta({1080, 1920});

  EXPECT_EQ(onStretched.changes, 1);
  EXPECT_EQ(onInner.changes, 1) << "a grandchild whose size follows";
  EXPECT_EQ(onFixed.changes, 0);
  EXPECT_EQ(inner.rect().size(), Vector2(540, 1920));
}

TEST_F(Transforms, RectChildKeepsWorldPositionOrLayoutWhenReparented) {
  RectTransform& canvas = MakeRect("canvas", nullptr, {540, 960});
  RectTransform& corner = MakeRect("corner", &canvas, {100, 100});
  corner.SetAnchorMin({1, 1});
  corner.SetAnchorMax({1, 1});
  RectTransform& badge = MakeRect("badge", nullptr, {0, 0});
  // The badge is still a root here, so this is the world position that the move under the corner
  // has to keep.
  badge.SetPosition({100, 100, 0});

  badge.SetParent(&corner, true);
  EXPECT_THAT(badge.position(), Near(Vector3(100, 100, 0)));

  RectTransform& anchor = MakeRect("SlotSwapTooltipAnchor", nullptr, {0, 0});
  // With false the layout values are kept instead, so a zero anchored position puts it at its
  // anchor point, the centre of the canvas, which is also the canvas pivot.
  anchor.SetParent(&canvas, false);
  EXPECT_THAT(anchor.localPosition(), Near(Vector3(0, 0, 0)));
  EXPECT_EQ(anchor.rect().size(), Vector2(0, 0));
  EXPECT_TRUE(anchor.IsRectTransform());
  EXPECT_FALSE(GameObject::Create("plain").transform().IsRectTransform());
}

// --- Kept world poses ---

// The world pose built from nothing kept: the local values composed up the parent chain.
Matrix4x4 FreshMatrix(const Transform& t) {
  // The parent's matrix stands on the left, so a point goes through the local values first and
  // through the topmost parent last.
  const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? FreshMatrix(*t.parent()) * local : local;
}
// Normalized after each product, not once at the end; since the result is compared bit for bit in
// effect, a different order of rounding would already show.
Quaternion FreshRotation(const Transform& t) {
  return t.parent() ? (FreshRotation(*t.parent()) * t.localRotation()).normalized() : t.localRotation();
}
// Multiplied component by component without regard to rotation, as three numbers cannot hold the
// skew that an uneven scale above a turned child causes.
Vector3 FreshScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(FreshScale(*t.parent()), t.localScale()) : t.localScale();
}

// The pose's numbers as they are, so a kept value must match a fresh one exactly.
std::array<float, 26> Numbers(const Matrix4x4& m, Vector3 p, Quaternion r, Vector3 s) {
  // The 26 numbers are 16 of the matrix, 3 of the position, 4 of the rotation and 3 of the scale;
  // a new field needs a larger array and a longer second loop.
  std::array<float, 26> all{};
  for (int i = 0; i < 16; ++i) all[i] = m.m[static_cast<std::size_t>(i)];
  const float rest[] = {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z};
  for (int i = 0; i < 10; ++i) all[16 + i] = rest[i];
  return all;
}

// A plain turned and scaled root, a canvas under it, a stretched panel in the canvas and a badge pinned to
// the panel's top right corner, so the badge's place hangs on every rect above it; and a second root to
// move things under.
struct PoseChain {
  // Members are initialized in the order they are declared, so each parent has to stand above the
  // objects created under it.
  Transform& world = GameObject::Create("world").transform();
  RectTransform& canvas = MakeRect("canvas", &world, {540, 960});
  RectTransform& panel = MakeRect("panel", &canvas, {-40, -40});
  RectTransform& badge = MakeRect("badge", &panel, {30, 30});
  Transform& other = GameObject::Create("other").transform();

  PoseChain() {
    // Turns about two axes and an uneven scale keep the root far from the identity, so a step left
    // out or done in the wrong order changes the numbers.
    world.SetLocalPosition({3, 1, -2});
    world.SetLocalRotation(Quaternion::Euler(10, 30, 0));
    world.SetLocalScale({0.01f, 0.01f, 0.02f});
    // Spreading the anchors turns the panel's size of -40 into a margin: 500 by 920 in the 540 by
    // 960 canvas. Its top right corner is then at (250, 460), which puts the badge at (245, 455).
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});
    badge.SetAnchoredPosition({-5, -5});
    other.SetLocalPosition({-7, 0, 4});
    other.SetLocalRotation(Quaternion::Euler(0, -45, 5));
  }
};

TEST_F(Transforms, AKeptWorldPoseFollowsEveryChangeAboveIt) {
  struct Case {
    const char* change;
    std::function<void(PoseChain&)> apply;
  };
  // Each row makes one change, at the root, the canvas, the panel or the badge itself, through a
  // setter that may reach the kept poses by its own path. A new setter that moves a transform or
  // its rect belongs here too.
  const Case cases[] = {
      {"root moved", [](PoseChain& c) { c.world.SetLocalPosition({0, 2, 0}); }},
      {"root turned", [](PoseChain& c) { c.world.Rotate({0, 0, 20}); }},
      {"root scaled", [](PoseChain& c) { c.world.SetLocalScale({1, 2, 3}); }},
      {"root put under another", [](PoseChain& c) { c.world.SetParent(&c.other, false); }},
      {"canvas resized", [](PoseChain& c) { c.canvas.SetSizeDelta({1080, 1920}); }},
      // Same size, so no dimensions notification runs, yet the panel's rect and the badge's place move.
      {"canvas pivot moved", [](PoseChain& c) { c.canvas.SetPivot({0, 0}); }},
      {"panel anchored elsewhere", [](PoseChain& c) { c.panel.SetAnchoredPosition({12, -8}); }},
      {"panel anchored in 3D", [](PoseChain& c) { c.panel.SetAnchoredPosition3D({1, 2, 3}); }},
      {"panel anchors narrowed", [](PoseChain& c) { c.panel.SetAnchorMax({0.5f, 1}); }},
      {"panel offset", [](PoseChain& c) { c.panel.SetOffsetMax({-100, 0}); }},
      {"panel set on an edge",
       [](PoseChain& c) { c.panel.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 200); }},
      {"panel sized on an axis",
       [](PoseChain& c) { c.panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50); }},
      {"panel took another's layout",
       [](PoseChain& c) { c.panel.CopyLocalFrom(MakeRect("model", nullptr, {70, 20})); }},
      {"panel placed by its local position", [](PoseChain& c) { c.panel.SetLocalPosition({40, 50, 1}); }},
      {"panel moved keeping its world pose", [](PoseChain& c) { c.panel.SetParent(&c.other, true); }},
      {"panel moved keeping its local values", [](PoseChain& c) { c.panel.SetParent(&c.other, false); }},
      {"badge moved in the world", [](PoseChain& c) { c.badge.SetPosition({1, 1, 1}); }},
  };
  for (const Case& test : cases) {
    // Each case gets its own chain, so changes do not add up from row to row. The struct holds
    // only references, so its end does not destroy the objects.
    PoseChain chain;
    RectTransform& badge = chain.badge;
    // Every pose of the chain is read, and so kept, before the change.
    const auto before = Numbers(badge.localToWorldMatrix(), badge.position(), badge.rotation(), badge.lossyScale());
    test.apply(chain);
    const auto after = Numbers(badge.localToWorldMatrix(), badge.position(), badge.rotation(), badge.lossyScale());
    // The position is worked out through the parent's matrix and not read from the badge's own,
    // because the rounding of the two ways may differ and the comparison below allows none.
    const Vector3 freshPosition =
        badge.parent() ? FreshMatrix(*badge.parent()).MultiplyPoint3x4(badge.localPosition()) : badge.localPosition();
    EXPECT_EQ(after, Numbers(FreshMatrix(badge), freshPosition, FreshRotation(badge), FreshScale(badge)))
        << test.change;
    // Without this a row whose change never reaches the badge would pass even if the kept pose
    // were never refreshed.
    EXPECT_NE(after, before) << test.change << " changes the badge's pose";
    // The corner also depends on the badge's own rect, so it is checked separately, and with a
    // tolerance.
    EXPECT_THAT(badge.GetWorldCorners()[2], Near(FreshMatrix(badge).MultiplyPoint3x4(badge.GetLocalCorners()[2])))
        << test.change;
  }
}

}  // namespace transform_tests
