/*
 * Measures a rendered clip and keeps it as a 16-bit mono WAV. CheckJoint gathers how the wrap from
 * the last sample to the first compares with the clip's own steps, and Joint::Seamless judges
 * those figures. WriteWav and ReadWav share one layout and one scale: Put and Get move
 * little-endian numbers, and samples are multiplied and divided by the same 32767, so a clip read
 * back differs from the one written by rounding and clamping alone.
 */
#include "music/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace zv::music {

namespace {

// Works on its own copy, because nth_element reorders it. The index rounds down: of 2000 values,
// 999 per mille picks index 1998, with one value above it; of 500 it picks index 499, the largest.
double Percentile(std::vector<double> values, int perMille) {
  if (values.empty()) return 0;
  const std::size_t at = std::min(values.size() - 1, values.size() * perMille / 1000);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

// The caller keeps from + count within the clip. A count of 0 gives 0 instead of a division by
// zero.
double Rms(const std::vector<float>& clip, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(clip[i]) * clip[i];
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The cast through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// higher bytes.
std::uint32_t Get(const char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return value;
}

}  // namespace

double Peak(const std::vector<float>& clip) {
  double peak = 0;
  for (float s : clip) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

double EdgeLevel(const std::vector<float>& clip, int sampleRate, double seconds, bool atStart) {
  // Rounded up, so a part of a sample counts as a whole one, and capped, so a clip shorter than
  // the span is measured whole.
  const std::size_t count = std::min(clip.size(), static_cast<std::size_t>(std::ceil(seconds * sampleRate)));
  double level = 0;
  for (std::size_t i = 0; i < count; ++i)
    level = std::max(level, static_cast<double>(std::abs(clip[atStart ? i : clip.size() - 1 - i])));
  return level;
}

bool Joint::Seamless() const {
  // Each level must stay under twice the other. The 1e-4 lets two silent ends pass, where 0 < 0
  // would fail.
  const bool even = levelBefore < 2 * levelAfter + 1e-4 && levelAfter < 2 * levelBefore + 1e-4;
  return jump <= usualJump && bend <= usualBend && even;
}

Joint CheckJoint(const std::vector<float>& clip, int sampleRate) {
  Joint joint;
  const std::size_t n = clip.size();
  const auto window = static_cast<std::size_t>(0.01 * sampleRate);
  // At 44100 Hz the window is 441 samples, so a clip of fewer than 885 keeps the all-zero Joint,
  // which Seamless accepts.
  if (n < 2 * window + 3) return joint;
  std::vector<double> jumps;
  std::vector<double> bends;
  jumps.reserve(n);
  bends.reserve(n);
  for (std::size_t i = 1; i < n; ++i) jumps.push_back(std::abs(static_cast<double>(clip[i]) - clip[i - 1]));
  for (std::size_t i = 2; i < n; ++i)
    bends.push_back(std::abs(static_cast<double>(clip[i]) - 2.0 * clip[i - 1] + clip[i - 2]));
  joint.usualJump = Percentile(std::move(jumps), 999);
  joint.usualBend = Percentile(std::move(bends), 990);
  // The wrap's own step and bend are not among the values collected above, so they cannot raise
  // the limits they are judged by.
  joint.jump = std::abs(static_cast<double>(clip[0]) - clip[n - 1]);
  // The slope after the wrap (first to second sample) against the slope into it (last to first).
  joint.bend = std::abs((static_cast<double>(clip[1]) - clip[0]) - (static_cast<double>(clip[0]) - clip[n - 1]));
  joint.levelBefore = Rms(clip, n - window, window);
  joint.levelAfter = Rms(clip, 0, window);
  return joint;
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& clip, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  const auto data = static_cast<std::uint32_t>(clip.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  Put(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);                                          // the format chunk's size
  Put(out, 1, 2);                                           // PCM
  Put(out, 1, 2);                                           // one channel
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);      // frames a second
  Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes a second
  Put(out, 2, 2);                                           // bytes a frame
  Put(out, 16, 2);                                          // bits a sample
  out.write("data", 4);
  Put(out, data, 4);
  for (float s : clip) {
    // Clamped before scaling, so an overshoot flattens at 32767 or -32767 instead of wrapping
    // round in 16 bits.
    const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
  }
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<float> ReadWav(const std::filesystem::path& path, int& sampleRate) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto fail = [&path](const std::string& why) { return std::runtime_error(path.string() + ": " + why); };
  // A file that cannot be opened leaves no bytes and ends here as well. The size is tested first,
  // so both tags lie inside the buffer.
  if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" || std::string(bytes.data() + 8, 4) != "WAVE")
    throw fail("not a WAV file");
  bool format = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.data() + at, 4);
    const std::uint32_t size = Get(bytes.data() + at + 4, 4);
    // RIFF pads an odd chunk with a byte its size does not count; refusing such chunks keeps the
    // step of 8 + size below right.
    if (size % 2) throw fail("a chunk of odd size");
    const char* body = bytes.data() + at + 8;
    if (at + 8 + size > bytes.size()) throw fail("a chunk runs past the end");
    if (id == "fmt ") {
      // The size comes first, since the fields read here reach up to byte 16 of the body.
      if (size < 16 || Get(body, 2) != 1 || Get(body + 2, 2) != 1 || Get(body + 14, 2) != 16)
        throw fail("not 16-bit mono PCM");
      sampleRate = static_cast<int>(Get(body + 4, 4));
      format = true;
    } else if (id == "data") {
      // The sample rate comes from the format chunk, so it must be known before the clip is
      // returned.
      if (!format) throw fail("data before its format");
      std::vector<float> clip(size / 2);
      for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = static_cast<float>(static_cast<std::int16_t>(Get(body + 2 * i, 2)) / 32767.0);
      return clip;
    }
    at += 8 + size;
  }
  throw fail("no data");
}

}  // namespace zv::music
