/*
 * Subscribes to the text system's shared change event while enabled and copies the main label to
 * the outline when that label is the one reported.
 */
#include "ui/components/TmpTextSync.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void TmpTextSync::Awake() {
  _mainText = gameObject().GetComponent<engine::ui::Text>();
}

void TmpTextSync::OnEnable() {
  // A token of 0 means not subscribed; a second enabling keeps the existing subscription instead
  // of doubling it.
  if (subscription_) return;
  // The reference guards a world torn down without disabling its components one by one.
  subscription_ = engine::ui::Text::TextChanged.Subscribe(
      [self = engine::Ref<TmpTextSync>(this)](engine::ui::Text& changed) {
        if (self) self->OnTextChanged(changed);
      });
}

void TmpTextSync::OnDisable() {
  engine::ui::Text::TextChanged.Unsubscribe(subscription_);
  subscription_ = 0;
}

void TmpTextSync::OnDestroy() {
  OnDisable();
}

void TmpTextSync::OnTextChanged(engine::ui::Text& changed) {
  // The event is shared by all labels. A change reported for a separate outline label fails this
  // test, so Sync does not trigger itself.
  if (&changed == _mainText.get()) Sync();
}

void TmpTextSync::Sync() {
  engine::ui::Text* main = _mainText.get();
  engine::ui::Text* outline = outlineText.get();
  if (!main || !outline) return;
  if (syncContent) outline->SetText(main->text());
  if (syncStyle) {
    outline->SetFontSize(main->fontSize());
    outline->fontStyle = main->fontStyle;
    outline->alignment = main->alignment;
    outline->margin = main->margin;
    outline->enableWordWrapping = main->enableWordWrapping;
    outline->overflowMode = main->overflowMode;
    // The style values above are assigned directly, so the label is marked for rebuilding
    // explicitly.
    outline->SetAllDirty();
  }
  outline->ForceMeshUpdate();
}
