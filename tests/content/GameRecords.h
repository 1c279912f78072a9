#pragma once
// The game's own records loaded once, and the item table, settings and guild that the hero and item
// rules read, installed over them for one test.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerServices.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemServices.h"
#include "save/SaveData_New.h"

namespace zv::game {

// Null (with a failure) when the game's data does not load.
inline const LoadedContent* GameContent() {
  static const ContentLoad load = LoadEmbeddedContent();
  if (!load.Ok()) {
    std::string text;
    for (const ContentError& e : load.errors) text += "\n  " + e.Text();
    ADD_FAILURE() << "the game's data does not load:" << text;
    return nullptr;
  }
  return &*load.content;
}

// The same records for tests that read them whole: empty (with the failure) when they do not load.
inline const LoadedContent& GameData() {
  static const LoadedContent none;
  const LoadedContent* content = GameContent();
  return content ? *content : none;
}

class GameCatalog final : public ItemCatalog {
 public:
  explicit GameCatalog(const LoadedContent& content) : content_(content) {
    for (const auto& item : content.records.items) items_[item->ItemID()] = item.get();
  }
  const InventoryItem* FindItem(int id) const override {
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
  }
  const Ability* DefaultAbility() const override { return content_.defaultAbility.get(); }

 private:
  const LoadedContent& content_;
  std::map<int, const InventoryItem*> items_;
};

// A guild of the ordinary game mode that keeps what it is given.
class GameGuild final : public AdventurerGuild {
 public:
  SaveData_New save;
  std::vector<std::shared_ptr<EquippableItem>> inventory;
  std::map<std::string, int> killCounts;  // the arenas the guild has, by identifier

  SaveData_New& SavedState() override { return save; }
  int RecruitedAdventurerCount() const override { return 0; }
  std::optional<int> ArenaKillCount(const std::string& arenaID) const override {
    const auto it = killCounts.find(arenaID);
    return it == killCounts.end() ? std::nullopt : std::optional<int>(it->second);
  }
  Recipe* GetRecipeByResultID(int) override { return nullptr; }
  void AddItemToPlayerInventory(const std::shared_ptr<EquippableItem>& item) override { inventory.push_back(item); }
};

// The area a hero joins in: the one after the areas its condition asks to clear. The third void portal
// opens with the eighth area, the fifth after the last; Veviz joins once the last area is cleared.
inline int ArrivalArea(const Adventurer& hero) {
  switch (hero.RecruitCondition()) {
    case RecruitCondition::Default:
      return 1;
    case RecruitCondition::Void3:
      return 8;
    case RecruitCondition::Void5:
    case RecruitCondition::ClearNinthArea:
      return 9;
    default:
      return static_cast<int>(hero.RecruitCondition()) + 1;
  }
}

// Whether a hero joins as an area falls (its condition asks for the areas cleared before the one it
// joins in), rather than from the start, on a void portal won or after the last area.
inline bool JoinsAsAnAreaFalls(const Adventurer& hero) {
  const RecruitCondition condition = hero.RecruitCondition();
  return condition != RecruitCondition::Default && condition != RecruitCondition::Void3 &&
         condition != RecruitCondition::Void5 && condition != RecruitCondition::ClearNinthArea;
}

// Installs the game's settings, item table and a guild for the test's lifetime.
class GameRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content_ = GameContent();
    if (!content_) GTEST_SKIP() << "no game data";
    settings_ = std::make_unique<ScopedSettings>(content_->settings);
    catalog_ = std::make_unique<GameCatalog>(*content_);
    ItemCatalog::Install(catalog_.get());
    AdventurerGuild::Install(&guild_);
  }
  void TearDown() override {
    AdventurerGuild::Install(nullptr);
    ItemCatalog::Install(nullptr);
  }

  const LoadedContent& Content() const { return *content_; }
  const std::vector<std::shared_ptr<Adventurer>>& Heroes() const { return content_->records.adventurers; }

  GameGuild guild_;

 private:
  const LoadedContent* content_ = nullptr;
  std::unique_ptr<ScopedSettings> settings_;
  std::unique_ptr<GameCatalog> catalog_;
};

}  // namespace zv::game
