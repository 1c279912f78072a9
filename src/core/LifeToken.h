#pragma once
// Lets lists that do not own an object learn that it is gone. The object carries a token as a member;
// a list keeps Watch() of it, which expires when the object is destroyed. A copied object gets a token
// of its own: it is a different object.
#include <memory>

namespace zv {

class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<char>()) {}
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }

  std::weak_ptr<const void> Watch() const { return alive_; }

  // Whether a watch is of this object (true even after the object is gone, for the watch it handed out).
  static bool Same(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
  }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace zv
