#include "save/SaveStream.h"

#include <map>
#include <mutex>
#include <string>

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

SaveData_New ReadSaveData(std::span<const std::uint8_t> bytes) {
  auto data = codec::ReadRoot<SaveData_New>(bytes);
  // Every read of the running game goes through the current slot: a state without it cannot be played,
  // and is refused like any other broken stream, so that the recovery takes the backup or the cloud copy.
  if (data.CurrentSaveSlot < 0 || static_cast<std::size_t>(data.CurrentSaveSlot) >= data.Slots.size())
    throw SaveStreamError("save stream: the current slot " + std::to_string(data.CurrentSaveSlot) + " of " +
                          std::to_string(data.Slots.size()) + " is missing");
  return data;
}

SaveData ReadLegacySaveData(std::span<const std::uint8_t> bytes) { return codec::ReadRoot<SaveData>(bytes); }

}  // namespace zv
