/*
 * Plays short sounds on a fixed pool of SDL_mixer channels and one music stream beside them. Load
 * turns an address into a Clip, an index into a table of decoded data that grows until the system
 * is destroyed; Play and PlayMusic look the clip up there, and decode it in the other form if it
 * was first loaded for the other use. StartLoading moves the decoding of an effect to another
 * thread, and Load collects the result. Voices carry a generation number, so a stale one cannot
 * touch a channel that has since been reused.
 */
#include "engine/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace hemline::audio {
namespace {

constexpr int kEffectChannels = 24;
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;

// Maps 0 to 1 onto the mixer's integer scale, whose maximum is 128: 0.5 gives 64, and anything
// above 1 gives 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Both pointers may be set, when one clip is used as effect and as music. They are plain pointers
// that ~Impl frees, so copies made as the table grows do no harm. path is kept so that the other
// form can be opened later.
struct ClipData {
  std::string address;
  Mix_Chunk* effect = nullptr;  // decoded at once: effects are short
  Mix_Music* music = nullptr;   // streamed: loops are long
  std::string path;
};

}  // namespace

struct AudioSystem::Impl {
  const render::AssetIndex& index;
  // Also true when only the dummy driver opened; false means no mixer call may be made.
  bool device = false;
  bool muted = false;
  float music_volume = 1;
  bool music_paused = false;
  std::optional<Clip> music;
  std::vector<ClipData> clips{1};  // index 0 is no clip
  std::map<std::string, std::uint32_t, std::less<>> by_address;
  // Effects being decoded in the background, by address.
  std::map<std::string, std::future<Mix_Chunk*>, std::less<>> loading;
  // One counter per channel, raised each time Play starts a sound on it.
  std::vector<std::uint32_t> generations = std::vector<std::uint32_t>(kEffectChannels, 0);

  explicit Impl(const render::AssetIndex& i) : index(i) {
    // Without a real device, SDL's dummy one keeps channels and timing working, silently.
    device = Open() || (SDL_setenv("SDL_AUDIODRIVER", "dummy", 1) == 0 && Open());
  }

