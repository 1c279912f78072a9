// Reading the hand-written scores: where each note falls, and the mistakes a score can hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/Score.h"

namespace zv::music {
namespace {

// Both loop voices must fill the same 8 beats, two bars of 4: keys has 1 + 1 + 2 on its first line
// and 4 on its second, low a single note of 8. The low voice gives no octave, as its notes name
// their own.
const char* const kScore = R"(# a comment
tune Little
tempo 120
meter 4
voice keys pad level 0.5 octave 3
voice low bass reverb 0.1   # a comment after a setting

intro
keys: [Dmaj7]:2 [G^1]:2 |
low:  D2:4 |
loop
keys: F#3+A3:1 r:1 Bb2:2 |   # F# and Bb are notes, not comments
keys: [Asus4]:4 |
low:  A1:8 |
)";

// Exact comparison of starts works because the tests ask for whole beats, which a double holds
// exactly. Pitches keep the order of part.notes, so expected lists depend on order.
std::vector<int> PitchesAt(const Part& part, double beat) {
  std::vector<int> pitches;
  for (const Note& n : part.notes)
    if (n.start == beat) pitches.push_back(n.pitch);
  return pitches;
}

TEST(Score, ReadsVoicesPartsAndWhereEachNoteFalls) {
  const Score score = ParseScore(kScore);
  EXPECT_EQ(score.tune, "Little");
  EXPECT_DOUBLE_EQ(score.SecondsPerBeat(), 0.5);
  ASSERT_EQ(score.voices.size(), 2u);
  EXPECT_EQ(score.voices[0].instrument, Instrument::Pad);
  EXPECT_DOUBLE_EQ(score.voices[0].level, 0.5);
  EXPECT_DOUBLE_EQ(score.voices[1].reverb, 0.1);

  EXPECT_DOUBLE_EQ(score.intro.beats, 4);
  // Octave 3 of the keys voice puts the chord's D at 50; the bass note 38 comes last because its
  // line follows.
  EXPECT_EQ(PitchesAt(score.intro, 0), (std::vector<int>{50, 54, 57, 61, 38}));  // D F# A C# over D2
  // G3 is 55, and ^1 lifts this lowest tone by an octave to 67.
  EXPECT_EQ(PitchesAt(score.intro, 2), (std::vector<int>{59, 62, 67}));          // G B D raised to B D G
  EXPECT_DOUBLE_EQ(score.loop.beats, 8);
  EXPECT_EQ(PitchesAt(score.loop, 0), (std::vector<int>{54, 57, 33}));
  // The rest adds no note but still takes its beat, so Bb2 falls on beat 2.
  EXPECT_TRUE(PitchesAt(score.loop, 1).empty());
  EXPECT_EQ(PitchesAt(score.loop, 2), (std::vector<int>{46}));
  EXPECT_EQ(PitchesAt(score.loop, 4), (std::vector<int>{57, 62, 64}));  // the second keys line follows on
  for (const Note& n : score.loop.notes) {
    if (n.pitch == 46) {
      EXPECT_DOUBLE_EQ(n.length, 2);
    }
  }
}

TEST(Score, NamesNotesAndChords) {
  EXPECT_EQ(NotePitch("A4"), 69);
  EXPECT_EQ(NotePitch("C4"), 60);
  EXPECT_EQ(NotePitch("Bb2"), 46);
  // The octave belongs to the letter: B3 is 59 and the sharp makes it 60, the same pitch as C4.
  EXPECT_EQ(NotePitch("B#3"), 60);
  EXPECT_EQ(ChordTones("F#m7", 3), (std::vector<int>{54, 57, 61, 64}));
  // The ninth lies above the octave: 39 + 14 = 53.
  EXPECT_EQ(ChordTones("Ebmaj9", 2), (std::vector<int>{39, 43, 46, 50, 53}));
  for (const char* bad : {"H4", "C", "C#", "C9x", "c4"}) EXPECT_THROW(NotePitch(bad), std::invalid_argument) << bad;
  EXPECT_THROW(ChordTones("Dm13", 3), std::invalid_argument);
}

struct Mistake {
  const char* score;
  // Counted over the whole text, with the two lines of head included; 0 where the mistake belongs
  // to no single line, such as a missing loop.
  int line;
  // A fragment the message must contain, so the rest of its wording may change.
  const char* says;
};

TEST(Score, ReportsEachMistakeWithItsLine) {
  const std::string head = "tune T\nvoice v pad\n";  // lines 1 and 2
  const Mistake mistakes[] = {
      {"intro\nv: D3:3 | D3:1 |\nloop\nv: D3:4 |", 4, "inside a bar"},
      {"intro\nv: D3:2\nloop\nv: D3:4 |", 5, "does not end on a bar line"},
      {"intro\nw: D3:4 |\nloop\nv: D3:4 |", 4, "no voice called w"},
      {"intro\nv: [Dm13]:4\nloop\nv: D3:4", 4, "not a chord"},
      {"intro\nv: D:4\nloop\nv: D3:4", 4, "octave"},
      {"intro\nv: D3:0 D3:4\nloop\nv: D3:4", 4, "more than 0 beats"},
      {"intro\nv: D3 4\nloop\nv: D3:4", 4, "an event is"},
      {"intro\nv: D3:x\nloop\nv: D3:4", 4, "not a number"},
      {"v: D3:4\nintro\nv: D3:4\nloop\nv: D3:4", 3, "before the first part"},
      {"voice u bass\nintro\nv: D3:4\nu: D2:2\nloop\nv: D3:4", 7, "u stops 2 beats before"},
      {"intro\nv: D3:4", 0, "no loop"},
      {"loop\nv: D3:4", 0, "no intro"},
      {"intro\nv: D3:4\nloop\nv: D3:4\nloop\nv: D3:4", 7, "written twice"},
      {"voice v lead\nintro\nv: D3:4\nloop\nv: D3:4", 3, "a second voice called v"},
      {"voice w drum\nintro\nv: D3:4\nloop\nv: D3:4", 3, "no instrument called drum"},
      {"voice w lead loud 0.5\nintro\nv: D3:4\nloop\nv: D3:4", 3, "no setting called loud"},
      {"voice w lead level 2\nintro\nv: D3:4\nloop\nv: D3:4", 3, "runs from 0 to 1"},
      {"tempo 300\nintro\nv: D3:4\nloop\nv: D3:4", 3, "tempo runs from 30"},
      {"intro\ntempo 60\nv: D3:4\nloop\nv: D3:4", 4, "only voice lines"},
      {"pace 60\nintro\nv: D3:4\nloop\nv: D3:4", 3, "not a line of a score"},
  };
  for (const Mistake& m : mistakes) {
    SCOPED_TRACE(m.score);
    try {
      ParseScore(head + m.score);
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining mistakes
      // are still tried.
      ADD_FAILURE() << "read without a complaint";
    } catch (const ScoreError& e) {
      EXPECT_EQ(e.Line(), m.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(m.says), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ParseScore("voice v pad\nintro\nv: D3:4\nloop\nv: D3:4"), ScoreError);  // no tune
}

}  // namespace
}  // namespace zv::music
