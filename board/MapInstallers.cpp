/*
 * Binds the board's services as single shared instances; those marked NonLazy are created with the
 * container, the others when first requested.
 */
#include "board/MapInstallers.h"

#include "board/DromakCheats.h"
#include "board/GameBoard.h"
#include "board/GoodsCheats.h"
#include "board/MapCheats.h"
#include "board/MapLocalizationProvider.h"
#include "board/MapsBinaryCodec.h"
#include "board/MapsDataProvider.h"
#include "board/QuestBoard.h"
#include "engine/di/Container.h"

void MapInstallers::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<MapsDataProvider>().AsSingle().NonLazy();
  container.BindInterfacesTo<MapLocalizationProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<MapsBinaryCodec>().AsSingle();
  // The constructor is what registers the console commands, so without NonLazy they would be
  // absent until something requested this class.
  container.Bind<MapCheats>().AsSingle().NonLazy();
  container.Bind<DromakCheats>().AsSingle().NonLazy();
  container.Bind<GoodsCheats>().AsSingle().NonLazy();
  container.BindInterfacesTo<GameBoard>().AsSingle();
  container.BindInterfacesTo<QuestBoard>().AsSingle();
}
