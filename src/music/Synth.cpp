/*
 * Renders a score to two clips, an intro and a loop that runs on into itself. Render writes each
 * voice's notes into a buffer of its own through RenderNote, filters it, and mixes all voices with
 * an echo and the Hall. The loop is played three times after the intro and cut out around the
 * second round, so its start already carries the tails of the round before, just as it must when
 * the clip wraps. Waves come from tables built once on first use, and random choices from a seed
 * per note, so the rounds match. Both clips are scaled by one gain at the end.
 */
#include "music/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

namespace zv::music {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTableSize = 4096;

// One cycle of a wave built from its harmonics, read with linear interpolation. Few and soft harmonics
// keep every voice far below the highest frequency the clips can hold.
class Wavetable {
 public:
  // The extra sample at the end repeats the start of the cycle, so At can read its right-hand
  // neighbour from index 4095 without wrapping. The harmonics must not sum to silence, since the
  // table is divided by its peak.
  explicit Wavetable(std::initializer_list<std::pair<int, double>> harmonics) : samples_(kTableSize + 1) {
    double peak = 0;
    for (int i = 0; i <= kTableSize; ++i) {
      double v = 0;
      for (const auto& [n, amplitude] : harmonics) v += amplitude * std::sin(2 * kPi * n * i / kTableSize);
      samples_[i] = static_cast<float>(v);
      peak = std::max(peak, std::abs(v));
    }
    for (float& s : samples_) s = static_cast<float>(s / peak);
  }

  // `phase` in cycles, 0 up to 1.
  double At(double phase) const {
    const double p = phase * kTableSize;
    const int i = static_cast<int>(p);
    return samples_[i] + (p - i) * (samples_[i + 1] - samples_[i]);
  }

 private:
  std::vector<float> samples_;
};

const Wavetable& SineTable() {
  static const Wavetable table{{1, 1.0}};
  return table;
}

const Wavetable& TableOf(Instrument instrument) {
  static const Wavetable pad{{1, 1.0},   {2, 0.31},  {3, 0.15},  {4, 0.095}, {5, 0.065},
                             {6, 0.047}, {7, 0.036}, {8, 0.028}, {9, 0.022}, {10, 0.018}};
  static const Wavetable bass{{1, 1.0}, {2, 0.32}, {3, 0.1}, {4, 0.04}};
  static const Wavetable lead{{1, 1.0}, {2, 0.22}, {3, 0.12}, {4, 0.05}, {5, 0.025}};
  switch (instrument) {
    case Instrument::Pad:
      return pad;
    case Instrument::Bass:
      return bass;
    case Instrument::Lead:
      return lead;
    case Instrument::Bell:
      break;
  }
  // A bell gets the plain sine: its partials fade at different speeds, which one fixed table
  // cannot hold, so RenderNote adds them one by one.
  return SineTable();
}

// Pitch 69 is 440 Hz and every 12 steps double it, so 81 gives 880.
double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

double Wrap(double phase) { return phase - std::floor(phase); }

// Attack, decay to the sustained level, and release after the note is let go; every stage starts where
// the one before ended, and the release comes down to silence with no slope, so no note clicks.
struct Envelope {
  double attack, decay, sustain, release;  // seconds, seconds, level, seconds

  // The decay is a time constant, not a duration. For the bass, 0.6 s after its attack the level
  // is 0.7 + 0.3 * 0.37, about 0.81. A decay of 0 holds full level.
  double Held(double t) const {
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    if (decay <= 0) return 1.0;
    return sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  }
  // The release starts from the level reached when the note is let go, even inside the attack: a
  // pad held for 0.7 s of its 1.4 s attack falls from 0.5. The square flattens the end; halfway
  // through the release a quarter of that level is left.
  double At(double t, double held) const {
    if (t < held) return Held(t);
    const double k = 1 - (t - held) / release;
    return k <= 0 ? 0.0 : Held(held) * k * k;
  }
};

Envelope EnvelopeOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Pad:
      return {1.4, 0.0, 1.0, 2.2};
    case Instrument::Bass:
      return {0.03, 0.6, 0.7, 0.4};
    case Instrument::Lead:
      return {0.07, 0.5, 0.72, 0.7};
    case Instrument::Bell:
      // Full level until release, because the bell's own fading is done partial by partial in
      // RenderNote.
      return {0.004, 0.0, 1.0, 0.6};
  }
  return {0.01, 0.0, 1.0, 0.1};
}

