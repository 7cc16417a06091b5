/*
 * Puts one balance into the slot's label, withIcon choosing the format; without a text nothing
 * happens.
 */
#include "ui/overlay/CurrencyView.h"

#include "core/MFormat.h"
#include "engine/ui/Text.h"

void CurrencyView::Draw(const Currency& currency) const {
  if (!text) return;
  text->SetText(withIcon ? MFormat::CurrencyWithIcon(currency, true, false, false) : MFormat::Currency(currency));
}
