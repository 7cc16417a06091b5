#include "characters/DromakCardsInstaller.h"

#include "characters/CharacterBinaryCodecs.h"
#include "characters/CharacterRankUpProvider.h"
#include "characters/DromakPowerCalculator.h"
#include "characters/DromakRarityDetailsProvider.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/cards/NewDromakScreen.h"
#include "engine/di/Container.h"

void DromakCardsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<CharacterRankUpProvider>().AsSingle();
  container.BindInterfacesTo<DromakRarityDetailsProvider>().AsSingle();
  container.Bind<IDromakPowerCalculator>().To<DromakPowerCalculator>().AsSingle().NonLazy();
  container.Bind<IBinaryConfigCodec>().To<CharacterRangUpBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakRarityDetailsBinaryCodec>().AsSingle();
  // The card and shard panel views the screens place.
  DromakCardViews::Register();
  // The screen that presents newly received cards one at a time, over the card view above.
  NewDromakScreen::RegisterTemplate();
}
