/*
 * Joins location and message into one line: file "a.json" and message "bad" give "a.json: bad".
 */
#include "content/ContentError.h"

namespace zv {

std::string ContentError::Text() const {
  std::string text;
  for (const std::string* part : {&file, &record, &field})
    if (!part->empty()) text += *part + ": ";
  return text + message;
}

}  // namespace zv
