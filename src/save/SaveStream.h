#pragma once
// The save stream of the saved-state root: what the save files and the cloud copy hold.
#include <cstdint>
#include <span>
#include <vector>

#include "save/Nrbf.h"
#include "save/SaveData.h"
#include "save/SaveData_New.h"

namespace zv {

using SaveStreamError = nrbf::StreamError;

std::vector<std::uint8_t> WriteSaveData(const SaveData_New& data);
// Throws SaveStreamError when the bytes are not a stream of a SaveData_New root, or hold no current slot.
SaveData_New ReadSaveData(std::span<const std::uint8_t> bytes);
// The legacy root of "SaveData.dqx"; throws SaveStreamError like ReadSaveData.
SaveData ReadLegacySaveData(std::span<const std::uint8_t> bytes);

}  // namespace zv
