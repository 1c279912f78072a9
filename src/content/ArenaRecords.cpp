#include "content/RecordKinds.h"

namespace zv {

void BuildArenas(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) context.Fail(record, "", "arena records cannot be loaded yet");
}

}  // namespace zv
