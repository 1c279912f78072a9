/*
 * Plays keyed clips by writing track values through setter callbacks. Play, CrossFade and
 * PlayQueued lead to Begin, which records the clip and shows its first frame; Advance then moves
 * the time on, and Apply samples each track and blends it during a fade. The playing state and the
 * queue hold pointers into clips_, so a stored clip must keep its address while either refers to
 * it.
 */
#include "ui/kit/Clips.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/Widgets.h"

namespace zv {

namespace {

// Bends progress t within 0 to 1 and leaves both ends fixed: at 0.5, Linear and InOut give 0.5,
// while Out is already at 0.75.
float Shape(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
  }
  return t;
}

}  // namespace

float ClipTrack::At(float time) const {
  // A track without keys holds whatever value its target has now.
  if (keys.empty()) return get ? get() : 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above guarantee a key on each side of time. With value 10 at 1 s and 30 at 2 s,
  // time 1.5 gives t = 0.5 and, under InOut, 20.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  auto prev = next - 1;
  const float span = next->time - prev->time;
  const float t = span > 0 ? (time - prev->time) / span : 1.0f;
  return prev->value + (next->value - prev->value) * Shape(ease, t);
}

namespace track {
// The lambdas here and in the functions below keep a reference to the target, so it must outlive
// the clips that use the track.
ClipTrack X(Pose& p, std::vector<ClipKey> k, Ease e) {
  return {[&p] { return p.x(); }, [&p](float v) { p.SetX(v); }, std::move(k), e};
}
ClipTrack Y(Pose& p, std::vector<ClipKey> k, Ease e) {
  return {[&p] { return p.y(); }, [&p](float v) { p.SetY(v); }, std::move(k), e};
}
ClipTrack Scale(Pose& p, std::vector<ClipKey> k, Ease e) {
  return {[&p] { return p.scale(); }, [&p](float v) { p.SetScale(v); }, std::move(k), e};
}
ClipTrack Rotation(Pose& p, std::vector<ClipKey> k, Ease e) {
  return {[&p] { return p.rotation(); }, [&p](float v) { p.SetRotation(v); }, std::move(k), e};
}
ClipTrack Opacity(Pose& p, std::vector<ClipKey> k, Ease e) {
  return {[&p] { return p.opacity(); }, [&p](float v) { p.SetOpacity(v); }, std::move(k), e};
}
ClipTrack Alpha(Group& g, std::vector<ClipKey> k, Ease e) {
  return {[&g] { return g.alpha(); }, [&g](float v) { g.SetAlpha(v); }, std::move(k), e};
}
}  // namespace track

ClipPlayer::ClipPlayer(QString name) : Node(std::move(name)) {}

void ClipPlayer::AddClip(Clip clip) {
  for (ClipTrack& t : clip.tracks)
    std::sort(t.keys.begin(), t.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  for (Clip& c : clips_) {
    if (c.name == clip.name) {
      // Replacing a clip that plays or waits in the queue would leave it half old, half new.
      if (current_ && current_->clip == &c) Stop();
      // One clip may wait in the queue several times; this removes all its entries.
      std::erase(queue_, &c);
      c = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

const Clip* ClipPlayer::Find(const std::string& name) const {
  for (const Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

float ClipPlayer::Length(const std::string& name) const {
  const Clip* clip = Find(name);
  return clip ? clip->length : 0.0f;
}

void ClipPlayer::Begin(const Clip& clip, float fade) {
  Playing playing{&clip, 0, std::max(fade, 0.0f), 0, {}};
  // Takes one start value per track, settable or not, so that Apply can match them by index. A
  // track without a getter starts from the clip's own first value.
  if (playing.fade > 0)
    for (const ClipTrack& t : clip.tracks) playing.from.push_back(t.get ? t.get() : t.At(0));
  current_ = std::move(playing);
  Apply(*current_);
}

bool ClipPlayer::Play(const std::string& name) {
  const Clip* clip = Find(name);
  if (!clip) return false;
  // A direct start drops the queue; Advance calls Begin itself, so there the remaining entries
  // survive.
  queue_.clear();
  Begin(*clip, 0);
  return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float seconds) {
  const Clip* clip = Find(name);
  if (!clip) return false;
  queue_.clear();
  Begin(*clip, seconds);
  return true;
}

bool ClipPlayer::PlayQueued(const std::string& name) {
  const Clip* clip = Find(name);
  if (!clip) return false;
  if (!current_) {
    Begin(*clip, 0);
  } else {
    queue_.push_back(clip);
  }
  return true;
}

bool ClipPlayer::Sample(const std::string& name, float time) {
  const Clip* clip = Find(name);
  if (!clip) return false;
  // Leaves the playing state alone, so a clip that is playing writes its own values again on the
  // next Advance.
  for (const ClipTrack& t : clip->tracks)
    if (t.set) t.set(t.At(time));
  return true;
}

void ClipPlayer::Stop() {
  current_.reset();
  queue_.clear();
}

void ClipPlayer::Apply(Playing& playing) {
  const float w = playing.fade > 0 ? std::min(playing.faded / playing.fade, 1.0f) : 1.0f;
  for (std::size_t i = 0; i < playing.clip->tracks.size(); ++i) {
    const ClipTrack& t = playing.clip->tracks[i];
    if (!t.set) continue;
    float v = t.At(playing.time);
    // With fade 0.5 and 0.125 s done, w is 0.25: a start value of 10 and a clip value of 30 show
    // 15.
    if (w < 1 && i < playing.from.size()) v = playing.from[i] + (v - playing.from[i]) * w;
    t.set(v);
  }
}

void ClipPlayer::Advance(float dt) {
  if (!current_ || dt <= 0) return;
  Playing& playing = *current_;
  playing.time += dt;
  playing.faded += dt;
  const Clip& clip = *playing.clip;
  if (clip.loop && clip.length > 0) {
    // Keeps the overshoot, so the loop does not drift: a length of 2 and a time of 2.25 continue
    // at 0.25. No ClipEnded is raised.
    playing.time = std::fmod(playing.time, clip.length);
    Apply(playing);
    return;
  }
  if (playing.time < clip.length) {
    Apply(playing);
    return;
  }
  // The end: show the last pose, then hand over to the next queued clip before telling listeners, so
  // a listener that plays another clip is not overridden.
  playing.time = clip.length;
  // Forces the full weight, so the last pose is shown unblended even when the fade is longer than
  // the clip.
  playing.faded = playing.fade;
  Apply(playing);
  // Copied because a listener may replace this clip through AddClip while the event is running.
  const std::string ended = clip.name;
  current_.reset();
  if (!queue_.empty()) {
    const Clip* next = queue_.front();
    queue_.erase(queue_.begin());
    Begin(*next, 0);
  }
  ClipEnded(ended);
}

}  // namespace zv
