/*
 * Plays clips through SDL_mixer: a file is decoded once, resampled once for each pitch step, and
 * the resulting chunk is started on a free channel. Start records the voice twice, in voices by id
 * and in channelOwner by channel, and later calls go through ChannelOf, which checks both against
 * the mixer before touching a channel that may have moved on to another sound. The caches own the
 * chunks while voices and the mixer only borrow them, so cached chunks stay until the destructor,
 * which halts playback first.
 */
#include "engine/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// Pitches are cached in steps of 1/100; beyond these the resampled clip would be absurd.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 8.0f;

// ALSA's handler for its library errors has this form (alsa/error.h).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a line to stderr for each device SDL probes; the one line that matters
// is the log's. The library is opened here first, so SDL's own opening shares the silenced instance, and
// stays open so the handler holds for the run.
void SilenceAlsaErrors() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
}

}  // namespace

struct SdlAudioOutput::Impl {
  // Nested, not file-local: the types of a member of a class with linkage have linkage too.
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const {
      if (c) Mix_FreeChunk(c);
    }
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  bool ownsAudioSubsystem = false;
  // Decoded clips at pitch 1 by path, and resampled ones by (path, pitch in hundredths).
  std::map<std::string, ChunkPtr> decoded;
  std::map<std::pair<std::string, int>, ChunkPtr> pitched;
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<VoiceId, Voice> voices;
  // Indexed by mixer channel, with 0 for no owner; its size must match the mixer's channel count.
  std::vector<VoiceId> channelOwner;
  VoiceId next = 0;

  int BytesPerFrame() const { return channels * (SDL_AUDIO_BITSIZE(format) / 8); }