// Where each voice's own filter takes the top off, in hertz.
double CutoffOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Pad:
      return 3000;
    case Instrument::Bass:
      return 800;
    case Instrument::Lead:
    case Instrument::Bell:
      return 5000;
  }
  return 5000;
}

// The share of the gap to its input that a low-pass closes with each sample. 800 Hz at 44100 Hz
// gives about 0.108; a higher cutoff brings it closer to 1.
double OnePoleCoefficient(double cutoff, int sampleRate) { return 1 - std::exp(-2 * kPi * cutoff / sampleRate); }

// The same note sounds the same in every round of the loop: its random choices hang on the note, not
// on when it plays.
std::mt19937 NoteRandom(unsigned seed, int part, std::size_t index) {
  std::seed_seq sequence{seed, static_cast<unsigned>(part), static_cast<unsigned>(index)};
  return std::mt19937(sequence);
}

// The standard fixes the numbers of mt19937 but not how this distribution maps them, so another
// standard library may render the pads a little differently from the same seed.
double Uniform(std::mt19937& random, double from, double to) {
  return std::uniform_real_distribution<double>(from, to)(random);
}

// Adds one note to `out`, on top of what is there, so overlapping notes and tails sum. `offset` is
// where the note's part begins, in samples. What falls outside the buffer is dropped, while time
// and phase still count from the note's true start.
void RenderNote(const Note& note, const Voice& voice, double secondsPerBeat, int sampleRate, std::int64_t offset,
                std::mt19937 random, std::vector<float>& out) {
  // Rounded from the beat's position in the part, not from the note before, so rounding errors do
  // not add up.
  const std::int64_t start = offset + std::llround(note.start * secondsPerBeat * sampleRate);
  const double held = note.length * secondsPerBeat;
  const Envelope envelope = EnvelopeOf(voice.instrument);
  const double seconds = held + envelope.release;
  const auto count = static_cast<std::int64_t>(std::ceil(seconds * sampleRate));
  const std::int64_t end = std::min<std::int64_t>(start + count, static_cast<std::int64_t>(out.size()));
  const double f = Frequency(note.pitch);
  const double dt = 1.0 / sampleRate;

  switch (voice.instrument) {
    case Instrument::Pad: {
      // Three strings a few cents apart, each breathing slowly in and out.
      const Wavetable& table = TableOf(Instrument::Pad);
      std::array<double, 3> phase{};
      std::array<double, 3> step{};
      const std::array<double, 3> cents{-6.0, 0.0, 6.5};
      for (int k = 0; k < 3; ++k) {
        // The order of the random draws is part of the sound: another draw placed before these
        // changes every pad note for a given seed.
        phase[k] = Uniform(random, 0, 1);
        // A hundred cents make a semitone, so 1200 make an octave. At 440 Hz the outer strings lie
        // near 438.5 and 441.7 Hz, and their slow beating gives the pad its width.
        step[k] = f * std::pow(2.0, cents[k] / 1200) * dt;
      }
      const double swellRate = Uniform(random, 0.15, 0.3);
      const double swellPhase = Uniform(random, 0, 1);
      for (std::int64_t i = std::max<std::int64_t>(start, 0); i < end; ++i) {
        const double t = static_cast<double>(i - start) * dt;
        // Moves the level between 0.88 and 1, one breath taking about 3.3 to 6.7 seconds.
        const double swell = 1 - 0.12 * (0.5 + 0.5 * std::sin(2 * kPi * (swellRate * t + swellPhase)));
        double v = 0;
        for (int k = 0; k < 3; ++k) v += table.At(Wrap(phase[k] + step[k] * static_cast<double>(i - start)));
        out[i] += static_cast<float>(v / 3 * swell * envelope.At(t, held));
      }
      break;
    }
    case Instrument::Bass: {
      const Wavetable& table = TableOf(Instrument::Bass);
      // With a constant pitch the phase is a plain product of the sample number, so the loop can
      // begin at any sample.
      const double step = f * dt;
      for (std::int64_t i = std::max<std::int64_t>(start, 0); i < end; ++i) {
        const double t = static_cast<double>(i - start) * dt;
        out[i] += static_cast<float>(table.At(Wrap(step * static_cast<double>(i - start))) * envelope.At(t, held));
      }
      break;
    }
    case Instrument::Lead: {
      // A soft flute: the vibrato comes in only once the note has settled.
      const Wavetable& table = TableOf(Instrument::Lead);
      double phase = 0;
      // The vibrato changes the frequency, so the phase has to be summed step by step from the
      // note's start, even over samples before the buffer that are not written.
      for (std::int64_t i = start; i < end; ++i) {
        const double t = static_cast<double>(i - start) * dt;
        // No vibrato for the first 0.3 s, half of it at 0.55 s, all of it from 0.8 s on: 0.35
        // percent, about 6 cents either way.
        const double depth = 0.0035 * std::clamp((t - 0.3) / 0.5, 0.0, 1.0);
        if (i >= 0) out[i] += static_cast<float>(table.At(phase) * envelope.At(t, held));
        phase = Wrap(phase + f * (1 + depth * std::sin(2 * kPi * 5.2 * t)) * dt);
      }
      break;
    }
    case Instrument::Bell: {
      // A struck bar: the fundamental rings longest, the upper partials fade first.
      const Wavetable& sine = SineTable();
      for (std::int64_t i = std::max<std::int64_t>(start, 0); i < end; ++i) {
        const double t = static_cast<double>(i - start) * dt;
        const auto n = static_cast<double>(i - start);
        const double v = std::exp(-t / 1.3) * sine.At(Wrap(f * dt * n)) +
                         0.28 * std::exp(-t / 0.45) * sine.At(Wrap(2 * f * dt * n)) +
                         0.08 * std::exp(-t / 0.2) * sine.At(Wrap(3 * f * dt * n)) +
                         0.04 * std::exp(-t / 0.12) * sine.At(Wrap(4 * f * dt * n));
        // The four amplitudes sum to 1.4, so the division keeps the strike within full scale.
        out[i] += static_cast<float>(v / 1.4 * envelope.At(t, held));
      }
      break;
    }
  }
}