  static bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      spdlog::warn("no sound: {}", SDL_GetError());
      return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
      // Undoes the steps above in reverse, so that the second attempt with the dummy driver starts
      // from the beginning. The error is logged first, before the clean-up calls can change it.
      spdlog::warn("no sound device: {}", Mix_GetError());
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    return true;
  }

  ~Impl() {
    // Without a device nothing was decoded or started, so there is nothing to release.
    if (!device) return;
    // Waits for each background decode to end and frees its result, which no clip owns yet. This
    // has to come before the mixer is closed, as the decoding uses the mixer.
    for (auto& [address, chunk] : loading) {
      if (Mix_Chunk* decoded = chunk.get()) Mix_FreeChunk(decoded);
    }
    // Playback stops before the data it reads is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (ClipData& clip : clips) {
      if (clip.effect != nullptr) Mix_FreeChunk(clip.effect);
      if (clip.music != nullptr) Mix_FreeMusic(clip.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The pointer goes into a vector, so it is good only until the next Add. Index 0 yields the
  // empty entry, not nullptr; callers have to cope with that.
  ClipData* Data(Clip clip) { return clip.index < clips.size() ? &clips[clip.index] : nullptr; }

  Clip Add(ClipData data) {
    const auto id = static_cast<std::uint32_t>(clips.size());
    by_address.emplace(data.address, id);
    clips.push_back(std::move(data));
    return Clip{id};
  }

  // If a voice got generation 1 on channel 3 and a later sound took that channel with generation
  // 2, the old voice no longer matches. The range check comes first because an empty voice has
  // channel -1.
  bool Current(Voice voice) const {
    return device && voice.channel >= 0 && voice.channel < kEffectChannels &&
           generations[voice.channel] == voice.generation;
  }
};

AudioSystem::AudioSystem(const render::AssetIndex& index) : impl_(std::make_unique<Impl>(index)) {}
AudioSystem::~AudioSystem() = default;

bool AudioSystem::has_device() const { return impl_->device; }

std::optional<Clip> AudioSystem::Load(std::string_view address) {
  if (const auto found = impl_->by_address.find(address); found != impl_->by_address.end()) {
    return Clip{found->second};
  }
  const render::FileEntry* entry = impl_->index.FindSound(address);
  if (entry == nullptr || entry->file.empty()) return std::nullopt;
  ClipData data{std::string(address)};
  data.path = impl_->index.PathOf(entry->file).string();
  // get blocks until the thread is done. The entry is then erased, since a future gives its result
  // only once and the clip now owns the chunk.
  if (const auto started = impl_->loading.find(address); started != impl_->loading.end()) {
    data.effect = started->second.get();
    impl_->loading.erase(started);
  } else if (impl_->device) {
    // A loop is music: it is opened as a stream, which checks that it decodes, rather than
    // decoded whole, which for a loop of a minute stalls a frame and holds megabytes.
    if (entry->loop) {
      data.music = Mix_LoadMUS(data.path.c_str());
    } else {
      data.effect = Mix_LoadWAV(data.path.c_str());
    }
  }
  // A failed sound is not added to the table, so a later Load tries it again. Without a device the
  // clip is added with no data, and callers still get a valid Clip.
  if (impl_->device && data.effect == nullptr && data.music == nullptr) {
    spdlog::warn("sound \"{}\" does not decode: {}", address, Mix_GetError());
    return std::nullopt;
  }
  return impl_->Add(std::move(data));
}

void AudioSystem::StartLoading(std::string_view address) {
  // Skipping addresses already loaded or under way keeps each chunk with one owner.
  if (!impl_->device || impl_->by_address.contains(address) || impl_->loading.contains(address))
    return;
  const render::FileEntry* entry = impl_->index.FindSound(address);
  if (entry == nullptr || entry->file.empty() || entry->loop) return;
  // Decoding reads the file and converts it to the device's format; it touches no channel.
  impl_->loading.emplace(
      std::string(address),
      std::async(std::launch::async, [path = impl_->index.PathOf(entry->file).string()] {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        // The library keeps its error text per thread; a thread it did not start must free that
        // itself, or a clip that fails to decode leaves the text behind when the thread ends.
        SDL_TLSCleanup();
        return chunk;
      }));
}

bool AudioSystem::IsLoading(std::string_view address) const {
  const auto found = impl_->loading.find(address);
  // A wait of zero only asks for the state. Once Load has taken the sound its entry is gone, and
  // the answer is false.
  return found != impl_->loading.end() &&
         found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool AudioSystem::LoopsByDefault(std::string_view address) const {
  const render::FileEntry* entry = impl_->index.FindSound(address);
  return entry != nullptr && entry->loop;
}

Voice AudioSystem::Play(Clip clip, bool loop, float volume) {
  ClipData* data = impl_->Data(clip);
  if (!impl_->device || impl_->muted || data == nullptr) return {};
  // A loop played as an effect is decoded whole the first time.
  if (data->effect == nullptr && data->music != nullptr)
    data->effect = Mix_LoadWAV(data->path.c_str());
  // Also covers clip 0, which has neither form of data.
  if (data->effect == nullptr) return {};
  // The first -1 asks for any free channel; the result is -1 when all are busy. The last argument
  // counts repeats: 0 plays once, -1 loops without end.
  const int channel = Mix_PlayChannel(-1, data->effect, loop ? -1 : 0);
  if (channel < 0 || channel >= kEffectChannels) return {};
  // A channel keeps the volume of its previous sound, so it is set for each new one, and only now
  // is the channel known.
  Mix_Volume(channel, MixerVolume(volume));
  return {channel, ++impl_->generations[channel]};
}

void AudioSystem::Stop(Voice voice) {
  if (impl_->Current(voice)) Mix_HaltChannel(voice.channel);
}

bool AudioSystem::IsPlaying(Voice voice) const {
  return impl_->Current(voice) && Mix_Playing(voice.channel) != 0;
}

void AudioSystem::SetVolume(Voice voice, float volume) {
  if (impl_->Current(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

// Halted effects do not come back on unmuting, and Play starts none while muted. Music is not
// affected.
void AudioSystem::SetMuted(bool muted) {
  impl_->muted = muted;
  if (muted && impl_->device) Mix_HaltChannel(-1);
}

void AudioSystem::PlayMusic(Clip clip, bool loop) {
  ClipData* data = impl_->Data(clip);
  if (data == nullptr || clip.index == 0) return;
  // Recorded before the device check, so that current_music and IsMusicPlaying answer in a silent
  // run as well.
  impl_->music = clip;
  impl_->music_paused = false;
  if (!impl_->device) return;
  if (data->music == nullptr) data->music = Mix_LoadMUS(data->path.c_str());
  if (data->music == nullptr) {
    spdlog::warn("music \"{}\" does not decode: {}", data->address, Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixerVolume(impl_->music_volume));
  // Here the number counts plays, not repeats as for effects, so 1 means once.
  Mix_PlayMusic(data->music, loop ? -1 : 1);
}

void AudioSystem::StopMusic() {
  impl_->music.reset();
  if (impl_->device) Mix_HaltMusic();
}

void AudioSystem::PauseMusic() {
  impl_->music_paused = true;
  if (impl_->device) Mix_PauseMusic();
}

void AudioSystem::ResumeMusic() {
  impl_->music_paused = false;
  if (impl_->device) Mix_ResumeMusic();
}

// Kept even without a device; PlayMusic applies the stored value again when it starts a clip.
void AudioSystem::SetMusicVolume(float volume) {
  impl_->music_volume = std::clamp(volume, 0.0f, 1.0f);
  if (impl_->device) Mix_VolumeMusic(MixerVolume(impl_->music_volume));
}

float AudioSystem::music_volume() const { return impl_->music_volume; }

bool AudioSystem::IsMusicPlaying() const {
  // The mixer counts paused music as playing, so the flag is checked first. Without a device, a
  // clip that is set counts as playing until it is paused or stopped.
  if (!impl_->music || impl_->music_paused) return false;
  return !impl_->device || Mix_PlayingMusic() != 0;
}

std::optional<Clip> AudioSystem::current_music() const { return impl_->music; }

// Leaves music_paused alone, so that ResumeAll can tell music paused by PauseMusic, which stays
// paused, from music it should bring back.
void AudioSystem::PauseAll() {
  if (!impl_->device) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void AudioSystem::ResumeAll() {
  if (!impl_->device) return;
  Mix_Resume(-1);
  if (!impl_->music_paused) Mix_ResumeMusic();
}

}  // namespace hemline::audio
