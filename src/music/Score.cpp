/*
 * Turns the text of a score into voices, an intro and a loop, with every note placed in beats from
 * the start of its part and pitched as a MIDI number. ParseScore cuts comments, splits each line
 * into words and passes part headings and voice lines to one Parser, which holds the open part and
 * the beat each voice has reached in it. A part is checked and given its length only when it is
 * closed, by the next heading or by the end of the text. Settings and voices must stand before the
 * first part, because the notes are checked and pitched with them.
 */
#include "music/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

namespace zv::music {

namespace {

constexpr double kEpsilon = 1e-6;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Accepts the text only if stod used all of it: "4x" stops after one character and is refused, and
// so are "inf" and "nan", which stod itself reads. Empty text comes back as 0, so for an event
// such as "C4:" it is the length check in VoiceLine that throws.
double Number(const std::string& text, int line, const std::string& what) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(value)) throw ScoreError(line, what + " is not a number: " + text);
  return value;
}

// A stream prints 1.5 where std::to_string would give 1.500000.
std::string Beats(double beats) {
  std::ostringstream text;
  text << beats;
  return text.str();
}

// The tolerance absorbs rounding in summed lengths such as thirds of a beat. In a meter of 4, beat
// 8 is 2 bars and passes, beat 6 is 1.5 bars and does not; beat 0 counts as on a bar.
bool OnBar(double beats, int meter) {
  const double bars = beats / meter;
  return std::abs(bars - std::round(bars)) < kEpsilon;
}

Instrument InstrumentNamed(const std::string& name, int line) {
  static const std::map<std::string, Instrument> kNames = {
      {"pad", Instrument::Pad}, {"bass", Instrument::Bass}, {"lead", Instrument::Lead}, {"bell", Instrument::Bell}};
  auto found = kNames.find(name);
  if (found == kNames.end()) throw ScoreError(line, "no instrument called " + name + " (pad, bass, lead or bell)");
  return found->second;
}

Voice ParseVoice(const std::vector<std::string>& words, int line) {
  // The word "voice", the name and the instrument make three, and settings come in pairs, so an
  // even count means a setting without its value.
  if (words.size() < 3 || words.size() % 2 == 0)
    throw ScoreError(line, "a voice is: voice <name> <instrument> [level|reverb|delay|octave <value>]...");
  Voice voice;
  voice.name = words[1];
  voice.instrument = InstrumentNamed(words[2], line);
  for (std::size_t i = 3; i + 1 < words.size(); i += 2) {
    const std::string& key = words[i];
    const double value = Number(words[i + 1], line, key);
    // Handled before the shared range check, because an octave may exceed 1 while the other
    // settings may not.
    if (key == "octave") {
      if (value != std::floor(value) || value < 0 || value > 7) throw ScoreError(line, "octave runs from 0 to 7");
      voice.octave = static_cast<int>(value);
      continue;
    }
    if (value < 0 || value > 1) throw ScoreError(line, key + " runs from 0 to 1");
    if (key == "level") {
      voice.level = value;
    } else if (key == "reverb") {
      voice.reverb = value;
    } else if (key == "delay") {
      voice.delay = value;
    } else {
      throw ScoreError(line, "a voice has no setting called " + key);
    }
  }
  return voice;
}

// The pitches of one event before its colon: "r" gives none.
std::vector<int> EventPitches(const std::string& what, const Voice& voice, int line) {
  // A rest yields no pitch, yet VoiceLine still moves on by its length.
  if (what == "r") return {};
  try {
    if (what.size() > 2 && what.front() == '[' && what.back() == ']') {
      std::string symbol = what.substr(1, what.size() - 2);
      int inversion = 0;
      // A caret asks for an inversion: the lowest tone goes up an octave that many times. With the
      // voice's octave at 3, [C] is 48, 52, 55 and [C^1] is 52, 55, 60.
      if (std::size_t caret = symbol.find('^'); caret != std::string::npos) {
        const std::string count = symbol.substr(caret + 1);
        if (count.size() != 1 || count[0] < '1' || count[0] > '4')
          throw std::invalid_argument("an inversion is ^1 to ^4");
        inversion = count[0] - '0';
        symbol.resize(caret);
      }
      std::vector<int> tones = ChordTones(symbol, voice.octave);
      for (int i = 0; i < inversion; ++i) {
        // Sorted again in each round, since the tone just raised is no longer the lowest and the
        // next one must come to the front.
        std::sort(tones.begin(), tones.end());
        tones.front() += 12;
      }
      std::sort(tones.begin(), tones.end());
      return tones;
    }
    std::vector<int> pitches;
    std::size_t from = 0;
    for (;;) {
      const std::size_t plus = what.find('+', from);
      // Without a further plus, the length computed from npos reaches past the end and substr
      // takes the rest. "D3+A3" gives 50 and 57.
      pitches.push_back(NotePitch(what.substr(from, plus - from)));
      if (plus == std::string::npos) break;
      from = plus + 1;
    }
    return pitches;
  } catch (const std::invalid_argument& e) {
    // NotePitch and ChordTones know nothing of lines, so their errors get the line number here.
    throw ScoreError(line, e.what());
  }
}

