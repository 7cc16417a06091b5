/*
 * Registers the goods provider and controller behind their interfaces, and the goods codec as
 * IBinaryConfigCodec, with one shared instance of each class.
 */
#include "economy/currency/GoodsInstaller.h"

#include "economy/currency/GoodsBinaryCodec.h"
#include "economy/currency/GoodsController.h"
#include "economy/currency/GoodsDataProvider.h"
#include "engine/di/Container.h"

void GoodsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<GoodsDataProvider>().AsSingle();
  container.BindInterfacesTo<GoodsController>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<GoodsBinaryCodec>().AsSingle();
}
