#pragma once
#include <string>

namespace zv {

// Posts a file (a picture or a log) with a subject and a text. False when nothing took the file: the
// file stays where it was written, and the game says where that is.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual bool ShareFile(const std::string& path, const std::string& subject, const std::string& text) = 0;
};

// Opens a link (a mail link, the store page) with the device's handler.
class ILinks {
 public:
  virtual ~ILinks() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace zv