// Must stay in place while a part is open, because `part` points into its own `score`.
struct Parser {
  Score score;
  Part* part = nullptr;
  std::string partName;
  std::map<int, double> position;  // beats written so far in the current part, by voice

  int VoiceIndex(const std::string& name, int line) const {
    for (std::size_t i = 0; i < score.voices.size(); ++i)
      if (score.voices[i].name == name) return static_cast<int>(i);
    throw ScoreError(line, "no voice called " + name);
  }

  void VoiceLine(const std::string& name, const std::vector<std::string>& events, int line) {
    if (!part) throw ScoreError(line, "notes before the first part (intro or loop)");
    const int v = VoiceIndex(name, line);
    // Starts at 0 with the voice's first line in the part; later lines go on from where the last
    // one stopped. Even a line without events enters the voice here, and EndPart then expects it
    // to fill the part.
    double& at = position[v];
    for (const std::string& event : events) {
      if (event == "|") {
        if (!OnBar(at, score.meter))
          throw ScoreError(line, "the bar line of " + name + " falls inside a bar, at beat " + Beats(at));
        continue;
      }
      const std::size_t colon = event.rfind(':');
      if (colon == std::string::npos || colon == 0)
        throw ScoreError(line, "an event is <note, chord or r>:<beats>, not " + event);
      const double length = Number(event.substr(colon + 1), line, "the length of " + event);
      if (length <= 0) throw ScoreError(line, "an event lasts more than 0 beats: " + event);
      for (int pitch : EventPitches(event.substr(0, colon), score.voices[v], line))
        part->notes.push_back(Note{v, at, length, pitch});
      at += length;
    }
  }

  // The longest voice sets the part's length and the others must reach it: a pad of 16 beats and a
  // bass of 14 give an error naming 2 missing beats. A voice with no line in the part is not in
  // `position` and may stay silent throughout. With no part open, nothing happens.
  void EndPart(int line) {
    if (!part) return;
    double beats = 0;
    for (const auto& [v, at] : position) beats = std::max(beats, at);
    for (const auto& [v, at] : position) {
      if (at < beats - kEpsilon)
        throw ScoreError(line, "in the " + partName + ", " + score.voices[v].name + " stops " + Beats(beats - at) +
                                   " beats before the others");
    }
    if (beats <= 0) throw ScoreError(line, "the " + partName + " has no notes");
    if (!OnBar(beats, score.meter)) throw ScoreError(line, "the " + partName + " does not end on a bar line");
    part->beats = beats;
    part = nullptr;
    position.clear();
  }

  void StartPart(Part& next, const std::string& name, int line) {
    // Closing comes first, since that is what sets a part's beats: a second "intro" straight after
    // the first is then seen as written twice.
    EndPart(line);
    if (next.beats > 0) throw ScoreError(line, "the " + name + " is written twice");
    part = &next;
    partName = name;
  }
};

}  // namespace

ScoreError::ScoreError(int line, const std::string& what)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + what : what), line_(line) {}

