/*
 * Builds the avatar screen's scene tree in code and registers it under the screen's template name.
 * The builder lays out a framed window with a close button, a title, the large portrait, a
 * sideways carousel and a save button, and stores the nodes the screen works with in its public
 * fields. The carousel joins a masked view, a row that grows with its entries, a scroll rect and a
 * snapping component. One entry is built apart from the row as the prefab that the screen copies.
 * The content and the save button start inactive.
 */
#include <string>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "hud/avatar/AvatarScreen.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/components/MScrollRect.h"
#include "ui/drawers/MDrawer.h"
#include "ui/qa/QaId.h"

namespace avatar_screen_template {

using ui_nodes::Node;
using ui_nodes::Plate;

// Over the profile it opens from, below the overlay's messages.
constexpr int kSortingOrder = 13;
constexpr engine::Color kBackdrop{0.08f, 0.07f, 0.09f, 0.9f};
constexpr engine::Color kPaper{0.95f, 0.92f, 0.85f, 1};
constexpr engine::Color kFrame{0.36f, 0.27f, 0.19f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
constexpr engine::Color kSave{0.35f, 0.7f, 0.3f, 1};
// The carousel: entries of kEntry side by side, the first and the last able to stand at the view's centre.
constexpr float kViewWidth = 900;
// The row's side padding is computed from this and the view width, so the end entries stay centred
// when either changes.
constexpr float kEntry = 240;
constexpr float kSpacing = 24;

MButton_Click& ClickButton(engine::RectTransform& rt, engine::Color face) {
  auto& image = Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  // The tag follows the node's name: SaveButton gives avatar_SaveButton, so renaming a node
  // changes its tag.
  QA_TRACE(QaId::Tag(&button, "avatar_" + rt.gameObject().name()));
  return button;
}

// One entry: icon, background, lock background, lock back and lock icon as its five image slots, stacked
// background lowest, the lock badge in a corner.
MDrawer& BuildEntry(engine::RectTransform& parent) {
  auto& rt = Node("AvatarDrawer", parent, {0, 0.5f}, {0, 0}, {kEntry, kEntry});
  auto& drawer = rt.gameObject().AddComponent<MDrawer>();
  drawer.rootT = &rt;
  engine::ui::Image& background = Plate(Node("Background", rt, {0.5f, 0.5f}, {0, 0}, {kEntry, kEntry}), {1, 1, 1, 1});
  // The icon is 240 - 24 = 216 units wide, which leaves at least 12 units of background on each
  // side to show the current avatar's colour.
  auto& icon = Plate(Node("Icon", rt, {0.5f, 0.5f}, {0, 0}, {kEntry - 24, kEntry - 24}), {1, 1, 1, 1});
  icon.preserveAspect = true;
  // The lock layers start with alpha 0, so an entry shows no lock until the screen assigns its
  // colours.
  auto& lockBackground = Plate(Node("LockBackground", rt, {0.5f, 0.5f}, {0, 0}, {kEntry, kEntry}), {0, 0, 0, 0});
  // The back and the icon share one anchor and offset, so the 60-unit back leaves a rim of (60 -
  // 44) / 2 = 8 units around the icon.
  auto& lockBack = Plate(Node("LockBack", rt, {1, 1}, {-34, -34}, {60, 60}), {0, 0, 0, 0});
  auto& lockIcon = Plate(Node("LockIcon", rt, {1, 1}, {-34, -34}, {44, 44}), {0, 0, 0, 0});
  // The sprite is set once here; the screen passes a null sprite for this slot and changes only
  // its colour.
  lockIcon.SetSprite(engine::Sprites::Get("card_ability_lock"));
  lockIcon.preserveAspect = true;
  // The slots follow the order in which the screen passes its image data, not the order of
  // creation: the icon is first here, although the background is created before it to lie below.
  drawer.imageArray = {&icon, &background, &lockBackground, &lockBack, &lockIcon};
  return drawer;
}

engine::Template MakeScreen() {
  return engine::Template(
      AvatarScreen::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        // The component sits on the root and not on the content, so it stays active when the
        // content is switched off.
        auto& screen = root.AddComponent<AvatarScreen>();
        screen.contentRootT = &content;
        screen.backgroundImage = &Plate(content, kBackdrop, true);

        auto& window = Node("Window", content, {0.5f, 0.5f}, {0, 0}, {960, 1420});
        Plate(window, kFrame, true);
        Plate(Node("Inner", window, {0.5f, 0.5f}, {0, 0}, {930, 1390}), kPaper);
        auto& close = Node("CloseButton", window, {1, 1}, {-60, -60}, {100, 100});
        screen.backButton = &ClickButton(close, kClose);
        ui_nodes::Label("Label", close, {0, 0}, {1, 1}, {}, {}, 60, {1, 1, 1, 1}).SetText("X");
        auto& title = Node("Title", window, {0.5f, 1}, {0, -80}, {700, 90});
        ui_nodes::AddText(title, 52, kInk).fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
        ui_nodes::Term(title, "Main/avatar.title");

        // The large portrait of the entry snapped to.
        auto& portraitFrame = Node("PortraitFrame", window, {0.5f, 1}, {0, -470}, {600, 600});
        Plate(portraitFrame, {0.82f, 0.78f, 0.7f, 1});
        auto& portrait = Plate(Node("Portrait", portraitFrame, {0.5f, 0.5f}, {0, 0}, {570, 570}), {1, 1, 1, 1});
        portrait.preserveAspect = true;
        screen._heroAvatar = &portrait;

        // The snapping carousel, scrolled sideways.
        auto& view = Node("AvatarList", window, {0.5f, 1}, {0, -960}, {kViewWidth, kEntry + 40});
        view.gameObject().AddComponent<engine::ui::RectMask2D>();
        Plate(view, {0, 0, 0, 0.06f}, true);
        auto& list = Node("Entries", view, {0, 0}, {0, 1}, {0, 0}, {0, 0});
        // The pivot on the left edge keeps the row's start in place while it grows to the right.
        list.SetPivot({0, 0.5f});
        auto& row = list.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        row.spacing = kSpacing;
        // The row places the entries without resizing them, so they keep the prefab's size.
        row.childControlWidth = false;
        row.childControlHeight = false;
        row.childForceExpandWidth = false;
        row.childForceExpandHeight = false;
        row.childAlignment = engine::ui::TextAnchor::MiddleLeft;
        // This gives (900 - 240) / 2 = 330: with the row at its start the first entry spans 330 to
        // 570, centred on the view's middle at 450.
        const int side = static_cast<int>((kViewWidth - kEntry) / 2);
        row.padding.left = side;
        row.padding.right = side;
        auto& fitter = list.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
        // The row's width follows its entries and sets how far it scrolls: three of them take 330
        // + 3 * 240 + 2 * 24 + 330 = 1428 units.
        fitter.horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        auto& scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
        scroll.content = &list;
        scroll.viewport = &view;
        scroll.vertical = false;
        auto& snapper = view.gameObject().AddComponent<MScrollRect>();
        snapper.viewT = &view;
        snapper.contentT = &list;
        snapper.scrollRect = &scroll;
        // The screen reads this value in Init as the setting it returns to after a build.
        snapper.snap = true;
        screen._avatarScrollRect = &snapper;
        screen._avatarDrawerContainerT = &list;

        // The entry copied into the list stands active under an inactive holder outside it.
        auto& prefabs = Node("Prefabs", window, {0.5f, 0.5f}, {0, 0}, {kEntry, kEntry});
        screen._avatarDrawerPrefab = &BuildEntry(prefabs);
        // Only the holder is switched off, so a copy placed in the list shows without being
        // activated itself.
        prefabs.gameObject().SetActive(false);

        auto& save = Node("SaveButton", window, {0.5f, 0}, {0, 150}, {420, 130});
        screen._saveButton = &ClickButton(save, kSave);
        auto& saveLabel = Node("Label", save, {0, 0}, {1, 1}, {}, {});
        ui_nodes::AddText(saveLabel, 50, {1, 1, 1, 1}).fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
        ui_nodes::Term(saveLabel, "Main/avatar.save");
        save.gameObject().SetActive(false);

        // These colours replace the defaults declared in the screen's class, so a change to those
        // defaults doesn't reach the screen built here.
        screen._availableAvatarColor = {1, 1, 1, 1};
        screen._lockedAvatarColor = {0.15f, 0.15f, 0.18f, 1};
        screen._currentAvatarBackgroundColor = {0.98f, 0.78f, 0.3f, 1};
        screen._availableAvatarBackgroundColor = {0.78f, 0.74f, 0.68f, 1};
        screen._lockedAvatarBackgroundColor = {0.45f, 0.43f, 0.42f, 1};
        // This tint covers the whole entry above the icon, so its low alpha is what keeps the icon
        // visible.
        screen._availableAvatarLockBackgroundColor = {1, 0.85f, 0.25f, 0.3f};
        screen._lockedAvatarLockBackgroundColor = {0.05f, 0.05f, 0.07f, 0.45f};
        screen._availableAvatarLockBackColor = {0.9f, 0.16f, 0.14f, 1};
        screen._lockedAvatarLockBackColor = {0.12f, 0.12f, 0.14f, 1};
        // A new card uses the lock back as a plain badge, so the lock icon above it stays at alpha
        // 0.
        screen._availableAvatarLockIconColor = {0, 0, 0, 0};
        screen._lockedAvatarLockIconColor = {1, 1, 1, 1};
        content.gameObject().SetActive(false);
      },
      true);
}

}  // namespace avatar_screen_template

void RegisterAvatarScreenTemplate() {
  engine::Templates::Register(AvatarScreen::TemplateName, avatar_screen_template::MakeScreen());
}
