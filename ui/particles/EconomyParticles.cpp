// Economy's particle credit, declared by economy/currency/Economy.h: it flies the amounts on the UI kit's
// overlay, so it is defined beside the particle layer and economy/ includes nothing of ui/.
#include <optional>
#include <vector>

#include "economy/currency/Economy.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiParticles.h"
#include "ui/OverlayUI.h"
#include "ui/particles/UIParticles.h"

void Economy::AddWithParticles(const CurrencyContainer& value, CurrencyOpArgs& args,
                               std::optional<engine::Vector3> position) {
  OverlayUI* overlay = OverlayUI::Current();
  engine::Vector2 spawn;
  if (position)
    spawn = {position->x, position->y};
  else if (overlay && overlay->screenCenterT)
    spawn = engine::ui::ScreenPositionOf(*overlay->screenCenterT);
  const std::vector<Currency> entries = value.dict.Values();
  for (const Currency& entry : entries) {
    if (entry.amount == 0) continue;
    // Without the particle layer nothing can fly: the entry is credited and drawn at once.
    if (UIParticles* particles = UIParticles::inst.get())
      particles->AddCurrencyWithParticles(spawn, entry, args);
    else
      Add(CurrencyContainer::Currency(entry), args);
  }
}