  // A failed load is cached as null too, so a bad file is logged once and not tried again.
  Mix_Chunk* Decoded(const std::string& path) {
    auto it = decoded.find(path);
    if (it != decoded.end()) return it->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) Log::Warning("[SdlAudioOutput] Cannot load " + path + ": " + Mix_GetError());
    return decoded.emplace(path, ChunkPtr(chunk)).first->second.get();
  }

  // Linear resampling of signed 16-bit frames; other device formats keep their pitch.
  Mix_Chunk* Pitched(const std::string& path, float pitch) {
    Mix_Chunk* base = Decoded(path);
    if (!base) return nullptr;
    const float p = std::clamp(std::fabs(pitch), kMinPitch, kMaxPitch);
    // The sign is kept apart from the rounding: pitch -1.5 gives -150, and 1.004 gives 100, which
    // shares the unresampled chunk.
    const int key = static_cast<int>(std::lround(p * 100)) * (pitch < 0 ? -1 : 1);
    if (key == 100 || format != AUDIO_S16SYS) return base;
    auto found = pitched.find({path, key});
    if (found != pitched.end()) return found->second.get();
    const int frameBytes = BytesPerFrame();
    const std::size_t frames = base->alen / frameBytes;
    const double step = key / 100.0;
    // Higher pitch means fewer frames: 44100 frames at key 150 become 29400.
    const std::size_t outFrames = static_cast<std::size_t>(frames / std::fabs(step));
    auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * frameBytes));
    const auto* in = reinterpret_cast<const Sint16*>(base->abuf);
    for (std::size_t f = 0; f < outFrames && frames > 0; ++f) {
      double src = f * std::fabs(step);
      // A negative pitch plays the clip backwards.
      if (step < 0) src = static_cast<double>(frames - 1) - src;
      // At step 1.5, output frame 1 reads position 1.5, an even mix of frames 1 and 2. The caps
      // keep both indexes inside the clip, so the last frame is paired with itself.
      const std::size_t i0 = std::min(static_cast<std::size_t>(src), frames - 1);
      const std::size_t i1 = std::min(i0 + 1, frames - 1);
      const double t = src - static_cast<double>(i0);
      for (int c = 0; c < channels; ++c) {
        const double v = in[i0 * channels + c] * (1 - t) + in[i1 * channels + c] * t;
        out[f * channels + c] = static_cast<Sint16>(std::lround(v));
      }
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Makes Mix_FreeChunk release abuf as well, which is why the samples come from SDL_malloc.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = static_cast<Uint32>(outFrames * frameBytes);
    chunk->volume = MIX_MAX_VOLUME;
    return pitched.emplace(std::make_pair(path, key), ChunkPtr(chunk)).first->second.get();
  }

  int FreeChannel() {
    const int count = static_cast<int>(channelOwner.size());
    for (int c = 0; c < count; ++c) {
      // A paused channel still counts as playing here, so its voice keeps it. A channel that ended
      // by itself still names its old owner, whose record goes before the channel is reused.
      if (!Mix_Playing(c)) {
        if (channelOwner[c] != 0) voices.erase(channelOwner[c]);
        channelOwner[c] = 0;
        return c;
      }
    }
    // All busy: grow.
    const int grown = std::max(16, count * 2);
    Mix_AllocateChannels(grown);
    channelOwner.resize(grown, 0);
    return count;
  }

  // The voice's channel while it still plays that voice's chunk.
  int ChannelOf(VoiceId id) {
    auto it = voices.find(id);
    if (it == voices.end()) return -1;
    const int c = it->second.channel;
    // The channel may have finished or been given to another voice since Start. The stale record
    // is dropped, and callers take -1 as nothing to do.
    if (c < 0 || c >= static_cast<int>(channelOwner.size()) || channelOwner[c] != id || !Mix_Playing(c) ||
        Mix_GetChunk(c) != it->second.chunk) {
      voices.erase(it);
      return -1;
    }
    return c;
  }

  static void Apply(int channel, const VoiceParams& p) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(p.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const float pan = std::clamp(p.pan, -1.0f, 1.0f);
    // Only the far side is lowered: pan 0.5 gives left 128 and right 255, and pan 0 leaves both at
    // 255.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan)));
    Mix_SetPanning(channel, left, right);
  }
};

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open(int frequency, int channels, int chunkSize) {
  auto impl = std::make_unique<Impl>();
  SilenceAlsaErrors();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("[SdlAudioOutput] Sound is off: no audio driver (") + SDL_GetError() + ")");
      return nullptr;
    }
    // Remembered so that the subsystem is shut down again only if it was started here.
    impl->ownsAudioSubsystem = true;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(frequency, AUDIO_S16SYS, channels, chunkSize) != 0) {
    Log::Warning(std::string("[SdlAudioOutput] Sound is off: no audio device (") + Mix_GetError() + ")");
    Mix_Quit();
    if (impl->ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may open with other values than those requested, and resampling and length sums
  // depend on the real ones.
  Mix_QuerySpec(&impl->frequency, &impl->format, &impl->channels);
  impl->channelOwner.assign(Mix_AllocateChannels(-1), 0);
  return std::shared_ptr<SdlAudioOutput>(new SdlAudioOutput(std::move(impl)));
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioOutput::~SdlAudioOutput() {
  // The order matters: halting comes first because channels read the chunks' memory, and the
  // chunks are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  impl_->pitched.clear();
  impl_->decoded.clear();
  Mix_CloseAudio();
  Mix_Quit();
  if (impl_->ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioOutput::Start(const AudioClip& clip, const VoiceParams& params, const AudioPlay&) {
  if (clip.isSilent() || params.pitch == 0) return 0;
  Mix_Chunk* chunk = impl_->Pitched(clip.path(), params.pitch);
  if (!chunk) return 0;
  const int channel = impl_->FreeChannel();
  // Set before playback begins, so the first samples already have the right level.
  Impl::Apply(channel, params);
  if (Mix_PlayChannel(channel, chunk, params.loop ? -1 : 0) < 0) return 0;
  // Counting from 1 keeps 0 free to mean no voice.
  const VoiceId id = ++impl_->next;
  impl_->channelOwner[channel] = id;
  impl_->voices[id] = {channel, chunk};
  return id;
}

// Apply reads only gain and pan; pitch is already baked into the chunk chosen at Start.
void SdlAudioOutput::Update(VoiceId voice, const VoiceParams& params) {
  const int c = impl_->ChannelOf(voice);
  if (c >= 0) Impl::Apply(c, params);
}

void SdlAudioOutput::SetPaused(VoiceId voice, bool paused) {
  const int c = impl_->ChannelOf(voice);
  if (c < 0) return;
  if (paused)
    Mix_Pause(c);
  else
    Mix_Resume(c);
}

void SdlAudioOutput::Stop(VoiceId voice) {
  const int c = impl_->ChannelOf(voice);
  if (c >= 0) {
    Mix_HaltChannel(c);
    impl_->channelOwner[c] = 0;
  }
  impl_->voices.erase(voice);
}

float SdlAudioOutput::ProbeLength(const std::string& path) {
  const float fromHeader = ReadSoundFileLength(path);
  if (fromHeader >= 0) return fromHeader;
  // Other formats (mp3): decode and measure.
  Mix_Chunk* chunk = impl_->Decoded(path);
  if (!chunk || impl_->frequency <= 0) return -1;
  // For 16-bit stereo at 44100 Hz, 176400 bytes / 4 / 44100 = 1 s.
  return static_cast<float>(static_cast<double>(chunk->alen) / impl_->BytesPerFrame() / impl_->frequency);
}

}  // namespace engine
