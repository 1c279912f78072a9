// The game's own names and texts, as the program embeds them: each reads as something of its own, not
// as a numbered copy of another, and the fight log, the codex and the tips never show one text for two
// different things.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "GameRecords.h"
#include "content/ContentLoader.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/combatants/Enemy.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/world/Arena.h"

namespace zv {
namespace {

using game::GameData;

struct Named {
  std::string where;
  std::string name;
};

// Every name the screens show for an authored record. A hero's own name is left out: saves find a hero's
// gear by it, so it never changes, and its title is read without it.
std::vector<Named> ShownNames() {
  const LoadedContent& data = GameData();
  std::vector<Named> names;
  for (const auto& item : data.records.items)
    if (!dynamic_cast<const EquippableRune*>(item.get()))
      names.push_back({"item " + std::to_string(item->ItemID()), item->ItemName()});
  for (const auto& [id, ability] : data.abilities) names.push_back({"skill " + id, ability->AbilityName()});
  for (const auto& enemy : data.records.enemies) names.push_back({"enemy", enemy->GetName()});
  for (const auto& arena : data.records.arenas) names.push_back({"arena " + arena->ID(), arena->NameNoPlus()});
  for (const auto& hero : data.records.adventurers) {
    std::string title = hero->HeroRecord().title;
    const std::string own = hero->Entity::GetName();
    if (const auto at = title.find(own); at != std::string::npos) title.erase(at, own.size());
    names.push_back({"title of " + own, title});
    for (const auto& path : hero->Paths()) names.push_back({"path of " + own, path->PathName()});
  }
  for (const std::string& area : data.settings.ui.AreaNames) names.push_back({"area", area});
  for (const CodexEntry& entry : data.settings.tutorials.glossaryEntries) names.push_back({"codex", entry.Title});
  return names;
}

TEST(GameTexts, NamesAreNeitherNumberedNorTemplated) {
  const std::vector<Named> names = ShownNames();
  ASSERT_GT(names.size(), 900u);
  const std::regex numbered(R"(\d|\b(?:I|II|III|IV|V|VI|VII|VIII|IX|X|Mk|Tier|Level|Rank)\b)");
  for (const Named& n : names) EXPECT_FALSE(std::regex_search(n.name, numbered)) << n.where << ": " << n.name;
}

// The fight log names a skill and nothing else: two skills of one name read as one, whoever uses them.
TEST(GameTexts, EverySkillHasANameOfItsOwn) {
  std::map<std::string, std::string> byName;
  for (const auto& [id, ability] : GameData().abilities) {
    const auto [it, fresh] = byName.emplace(ability->AbilityName(), id);
    EXPECT_TRUE(fresh) << "skills " << it->second << " and " << id << " are both '" << it->first << "'";
  }
}

// The codex tells an arena by its harvest text, and its tip points at its own puzzle: no two arenas share
// a description, a tip or a harvest text.
TEST(GameTexts, EachArenaTellsItsOwnStory) {
  const std::vector<std::pair<const char*, const std::string& (Arena::*)() const>> fields = {
      {"description", &Arena::Description}, {"tip", &Arena::Tip}, {"harvest text", &Arena::HarvestDescription}};
  for (const auto& [field, text] : fields) {
    std::map<std::string, std::string> seen;
    for (const auto& arena : GameData().records.arenas) {
      const auto [it, fresh] = seen.emplace(((*arena).*text)(), arena->ID());
      EXPECT_TRUE(fresh) << arena->ID() << " has the " << field << " of " << it->second << ": " << it->first;
    }
  }
}

}  // namespace
}  // namespace zv
