#pragma once
// Inside the content loader: the kinds of records beside the settings and what their builders share.
// The loader parses every file, hands each kind its records in a fixed order (file by file, then the
// order of the keys), and builds the kinds in the order they refer to each other: abilities, items,
// heroes, enemies, arenas. A builder reports every fault it finds and builds what it can, so that one
// load lists every fault; nothing is installed unless the whole load is free of errors.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentLoader.h"
#include "content/FieldReader.h"
#include "content/SettingsContract.h"
#include "core/PictureRef.h"
#include "rules/combatants/Entity.h"

namespace zv {

class Ability;
class Adventurer;
class Arena;
class CyberEntity;
class Enemy;
class InventoryItem;

// One record as a file gives it: the file, the identifier (its key) and its JSON.
struct RawRecord {
  std::string file;
  std::string id;
  const nlohmann::json* json = nullptr;
};

struct RecordKind {
  std::string_view folder;  // "data/items/"
  std::string_view what;    // "item", as errors name a record of the kind
};

inline constexpr RecordKind kAbilityKind{"data/abilities/", "ability"};
inline constexpr RecordKind kItemKind{"data/items/", "item"};
inline constexpr RecordKind kHeroKind{"data/heroes/", "hero"};
inline constexpr RecordKind kEnemyKind{"data/enemies/", "enemy"};
inline constexpr RecordKind kArenaKind{"data/arenas/", "arena"};

// What the builders share while one load runs: the pictures there are, the errors, and the records built
// so far by identifier, which later kinds refer to.
class BuildContext {
 public:
  BuildContext(const IconNames& icons, ContentErrors& errors, const SettingsSet& settings)
      : icons_(icons), errors_(errors), settings_(settings) {}

  const SettingsSet& Settings() const { return settings_; }
  const IconNames& Icons() const { return icons_; }
  ContentErrors& Errors() { return errors_; }
  FieldReader Reader(const RawRecord& record) { return FieldReader(record.file, record.id, icons_, errors_); }
  void Fail(const RawRecord& record, const std::string& field, std::string message) {
    errors_.push_back({record.file, record.id, field, std::move(message)});
  }

  // Built records by identifier.
  std::map<std::string, std::shared_ptr<Ability>, std::less<>> abilities;
  std::map<int, std::shared_ptr<InventoryItem>> items;
  std::map<std::string, std::shared_ptr<Adventurer>, std::less<>> heroes;  // by name
  std::map<std::string, std::shared_ptr<Enemy>, std::less<>> enemies;      // by name
  std::map<std::string, std::shared_ptr<Arena>, std::less<>> arenas;       // by arena identifier
  std::shared_ptr<CyberEntity> cyberEntity;  // the enemy files' record named by GlobalSettings.CyberEntity

  // The record of an identifier, or an error at `field` naming what is missing (nullptr then).
  const Ability* FindAbility(const RawRecord& from, const std::string& field, std::string_view id);
  std::shared_ptr<InventoryItem> FindItem(const RawRecord& from, const std::string& field, int id);
  // The same by the identifier's text, which must also be a whole number above 0.
  std::shared_ptr<InventoryItem> FindItem(const RawRecord& from, const std::string& field, const std::string& idText);
  const Enemy* FindEnemy(const RawRecord& from, const std::string& field, std::string_view name);

 private:
  const IconNames& icons_;
  ContentErrors& errors_;
  const SettingsSet& settings_;
};

// A combatant as hero and enemy files write it: the entity record's fields and its two pictures.
struct EntityFile {
  EntityRecord entity;
  PictureRef spritePortrait;
  PictureRef spriteFullImage;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    EntityRecord::VisitFields(self.entity, visit);
    visit("spritePortrait", self.spritePortrait);
    visit("spriteFullImage", self.spriteFullImage);
  }

  // The entity record with the pictures in their text form; an error for a missing picture.
  EntityRecord Record(FieldReader& reader) const;
};

// Names of heroes and arenas become the names of shared pictures and saved files: nothing a file system
// refuses: no control characters, none of / \ : * ? " < > |, no blank or dot at the ends.
bool IsFileNameSafe(const std::string& name);
inline constexpr const char* kFileNameRule = "becomes a file name: no / \\ : * ? \" < > |, no blank or dot at the ends";

// The builders, one per kind (each in its own source file).
void BuildAbilities(const std::vector<RawRecord>& records, BuildContext& context);
void BuildItems(const std::vector<RawRecord>& records, BuildContext& context);
void BuildHeroes(const std::vector<RawRecord>& records, BuildContext& context);
void BuildEnemies(const std::vector<RawRecord>& records, BuildContext& context);
void BuildArenas(const std::vector<RawRecord>& records, BuildContext& context);

// What every ability must be to serve as a weapon's skill (and the default skill) or a rune's; an error
// for each breach, at `field` of the record that uses it.
void CheckWeaponSkill(const Ability& ability, const RawRecord& from, const std::string& field, BuildContext& context);
void CheckRuneSkill(const Ability& ability, const RawRecord& from, const std::string& field, BuildContext& context);

// After all kinds are built: the identifiers the settings name exist and are what the code takes them for;
// the special records are resolved into `content`. `files` names the file of each settings record.
void ResolveSettingsRecords(BuildContext& context, const RecordFiles& files, LoadedContent& content);

}  // namespace zv
