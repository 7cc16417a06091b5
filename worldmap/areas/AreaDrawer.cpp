#include "worldmap/areas/AreaDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"

void AreaDrawer::Draw(AreaDrawerArgs args) {
  Index = args.Index;
  std::string name;
  if (const auto texts = LocatedService<IDistrictAreaLocalizationProvider>()) name = texts->GetAreaNameLocalized(args.Index);
  for (const engine::Ref<engine::ui::Text>& text : {_lockedNameText, _availableNameText, _completedNameText})
    if (text) {
      text->SetText(name);
      FitName(*text);
    }

  const std::pair<engine::Ref<engine::GameObject>, EAreaDrawerState> looks[] = {
      {_devState, EAreaDrawerState::Dev},
      {_lockedState, EAreaDrawerState::Locked},
      {_availableState, EAreaDrawerState::Available},
      {_completedState, EAreaDrawerState::Completed},
  };
  for (const auto& [look, state] : looks)
    if (look) look->SetActive(state == args.State);

  auto click = [index = args.Index, onClick = std::move(args.OnClick)] {
    if (onClick) onClick(index);
  };
  if (_observedButton) {
    _observedButton->ClearBinds();
    _observedButton->Clicked.Subscribe(std::move(click));
  } else if (_button) {
    _button->OnClickSet(std::move(click));
  }
}

void AreaDrawer::FitName(engine::ui::Text& text) {
  // A name wider than its plate is drawn smaller, down to a floor, so it stays whole on one line.
  if (_nameFontSize <= 0) _nameFontSize = text.fontSize();
  text.SetFontSize(_nameFontSize);
  const float room = text.rectTransform().rect().width;
  const float wide = text.GetPreferredValues(text.text(), 100000, 100000).x;
  if (wide > room && wide > 0) text.SetFontSize(std::max(MinNameFontSize, std::floor(_nameFontSize * room / wide)));
}

void AreaDrawer::KeepNameOnScreen(float screenWidth) {
  for (const engine::Ref<engine::ui::Text>& text : {_lockedNameText, _availableNameText, _completedNameText}) {
    if (!text || !text->gameObject().activeInHierarchy()) continue;
    auto* plate = dynamic_cast<engine::RectTransform*>(text->transform().parent());
    auto* look = plate ? plate->parent() : nullptr;
    if (!plate || !look) continue;
    // On the overlay canvas world x is the screen x.
    const float scale = look->lossyScale().x;
    const float pin = look->position().x;
    const float half = plate->rect().width * scale / 2;
    float centre = pin;
    // A pin that is at least half on screen keeps its name inside the screen's edges; one further out lets
    // its name go with it.
    if (pin >= 0 && pin <= screenWidth && half * 2 < screenWidth)
      centre = std::clamp(pin, half + NameMarginPx, screenWidth - half - NameMarginPx);
    engine::Vector2 at = plate->anchoredPosition();
    at.x = scale > 0 ? (centre - pin) / scale : 0;
    plate->SetAnchoredPosition(at);
  }
}
