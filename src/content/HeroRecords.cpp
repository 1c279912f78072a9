#include "content/RecordKinds.h"

namespace zv {

void BuildHeroes(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) context.Fail(record, "", "hero records cannot be loaded yet");
}

}  // namespace zv
