/*
 * Provides an audio output that records calls instead of playing them, a reader for the length of
 * WAV and Ogg Vorbis files, and the process-wide slot for the current output. The recorder keeps
 * two lists under one mutex: a history of plays, and the voices started but not yet stopped. The
 * slot starts with a recorder, so there is an output before any is set.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {

VoiceId RecordingAudioOutput::Start(const AudioClip&, const VoiceParams& params, const AudioPlay& play) {
  std::lock_guard lock(mutex_);
  plays_.push_back(play);
  // Ids only count up, and Clear does not reset them, so an id kept from before a Clear does not
  // match a later voice.
  const VoiceId id = ++next_;
  voices_.push_back({id, params, false});
  return id;
}

void RecordingAudioOutput::Update(VoiceId voice, const VoiceParams& params) {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_)
    if (v.id == voice) v.params = params;
}

void RecordingAudioOutput::SetPaused(VoiceId voice, bool paused) {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_)
    if (v.id == voice) v.paused = paused;
}

// Removes the voice but keeps its entry in the play history. Voices do not end by themselves here;
// only Stop and Clear remove them.
void RecordingAudioOutput::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

float RecordingAudioOutput::ProbeLength(const std::string& path) {
  return ReadSoundFileLength(path);
}

std::vector<AudioPlay> RecordingAudioOutput::Plays() const {
  std::lock_guard lock(mutex_);
  return plays_;
}

std::size_t RecordingAudioOutput::LiveVoices() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

// An unknown or stopped voice answers default parameters.
VoiceParams RecordingAudioOutput::Params(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  for (const auto& v : voices_)
    if (v.id == voice) return v.params;
  return {};
}

void RecordingAudioOutput::Clear() {
  std::lock_guard lock(mutex_);
  plays_.clear();
  voices_.clear();
}

namespace {

// Assembles the bytes in little-endian order, independent of the machine's own.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

float WavLength(std::ifstream& in) {
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff + 8, "WAVE", 4) != 0) return -1;
  std::uint32_t byteRate = 0;
  while (true) {
    unsigned char header[8];
    if (!in.read(reinterpret_cast<char*>(header), 8)) return -1;
    // Each chunk starts with a 4-byte tag and a 4-byte size that does not count this header.
    const std::uint32_t size = U32(header + 4);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      byteRate = U32(fmt + 8);
      // Skips what is left of the chunk after the 16 bytes read: a size of 18 skips 2 more.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(header, "data", 4) == 0) {
      // Needs the byte rate from an earlier "fmt " chunk, else the answer is -1. For example,
      // 176400 bytes at 88200 per second last 2 seconds.
      return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : -1.0f;
    } else {
      // Chunks are padded to even sizes.
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

float OggVorbisLength(std::ifstream& in) {
  // The identification header sits in the first page; the last page's granule position is the
  // total sample count per channel.
  std::vector<unsigned char> head(512);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const unsigned char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  const auto id = std::search(head.begin(), head.end(), std::begin(kId), std::end(kId));
  // The sample rate is at bytes 12 to 15 from the match, after the 7-byte id, a 4-byte version and
  // the channel count.
  if (id == head.end() || head.end() - id < 16) return -1;
  const std::uint32_t rate = U32(&*(id + 12));
  if (rate == 0) return -1;

  // A file shorter than 512 bytes leaves the stream failed after the first read, and the seeks
  // below would then do nothing.
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // An Ogg page is smaller than 64 KiB, so the tail reaches back to the start of the last one.
  const std::streamoff tail = std::min<std::streamoff>(size, 65536);
  std::vector<unsigned char> buf(static_cast<std::size_t>(tail));
  in.seekg(size - tail);
  in.read(reinterpret_cast<char*>(buf.data()), tail);
  // Searches backwards to meet the last page first. Starting 14 bytes before the end keeps the
  // granule position, bytes 6 to 13 of a page, inside the buffer.
  for (std::size_t i = buf.size() >= 14 ? buf.size() - 14 : 0; i-- > 0;) {
    if (std::memcmp(&buf[i], "OggS", 4) == 0) {
      std::uint64_t granule = 0;
      // Goes from the highest byte down because the value is little-endian. A granule of 96000 at
      // a rate of 48000 gives 2 seconds.
      for (int b = 7; b >= 0; --b) granule = granule << 8 | buf[i + 6 + b];
      return static_cast<float>(static_cast<double>(granule) / rate);
    }
  }
  return -1;
}

}  // namespace

float ReadSoundFileLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  char magic[4] = {};
  in.read(magic, 4);
  // Rewinds because WavLength reads the header again from the start.
  in.seekg(0);
  if (std::memcmp(magic, "RIFF", 4) == 0) return WavLength(in);
  if (std::memcmp(magic, "OggS", 4) == 0) return OggVorbisLength(in);
  return -1;
}

namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<IAudioOutput> output = std::make_shared<RecordingAudioOutput>();
};

Installed& TheOutput() {
  static Installed installed;
  return installed;
}

}  // namespace

// The lock covers only copying the pointer. The copy keeps the output alive for its holder even if
// Set replaces it meanwhile.
std::shared_ptr<IAudioOutput> AudioOutput::Shared() {
  auto& i = TheOutput();
  std::lock_guard lock(i.mutex);
  return i.output;
}

IAudioOutput& AudioOutput::Get() {
  return *Shared();
}

void AudioOutput::Set(std::shared_ptr<IAudioOutput> output) {
  auto& i = TheOutput();
  std::lock_guard lock(i.mutex);
  // Null installs a fresh recorder, so the slot is never empty.
  i.output = output ? std::move(output) : std::make_shared<RecordingAudioOutput>();
}

std::shared_ptr<RecordingAudioOutput> AudioOutput::UseRecorder() {
  auto recorder = std::make_shared<RecordingAudioOutput>();
  Set(recorder);
  return recorder;
}

}  // namespace engine
