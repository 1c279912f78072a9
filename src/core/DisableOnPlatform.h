#pragma once
// Marks a scene object that hides itself on the phone build. Plain data: the interface kit reads it
// when it creates the object.
namespace zv {

struct DisableOnPlatform {
  bool DisableOnIOS = false;  // kept for the authored scenes; the game ships no such build
  bool DisableOnAndroid = false;

  // Whether the object hides itself at creation.
  bool HidesAtCreation() const { return DisableOnAndroid; }
};

}  // namespace zv