// A small hall: eight damped combs in parallel, then four all-passes.
class Hall {
 public:
  // The delay lengths are meant for 44100 Hz and scaled to other rates, which keeps their times.
  // Each line needs at least one sample, since Process takes its index modulo the length.
  explicit Hall(int sampleRate) {
    const double scale = sampleRate / 44100.0;
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
      combs_.push_back({std::vector<float>(static_cast<std::size_t>(length * scale)), 0, 0.0f});
    for (int length : {556, 441, 341, 225})
      allpasses_.push_back({std::vector<float>(static_cast<std::size_t>(length * scale)), 0});
    predelay_.assign(static_cast<std::size_t>(0.025 * sampleRate), 0.0f);
  }

  float Process(float input) {
    // Read before it is overwritten, the slot holds the input of one full buffer ago, 25 ms; the
    // combs and all-passes below use their buffers in the same way.
    const float delayed = predelay_[predelayAt_];
    predelay_[predelayAt_] = input;
    predelayAt_ = (predelayAt_ + 1) % predelay_.size();
    // Keeps the sum in range: for a steady input each comb settles at 1 / (1 - 0.86), about 7.1
    // times it, eight make about 57, and 0.015 brings that to about 0.86.
    const float in = delayed * 0.015f;
    float out = 0;
    for (Comb& c : combs_) {
      const float y = c.buffer[c.at];
      // A low-pass inside the feedback, so each pass round the comb comes back duller as well as
      // quieter. The feedback must stay below 1 for the tail to die away.
      c.store = y * (1 - kDamp) + c.store * kDamp;
      c.buffer[c.at] = in + c.store * kFeedback;
      c.at = (c.at + 1) % c.buffer.size();
      out += y;
    }
    for (AllPass& a : allpasses_) {
      const float b = a.buffer[a.at];
      // `out` still holds this stage's input here; it is replaced two lines on, and the next stage
      // takes the result.
      a.buffer[a.at] = out + b * 0.5f;
      a.at = (a.at + 1) % a.buffer.size();
      out = b - out;
    }
    return out;
  }

