#include "content/RecordKinds.h"

namespace zv {

void BuildItems(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) context.Fail(record, "", "item records cannot be loaded yet");
}

}  // namespace zv
