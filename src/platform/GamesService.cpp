/*
 * Turns a status into fixed text; a value outside the enumeration matches no case and gives
 * "Unknown".
 */
#include "platform/GamesService.h"

namespace zv {

const char* IGamesService::StatusName(Status status) {
  switch (status) {
    case Status::Success:
      return "Success";
    case Status::Failed:
      return "Failed";
    case Status::TimedOut:
      return "TimedOut";
    case Status::NotAuthenticated:
      return "NotAuthenticated";
  }
  return "Unknown";
}

}  // namespace zv
