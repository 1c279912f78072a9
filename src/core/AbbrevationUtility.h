#pragma once
// Numbers written with K, M, B and T: the largest unit whose 9.9-fold the value reaches, and the whole
// count of units cut toward zero (12,345 is "12K", 9,899 stays "9,899").
#include <string>

namespace zv {

class AbbrevationUtility {
 public:
  static std::string AbbreviateNumber(float number);
};

}  // namespace zv
