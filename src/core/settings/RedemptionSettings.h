#pragma once
// The table of codes the options screen redeems. Each code grants its reward once per saved state and
// is recorded as one bit of SaveData_New.CodesRedeemed (the bit also picks the reward). Two further
// inputs are no codes: the options screen answers them as it answers an unknown code, and acts.
#include <string>
#include <vector>

namespace zv {

struct RedemptionCode {
  std::string Code;  // lower case; what the player types is lower-cased before it is compared
  int Bit = 0;       // 0 to 28

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("Code", s.Code);
    v("Bit", s.Bit);
  }
};

struct RedemptionSettings {
  static constexpr int kLastBit = 28;

  std::vector<RedemptionCode> Codes;  // in order: the first entry that matches wins
  std::string ReflectionsInput;       // shows the reflection tools
  std::string EndlessInput;           // marks the current slot's reflection as beaten

  // The first entry whose code is `code`; none when no entry matches.
  const RedemptionCode* Find(const std::string& code) const {
    for (const RedemptionCode& entry : Codes)
      if (entry.Code == code) return &entry;
    return nullptr;
  }

  static const RedemptionSettings& Instance();

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("Codes", s.Codes);
    v("ReflectionsInput", s.ReflectionsInput);
    v("EndlessInput", s.EndlessInput);
  }
};

}  // namespace zv
