#include "worldmap/areas/AreaDrawer.h"

#include <string>
#include <utility>

#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"

void AreaDrawer::Draw(AreaDrawerArgs args) {
  Index = args.Index;
  std::string name;
  if (const auto texts = LocatedService<IDistrictAreaLocalizationProvider>()) name = texts->GetAreaNameLocalized(args.Index);
  for (const engine::Ref<engine::ui::Text>& text : {_lockedNameText, _availableNameText, _completedNameText})
    if (text) text->SetText(name);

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
