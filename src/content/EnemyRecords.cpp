// Enemies (data/enemies/), and the special combatant that carries the cyber attack.
#include "content/RecordKinds.h"
#include "rules/combatants/CyberEntity.h"

namespace zv {

void BuildEnemies(const std::vector<RawRecord>& records, BuildContext& context) {
  for (const RawRecord& record : records) {
    if (record.id != context.Settings().global.CyberEntity) {
      context.Fail(record, "", "enemy records cannot be loaded yet");
      continue;
    }
    FieldReader reader = context.Reader(record);
    EntityFile file;
    reader.ReadRecord(*record.json, file);
    context.cyberEntity = std::make_shared<CyberEntity>();
    context.cyberEntity->Record() = file.Record(reader);
  }
}

}  // namespace zv
