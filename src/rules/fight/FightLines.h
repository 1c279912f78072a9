#pragma once
// The fight's side lines are appended at once, in the order the turn writes them.
#include <initializer_list>
#include <string>

#include "rules/fight/CombatLog.h"

namespace zv {

inline void AddLine(CombatLog& log, AddedLineType type, std::initializer_list<int64> values = {},
                    std::initializer_list<std::string> names = {}) {
  log.AddFullLine(AddedLine(type, values, names));
}

}  // namespace zv
