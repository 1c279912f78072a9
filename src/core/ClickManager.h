#pragma once
// Whether a screen currently blocks taps on the world below. The blocking screens add themselves when
// they open and remove themselves when they close; taps stay blocked for two more frames after a
// close, so the tap that closed a screen does not reach the world below. A screen destroyed without
// removing itself stops blocking at the next test.
#include <memory>
#include <vector>

#include "core/LifeToken.h"
#include "core/Singleton.h"

namespace zv {

// What the pointer buttons did this frame.
struct PointerButtons {
  bool primaryReleased = false;
  bool secondaryReleased = false;
  bool middlePressed = false;
};

class ClickManager : public Singleton<ClickManager> {
 public:
  // True during the frames after a close, else whether any live blocking screen is open.
  bool IsUIActive();
  // A screen may be added more than once.
  void AddUIActiveScript(const LifeToken& screen);
  // Removes every entry of the screen.
  void RemoveUIActiveScript(const LifeToken& screen);
  // Once per frame.
  void Update(const PointerButtons& buttons);

  int ClickThroughFrames() const { return clickThroughFrames_; }
  int ActiveCount() const { return static_cast<int>(activeUIScripts_.size()); }

 private:
  std::vector<std::weak_ptr<const void>> activeUIScripts_;
  int clickThroughFrames_ = 0;
};

}  // namespace zv
