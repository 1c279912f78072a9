#pragma once
// The looping music and its volume. Two tunes, each an intro followed by a loop, start together; the
// volumes decide which one is heard: the first while the slot has fewer than 5 unlocked areas, the
// second from then on. The volume is the player's saved MusicVolume, squared; below 0.02 the music
// stops, and it starts again from the intros when the volume comes back.
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/Audio.h"
#include "save/SaveData_New.h"

namespace zv {

// The options screen's music slider, as the audio manager reads and sets it.
class IVolumeSlider {
 public:
  virtual ~IVolumeSlider() = default;
  virtual float Value() const = 0;
  virtual void SetValue(float value) = 0;
};

struct MusicClips {
  std::string introSequence = "GuildTuneIntro";
  std::string coreLoop = "GuildTuneLoop";
  std::string altIntroSequence = "RoadTuneIntro";
  std::string altCoreLoop = "RoadTuneLoop";
};

class AudioManager : public Singleton<AudioManager> {
 public:
  // `data` gives the saved state, read at each refresh.
  AudioManager(IAudio& audio, std::function<SaveData_New&()> data, const MusicClips& clips = {});

  // The slider that OnVolumeChanged reads; the options screen sets it once it is built.
  void SetVolumeSlider(IVolumeSlider* slider) { volumeSlider_ = slider; }
  // At the scene's start: the slider shows the saved volume, and the music follows it.
  void Start();
  void RefreshVolume();
  void StartMusic();
  void StopMusic();
  // The slider moved: its value becomes the saved volume (stored with the next save).
  void OnVolumeChanged();

 private:
  static constexpr float kSilent = 0.02f;
  static constexpr int kAreasForSecondTune = 5;

  std::function<SaveData_New&()> data_;
  std::unique_ptr<IAudioSource> introSequence_;
  std::unique_ptr<IAudioSource> coreLoop_;
  std::unique_ptr<IAudioSource> altIntroSequence_;
  std::unique_ptr<IAudioSource> altCoreLoop_;
  IVolumeSlider* volumeSlider_ = nullptr;
  float previousVolume_ = 0;
};

}  // namespace zv
