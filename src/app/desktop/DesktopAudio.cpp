/*
 * Turns a clip name into a playable source and decides which kind the caller gets. CreateSource
 * measures the WAV by walking its chunks, and a length above zero is what marks a clip as usable.
 * With a length and a sound device the source plays through QSoundEffect; otherwise a silent one
 * keeps time from a steady clock. The object remembers the answer about the device and the clips
 * it has reported, so the machine is asked once and a missing clip is logged once.
 */
#include "app/desktop/DesktopAudio.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/Log.h"
#include "platform/Files.h"

namespace zv {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Plays nothing, but keeps time as a playing source would, so that callers see the same states.
class SilentSource final : public IAudioSource {
 public:
  SilentSource(float length, bool loop) : length_(length), loop_(loop) {}

  void Play() override { PlayDelayed(0); }
  void PlayDelayed(float seconds) override {
    playing_ = true;
    // The delay counts as playing time: a clip of 2 s started with a delay of 0.5 s plays until
    // 2.5 s from now. A negative delay counts as none.
    endsAt_ = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                       std::chrono::duration<double>(std::max(0.0f, seconds) + length_));
  }
  void Stop() override { playing_ = false; }
  void SetVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
  float Volume() const override { return volume_; }
  bool IsPlaying() const override { return playing_ && (loop_ || SteadyClock::now() < endsAt_); }
  float Length() const override { return length_; }

 private:
  float length_;
  bool loop_;
  bool playing_ = false;
  float volume_ = 1.0f;
  SteadyClock::time_point endsAt_{};
};

class SoundEffectSource final : public IAudioSource {
 public:
  SoundEffectSource(const QString& path, float length, bool loop) : length_(length) {
    // Qt resources need a URL of their own scheme: ":/sounds/a.wav" becomes "qrc:/sounds/a.wav".
    effect_.setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
    effect_.setLoopCount(loop ? QSoundEffect::Infinite : 1);
    delay_.setSingleShot(true);
    QObject::connect(&delay_, &QTimer::timeout, &effect_, [this] { effect_.play(); });
  }

  void Play() override {
    // A start still waiting on the timer is dropped first, or it would fire later and start the
    // clip again.
    delay_.stop();
    effect_.play();
  }
  void PlayDelayed(float seconds) override {
    if (seconds <= 0) return Play();
    effect_.stop();
    delay_.start(static_cast<int>(seconds * 1000.0f));
  }
  void Stop() override {
    delay_.stop();
    effect_.stop();
  }
  void SetVolume(float volume) override { effect_.setVolume(std::clamp(volume, 0.0f, 1.0f)); }
  float Volume() const override { return effect_.volume(); }
  // A source that waits out its delay counts as playing, as it does in SilentSource.
  bool IsPlaying() const override { return delay_.isActive() || effect_.isPlaying(); }
  float Length() const override { return length_; }

 private:
  QSoundEffect effect_;
  QTimer delay_;
  float length_;
};

// Puts four little-endian bytes together whatever the machine's byte order: 10 00 00 00 in hex
// gives 16. The cast through unsigned char keeps a byte of 0x80 or more from spreading its sign
// into the higher bits.
std::uint32_t Little32(const char* p) {
  auto b = [p](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// Sound reaches the speakers through a sound server. Asking Qt for its devices when none runs makes
// it print a warning, so look for the server's socket first.
bool SoundServerRuns() {
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  std::error_code error;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    if (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", error)) return true;
  }
  return std::filesystem::exists("/run/pulse/native", error);
}

}  // namespace

DesktopAudio::DesktopAudio(QString clipFolder) : clipFolder_(std::move(clipFolder)) {}

bool DesktopAudio::HasSoundDevice() {
  // An empty optional means not asked yet, so an answer of false is kept as well. The socket test
  // stands first so that Qt is not asked when it fails.
  if (!device_) device_ = SoundServerRuns() && !QMediaDevices::defaultAudioOutput().isNull();
  return *device_;
}

std::unique_ptr<IAudioSource> DesktopAudio::CreateSource(const std::string& clip, bool loop) {
  QString path = clipFolder_ + "/" + QString::fromStdString(clip) + ".wav";
  float length = IsPlainFileName(clip) ? WavLength(path) : 0.0f;
  if (length <= 0) {
    if (missingReported_.insert(clip).second) Log::Plain("No sound clip " + clip);
    return std::make_unique<SilentSource>(0.0f, loop);
  }
  if (!HasSoundDevice()) return std::make_unique<SilentSource>(length, loop);
  return std::make_unique<SoundEffectSource>(path, length, loop);
}

float DesktopAudio::WavLength(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  QByteArray riff = file.read(12);
  if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return 0;
  std::uint32_t byteRate = 0;
  for (;;) {
    // A chunk starts with a four-byte name and a four-byte size. Each round reads a full header or
    // returns, so the walk ends with the file.
    QByteArray chunk = file.read(8);
    if (chunk.size() < 8) return 0;
    std::uint32_t size = Little32(chunk.constData() + 4);
    if (chunk.startsWith("fmt ")) {
      QByteArray format = file.read(size);
      if (format.size() < 16) return 0;
      // Bytes 8 to 11 of the format chunk hold the bytes per second of sound.
      byteRate = Little32(format.constData() + 8);
      if (size % 2) file.read(1);
    } else if (chunk.startsWith("data")) {
      // 88200 bytes at 44100 bytes per second give 2 s. A data chunk that comes before the format
      // chunk finds a rate of 0 and yields no length.
      return byteRate ? static_cast<float>(static_cast<double>(size) / byteRate) : 0.0f;
    } else if (!file.seek(file.pos() + size + size % 2)) {
      return 0;
    }
  }
}

}  // namespace zv
