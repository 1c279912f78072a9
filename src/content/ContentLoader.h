#pragma once
// Loads the authored records: JSON files under data/, by kind (settings, abilities, items, heroes,
// enemies, arenas), and the list of the pictures the game embeds (data/icons.txt). Loading is all or nothing: any fault
// gives errors and no content, so broken content is never installed and never reaches a save.
//
// Settings files: each is one object whose keys are settings record names ("GlobalSettings",
// "UISettings", ...) and whose values are the records; every settings record is given exactly once,
// in any of the files. Inside a record the keys are the field names its field table declares, and a key
// left out keeps the fresh-record value.
//
// Files of the other kinds: each is one object whose keys are the identifiers of its records (an
// ability's text identifier, an item's number as text, a hero's or enemy's name, an arena's identifier)
// and whose values are the records. An identifier is given once across all files of its kind. Records
// refer to each other by identifier, and a reference to a record that does not exist is an error.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "content/AuthoredRecords.h"
#include "content/ContentError.h"
#include "content/DataFile.h"
#include "core/settings/Settings.h"
#include "rules/items/InventoryItem.h"

namespace zv {

class Ability;
class CyberEntity;

struct LoadedContent {
  SettingsSet settings;
  AuthoredRecords records;
  // Every ability by identifier. Items and enemies hold clones of their own.
  std::map<std::string, std::shared_ptr<const Ability>, std::less<>> abilities;
  // The settings' special records, resolved: the skill used without a weapon, the fight-wide cyber
  // attack and the combatant that carries it.
  std::shared_ptr<const Ability> defaultAbility;
  std::shared_ptr<const Ability> cybermancy;
  std::shared_ptr<CyberEntity> cyberEntity;
  // What a new guild's inventory starts with: fresh copies, a material carrying its amount.
  ItemList startingItems;
};

struct ContentLoad {
  std::optional<LoadedContent> content;  // set only when there are no errors
  ContentErrors errors;

  bool Ok() const { return content.has_value(); }
};

ContentLoad LoadContent(std::span<const DataFile> files);
// The game's own records, embedded in the program.
ContentLoad LoadEmbeddedContent();

// The settings records by the names their files use, in a fixed order.
template <typename Set, typename Visitor>
void VisitSettingsRecords(Set& set, Visitor&& visit) {
  visit("GlobalSettings", set.global);
  visit("IAPSettings", set.iap);
  visit("GameModeSettings", set.gameModes);
  visit("QuestsSettings", set.quests);
  visit("UpgradeSettings", set.upgrades);
  visit("UISettings", set.ui);
  visit("TutorialSettings", set.tutorials);
  visit("FontSettings", set.fonts);
  visit("TextSettings", set.texts);
  visit("StartingInventory", set.startingInventory);
  visit("WorkshopTreeSettings", set.workshopTree);
  visit("LinkSettings", set.links);
  visit("GamesServiceIds", set.gamesServiceIds);
  visit("AchievementSettings", set.achievements);
  visit("RedemptionSettings", set.redemption);
}

}  // namespace zv
