#pragma once
// What a rendered clip must be before the game plays it, and the file it is kept in: a 16-bit mono
// PCM WAV, every chunk of even size.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::music {

// The largest sample, as a share of full scale.
double Peak(const std::vector<float>& clip);

// The largest sample within the first (or last) `seconds` of the clip.
double EdgeLevel(const std::vector<float>& clip, int sampleRate, double seconds, bool atStart);

// How the wrap from the clip's last sample back to its first compares with the steps inside the clip.
struct Joint {
  double jump = 0;         // |first - last|
  double bend = 0;         // the change of slope across the wrap
  double usualJump = 0;    // the step between neighbours that only one in a thousand exceeds
  double usualBend = 0;    // the change of slope that only one in a hundred exceeds
  double levelBefore = 0;  // loudness (root mean square) of the last 10 ms
  double levelAfter = 0;   // and of the first 10 ms
  // The wrap looks like any other point of the clip: no step, no kink and no sudden change of loudness.
  bool Seamless() const;
};
Joint CheckJoint(const std::vector<float>& clip, int sampleRate);

// Writes the clip; samples are rounded to 16 bits. Throws std::runtime_error when the file cannot be
// written.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& clip, int sampleRate);

// Reads a 16-bit mono PCM WAV back; throws std::runtime_error for anything else.
std::vector<float> ReadWav(const std::filesystem::path& path, int& sampleRate);

}  // namespace zv::music
