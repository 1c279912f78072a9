/*
 * Keeps a newest-first list of recent fights and reopens their results on request. AddFightResult
 * takes a snapshot of a fight, puts it in front, trims the list and calls RefreshButtons. Button i
 * always stands for entry i, so OnButtonPressed can use the button's number directly as an index
 * and hand that entry to the post-fight panel.
 */
#include "ui/map/UIRecentFightsPanel.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "rules/combatants/Enemy.h"
#include "rules/combatants/Entity.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIPostFightPanel.h"

namespace zv {

namespace {

// The portrait of the enemy that stands for the arena: one of its own, or the authored one of that name.
std::string MainEnemyPortrait(const Arena& arena, const GameManager& game) {
  const std::string& name = arena.MainEnemyPortrait();
  if (name.empty()) return {};
  // The arena's own enemies come first; the lookup by name below serves only when none of them
  // matches.
  for (const auto& enemy : arena.Enemies())
    if (enemy && enemy->GetName() == name) return enemy->SpritePortrait();
  const std::unique_ptr<Enemy> authored = game.GetEnemyByName(name);
  // The looked-up enemy is destroyed on return, so its portrait is handed back as a string of its
  // own.
  return authored ? authored->SpritePortrait() : std::string();
}

}  // namespace

void RecentFightButton::SetSprite(const std::string& picture) { ShowPicture(*enemyIcon(), picture); }

UIRecentFightsPanel::UIRecentFightsPanel()
    : Node(QStringLiteral("RecentFightsPanel"), false),
      backable_(*this, {.tab = Tabs::Map, .tipCategory = TipCategory::None}) {
  // Nothing to open yet: the first recorded fight shows the opener.
  opener_.SetShown(false);
  for (int i = 0; i < kMaxFights; ++i) {
    RecentFightButton& button = buttons_[static_cast<std::size_t>(i)];
    button.Index = i;
    // The loop counter is captured by value; a reference would dangle once the constructor is
    // done.
    bindings_.push_back(button.button()->Clicked.Subscribe([this, i] { OnButtonPressed(i); }));
  }
  bindings_.push_back(opener_.Clicked.Subscribe([this] { Toggle(); }));
  bindings_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

UIRecentFightsPanel::~UIRecentFightsPanel() = default;

QVariantList UIRecentFightsPanel::fightButtons() {
  QVariantList out;
  for (RecentFightButton& button : buttons_) out.push_back(QVariant::fromValue(&button));
  return out;
}

void UIRecentFightsPanel::AddFightResult(const FightResults& result, UIArenaIcon* icon, Arena& arena,
                                         const std::vector<CombatPosition>& heroPlaces) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const SaveData_New& data = game->SavedState();
  if (data.CurrentSaveSlot == 0 && game->GuildLevel() < kFirstSlotGuildLevel) return;
  // Turned off, the option records nothing and leaves earlier entries alone. The check also keeps
  // the number positive for the cast to size_t below, where a negative one would turn huge.
  if (data.RecentFights <= 0) return;
  opener_.SetShown(true);

  RecentFight fight;
  fight.result = result.Clone();
  fight.icon = icon;
  // Only a pointer is kept, so the arena has to outlive this entry.
  fight.arena = &arena;
  fight.enemyPortrait = MainEnemyPortrait(arena, *game);
  fight.arenaName = arena.Name();
  for (std::size_t i = 0; i < result.leftEntities.size(); ++i) {
    const Entity* hero = result.leftEntities[i];
    // Stats are taken now, from the heroes as they stand. An empty place still gets an entry,
    // which keeps stats and heroPlaces in step with leftEntities.
    fight.stats.push_back(hero ? UIPostFightPanel::CreateStats(*hero) : EntityPostCombatStats{});
    // A place missing from the given list falls back to the hero's current one, and to NONE where
    // there is no hero.
    fight.heroPlaces.push_back(i < heroPlaces.size() ? heroPlaces[i]
                               : hero                ? hero->CurrentCombatPosition
                                                     : CombatPosition::NONE);
  }
  // With an option of 3 and three fights held, this makes four and the trimming below drops the
  // oldest.
  fights_.insert(fights_.begin(), std::move(fight));
  // The newest ones stay: as many as the option asks, and no more than there are buttons to show them.
  const auto keep = static_cast<std::size_t>(std::min(data.RecentFights, kMaxFights));
  while (fights_.size() > keep) fights_.erase(fights_.begin() + static_cast<std::ptrdiff_t>(keep));
  RefreshButtons();
}

void UIRecentFightsPanel::RefreshButtons() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    RecentFightButton& button = buttons_[i];
    const bool shown = i < fights_.size();
    button.SetShown(shown);
    if (!shown) continue;
    const RecentFight& fight = fights_[i];
    button.SetSprite(fight.enemyPortrait);
    button.arenaName()->SetText(fight.arenaName);
    const bool won = fight.result.winningSide == LeftRight::Left;
    std::string line = won ? "<color=#7BC56CFF>Victory</color>" : "<color=#FF6864>Defeat</color>";
    if (fight.result.practiceFight) line += " (practice)";
    // One is added to the stored number, so totalRounds of 4 reads as 5 turns.
    line += " in " + std::to_string(fight.result.totalRounds + 1) + " turns";
    button.result()->SetText(line);
  }
}

void UIRecentFightsPanel::OnButtonPressed(int index) {
  UIPostFightPanel* postFight = postFightPanel ? postFightPanel() : nullptr;
  // Covers a button without a fight as well as a panel that is not available.
  if (index < 0 || static_cast<std::size_t>(index) >= fights_.size() || !postFight) return;
  const RecentFight& fight = fights_[static_cast<std::size_t>(index)];
  // The last two pointers lead into the list entry, which shifts or disappears with the next
  // AddFightResult, so they must not be relied on beyond that.
  postFight->Activate(fight.icon, fight.result, false, fight.arena, &fight.stats, &fight.heroPlaces);
}

void UIRecentFightsPanel::Toggle() {
  if (active()) {
    backable_.Disable(false, true, true, false);
  } else {
    backable_.Enable(false, true, false);
  }
}

}  // namespace zv
