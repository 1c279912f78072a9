#pragma once
// Renders a score to the two clips of its tune: the intro, played once, and the loop, which the game
// repeats without a seam.
//
// The intro and three rounds of the loop are played as one stream, with the hall and the echo running
// throughout. The loop clip is the second round: everything it hears at its start (the tails of the
// notes before, the hall) is what the end of the same round leads into, so its last sample flows into
// its first. The cut is moved to a zero crossing close to the loop's downbeat, so that
// starting the loop after the intro does not click; the intro ends at the same point of the music with a
// short fade, and starts from silence.
#include <vector>

#include "music/Score.h"

namespace zv::music {

struct RenderOptions {
  int sampleRate = 24000;
  double peak = 0.8;  // the loudest sample of the tune, as a share of full scale
  unsigned seed = 1;  // the pad's phases and swells; the same seed renders the same clips
};

struct RenderedTune {
  int sampleRate = 0;
  std::vector<float> intro;  // mono, -1..1
  std::vector<float> loop;
};

RenderedTune Render(const Score& score, const RenderOptions& options = {});

}  // namespace zv::music
