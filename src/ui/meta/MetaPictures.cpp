/*
 * Searches by name, first among the arena's own enemies, then among the authored ones. The result
 * is also empty when neither has the name or, for the second search, when no game manager exists.
 */
#include "ui/meta/MetaPictures.h"

#include "flow/GameManager.h"
#include "rules/combatants/Enemy.h"
#include "rules/world/Arena.h"

namespace zv {

std::string ArenaPortrait(const Arena& arena) {
  const std::string& name = arena.MainEnemyPortrait();
  if (name.empty()) return {};
  for (const auto& enemy : arena.Enemies())
    if (enemy && enemy->GetName() == name) return enemy->SpritePortrait();
  const GameManager* game = GameManager::Instance();
  const std::unique_ptr<Enemy> authored = game ? game->GetEnemyByName(name) : nullptr;
  return authored ? authored->SpritePortrait() : std::string();
}

}  // namespace zv
