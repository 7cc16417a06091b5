/*
 * Works out playback position from the real-time clock and never asks the output for it, so a
 * voice runs its length even when its id is 0 and nothing sounds. Play and PlayOneShot both go
 * through StartVoice, which stamps the start time, computes gain and pan and hands the clip to
 * AudioOutput. Update then retires voices whose time is up and sends new parameters for the
 * others. The main voice and the one-shots share one paused_ flag, which the clock sums read for
 * both.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

double Now() {
  return Time::realtimeSinceStartupAsDouble();
}

bool Usable(const std::shared_ptr<AudioClip>& c) {
  return c && c->IsAlive();
}

}  // namespace

// Pause has already added the current run to playedBefore, so a paused voice must not count it
// again. A voice that ran 2 s before a pause and resumed 3 s ago gives 2 + 3 = 5.
double AudioSource::Elapsed(const Voice& v, double now) const {
  return v.playedBefore + (paused_ ? 0.0 : now - v.resumedAt);
}

bool AudioSource::Finished(const Voice& v, double now) const {
  if (!Usable(v.clip)) return true;
  // The main voice follows the loop flag as it is now; one-shots never loop.
  const bool loops = &v == &main_ ? loop : false;
  // At pitch 0 the position never advances, so the voice stays unfinished.
  if (loops || pitch == 0) return false;
  // A NaN length never compares as reached: such a clip plays until stopped.
  return Elapsed(v, now) * std::fabs(pitch) >= v.clip->length();
}

float AudioSource::RolloffAt(float distance) const {
  // Raising both limits keeps 0 <= mn <= mx. With minDistance 10 and maxDistance 5 both become 10,
  // and the linear case returns before its division by mx - mn = 0.
  const float mn = Mathf::Max(minDistance, 0.0f);
  const float mx = Mathf::Max(maxDistance, mn);
  switch (rolloffMode) {
    case AudioRolloffMode::Logarithmic:
      if (distance <= mn || mn <= 0) return distance <= mn ? 1.0f : 0.0f;
      // With mn 1 and mx 500, distance 4 gives 0.25; beyond 500 the factor holds at 0.002 and does
      // not reach silence.
      return mn / Mathf::Min(distance, mx);
    case AudioRolloffMode::Linear:
      if (distance <= mn) return 1.0f;
      if (distance >= mx) return 0.0f;
      return (mx - distance) / (mx - mn);
    case AudioRolloffMode::Custom:
      return customRolloff ? Mathf::Max(0.0f, customRolloff(distance)) : 1.0f;
  }
  return 1.0f;
}

float AudioSource::ListenerDistance() const {
  const AudioListener* listener = AudioListener::Current();
  const Vector3 ear = listener ? listener->transform().position() : Vector3::zero();
  return Vector3::Distance(transform().position(), ear);
}

VoiceParams AudioSource::CurrentParams(float volumeScale) const {
  VoiceParams p;
  p.pitch = pitch;
  p.loop = loop;
  const float blend = Mathf::Clamp01(spatialBlend);
  float spatial = 1;
  if (blend > 0) {
    const AudioListener* listener = AudioListener::Current();
    const Vector3 ear = listener ? listener->transform().position() : Vector3::zero();
    const Vector3 right = listener ? listener->transform().right() : Vector3::right();
    const Vector3 toSource = transform().position() - ear;
    const float d = toSource.magnitude();
    // Blends from no effect to the full roll-off: a roll-off of 0.2 at blend 0.5 gives 1 - 0.8 ×
    // 0.5 = 0.6.
    spatial = 1 + (RolloffAt(d) - 1) * blend;
    // A source exactly at the ear has no direction, so pan stays 0 and a division by zero is
    // avoided.
    if (d > 0) p.pan = Mathf::Clamp(Vector3::Dot(toSource / d, right), -1.0f, 1.0f) * blend;
  }
  p.gain = mute ? 0.0f : Mathf::Clamp01(volume * volumeScale) * AudioListener::volume() * spatial;
  return p;
}

void AudioSource::StartVoice(Voice& v, const std::shared_ptr<AudioClip>& c, float volumeScale, bool loops,
                             bool oneShot) {
  v.clip = c;
  v.volumeScale = volumeScale;
  v.loop = loops;
  v.playedBefore = 0;
  v.resumedAt = Now();
  VoiceParams params = CurrentParams(volumeScale);
  // CurrentParams copied the source's own loop flag, which must not reach a one-shot.
  params.loop = loops;
  AudioPlay play;
  play.clip = c->name();
  play.volume = volume * volumeScale;
  play.pitch = pitch;
  play.loop = loops;
  play.oneShot = oneShot;
  play.spatialBlend = spatialBlend;
  play.distance = ListenerDistance();
  play.gain = params.gain;
  play.pan = params.pan;
  play.startedAt = v.resumedAt;
  v.id = AudioOutput::Get().Start(*c, params, play);
}

void AudioSource::StopVoice(Voice& v) {
  if (v.id != 0) AudioOutput::Get().Stop(v.id);
  // The emptied clip pointer also marks a one-shot for removal in Update.
  v = Voice{};
}

void AudioSource::Play() {
  StopVoice(main_);
  playing_ = false;
  paused_ = false;
  if (!Usable(clip)) return;
  StartVoice(main_, clip, 1, loop, false);
  playing_ = true;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
  if (!Usable(oneShotClip)) return;
  Voice v;
  StartVoice(v, oneShotClip, volumeScale, false, true);
  oneShots_.push_back(std::move(v));
}

void AudioSource::Stop() {
  StopVoice(main_);
  for (auto& v : oneShots_) StopVoice(v);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_) return;
  const double now = Now();
  auto pause = [&](Voice& v) {
    v.playedBefore += now - v.resumedAt;
    if (v.id != 0) AudioOutput::Get().SetPaused(v.id, true);
  };
  if (playing_) pause(main_);
  for (auto& v : oneShots_) pause(v);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  const double now = Now();
  auto resume = [&](Voice& v) {
    // Restarting the run at now leaves the paused gap out of Elapsed.
    v.resumedAt = now;
    if (v.id != 0) AudioOutput::Get().SetPaused(v.id, false);
  };
  if (playing_) resume(main_);
  for (auto& v : oneShots_) resume(v);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const double now = Now();
  if (playing_ && !Finished(main_, now)) return true;
  for (const auto& v : oneShots_)
    if (!Finished(v, now)) return true;
  return false;
}

float AudioSource::time() const {
  if (!playing_ || !Usable(main_.clip)) return 0;
  const double pos = Elapsed(main_, Now()) * std::fabs(pitch);
  const double length = main_.clip->length();
  // Written as a negation so that a NaN length also returns 0.
  if (!(length > 0)) return 0;
  if (loop) return static_cast<float>(std::fmod(pos, length));
  return static_cast<float>(pos < length ? pos : length);
}

void AudioSource::OnEnable() {
  if (playOnAwake && Usable(clip)) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

void AudioSource::Update() {
  const double now = Now();
  // Finished voices give their channel back; live ones follow volume, mute and movement.
  if (playing_) {
    if (Finished(main_, now)) {
      StopVoice(main_);
      playing_ = false;
    } else if (main_.id != 0) {
      AudioOutput::Get().Update(main_.id, CurrentParams(main_.volumeScale));
    }
  }
  for (auto& v : oneShots_) {
    if (Finished(v, now)) {
      StopVoice(v);
    } else if (v.id != 0) {
      VoiceParams p = CurrentParams(v.volumeScale);
      p.loop = false;
      AudioOutput::Get().Update(v.id, p);
    }
  }
  // Erasing waits until the loop has ended, as removing elements inside it would invalidate its
  // iterators.
  std::erase_if(oneShots_, [](const Voice& v) { return !v.clip; });
}

}  // namespace engine
