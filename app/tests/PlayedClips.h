#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "platform/MSoundInstance.h"

// The clips the running game starts, in the order they start: sampled once a frame, each sound object
// (active while it plays) counts once, in the first sample that finds it.
class PlayedClips {
 public:
  void Sample() {
    std::set<const MSoundInstance*> now;
    for (MSoundInstance* sound : engine::Object::FindObjectsOfType<MSoundInstance>(false)) {
      const auto* source = sound->gameObject().GetComponent<engine::AudioSource>();
      if (!source || !source->clip) continue;
      now.insert(sound);
      if (!playing_.contains(sound)) clips_.push_back(source->clip->name());
    }
    playing_ = std::move(now);
  }
  // Starts the list over: the sounds playing now count as started before it.
  void Forget() {
    clips_.clear();
    playing_.clear();
    Sample();
    clips_.clear();
  }
  std::size_t Played(const std::string& clip) const {
    return static_cast<std::size_t>(std::ranges::count(clips_, clip));
  }
  const std::vector<std::string>& Clips() const { return clips_; }

 private:
  std::vector<std::string> clips_;
  std::set<const MSoundInstance*> playing_;
};