 private:
  static constexpr float kFeedback = 0.86f;
  static constexpr float kDamp = 0.3f;
  struct Comb {
    std::vector<float> buffer;
    std::size_t at;
    float store;
  };
  struct AllPass {
    std::vector<float> buffer;
    std::size_t at;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allpasses_;
  std::vector<float> predelay_;
  std::size_t predelayAt_ = 0;
};

// Raises a fade over the first `length` samples from silence, or lowers one over the last to silence.
void Fade(std::vector<float>& clip, std::size_t length, bool in) {
  // A clip shorter than the fade is faded over its whole length. The outermost sample gets a gain
  // of exactly 0.
  length = std::min(length, clip.size());
  for (std::size_t i = 0; i < length; ++i) {
    const double gain = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(length));
    clip[in ? i : clip.size() - 1 - i] *= static_cast<float>(gain);
  }
}

}  // namespace

RenderedTune Render(const Score& score, const RenderOptions& options) {
  const int rate = options.sampleRate;
  const double spb = score.SecondsPerBeat();
  const std::int64_t intro = std::llround(score.intro.beats * spb * rate);
  const std::int64_t loop = std::llround(score.loop.beats * spb * rate);
  const std::int64_t window = rate / 40;  // how far the cut may move to find its zero crossing
  // Room for the intro, two full rounds, the latest possible cut and a spare second. The third
  // round is therefore rendered only at its beginning, for a loop cut late that ends after its
  // downbeat.
  const std::int64_t total = intro + 2 * loop + window + rate;

  // Each voice alone, through its own filter.
  std::vector<std::vector<float>> voices(score.voices.size(), std::vector<float>(static_cast<std::size_t>(total)));
  for (std::size_t i = 0; i < score.intro.notes.size(); ++i) {
    const Note& note = score.intro.notes[i];
    // The buffer runs on past the intro, so the release of its last notes sounds into the loop.
    RenderNote(note, score.voices[note.voice], spb, rate, 0, NoteRandom(options.seed, 0, i), voices[note.voice]);
  }
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < score.loop.notes.size(); ++i) {
      const Note& note = score.loop.notes[i];
      RenderNote(note, score.voices[note.voice], spb, rate, intro + round * loop, NoteRandom(options.seed, 1, i),
                 voices[note.voice]);
    }
  }
  for (std::size_t v = 0; v < voices.size(); ++v) {
    const Instrument instrument = score.voices[v].instrument;
    const double a = OnePoleCoefficient(CutoffOf(instrument), rate);
    // The pad is filtered twice in a row, which makes its top fall off twice as steeply.
    const int poles = instrument == Instrument::Pad ? 2 : 1;
    for (int pole = 0; pole < poles; ++pole) {
      double y = 0;
      for (float& s : voices[v]) s = static_cast<float>(y += a * (s - y));
    }
  }

  // The mix: the voices dry, an echo of a dotted eighth, and the hall over everything.
  std::vector<float> mix(static_cast<std::size_t>(total));
  // Three quarters of a beat: at tempo 90 a beat is 0.667 s, so the echo comes after 0.5 s, or
  // 22050 samples at 44100 Hz.
  std::vector<float> echo(static_cast<std::size_t>(std::llround(0.75 * spb * rate)));
  std::size_t echoAt = 0;
  double echoTone = 0;
  const double echoDamp = OnePoleCoefficient(2400, rate);
  Hall hall(rate);
  double dcIn = 0;
  double dcOut = 0;
  for (std::int64_t i = 0; i < total; ++i) {
    double dry = 0;
    double toHall = 0;
    double toEcho = 0;
    for (std::size_t v = 0; v < voices.size(); ++v) {
      const Voice& voice = score.voices[v];
      // The sends are taken after the level, so turning a voice down turns down its reverb and
      // echo with it.
      const double s = voices[v][i] * voice.level;
      dry += s;
      toHall += s * voice.reverb;
      toEcho += s * voice.delay;
    }
    const double echoed = echo[echoAt];
    echoTone += echoDamp * (echoed - echoTone);
    // A third of the damped echo goes back in, so each repeat is quieter and duller than the last.
    echo[echoAt] = static_cast<float>(toEcho + echoTone * 0.33);
    echoAt = (echoAt + 1) % echo.size();
    toHall += echoTone * 0.3;
    const double wet = hall.Process(static_cast<float>(toHall));
    const double out = dry + 0.45 * echoTone + 1.1 * wet;
    // No drift away from zero.
    dcOut = out - dcIn + 0.9995 * dcOut;
    dcIn = out;
    mix[i] = static_cast<float>(dcOut);
  }

  // The loop's second round, cut near its downbeat at the sample closest to zero where the wave
  // crosses it.
  std::int64_t cut = intro + loop;
  float best = 2.0f;
  for (std::int64_t i = intro + loop - window; i <= intro + loop + window; ++i) {
    // A change of sign lies between two samples, and the one closer to zero is the candidate: from
    // -0.02 to 0.05 it is the earlier one.
    if ((mix[i - 1] < 0) == (mix[i] < 0)) continue;
    const std::int64_t nearer = std::abs(mix[i - 1]) < std::abs(mix[i]) ? i - 1 : i;
    if (std::abs(mix[nearer]) < best) {
      best = std::abs(mix[nearer]);
      cut = nearer;
    }
  }
  RenderedTune tune;
  tune.sampleRate = rate;
  // The loop keeps its exact length wherever the cut falls, so its rhythm holds across the wrap.
  // The intro moves by the same shift: with an intro of 100000 samples, a loop of 400000 and a cut
  // at 500120, the intro gets 100120 and ends at the musical moment where the loop begins.
  tune.loop.assign(mix.begin() + cut, mix.begin() + cut + loop);
  tune.intro.assign(mix.begin(), mix.begin() + (cut - loop));
  // The loop gets no fade, since a dip at its ends would be heard at every wrap.
  Fade(tune.intro, static_cast<std::size_t>(0.02 * rate), true);
  Fade(tune.intro, static_cast<std::size_t>(0.03 * rate), false);

  float peak = 0;
  for (const std::vector<float>* clip : {&tune.intro, &tune.loop})
    for (float s : *clip) peak = std::max(peak, std::abs(s));
  // One gain for both clips keeps their loudness relative to each other: a target of 0.9 over a
  // peak of 0.6 multiplies both by 1.5. Silent clips are left alone, as there is no peak to divide
  // by.
  if (peak > 0) {
    const auto gain = static_cast<float>(options.peak / peak);
    for (std::vector<float>* clip : {&tune.intro, &tune.loop})
      for (float& s : *clip) s *= gain;
  }
  return tune;
}

}  // namespace zv::music