int NotePitch(const std::string& name) {
  // Octaves count from C, which is why A and B are the highest steps, 9 and 11.
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a note: " + name);
  int pitch = kSteps[name[0] - 'A'];
  std::size_t i = 1;
  // The increment steps past the accidental, so the octave is read from the right place.
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) pitch += name[i++] == '#' ? 1 : -1;
  const std::string octave = name.substr(i);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
    throw std::invalid_argument("a note needs its octave, 0 to 8: " + name);
  // C4 is 0 + 12 * 5 = 60 and Bb2 is 11 - 1 + 36 = 46. An accidental does not change the octave:
  // Cb4 is 59, the same as B3.
  return pitch + 12 * (octave[0] - '0' + 1);
}

std::vector<int> ChordTones(const std::string& symbol, int octave) {
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},        {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},    {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},         {"7sus4", {0, 5, 7, 10}},
      {"add9", {0, 4, 7, 14}},  {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"6", {0, 4, 7, 9}},
      {"madd9", {0, 3, 7, 14}},
  };
  // The accidental belongs to the root, so "Bb" is a B flat major chord; what follows the root
  // must match a quality exactly, and nothing at all means major. "F#m7" in octave 3 has its root
  // at 54 and gives 54, 57, 61, 64.
  std::size_t rootLength = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
  if (symbol.empty()) throw std::invalid_argument("an empty chord");
  const int root = NotePitch(symbol.substr(0, rootLength) + std::to_string(octave));
  auto quality = kQualities.find(symbol.substr(rootLength));
  if (quality == kQualities.end()) throw std::invalid_argument("not a chord this score knows: " + symbol);
  std::vector<int> tones;
  for (int interval : quality->second) tones.push_back(root + interval);
  return tones;
}

Score ParseScore(const std::string& text) {
  Parser p;
  std::istringstream in(text);
  int line = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++line;
    // In "pad: F#4:1 # soft" the first # follows a letter and is passed over; the second follows a
    // blank, and the line is cut there.
    if (std::size_t hash = raw.find('#'); hash != std::string::npos) {
      // A sharp in a note name is not a comment: a comment's # stands at the start or after a blank.
      while (hash != std::string::npos && hash > 0 && !std::isspace(static_cast<unsigned char>(raw[hash - 1])))
        hash = raw.find('#', hash + 1);
      if (hash != std::string::npos) raw.resize(hash);
    }
    const std::vector<std::string> words = Words(raw);
    if (words.empty()) continue;
    const std::string& head = words[0];
    // Tested before the keywords, so a voice may carry a keyword's name: "loop:" is a voice line,
    // "loop" a heading.
    if (head.size() > 1 && head.back() == ':') {
      p.VoiceLine(head.substr(0, head.size() - 1), {words.begin() + 1, words.end()}, line);
    } else if (head == "intro") {
      p.StartPart(p.score.intro, "intro", line);
    } else if (head == "loop") {
      p.StartPart(p.score.loop, "loop", line);
    } else if (p.part) {
      throw ScoreError(line, "inside a part only voice lines are written, not " + head);
    } else if (head == "tune" && words.size() == 2) {
      p.score.tune = words[1];
    } else if (head == "tempo" && words.size() == 2) {
      p.score.tempo = Number(words[1], line, "the tempo");
      if (p.score.tempo < 30 || p.score.tempo > 240) throw ScoreError(line, "the tempo runs from 30 to 240");
    } else if (head == "meter" && words.size() == 2) {
      const double meter = Number(words[1], line, "the meter");
      if (meter != std::floor(meter) || meter < 1 || meter > 12) throw ScoreError(line, "the meter runs from 1 to 12");
      p.score.meter = static_cast<int>(meter);
    } else if (head == "voice") {
      Voice voice = ParseVoice(words, line);
      // VoiceIndex takes the first match, so a second voice of the same name could not be reached.
      for (const Voice& other : p.score.voices)
        if (other.name == voice.name) throw ScoreError(line, "a second voice called " + voice.name);
      p.score.voices.push_back(voice);
    } else {
      throw ScoreError(line, "not a line of a score: " + raw);
    }
  }
  // No heading follows the last part, so it is closed here; until then its beats are 0 and the
  // checks below would call it absent.
  p.EndPart(line);
  if (p.score.tune.empty()) throw ScoreError(0, "the score names no tune");
  if (p.score.intro.beats <= 0) throw ScoreError(0, "the score has no intro");
  if (p.score.loop.beats <= 0) throw ScoreError(0, "the score has no loop");
  return p.score;
}

}  // namespace zv::music
