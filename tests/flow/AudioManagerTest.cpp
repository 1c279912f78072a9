/*
 * Checks how AudioManager plays two tunes, each an intro followed by a loop, and which of them is
 * heard. FakeAudio hands out sources that write their play and stop calls to one shared log, so
 * the order across clips can be compared. Volumes are not logged but read from the sources by clip
 * name. The saved volume decides what Start() does, and a moved slider takes effect through
 * OnVolumeChanged().
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "flow/AudioManager.h"

namespace zv {
namespace {

class FakeSource final : public IAudioSource {
 public:
  // The log is held by reference and belongs to FakeAudio, which has to outlive its sources.
  FakeSource(std::string clip, std::vector<std::string>& log) : clip_(std::move(clip)), log_(log) {}
  void Play() override { log_.push_back("play " + clip_); }
  void PlayDelayed(float seconds) override {
    log_.push_back("play " + clip_ + " after " + std::to_string(int(seconds)));
  }
  void Stop() override { log_.push_back("stop " + clip_); }
  void SetVolume(float volume) override { volume_ = volume; }
  float Volume() const override { return volume_; }
  bool IsPlaying() const override { return false; }
  // The fixed length explains the "after 12" in the log: a loop is delayed by the length of its
  // intro.
  float Length() const override { return 12; }

 private:
  std::string clip_;
  std::vector<std::string>& log_;
  float volume_ = 1;
};

class FakeAudio final : public IAudio {
 public:
  std::unique_ptr<IAudioSource> CreateSource(const std::string& clip, bool) override {
    auto source = std::make_unique<FakeSource>(clip, log);
    // Ownership goes to the caller, so this pointer is good only while the caller keeps the
    // source.
    sources[clip] = source.get();
    return source;
  }
  std::vector<std::string> log;
  std::map<std::string, FakeSource*> sources;
};

struct FakeSlider final : IVolumeSlider {
  float value = 0;
  float Value() const override { return value; }
  void SetValue(float v) override { value = v; }
};

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest()
      : music(
            audio, [this]() -> SaveData_New& { return data; }, clips) {
    music.SetVolumeSlider(&slider);
  }
  float VolumeOf(const std::string& clip) { return audio.sources.at(clip)->Volume(); }

  // The manager is declared last, so that everything it refers to is built before it and destroyed
  // after it.
  MusicClips clips{"a_intro", "a_loop", "b_intro", "b_loop"};
  FakeAudio audio;
  SaveData_New data;
  FakeSlider slider;
  AudioManager music;
};

TEST_F(AudioManagerTest, StartsBothTunesAndTheFirstIsHeardAtTheSquaredVolume) {
  data.MusicVolume = 0.5f;
  music.Start();
  EXPECT_FLOAT_EQ(slider.value, 0.5f);
  EXPECT_EQ(audio.log,
            (std::vector<std::string>{"play a_intro", "play a_loop after 12", "play b_intro", "play b_loop after 12"}));
  // 0.5 × 0.5 = 0.25. The second tune plays along at volume 0.
  EXPECT_FLOAT_EQ(VolumeOf("a_intro"), 0.25f);
  EXPECT_FLOAT_EQ(VolumeOf("a_loop"), 0.25f);
  EXPECT_FLOAT_EQ(VolumeOf("b_loop"), 0);
  EXPECT_EQ(AudioManager::Instance(), &music);
}

TEST_F(AudioManagerTest, SliderBelowTheThresholdStopsAndAboveRestartsFromTheIntros) {
  data.MusicVolume = 0.5f;
  music.Start();
  audio.log.clear();
  // Too low to play, yet still saved as the player's choice.
  slider.value = 0.01f;
  music.OnVolumeChanged();
  EXPECT_FLOAT_EQ(data.MusicVolume, 0.01f);
  EXPECT_EQ(audio.log, (std::vector<std::string>{"stop a_intro", "stop a_loop", "stop b_intro", "stop b_loop"}));
  audio.log.clear();
  slider.value = 0.5f;
  music.OnVolumeChanged();
  EXPECT_EQ(audio.log.size(), 4u);
  EXPECT_EQ(audio.log[0], "play a_intro");
  slider.value = 0.6f;
  music.OnVolumeChanged();  // already playing: no restart
  EXPECT_EQ(audio.log.size(), 4u);
}

TEST_F(AudioManagerTest, FromFiveAreasTheSecondTuneIsHeardAtTheNextRefresh) {
  data.MusicVolume = 1;
  music.Start();
  data.UnlockedAreas() = 5;
  // Unlocking areas does not move the volumes by itself; RefreshVolume() does.
  EXPECT_FLOAT_EQ(VolumeOf("a_loop"), 1);
  music.RefreshVolume();
  EXPECT_FLOAT_EQ(VolumeOf("a_loop"), 0);
  EXPECT_FLOAT_EQ(VolumeOf("b_intro"), 1);
  EXPECT_FLOAT_EQ(VolumeOf("b_loop"), 1);
}

TEST_F(AudioManagerTest, SilentSavedVolumeStartsNothing) {
  data.MusicVolume = 0;
  music.Start();
  EXPECT_TRUE(audio.log.empty());
}

}  // namespace
}  // namespace zv
