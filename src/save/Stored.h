#pragma once
// Building blocks of the stored records. A record lists its fields once, in a static template
// `Fields(visitor, record)`, under the member names the save stream uses; that one list serves
// reading, writing, zeroing and the stream's type description.
//
// Field kinds and how the stream holds them:
//   bool, int32, int64, float, double, std::uint8_t, DateTime  primitives
//   std::string                                                 a string (an absent one reads as empty)
//   enumerations (with a StreamEnumName)                        a one-member class named after the enumeration
//   records (with kStreamName and Fields)                       a class of that name
//   std::optional<record>                                       a record or nothing
//   std::vector<T>                                              the framework's generic list of T
//   Array<T>                                                    a one-dimensional array of T
// Flag sets are int32 fields written through v(name, field, "EnumName"): a plain number in the game,
// stored as a value of the named enumeration.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
#include "core/Enums.h"

namespace zv {

// An array field (T[] in the stream), as opposed to a list field (std::vector).
template <typename T>
struct Array : std::vector<T> {
  using std::vector<T>::vector;
  Array() = default;
  Array(std::vector<T> v) : std::vector<T>(std::move(v)) {}
};

// The stream's name of each enumeration the records hold.
template <typename E>
struct StreamEnumName;
#define ZV_STREAM_ENUM(E, NAME)                \
  template <>                                  \
  struct StreamEnumName<E> {                   \
    static constexpr const char* value = NAME; \
  }
ZV_STREAM_ENUM(GameMode, "GameMode");
ZV_STREAM_ENUM(CombatPosition, "CombatPosition");
ZV_STREAM_ENUM(ArenaState, "ArenaState");
ZV_STREAM_ENUM(LeftRight, "LeftRight");
ZV_STREAM_ENUM(SortType, "SortType");
ZV_STREAM_ENUM(EquipmentSlot, "EquipmentSlot");
ZV_STREAM_ENUM(AttributeType, "AttributeType");
ZV_STREAM_ENUM(WorkMode, "WorkMode");
ZV_STREAM_ENUM(ReplayOptions, "ReplayOptions");
ZV_STREAM_ENUM(FightIntroOptions, "FightIntroOptions");
ZV_STREAM_ENUM(QuestType, "QuestType");
ZV_STREAM_ENUM(QuestDifficulty, "QuestDifficulty");
ZV_STREAM_ENUM(QuestReward, "QuestReward");
#undef ZV_STREAM_ENUM

// Stream names of the flag sets kept as int32 fields.
namespace flagset {
inline constexpr const char* AdventurerType = "AdventurerType";
inline constexpr const char* RedemptionCodes = "RedemptionCodes";
inline constexpr const char* TipCategory = "TipCategory";
inline constexpr const char* AutoTutorials = "AutoTutorials";
inline constexpr const char* Aspects = "Aspects";
inline constexpr const char* NotificationTypes = "GameManager+NotificationTypes";
}  // namespace flagset

}  // namespace zv
