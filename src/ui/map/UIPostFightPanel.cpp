/*
 * Shows the outcome of a fight and, for a newly fought one that counts, pays its rewards, reports
 * to quests and analytics and starts the rest of exhausted heroes. Activate is the entry: it
 * stores a copy of the results with the arena, icon and hero places, and the rows, buttons and
 * later actions all read that stored state. Fights shown again from the list and practice fights
 * take the same path without rewards. Repeating runs as a routine that fights again with the same
 * heroes and then closes the panel. Calls to the rest of the interface go through PostFightLinks,
 * which may be absent.
 */
#include "ui/map/UIPostFightPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Format.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "flow/QuestManager.h"
#include "flow/ZoneManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "rules/combatants/Entity.h"
#include "rules/fight/Fight.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/PostFightLinks.h"
#include "ui/map/UIArenaIcon.h"

namespace zv {

namespace {

// A plain pointer, null until Install is called; this code does not delete it.
PostFightLinks* installedLinks = nullptr;

constexpr float kHealthBarSeconds = 1.5f;
constexpr float kStaminaBarSeconds = 1.0f;
// The gold won, under the title at the top of the panel: the coins fly from it to the gold counter.
constexpr RewardOrigin kGoldLine{128.0f, 146.0f};

GameManager* Game() { return GameManager::Instance(); }

// Looks the links up anew on each call and does nothing when none are installed, so nothing the
// caller needs for its own logic should be worked out inside the lambda.
template <typename F>
void WithLinks(F&& call) {
  if (PostFightLinks* links = PostFightLinks::Current()) call(*links);
}

IAnalytics* Analytics() { return Platform::Current().analytics; }

std::string LevelName(const Arena& arena) { return std::to_string(arena.ZoneID()) + "_" + arena.ID(); }

bool Won(const FightResults& results) { return results.winningSide == LeftRight::Left; }

// Turns a position into an index counted from 0: value 1 gives 0 and value 4 gives 3. The result
// is not checked here, so test it against 0 to 3 before using it as an index.
int PlaceOf(CombatPosition position) { return ToInt(position) - 1; }
int PlaceOf(const Entity& entity) { return PlaceOf(entity.CurrentCombatPosition); }

bool IsExhaustedHero(const Entity& hero) { return hero.IsExhausted(); }
bool IsRestingHero(const Entity& hero) { return hero.IsResting(); }
bool AnyHero(const Entity&) { return true; }

}  // namespace

PostFightLinks* PostFightLinks::Current() { return installedLinks; }
void PostFightLinks::Install(PostFightLinks* links) { installedLinks = links; }

UIPostFightPanel::UIPostFightPanel()
    : Node(QStringLiteral("PostFightPanel"), false),
      backable_(*this, {.tab = Tabs::Map, .tipCategory = TipCategory::None}),
      expParticles_(QStringLiteral("ExpParticles"), EmitterSettings{.rate = 30,
                                                                    .lifeMin = 0.8f,
                                                                    .lifeMax = 1.4f,
                                                                    .speedMin = 40,
                                                                    .speedMax = 110,
                                                                    .direction = -90,
                                                                    .spread = 70,
                                                                    .sizeMin = 5,
                                                                    .sizeMax = 10,
                                                                    .endSize = 0.3f,
                                                                    .gravity = -20,
                                                                    .width = 260,
                                                                    .height = 10,
                                                                    .maxParticles = 48,
                                                                    .loop = false,
                                                                    .duration = 1.2f}) {
  Adopt(confirm_);
  Adopt(expParticles_);
  for (PostFightHeroRow& row : detailedRows_) row.advanced = true;
  // The rows' bars move on the panel's frames.
  for (auto* rows : {&heroRows_, &detailedRows_})
    for (PostFightHeroRow& row : *rows) {
      Adopt(*row.healthBar());
      Adopt(*row.staminaBar());
    }
  expParticles_.SetLook(QColor(0x6F, 0xD3, 0xF0));
  Bind(setupButton_, &UIPostFightPanel::OnSetupButtonClicked);
  Bind(practiceButton_, &UIPostFightPanel::OnPracticeAgainClicked);
  Bind(repeatButton_, &UIPostFightPanel::OnRepeatButtonClicked);
  Bind(purifyButton_, &UIPostFightPanel::OnPurifyButtonClicked);
  Bind(shareFightButton_, &UIPostFightPanel::OnShareFightButtonClick);
  Bind(replayButton_, &UIPostFightPanel::OnShowReplayClicked);
  Bind(logButton_, &UIPostFightPanel::OpenLog);
  Bind(closeButton_, &UIPostFightPanel::Close);
  Bind(confirmRestAllAndRepeatButton_, &UIPostFightPanel::OnRestAllAndRepeatClicked);
  Bind(confirmRestAllAndRepeatButtonTickets_, &UIPostFightPanel::OnRestAllAndRepeatTicketsClicked);
  Bind(confirmRestExhaustedAndRepeatButton_, &UIPostFightPanel::OnRestExhaustedAndRepeatClicked);
  // This button only opens the confirmation; paying and resting happen in the handlers of the
  // confirmation's own buttons.
  bindings_.push_back(restAndRepeatButton_.Clicked.Subscribe([this] { confirm_.screen.Enable(false, true, false); }));
  bindings_.push_back(
      confirmCloseButton_.Clicked.Subscribe([this] { confirm_.screen.Disable(false, true, true, false); }));
  // The reward row: item squares with their rarity frame, lucky mark and count, shown one by one.
  for (int i = 0; i < kRewardIcons; ++i) {
    auto& reward = Make<UIItemIcon>(QStringLiteral("Reward%1").arg(i), false);
    bindings_.push_back(reward.OnClickedEvent.Subscribe([this](UIItemIcon& tapped) { OnItemClicked(tapped); }));
    rewardIcons_.push_back(&reward);
  }
}

UIPostFightPanel::~UIPostFightPanel() = default;

// Keeps the connection in bindings_, because the subscribed lambda captures this panel and must
// not be left without an owner.
void UIPostFightPanel::Bind(Button& button, void (UIPostFightPanel::*action)()) {
  bindings_.push_back(button.Clicked.Subscribe([this, action] { (this->*action)(); }));
}

QVariantList UIPostFightPanel::rewards() {
  QVariantList out;
  for (UIItemIcon* reward : rewardIcons_) out.push_back(QVariant::fromValue(static_cast<QObject*>(reward)));
  return out;
}

QVariantList UIPostFightPanel::heroes() {
  QVariantList out;
  for (PostFightHeroRow& row : heroRows_) out.push_back(QVariant::fromValue(&row));
  return out;
}

QVariantList UIPostFightPanel::detailedHeroes() {
  QVariantList out;
  for (PostFightHeroRow& row : detailedRows_) out.push_back(QVariant::fromValue(&row));
  return out;
}

// ---- Opening ----------------------------------------------------------------------------------

int UIPostFightPanel::ExpOfFight(const Arena& arena, int empowerLevel) {
  const SaveData_New& data = Game()->SavedState();
  const float mult = data.CurrentGameMode() == GameMode::Speedrun
                         ? static_cast<float>(GameModeSettings::Instance().SpeedRunRewardMultiplier)
                         : 1.0f;
  // The empower level is a percentage applied to the base experience. With level 50, base 80 and a
  // bonus of 0.5 this adds 0.5 * 80 * 0.5 = 20.
  const float empower = static_cast<float>(empowerLevel) / 100.0f * static_cast<float>(arena.BaseExp()) *
                        static_cast<float>(GlobalSettings::Instance().EmpowerExpBonus);
  // The mode's multiplier covers the empower part too, and rounding comes last: experience 100
  // plus 20 at a multiplier of 2 gives 240.
  return RoundToInt(mult * (static_cast<float>(arena.Exp()) + empower));
}

// Sets the health that eternal enemies carry on from this fight. It reads currentArena_, so
// Activate must have chosen the arena first. After a won fight that was not a practice nothing is
// changed.
void UIPostFightPanel::SetEternalHealth(const FightResults& results) {
  // The start-of-fight ratios are kept by place, so each enemy reads its own place's.
  for (Entity* enemy : results.rightEntities) {
    if (!enemy) continue;
    const int place = PlaceOf(*enemy);
    // The place indexes aspectHealth, so an enemy without a place from 0 to 3 is passed over.
    if (place < 0 || place >= 4) continue;
    const float recorded = results.aspectHealth[static_cast<std::size_t>(place)];
    if (results.practiceFight) {
      // A practice leaves no trace: the enemy returns to the ratio it started with.
      enemy->ForceSetCurrentHealthRatio(recorded);
    } else if (!Won(results)) {
      // After a defeat the enemy may heal at most EternalHealingRatio above its starting ratio.
      // With a start of 0.6 and healing of 0.1, a current 0.9 is lowered to 0.7, while a current
      // 0.5 stays.
      enemy->ForceSetCurrentHealthRatio(
          std::min(enemy->CurrentHealthRatio(), recorded + currentArena_->EternalHealingRatio()));
    }
  }
}

// Opens the panel for one fight. giveRewards is true for a fight just fought, practice included,
// and false for one shown again. The order matters: stored state first, then rewards, hero rows,
// buttons and the harvest counter, and the save at the end.
void UIPostFightPanel::Activate(UIArenaIcon* icon, const FightResults& results, bool giveRewards, Arena* arena,
                                const std::vector<EntityPostCombatStats>* stats,
                                const std::vector<CombatPosition>* heroPlaces) {
  GameManager* game = Game();
  if (!game) return;
  // An arena passed in wins over the icon's own. Without either the call ends here, before the
  // results of the last fight shown are replaced.
  currentArena_ = arena ? arena : (icon ? icon->GetArena() : nullptr);
  if (!currentArena_) return;
  // The panel keeps its own copy, since the buttons use the results long after this call has
  // returned.
  currentResults_ = results.Clone();
  const FightResults& r = *currentResults_;
  // The places are taken before anything here can move a hero (the second stage's setup does).
  currentPlaces_.clear();
  // Places given by the caller come first, then the hero's present one. The list gets one entry
  // per hero, NONE for an empty slot, so that its indexes match leftEntities.
  for (std::size_t i = 0; i < r.leftEntities.size(); ++i) {
    const Entity* hero = r.leftEntities[i];
    currentPlaces_.push_back(heroPlaces && i < heroPlaces->size() ? (*heroPlaces)[i]
                             : hero                               ? hero->CurrentCombatPosition
                                                                  : CombatPosition::NONE);
  }
  const bool won = Won(r);

  // A fight shown again from the list must not move the live enemies' saved health.
  if (giveRewards && currentArena_->Eternal()) SetEternalHealth(r);
  WithLinks([](PostFightLinks& links) { links.ShowMapTab(); });

  // False for a practice as well as for a fight shown again; it decides on everything that is
  // paid, counted or rested below.
  const bool rewarded = giveRewards && !r.practiceFight;
  if (won && rewarded && icon && icon->IsFirstStage()) {
    // The first stage pays nothing: the second stage's setup opens with the same heroes.
    icon->OnPostFight();
    // The arena is asked for again after OnPostFight, and the setup opens with that one rather
    // than with currentArena_. The return that follows keeps this panel closed.
    if (Arena* next = icon->GetArena()) {
      WithLinks([&](PostFightLinks& links) {
        links.OpenFightSetup(*next, *icon, r.empowerLevel, r.leftEntities, true, false, false);
        links.AddRecentFight(r, icon, *next, currentPlaces_);
      });
    }
    return;
  }

  // Practice fights are marked too, which makes Refresh leave the panel as Activate built it.
  isRecentFight_ = !rewarded;
  const PostFightLinks* links = PostFightLinks::Current();
  shareFightButton_.SetShown(giveRewards && links && links->OffersShare());
  replayButton_.SetShown(links && links->OffersReplay());
  logButton_.SetShown(links && links->OffersLog());
  expObtained_.SetText(QString());
  arenaName_.SetText(currentArena_->Name());
  currentIcon_ = icon;
  // OnEnable calls Refresh, which reads the results, arena, icon and isRecentFight_, so all of
  // them are set before this line.
  backable_.Enable(false, true, false);

  if (won) {
    title_.SetText("<color=#7BC56CFF>Victory!</color>");
    victoryObject_.SetShown(true);
    defeatObject_.SetShown(false);
    goldRewardIcon_.SetShown(false);
    if (rewarded) {
      int itemGold = 0;
      // CalculateItemRewards also fills itemGold, so it has to run before the total gold is summed
      // on the next line.
      currentItemRewards_ = currentArena_->CalculateItemRewards(r.luck, r.empowerLevel, itemGold);
      const int gold = currentArena_->CalculateGoldRewards(r.luck, r.empowerLevel) + itemGold;
      const bool large = currentItemRewards_.size() >= 4;
      smallIngredientBorder_.SetShown(!large);
      largeIngredientBorder_.SetShown(large);
      if (icon) game->QuestManagerValue().OnEnemyDefeated(icon->ArenaID());
      if (IAnalytics* analytics = Analytics()) analytics->LevelComplete(LevelName(*currentArena_));
      ShowRewards(gold);
    } else {
      smallIngredientBorder_.SetShown(false);
      largeIngredientBorder_.SetShown(false);
      // A fight that pays nothing shows no gold, not the gold of the fight shown before it.
      goldObtained_.SetText(QString());
      for (UIItemIcon* reward : rewardIcons_) reward->SetActive(false);
    }
    if (!game->SavedState().LightMode) expParticles_.Play();
  } else {
    if (rewarded) {
      if (IAnalytics* analytics = Analytics()) analytics->LevelFail(LevelName(*currentArena_));
    }
    title_.SetText("<color=#FF6864>Defeat</color>");
    victoryObject_.SetShown(false);
    defeatObject_.SetShown(true);
    smallIngredientBorder_.SetShown(false);
    largeIngredientBorder_.SetShown(false);
    goldObtained_.SetText(QString());
    for (UIItemIcon* reward : rewardIcons_) reward->SetActive(false);
  }

  // A practice just fought still has to tell its icon and enter the recent list. A rewarded fight
  // does both further down, and one shown again does neither.
  if (r.practiceFight && giveRewards && icon) {
    icon->OnPostFight();
    WithLinks([&](PostFightLinks& links) { links.AddRecentFight(r, icon, *currentArena_, currentPlaces_); });
  }

  if (rewarded) {
    std::int64_t damage = 0;
    std::int64_t healing = 0;
    const bool secondStage = icon && icon->IsSecondStage();
    for (Entity* hero : r.leftEntities) {
      if (!hero) continue;
      damage = SaturatingAdd(damage, hero->DamageDealt());
      healing = SaturatingAdd(healing, hero->HealingReceived());
      if (hero->IsExhausted() && !secondStage) WithLinks([&](PostFightLinks& links) { links.StartRest(*hero); });
    }
    game->QuestManagerValue().OnDamageDealt(damage);
    game->QuestManagerValue().OnHealingDone(healing);
    // Passing true for checkRepeatQuest counts heroes who can repeat the quest as ready even when
    // they are not available.
    const int ready = RefreshAdventurers(true, true, stats);
    if (icon) icon->OnPostFight();

    GuildUtils::CalculateRestCosts(r.leftEntities, currentRestExhaustedCost_, currentRestAllCost_);
    // One ticket for each hero who is not ready: a team of 4 with 1 ready needs 3.
    currentRestAllCostTickets_ = static_cast<int>(r.leftEntities.size()) - ready;
    const int tickets = game->SavedState().InstantRestTickets;
    const std::int64_t playerGold = game->PlayerGold();
    // One ticket is enough to show the group, but its button stays disabled until the tickets
    // cover the full price.
    ticketGroup_.SetShown(tickets >= 1);
    confirmRestAllAndRepeatButton_.SetInteractable(playerGold >= currentRestAllCost_);
    confirmRestAllAndRepeatButtonTickets_.SetInteractable(tickets >= currentRestAllCostTickets_);
    confirmRestExhaustedAndRepeatButton_.SetInteractable(playerGold >= currentRestExhaustedCost_);
    instantRestAllGemCosts_.SetText(GuildUtils::GoldCost(currentRestAllCost_, true));
    instantRestAllTicketCosts_.SetText(GuildUtils::TicketCost(currentRestAllCostTickets_));
    instantRestExhaustedGemCosts_.SetText(GuildUtils::GoldCost(currentRestExhaustedCost_, true));
    WithLinks([&](PostFightLinks& links) { links.AddRecentFight(r, icon, *currentArena_, currentPlaces_); });
    RefreshButtons(ready);
  } else if (!giveRewards && r.practiceFight) {
    // A practice shown again from the list: its heroes may be fighting elsewhere by now, and its
    // rest prices were never worked out, so only free heroes count and no rest is offered.
    const int ready = RefreshAdventurers(false, false, stats);
    // RefreshButtons leaves the buttons alone in some arena states, so they are hidden first to
    // keep those of the previous fight from staying on screen.
    HideButtons();
    RefreshButtons(ready);
    // RefreshButtons shows this one when a hero is not ready, so it has to be hidden after that
    // call.
    restAndRepeatButton_.SetShown(false);
  } else {
    // Reached by a practice just fought, which gets its buttons, and by a normal fight shown
    // again, which gets none. Neither shows stamina.
    const int ready = RefreshAdventurers(true, false, stats);
    HideButtons();
    if (r.practiceFight) RefreshButtons(ready);
  }

  // Fights left until the next harvest; none in a mode whose harvests come with every kill. The fight
  // that filled the harvest says it waits, rather than counting the fights to the one after it.
  const int frequency = currentArena_->HarvestFrequency();
  // The test for a frequency above 0 also protects the remainder below from a division by zero.
  const bool counter = !currentArena_->IsReflection() && frequency > 0;
  purificationCountImage_.SetShown(counter);
  if (!counter) {
    purificationCount_.SetText(QString());
  } else if (currentArena_->State() == ArenaState::ReadyHarvest) {
    purificationCount_.SetText(QStringLiteral("Harvest ready"));
  } else {
    // With a frequency of 5 and 7 kills, 5 - 7 % 5 gives 3. At 10 kills the count starts again at
    // 5.
    purificationCount_.SetText(
        QStringLiteral("Harvest in: %1").arg(frequency - currentArena_->KillCount() % frequency));
  }

  // RefreshButtons reads DeactivateAfterFight to hide the setup button, so the flag may be cleared
  // only after the buttons are done.
  if (giveRewards && icon && icon->DeactivateAfterFight) {
    icon->DeactivateAfterFight = false;
    icon->SetActive(false);
    const int zone = currentArena_->ZoneID();
    if (zone >= 11 && zone <= 13) {
      // Zones 11 to 13 map to the enum values 0 to 2, so zone 12 refreshes type 1. The order of
      // DailyArenaType must keep to this.
      const auto type = static_cast<DailyArenaType>(zone - 11);
      WithLinks([&](PostFightLinks& links) { links.RefreshRandomArena(type); });
    }
  }

  if (!won && currentArena_->ID() == "area_01_fight_02" && currentArena_->KillCount() == 0) {
    WithLinks([](PostFightLinks& links) { links.OfferTutorial(AutoTutorials::EnemySkillsReminder2); });
  }
  WithLinks([](PostFightLinks& links) { links.InitQuestCard(); });
  game->Save(false);
}

// Pays the rewards and starts their display. Call it once per rewarded win, after
// currentItemRewards_ is filled, because each call grants everything again.
void UIPostFightPanel::ShowRewards(int goldReward) {
  GameManager& game = *Game();
  for (UIItemIcon* reward : rewardIcons_) reward->SetActive(false);
  // Every reward is granted; the row shows those that fit.
  for (const ItemPtr& reward : currentItemRewards_) {
    // The inventory gets a clone, so the list kept here for the reward row stays separate from the
    // player's item.
    if (reward) game.AddItemToPlayerInventory(reward->Clone(), true, true);
  }
  WithLinks([](PostFightLinks& links) { links.RefreshNewRecipes(); });
  goldObtained_.SetText(QString::number(goldReward));
  game.AddGold(goldReward, kGoldLine, 0.5f, currentArena_->Rarity());
  game.QuestManagerValue().OnGoldObtained(goldReward);
  currentExpGainedLerp_ = 0;
  currentExpGained_ = ExpOfFight(*currentArena_, currentResults_->empowerLevel);
  // The text must not be empty: Update counts up only while something stands here.
  expObtained_.SetText("Exp Gained: 0");
  game.AddGuildExp(currentExpGained_);
  WithLinks([&](PostFightLinks& links) { links.ReportEnemyDefeated(*currentArena_); });
  StartRoutine(ActivateIngredientIcons());
}

// Reveals the gold after one step and then one item per step, so the first item appears after two
// steps and the third after four. The rewards are copied before the first wait, so a change to
// currentItemRewards_ during the display does not reach the row.
Routine UIPostFightPanel::ActivateIngredientIcons() {
  ItemList copies;
  for (const ItemPtr& reward : currentItemRewards_) copies.push_back(reward ? reward->Clone() : nullptr);
  co_await WaitSeconds(kRevealStep);
  goldRewardIcon_.SetShown(true);
  co_await WaitSeconds(kRevealStep);
  for (std::size_t i = 0; i < copies.size() && i < rewardIcons_.size(); ++i) {
    UIItemIcon& icon = *rewardIcons_[i];
    icon.SetItem(copies[i]);
    icon.SetActive(true);
    co_await WaitSeconds(kRevealStep);
  }
}

// ---- Hero rows and buttons --------------------------------------------------------------------

void UIPostFightPanel::Refresh() {
  // A practice or a fight shown again is not refreshed, since this would turn on its stamina bars
  // and work out its buttons anew.
  if (!active() || !currentResults_ || isRecentFight_) return;
  RefreshAdventurersAndButtons();
}

// No kept stats are passed, so the rows are filled from the heroes as they are now, and heroes who
// can merely repeat the quest no longer count as ready.
void UIPostFightPanel::RefreshAdventurersAndButtons() { RefreshButtons(RefreshAdventurers(false, true)); }

void UIPostFightPanel::FillRow(PostFightHeroRow& row, Entity& hero, const EntityPostCombatStats* stats) {
  row.hero = &hero;
  row.SetShown(true);
  ShowPicture(*row.portrait(), PictureRef::Parse(hero.SpritePortrait()));
  row.heroName()->SetText(hero.GetName());
  row.healthBar()->Init(&hero, false, false);
  row.staminaBar()->Init(&hero, false, false);
  // The bar shows what the wounds leave over: wounds of 0.25 fill it to 0.75.
  row.staminaBar()->SetSliderValueOverTime(1.0f - hero.CurrentWounds(), kStaminaBarSeconds);
  row.ShowStats(stats ? *stats : CreateStats(hero));
}

// Fills both sets of rows and returns how many heroes are ready, the number RefreshButtons
// compares with the team size. Kept stats are matched by index; a hero without an entry gets newly
// created ones.
int UIPostFightPanel::RefreshAdventurers(bool checkRepeatQuest, bool showStaminaBar,
                                         const std::vector<EntityPostCombatStats>* stats) {
  if (!currentResults_) return 0;
  const std::vector<Entity*>& left = currentResults_->leftEntities;
  int ready = 0;
  for (std::size_t i = 0; i < heroRows_.size(); ++i) {
    Entity* hero = i < left.size() ? left[i] : nullptr;
    const EntityPostCombatStats* kept = stats && i < stats->size() ? &(*stats)[i] : nullptr;
    PostFightHeroRow& row = heroRows_[i];
    PostFightHeroRow& detailed = detailedRows_[i];
    if (!hero) {
      // Rows without a hero also lose their pointer, so none from an earlier fight is kept.
      row.hero = detailed.hero = nullptr;
      row.SetShown(false);
      detailed.SetShown(false);
      continue;
    }
    row.SetStaminaShown(showStaminaBar);
    detailed.SetStaminaShown(showStaminaBar);
    FillRow(row, *hero, kept);
    // Uses the place held in the fight, because the hero may have been moved since. This row's bar
    // slides down to the lowest health.
    SetEntityHealthFromReplay(row, i < currentPlaces_.size() ? currentPlaces_[i] : hero->CurrentCombatPosition);
    FillRow(detailed, *hero, kept);
    // The detailed rows stand at once at the lowest health of the fight.
    detailed.healthBar()->SetSliderValueOverTime(hero->LowestHealthRatioReached(), 0);
    const bool isReady = hero->IsAvailable() || (checkRepeatQuest && hero->CanRepeatQuest());
    row.SetReady(isReady);
    detailed.SetReady(isReady);
    if (isReady) ++ready;
  }
  return ready;
}

void UIPostFightPanel::SetEntityHealthFromReplay(PostFightHeroRow& row, CombatPosition fought) {
  if (!row.hero) return;
  const int place = PlaceOf(fought);
  // Without a place from 0 to 3 the bar stays as Init left it.
  if (place < 0 || place >= 4) return;
  row.healthBar()->SetSliderValueOverTime(row.hero->LowestHealthRatioReached(), kHealthBarSeconds);
}

void UIPostFightPanel::HideButtons() {
  for (Button* button : {&setupButton_, &repeatButton_, &restAndRepeatButton_, &practiceButton_, &purifyButton_})
    button->SetShown(false);
}

// Picks the buttons by the arena's state, in order of precedence: a won Veviz arena gets none, a
// ready harvest only the purify button, and an arena ready to fight the setup, practice and repeat
// choices.
void UIPostFightPanel::RefreshButtons(int readyAdventurers) {
  if (!currentResults_ || !currentArena_) return;
  const FightResults& r = *currentResults_;
  Arena& arena = *currentArena_;
  if (arena.Veviz() && Won(r)) {
    HideButtons();
    return;
  }
  if (arena.State() == ArenaState::ReadyHarvest) {
    HideButtons();
    purifyButton_.SetShown(true);
    return;
  }
  // In any other state the buttons keep the visibility they had.
  if (arena.State() != ArenaState::ReadyFight) return;
  const bool deactivating = currentIcon_ && currentIcon_->DeactivateAfterFight;
  const bool allReady = readyAdventurers == static_cast<int>(r.leftEntities.size());
  // Setup is withheld after a practice, when the icon is about to be deactivated, and after a win
  // against a reflection.
  setupButton_.SetShown(!r.practiceFight && !deactivating && (!arena.IsReflection() || !Won(r)));
  practiceButton_.SetShown(r.practiceFight);
  // Repeat and rest-and-repeat exclude each other through allReady, and a reflection offers
  // neither.
  repeatButton_.SetShown(allReady && !arena.IsReflection());
  restAndRepeatButton_.SetShown(!allReady && !arena.IsReflection());
  restAndRepeatButton_.SetInteractable(true);
  purifyButton_.SetShown(false);
  if (restAndRepeatButton_.shown()) {
    WithLinks([](PostFightLinks& links) { links.OfferTutorial(AutoTutorials::Resting); });
  }
}

// ---- Repeating --------------------------------------------------------------------------------

void UIPostFightPanel::OnRepeatButtonClicked() {
  GameManager* game = Game();
  if (!game || game->Locked()) return;
  StartRepeat();
}

void UIPostFightPanel::StartRepeat() {
  if (!CanRepeat()) return;
  // Set before the routine starts, so a second tap during its waits is refused by CanRepeat.
  repeating_ = true;
  StartRoutine(Repeat());
}

bool UIPostFightPanel::CanRepeat() const {
  // A closed panel or a repeat under way takes no further taps: they would pay or start twice.
  return active() && !repeating_ && currentResults_ && currentArena_ && currentIcon_;
}

// Shared path of the three rest buttons; pick decides which heroes are healed. The checks come
// before the payment, so a refused tap costs nothing.
void UIPostFightPanel::RestAndRepeat(int goldCost, bool tickets, bool (*pick)(const Entity&)) {
  GameManager* game = Game();
  if (!game || game->Locked() || !CanRepeat()) return;
  if (goldCost > 0) game->SetPlayerGold(game->PlayerGold() - goldCost);
  for (Entity* hero : currentResults_->leftEntities) {
    if (!hero || !pick(*hero)) continue;
    // The repeated fight is built from these same heroes, so they must be restored before
    // StartRepeat.
    hero->ResetHealthAndWounds();
    WithLinks([&](PostFightLinks& links) { links.UseHealingPotion(*hero, tickets ? -1 : 0); });
  }
  StartRepeat();
}

void UIPostFightPanel::OnRestAllAndRepeatClicked() { RestAndRepeat(currentRestAllCost_, false, &AnyHero); }

// The gold price is 0 here; the ticket flag instead makes UseHealingPotion receive -1 for each
// resting hero.
void UIPostFightPanel::OnRestAllAndRepeatTicketsClicked() { RestAndRepeat(0, true, &IsRestingHero); }

void UIPostFightPanel::OnRestExhaustedAndRepeatClicked() {
  RestAndRepeat(currentRestExhaustedCost_, false, &IsExhaustedHero);
}

// Shows the calculating sign, runs the fight and closes the panel.
Routine UIPostFightPanel::Repeat() {
  WithLinks([](PostFightLinks& links) { links.SetCalculatingShown(true); });
  int fighters = 0;
  for (Entity* hero : currentResults_->leftEntities) {
    if (hero && !hero->IsResting()) ++fighters;
  }
  // RunRepeatedFight does not yield, so with three or more heroes not resting the routine first
  // waits two frames and half a second, which leaves time for the sign to be drawn.
  if (fighters >= 3) {
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    co_await WaitSeconds(0.5f);
  }
  RunRepeatedFight();
  repeating_ = false;
  // Closing ends this routine, so it comes last.
  backable_.Disable(false, true, true, false);
}

// Fights again with the stored heroes and empower level and hands the results to the icon. It
// needs the arena, icon and results to be set, which CanRepeat has checked. Returns false if a
// standard exception stopped the fight.
bool UIPostFightPanel::RunRepeatedFight() {
  GameManager& game = *Game();
  Arena& arena = *currentArena_;
  UIArenaIcon& icon = *currentIcon_;
  const FightResults& shown = *currentResults_;
  bool ok = true;
  try {
    if (IAnalytics* analytics = Analytics()) analytics->LevelStart(arena.ID());
    icon.Lock();
    game.SetLocked(true);
    std::vector<Entity*> enemies;
    // The arena keeps ownership of its enemies; the fight gets plain pointers that are valid while
    // the arena holds them.
    for (const auto& enemy : arena.Enemies()) enemies.push_back(enemy.get());
    Fight fight(shown.leftEntities, enemies, &icon, shown.empowerLevel, false);
    FightResults results = game.ZoneManagerValue().StartFight(fight, false);
    icon.OnFightEnded(std::move(results));
    game.Save(false);
  } catch (const std::exception& e) {
    // Undoes what the broken fight may have left behind: heroes marked as in combat, the arena's
    // state and the locked icon.
    ok = false;
    Log::Error(std::string("The fight could not be repeated: ") + e.what());
    for (Entity* hero : shown.leftEntities) {
      if (hero) hero->SetIsInCombat(false);
    }
    arena.SetState(arena.DefaultState());
    // Lock() made the button untappable; it shows the arena's state again.
    icon.Refresh();
  }
  // Stands after the try block so that success and a caught failure both unlock the game and
  // remove the sign.
  game.SetLocked(false);
  WithLinks([](PostFightLinks& links) { links.SetCalculatingShown(false); });
  return ok;
}

// ---- Other buttons ----------------------------------------------------------------------------

void UIPostFightPanel::Close() { backable_.Disable(false, true, true, false); }

// Closing does not clear the stored arena, icon or results, so Retry can still read them
// afterwards.
void UIPostFightPanel::OnSetupButtonClicked() {
  Close();
  Retry(false);
}

void UIPostFightPanel::OnPracticeAgainClicked() {
  Close();
  Retry(true);
}

// Opens the setup with the same heroes and empower level. A fight shown without an icon cannot be
// retried, and the call does nothing.
void UIPostFightPanel::Retry(bool isPractice) {
  if (!currentArena_ || !currentIcon_ || !currentResults_) return;
  WithLinks([&](PostFightLinks& links) {
    links.OpenFightSetup(*currentArena_, *currentIcon_, currentResults_->empowerLevel, currentResults_->leftEntities,
                         false, isPractice, false);
  });
}

void UIPostFightPanel::OnPurifyButtonClicked() {
  Close();
  Purify();
}

void UIPostFightPanel::Purify() {
  if (currentIcon_) currentIcon_->StartHarvest();
}

void UIPostFightPanel::OnShowReplayClicked() {
  // A replay needs the icon as well, unlike the log and sharing, which need only the results and
  // the arena.
  if (!currentIcon_ || !currentResults_ || !currentArena_) return;
  WithLinks([&](PostFightLinks& links) {
    links.ShowReplay(*currentIcon_, *currentResults_, *currentArena_, &currentPlaces_);
  });
}

void UIPostFightPanel::OpenLog() {
  if (!currentResults_ || !currentArena_) return;
  WithLinks([&](PostFightLinks& links) { links.OpenLog(*currentArena_, *currentResults_); });
}

void UIPostFightPanel::OnShareFightButtonClick() {
  if (!currentResults_ || !currentArena_) return;
  WithLinks([&](PostFightLinks& links) { links.ShareFight(*currentResults_, *currentArena_, Won(*currentResults_)); });
}

void UIPostFightPanel::OnItemClicked(const UIItemIcon& icon) {
  // An empty square has no item to describe, so a tap on it is ignored.
  if (!icon.Item()) return;
  WithLinks([&](PostFightLinks& links) { links.ShowItemCard(*icon.Item()); });
}

// ---- Life of the node -------------------------------------------------------------------------

void UIPostFightPanel::OnEnable() { Refresh(); }

// The confirmation must not outlive the panel. Closing also ends a running repeat routine, which
// then cannot reset repeating_ itself; left set, it would block later repeats.
void UIPostFightPanel::OnDisable() {
  confirm_.screen.Disable(false, true, true, false);
  expParticles_.Stop(false);
  repeating_ = false;
}

// Counts the experience up at the full amount per second, so any total takes about one second:
// with 200 gained and frames of 0.1 seconds each frame adds 20. The empty text set by Activate
// stops the count for fights without rewards, although currentExpGained_ still holds the earlier
// amount.
void UIPostFightPanel::Update(float dt) {
  if (currentExpGained_ > 0 && currentExpGainedLerp_ < static_cast<float>(currentExpGained_) &&
      !expObtained_.text().isEmpty()) {
    currentExpGainedLerp_ = std::min(currentExpGainedLerp_ + dt * static_cast<float>(currentExpGained_),
                                     static_cast<float>(currentExpGained_));
    expObtained_.SetText(QStringLiteral("Exp Gained: %1").arg(RoundToInt(currentExpGainedLerp_)));
  }
}

}  // namespace zv
