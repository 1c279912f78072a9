#pragma once
#include <QString>
#include <optional>
#include <set>

#include "platform/Audio.h"

namespace zv {

// Sound through Qt Multimedia. A clip is a PCM WAV file "<clip>.wav" in the clip folder (a resource
// folder such as ":/sounds" serves too). Qt's reader skips no pad byte after a chunk of odd size, so
// clips carry chunks of even size only. Without a sound device, and for a clip that is missing, the
// sources are silent: they keep their state and length and never report an error.
class DesktopAudio final : public IAudio {
 public:
  explicit DesktopAudio(QString clipFolder);

  std::unique_ptr<IAudioSource> CreateSource(const std::string& clip, bool loop) override;

  // Whether sound can be heard; asked of the machine once, at the first source.
  bool HasSoundDevice();

  // The length in seconds of a PCM WAV file; 0 when the file is missing or not one.
  static float WavLength(const QString& path);

 private:
  QString clipFolder_;
  std::optional<bool> device_;
  std::set<std::string> missingReported_;
};

}  // namespace zv
