/*
 * Plays music through one source and effects through sources on pooled cells. PlaySound reuses a
 * source from the done list before it takes a new cell, and a watching routine moves the source
 * back there once it is no longer playing. The first play of an address waits in LoadAndPlay for
 * its clip, which is then cached, so later plays start at once. Init has to come first, as it
 * makes the music source and the pool and connects the widgets' sounds.
 */
#include "game/app/audio/audio_view.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/serial/enum_names.h"
#include "engine/time/time.h"
#include "game/app/global.h"
#include "game/app/utils.h"
#include "game/app/widgets/ui_sound.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

constexpr float kVolumeOn = 1;
constexpr float kVolumeOff = 0;

bool Holds(const std::vector<engine::Handle<AudioSource>>& list, const AudioSource& source) {
  return std::ranges::find(list, engine::Handle<AudioSource>(source)) != list.end();
}

}  // namespace

void RegisterAudioComponents() {
  engine::ComponentRegistry::Register<AudioView>();
  engine::ComponentRegistry::Register<AudioSource>();
}

void AudioView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  Global::A = *this;
  // Widgets and effects name their sounds; they play here from now on.
  UiSound::SetPlayer([](std::string_view sound) {
    // Captures nothing and reads Global::A at each call, so a sound asked for while no view is set
    // is dropped, as is a name that is not in the enum.
    const std::optional<Audio> name = serial::EnumFromName<Audio>(sound);
    if (name && Global::A) Global::A->PlaySound(*name);
  });
  if (!_audioMusic) {
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) source = &gameObject().AddComponent<AudioSource>();
    source->Connect(Output, true);
    _audioMusic = *source;
  }
  // A pool that already has its template is kept, so a repeated Init does not lose the lists of
  // its cells.
  if (!audio_pool.m_Prefab) {
    audio_pool = PoolManager(
        audio_pool_cell,
        audio_pool_parent ? audio_pool_parent : engine::Handle<engine::GameObject>(gameObject()));
  }
}

void AudioView::Open(ViewDataPtr data) {
  ViewBase::Open(std::move(data));
  PlayMusic(Audio::BG);
}

void AudioView::RegisterButtons() { ViewBase::RegisterButtons(); }

void AudioView::Close() { ViewBase::Close(); }

void AudioView::PlayMusic(Audio name) {
  // With music switched off the track is still played, at volume 0, so raising the volume later is
  // enough to make it heard.
  SetBgmVolume(Storage::Music() ? 1 : 0);
  if (_audioMusic) PlayOn(*_audioMusic, name);
}

AudioSource* AudioView::PlaySound(Audio name) {
  if (!Storage::Sound()) return nullptr;
  AudioSource* source = nullptr;
  while (!source && !_doneCache.empty()) {
    source = _doneCache.front().Get();
    _doneCache.erase(_doneCache.begin());
  }
  if (!source) source = NewEffectSource();
  if (!source) return nullptr;
  // Listed before it plays, because CollectSound and the watcher act only on sources in this list.
  _playCache.emplace_back(*source);
  PlayOn(*source, name);
  StartRoutine(WatchUntilDone(*source));
  return source;
}

void AudioView::CollectSound(AudioSource* source) {
  // Ignores null, the music source and a source already done, so none enters the done list twice
  // this way.
  if (!source || !Holds(_playCache, *source)) return;
  source->Stop();
  MoveToDone(*source);
}

void AudioView::SetBgmVolume(int value) {
  if (_audioMusic) _audioMusic->SetVolume(value > 0 ? kVolumeOn : kVolumeOff);
}

void AudioView::Pause() {
  if (_audioMusic) _audioMusic->Pause();
}

void AudioView::Resume() {
  if (_audioMusic) _audioMusic->UnPause();
}

engine::Routine AudioView::fadeOutBgm() {
  Utils::Print("fadeOutBgm渐出111111111111111");
  // The handle is tested again after every wait, as the source may go away between frames.
  while (_audioMusic && _audioMusic->volume() > 0) {
    Utils::Print("fadeOutBgm渐出2222222222222222");
    // With fadeOutTime at 2, a frame of 0.02 s takes off 0.01, so a fade from full volume lasts
    // about 100 frames. The clamp makes it end at exactly 0.
    const float step = engine::Time::DeltaTime() / fadeOutTime;
    _audioMusic->SetVolume(std::max(0.0f, _audioMusic->volume() - step));
    co_await engine::NextFrame();
  }
}

engine::Routine AudioView::fadeInBgm(AudioSource* source) {
  // The raw pointer becomes a handle before the first wait; after that only the handle is used,
  // and it ends the fade if the source is gone.
  const engine::Handle<AudioSource> music =
      source ? engine::Handle<AudioSource>(*source) : _audioMusic;
  if (!music) co_return;
  music->SetVolume(0);
  while (music && music->volume() < 1) {
    const float step = engine::Time::DeltaTime() / fadeInTime;
    music->SetVolume(std::min(1.0f, music->volume() + step));
    co_await engine::NextFrame();
  }
}

AudioSource* AudioView::NewEffectSource() {
  if (!audio_pool_cell) return nullptr;
  engine::GameObject* cell = audio_pool.Get();
  if (!cell) return nullptr;
  cell->SetActive(true);
  AudioSource* source = cell->GetComponent<AudioSource>();
  if (!source) source = &cell->AddComponent<AudioSource>();
  source->Connect(Output, false);
  return source;
}

void AudioView::PlayOn(AudioSource& source, Audio name) {
  const std::string_view address = AudioAddress(name);
  if (const auto cached = _audiodic.find(address); cached != _audiodic.end()) {
    source.SetClip(cached->second);
    source.Play();
    return;
  }
  // The routine gets its own copy of the address, as it runs on after this call returns.
  StartRoutine(LoadAndPlay(source, std::string(address)));
}

engine::Routine AudioView::LoadAndPlay(engine::Handle<AudioSource> source, std::string address) {
  co_await engine::NextFrame();
  // The clip is decoded off the main thread, so a sound's first play stalls no frame.
  if (Output) Output->StartLoading(address);
  while (Output && Output->IsLoading(address)) co_await engine::NextFrame();
  std::optional<audio::Clip> clip = Output ? Output->Load(address) : std::nullopt;
  // A load that gave nothing is cached too, so that address is not tried again. When two first
  // plays overlap, try_emplace keeps the entry made first. Caching comes before the source check,
  // so the clip is kept even if its source is gone.
  _audiodic.try_emplace(address, clip);
  if (!source) co_return;
  source->SetClip(clip);
  source->Play();
}

engine::Routine AudioView::WatchUntilDone(engine::Handle<AudioSource> source) {
  do {
    co_await engine::NextFrame();
  } while (source && source->isPlaying());
  // CollectSound may have moved the source during the wait; without this check it would be listed
  // as done twice and could be handed to two sounds at once.
  if (source && Holds(_playCache, *source)) MoveToDone(*source);
}

void AudioView::MoveToDone(const AudioSource& source) {
  std::erase(_playCache, engine::Handle<AudioSource>(source));
  _doneCache.emplace_back(source);
}

}  // namespace hemline::game
