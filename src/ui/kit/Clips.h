#pragma once
// Named clips: timed changes of a view's values (a pose, a group's alpha) that a node plays, with an
// event at the end. A clip is a set of tracks, each a value moved through keys over the clip's length.
//
// The player is a node: it runs while active, and a panel that is deactivated stops it. Play starts a
// clip from its beginning, CrossFade blends from the values shown into a clip over a time, PlayQueued
// plays a clip once the playing and queued ones have finished, Sample sets the values of a clip at a
// time without playing it, and Stop halts where it stands. A clip that does not loop raises ClipEnded
// with its name when it reaches its end.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"

namespace zv {

class Pose;
class Group;

struct ClipKey {
  float time = 0;  // seconds from the start of the clip
  float value = 0;
};

enum class Ease { Linear, InOut, Out };

struct ClipTrack {
  std::function<float()> get;
  std::function<void(float)> set;
  std::vector<ClipKey> keys;  // sorted by time
  Ease ease = Ease::InOut;

  float At(float time) const;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
};

// Tracks over the common targets.
namespace track {
ClipTrack X(Pose& pose, std::vector<ClipKey> keys, Ease ease = Ease::InOut);
ClipTrack Y(Pose& pose, std::vector<ClipKey> keys, Ease ease = Ease::InOut);
ClipTrack Scale(Pose& pose, std::vector<ClipKey> keys, Ease ease = Ease::InOut);
ClipTrack Rotation(Pose& pose, std::vector<ClipKey> keys, Ease ease = Ease::InOut);
ClipTrack Opacity(Pose& pose, std::vector<ClipKey> keys, Ease ease = Ease::InOut);
ClipTrack Alpha(Group& group, std::vector<ClipKey> keys, Ease ease = Ease::InOut);
}  // namespace track

class ClipPlayer : public zv::Node {
  Q_OBJECT
 public:
  explicit ClipPlayer(QString name = QStringLiteral("Clips"));

  void AddClip(Clip clip);
  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  // The clip's length in seconds; 0 for a clip the player lacks.
  float Length(const std::string& name) const;

  // Each returns false (and does nothing) for a clip the player lacks.
  bool Play(const std::string& name);
  bool CrossFade(const std::string& name, float seconds);
  bool PlayQueued(const std::string& name);
  bool Sample(const std::string& name, float time);
  void Stop();

  bool IsPlaying() const { return current_.has_value(); }
  bool IsPlaying(const std::string& name) const { return current_ && current_->clip->name == name; }
  // Seconds into the playing clip.
  float Time() const { return current_ ? current_->time : 0.0f; }

  Event<const std::string&> ClipEnded;

  // Advances the playing clip; called by the scene each frame, and by tests.
  void Advance(float dt);

 protected:
  void Update(float dt) override { Advance(dt); }
  void OnDisable() override { Stop(); }

 private:
  struct Playing {
    const Clip* clip;
    float time = 0;
    float fade = 0;           // length of the cross-fade into this clip
    float faded = 0;          // seconds of it done
    std::vector<float> from;  // the values shown when the cross-fade began, one per track
  };
  const Clip* Find(const std::string& name) const;
  void Apply(Playing& playing);
  void Begin(const Clip& clip, float fade);

  std::deque<Clip> clips_;  // a deque keeps playing clips where they are as clips are added
  std::optional<Playing> current_;
  std::vector<const Clip*> queue_;
};

}  // namespace zv
