/*
 * Registers the rarity provider under the interfaces it implements, and two codecs under one
 * shared interface, each as a single instance in the container.
 */
#include "characters/DromakRarityParamsInstaller.h"

#include "characters/DromakRarityBinaryCodecs.h"
#include "characters/DromakRarityParamsProvider.h"
#include "engine/di/Container.h"

void DromakRarityParamsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DromakRarityParamsProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakRarityCurveBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakRarityGlobalsBinaryCodec>().AsSingle();
}
