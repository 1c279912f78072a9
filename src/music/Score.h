#pragma once
// A tune as written by hand in data/music/*.score: a tempo, a few voices, and two parts, the intro that
// plays once and the loop that repeats for as long as the music plays.
//
//   tune Guild                    the clips are named GuildIntro and GuildLoop
//   tempo 72                      beats a minute
//   meter 4                       beats in a bar
//   voice pad pad level 0.3 reverb 0.4 octave 3
//   intro
//   pad: [Gmaj7]:4 | [Asus4]:2 [A]:2 |
//   loop
//   pad: [Dmaj7]:4 | ...
//
// A voice line names a voice of the tune and lists its events, one after another: a note with its
// octave (`F#4`, `Bb2`), notes sounding together (`D3+A3`), a chord in brackets voiced upwards from the
// voice's octave (`[Bm7]`), or a rest (`r`), each followed by a colon and its length in beats (`1`,
// `0.5`, `1.5`). A bar line `|` must fall on a bar's end. A voice may take several lines in a part; they
// follow on. `#` starts a comment.
#include <stdexcept>
#include <string>
#include <vector>

namespace zv::music {

enum class Instrument { Pad, Bass, Lead, Bell };

struct Voice {
  std::string name;
  Instrument instrument = Instrument::Pad;
  double level = 0.3;   // loudness in the mix, 0..1
  double reverb = 0.3;  // share sent to the hall
  double delay = 0.0;   // share sent to the echo
  int octave = 3;       // where chord symbols are voiced
};

struct Note {
  int voice = 0;      // index into Score::voices
  double start = 0;   // beats from the start of its part
  double length = 0;  // beats
  int pitch = 0;      // MIDI number, 69 = A4
};

struct Part {
  std::vector<Note> notes;
  double beats = 0;  // the part's length
};

struct Score {
  std::string tune;
  double tempo = 90;
  int meter = 4;
  std::vector<Voice> voices;
  Part intro;
  Part loop;

  double SecondsPerBeat() const { return 60.0 / tempo; }
};

// A mistake in a score, with the line it was found on (1 for the first line, 0 for the whole score).
class ScoreError : public std::runtime_error {
 public:
  ScoreError(int line, const std::string& what);
  int Line() const { return line_; }

 private:
  int line_;
};

Score ParseScore(const std::string& text);

// The MIDI numbers of a chord symbol such as "Dmaj7", "F#m7", "Asus4" or "Cadd9", its root in `octave`
// and the other tones above it. Throws std::invalid_argument for a symbol it does not know.
std::vector<int> ChordTones(const std::string& symbol, int octave);

// The MIDI number of a note such as "C4", "F#3" or "Bb2"; throws std::invalid_argument otherwise.
int NotePitch(const std::string& name);

}  // namespace zv::music
