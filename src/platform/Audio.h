#pragma once
#include <memory>
#include <string>

namespace zv {

// One playing voice of a clip. Without a sound device every call is silent, never an error.
class IAudioSource {
 public:
  virtual ~IAudioSource() = default;
  virtual void Play() = 0;
  virtual void PlayDelayed(float seconds) = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual float Length() const = 0;  // seconds
};

class IAudio {
 public:
  virtual ~IAudio() = default;
  virtual std::unique_ptr<IAudioSource> CreateSource(const std::string& clip, bool loop) = 0;
};

}  // namespace zv
