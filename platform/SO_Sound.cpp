/*
 * Picks one of the asset's variants at random, weighted by its chance.
 */
#include "platform/SO_Sound.h"

std::shared_ptr<SoundEntry> SO_Sound::GetSound() const { return MRandom::WeightedRandom(entries); }
