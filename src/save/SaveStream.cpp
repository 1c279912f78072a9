#include "save/SaveStream.h"

#include <map>
#include <mutex>

#include "save/Codec.h"

namespace zv {

namespace codec {

const ClassMeta& FlagsMeta(const char* enumName) {
  // The writer runs on a pool thread while the backup may write on the main thread.
  static std::mutex mutex;
  static std::map<std::string, ClassMeta, std::less<>> metas;
  std::lock_guard lock(mutex);
  auto it = metas.find(std::string_view(enumName));
  if (it == metas.end()) it = metas.emplace(enumName, MakeEnumMeta(enumName)).first;
  return it->second;
}

}  // namespace codec

std::vector<std::uint8_t> WriteSaveData(const SaveData_New& data) { return codec::Write(data); }

SaveData_New ReadSaveData(std::span<const std::uint8_t> bytes) { return codec::ReadRoot<SaveData_New>(bytes); }

SaveData ReadLegacySaveData(std::span<const std::uint8_t> bytes) { return codec::ReadRoot<SaveData>(bytes); }

}  // namespace zv
