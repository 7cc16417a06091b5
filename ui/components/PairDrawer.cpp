/*
 * Fills key and value labels, and builds lists of such rows by copying a template and letting each
 * copy draw its own record.
 */
#include "ui/components/PairDrawer.h"

#include "core/UIExt.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

// Alpha counts too, so opaque black (0, 0, 0, 1) sums to 1 and is applied as a colour.
bool KeepsOwnColour(engine::Color c) {
  return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f;
}

void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text, engine::Color color) {
  if (!label) return;
  label->SetText(text);
  if (!KeepsOwnColour(color)) label->SetColor(color);
}

}  // namespace

void PairDrawer::Draw(const PairDrawerArgs& args) {
  Write(_keyText, args.KeyText, args.KeyColor);
  Write(_valueText, args.ValueText, args.ValueColor);
}

void PairListDrawer::Draw(const PairListDrawerArgs& args) {
  UIExt::DestroyAllAndClear(_pairDrawers);
  // An empty list needs neither template nor container, so it just clears the rows without an
  // error.
  if (!args.PairArgsList.empty() && (!_pairDrawerPrefab || !_containerT)) {
    engine::Log::Error("[PairListDrawer] '" + gameObject().name() + "' has no row template or container");
  } else {
    for (const PairDrawerArgs& pair : args.PairArgsList) {
      PairDrawer& row = engine::Instantiate(*_pairDrawerPrefab, _containerT.get());
      row.gameObject().SetActive(true);
      row.Draw(pair);
      _pairDrawers.emplace_back(&row);
    }
  }
  // Also reached after an empty list or the error, as the old rows have been cleared by then too.
  if (RootT) engine::ui::LayoutRebuilder::Rebuild(*RootT);
}
