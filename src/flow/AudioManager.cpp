/*
 * Keeps both tunes playing together and switches between them by volume alone, so a change of tune
 * needs no restart. RefreshVolume does the central work: it starts or stops playback when the
 * volume crosses kSilent, then sets all four sources. It has to be called again after the saved
 * volume or the unlocked areas change.
 */
#include "flow/AudioManager.h"

namespace zv {

namespace {
void StartTune(IAudioSource* intro, IAudioSource* loop) {
  if (intro) intro->Play();
  // The loop is scheduled to begin as the intro ends; without an intro it begins at once.
  if (loop) loop->PlayDelayed(intro ? intro->Length() : 0.0f);
}
void Stop(IAudioSource* source) {
  if (source) source->Stop();
}
void SetVolume(IAudioSource* source, float volume) {
  if (source) source->SetVolume(volume);
}
}  // namespace

AudioManager::AudioManager(IAudio& audio, std::function<SaveData_New&()> data, const MusicClips& clips)
    : data_(std::move(data)),
      introSequence_(audio.CreateSource(clips.introSequence, false)),
      coreLoop_(audio.CreateSource(clips.coreLoop, true)),
      altIntroSequence_(audio.CreateSource(clips.altIntroSequence, false)),
      altCoreLoop_(audio.CreateSource(clips.altCoreLoop, true)) {}

void AudioManager::Start() {
  if (volumeSlider_) volumeSlider_->SetValue(data_().MusicVolume);
  RefreshVolume();
}

void AudioManager::RefreshVolume() {
  SaveData_New& data = data_();
  float volume = data.MusicVolume;
  // Only a crossing of the threshold acts, so repeated refreshes do not restart the tunes.
  // previousVolume_ begins at 0, so a first refresh at 0.5 starts the music, heard at 0.25.
  if (previousVolume_ < kSilent && volume >= kSilent) StartMusic();
  if (previousVolume_ >= kSilent && volume < kSilent) StopMusic();
  float heard = volume * volume;
  bool second = data.UnlockedAreas() >= kAreasForSecondTune;
  SetVolume(introSequence_.get(), second ? 0.0f : heard);
  SetVolume(coreLoop_.get(), second ? 0.0f : heard);
  SetVolume(altIntroSequence_.get(), second ? heard : 0.0f);
  SetVolume(altCoreLoop_.get(), second ? heard : 0.0f);
  previousVolume_ = volume;
}

void AudioManager::StartMusic() {
  StartTune(introSequence_.get(), coreLoop_.get());
  StartTune(altIntroSequence_.get(), altCoreLoop_.get());
}

void AudioManager::StopMusic() {
  Stop(introSequence_.get());
  Stop(coreLoop_.get());
  Stop(altIntroSequence_.get());
  Stop(altCoreLoop_.get());
}

void AudioManager::OnVolumeChanged() {
  if (!volumeSlider_) return;
  data_().MusicVolume = volumeSlider_->Value();
  RefreshVolume();
}

}  // namespace zv
