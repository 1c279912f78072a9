/*
 * Drives one map button through its arena's cycle of fight and harvest. A computed fight arrives
 * in OnFightEnded, which works out its length, starts the timer and resets the combatants; a
 * harvest starts from a tap. When the timer runs out the arena keeps its Fighting or Harvesting
 * state, and timerEnded_ makes the next tap in OnClicked hand over the result or the reward. What
 * the button shows is derived from the arena's state by Refresh, so a state change has to come
 * before the redraw.
 */
#include "ui/map/UIArenaIcon.h"

#include <algorithm>
#include <exception>
#include <map>

#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityTypes.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/items/EquippableItem.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/MapLinks.h"

namespace zv {

namespace {

// Not owned, and null until something is installed; each use in the button checks for that.
MapLinks* installedLinks = nullptr;

// Needs an existing game manager. Code that may run before there is one, such as FillArenas and
// ListenToZones, checks Instance() itself instead.
GameManager& Game() { return *GameManager::Instance(); }
SaveData_New& Data() { return Game().SavedState(); }
GameMode Mode() { return Data().CurrentGameMode(); }

int RoundInt(float value) { return static_cast<int>(RoundToEven(value)); }

// Points at fields of the UISettings instance and owns nothing.
struct RarityPictures {
  const PictureRef* fighting;
  const PictureRef* harvesting;
  const PictureRef* border;
  const PictureRef* box;
};

std::optional<RarityPictures> PicturesOf(ItemRarity rarity) {
  const UISettings& ui = UISettings::Instance();
  switch (rarity) {
    case ItemRarity::Common:
      return RarityPictures{&ui.fightInProgressIconCommon, &ui.purifyInProgressIconCommon, &ui.arenaRarityBorderCommon,
                            &ui.arenaRarityBoxCommon};
    case ItemRarity::Rare:
      return RarityPictures{&ui.fightInProgressIconRare, &ui.purifyInProgressIconRare, &ui.arenaRarityBorderRare,
                            &ui.arenaRarityBoxRare};
    case ItemRarity::Epic:
      return RarityPictures{&ui.fightInProgressIconEpic, &ui.purifyInProgressIconEpic, &ui.arenaRarityBorderEpic,
                            &ui.arenaRarityBoxEpic};
    case ItemRarity::Godly:
      return RarityPictures{&ui.fightInProgressIconGodly, &ui.purifyInProgressIconGodly, &ui.arenaRarityBorderGodly,
                            &ui.arenaRarityBoxGodly};
    case ItemRarity::Void:
      return RarityPictures{&ui.fightInProgressIconVoid, &ui.purifyInProgressIconVoid, &ui.arenaRarityBorderVoid,
                            &ui.arenaRarityBoxVoid};
    case ItemRarity::Veviz:
    case ItemRarity::Reflection:
      return RarityPictures{&ui.fightInProgressIconVeviz, &ui.purifyInProgressIconVeviz, &ui.arenaRarityBorderVeviz,
                            &ui.arenaRarityBoxVeviz};
    case ItemRarity::VoidReflection:
      return RarityPictures{&ui.fightInProgressIconVoidRef, &ui.purifyInProgressIconVoidRef,
                            &ui.arenaRarityBorderVoidRef, &ui.arenaRarityBoxVoidRef};
    // A rarity without a set yields no value, and RefreshPictures then leaves the rarity pictures
    // as they were.
    case ItemRarity::Misc:
      break;
  }
  return std::nullopt;
}

// The zone whose harvests open a void arena's portal; 0 for any other arena.
int VoidPortalZone(const std::string& arenaID) {
  static const std::map<std::string, int, std::less<>> zones = {{"area_10_fight_01", 5},
                                                                {"area_10_fight_02", 6},
                                                                {"area_10_fight_03", 7},
                                                                {"area_10_fight_04", 8},
                                                                {"area_10_fight_05", 9}};
  const auto it = zones.find(arenaID);
  return it == zones.end() ? 0 : it->second;
}

// The button's "Play" clip: a short pulse of the body.
Clip PulseClip(Pose& pose) {
  // The last key returns to scale 1, so a finished pulse leaves the body at its normal size.
  Clip clip;
  clip.name = UIArenaIcon::kPlayClip;
  clip.length = 0.6f;
  clip.tracks.push_back(track::Scale(pose, {{0, 1}, {0.2f, 1.18f}, {0.6f, 1}}, Ease::Out));
  return clip;
}

// A single burst: 120 a second for 0.15 s makes about 18 sparks, below the limit of 24.
EmitterSettings Sparks() {
  EmitterSettings sparks;
  sparks.lifeMin = 0.5f;
  sparks.lifeMax = 0.9f;
  sparks.speedMin = 40;
  sparks.speedMax = 90;
  sparks.sizeMin = 4;
  sparks.sizeMax = 8;
  sparks.endSize = 0.2f;
  sparks.radius = 18;
  sparks.gravity = 60;
  sparks.maxParticles = 24;
  sparks.loop = false;
  sparks.duration = 0.15f;
  sparks.rate = 120;
  return sparks;
}

}  // namespace

MapLinks* MapLinks::Current() { return installedLinks; }
void MapLinks::Install(MapLinks* links) { installedLinks = links; }

// The node's name is built from arenaID before the member takes the string by move; the base is
// always initialised first, so this holds. No arena is looked up yet.
UIArenaIcon::UIArenaIcon(std::string arenaID, std::string secondArenaID, bool voidPortal)
    : Node(QString::fromStdString("ArenaIcon_" + arenaID)),
      arenaID_(std::move(arenaID)),
      secondArenaID_(std::move(secondArenaID)),
      hasVoidPortal_(voidPortal),
      clips_(QStringLiteral("Clips")),
      particles_(QStringLiteral("Particles"), Sparks()) {
  Adopt(clips_);
  Adopt(particles_);
  clips_.AddClip(PulseClip(pose_));
  particles_.SetLook(QColor(0xF2, 0xC9, 0x4C));
  // RefreshVoidPortal shows it again, and Refresh calls that only for buttons made with
  // voidPortal.
  voidPortalImage_.SetShown(false);
  harvestText_.SetText("Harvest");
  harvestText_.SetShown(false);
  tapped_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

UIArenaIcon::~UIArenaIcon() = default;

// ---- Arenas ---------------------------------------------------------------------------------

void UIArenaIcon::FillArenas() {
  // An ID that is kInvalidID or finds no arena adds nothing, so the list holds zero, one or two
  // arenas, the first stage ahead of the second.
  arenas_.clear();
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (arenaID_ != kInvalidID) {
    if (Arena* arena = game->GetArenaByID(arenaID_, false)) arenas_.push_back(arena);
  }
  if (secondArenaID_ != kInvalidID) {
    if (Arena* arena = game->GetArenaByID(secondArenaID_, false)) arenas_.push_back(arena);
  }
}

const std::vector<Arena*>& UIArenaIcon::Arenas() {
  // An empty list is looked up again on each call, because the button can exist before the arenas
  // are loaded; once something is found the list is kept.
  if (arenas_.empty()) FillArenas();
  return arenas_;
}

// With a single arena the stage index is ignored; with two it picks the stage, and an index
// outside the list gives null. Callers must expect null.
Arena* UIArenaIcon::GetArena() {
  const auto& arenas = Arenas();
  if (arenas.empty()) return nullptr;
  if (arenas.size() == 1) return arenas.front();
  if (currentArenaIndex_ < 0 || currentArenaIndex_ >= static_cast<int>(arenas.size())) return nullptr;
  return arenas[static_cast<std::size_t>(currentArenaIndex_)];
}

bool UIArenaIcon::IsFirstStage() { return currentArenaIndex_ == 0 && Arenas().size() >= 2; }

// Looks the arena up by ID, so the answer doesn't depend on the current stage index.
FightArena* UIArenaIcon::ArenaOfFirstStage() {
  GameManager* game = GameManager::Instance();
  return game ? game->GetArenaByID(arenaID_, false) : nullptr;
}

FightArena* UIArenaIcon::CurrentArena() { return GetArena(); }

QString UIArenaIcon::arenaName() {
  Arena* arena = GetArena();
  return arena ? QString::fromStdString(arena->NameNoPlus()) : QString();
}

int UIArenaIcon::rarity() {
  Arena* arena = GetArena();
  return arena ? ToInt(arena->Rarity()) : ToInt(ItemRarity::Common);
}

int UIArenaIcon::TimerDuration() const { return RoundInt(timer_.Duration()); }

int UIArenaIcon::TimeRemainingInt() const { return timer_.Started() ? RoundInt(timer_.TimeRemainingf()) : 0; }

// ---- Life of the node ------------------------------------------------------------------------

void UIArenaIcon::OnCreate() {
  ListenToZones();
  Refresh();
}

// The main scene makes its buttons before its game manager, so a button also starts listening when the
// game loads its arena into it; a won fight then opens the arenas that require it.
void UIArenaIcon::ListenToZones() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  ZoneManager& zones = game->ZoneManagerValue();
  combatFinished_ = zones.OnCombatFinished.Subscribe([this](const std::string& id, int) { Refresh(id, false); });
  // The arenas are not loaded yet when the scene starts: a void arena is told apart when it hears.
  harvestChanged_ = zones.OnArenaHarvestChanged.Subscribe([this] {
    if (Arena* arena = GetArena(); arena && arena->Void()) RefreshVoid();
  });
}

// Time 10 lies far beyond the 0.6 s clip, so a button hidden in mid-pulse comes back at its
// resting size.
void UIArenaIcon::OnEnable() { clips_.Sample(kPlayClip, 10); }

void UIArenaIcon::OnDisable() {
  if (particles_.IsPlaying()) particles_.Stop(true);
}

void UIArenaIcon::Update(float) {
  // Stops once the timer has ended, or it would overwrite the "Done" that OnTimerEnded wrote.
  if (!timerEnded_ && timer_.Started()) timerText_.SetText(timer_.TimeRemaining());
}

// ---- Refresh ---------------------------------------------------------------------------------

void UIArenaIcon::Refresh(const std::string& completedArenaID, bool forceRefresh) {
  Arena* arena = GetArena();
  // An empty ID or the button's own always redraws. Another arena's ID matters only if this arena
  // is hidden and requires that one: it then opens in its default state. Otherwise the call ends
  // here unless the refresh is forced, so one won fight doesn't redraw every button.
  if (!completedArenaID.empty() && completedArenaID != arenaID_) {
    if (arena && arena->State() == ArenaState::Hidden && arena->ArenaRequiredID() == completedArenaID) {
      arena->SetState(arena->DefaultState());
    } else if (!forceRefresh) {
      return;
    }
  }
  // A button without an arena is treated as hidden.
  const ArenaState state = arena ? arena->State() : ArenaState::Hidden;
  mainObject_.SetShown(state != ArenaState::Hidden);
  button_.SetInteractable(state != ArenaState::Hidden);
  // The timer box and the "Harvest" text exclude each other: only ReadyHarvest shows the text.
  timerBox_.SetShown(state != ArenaState::ReadyHarvest);
  harvestText_.SetShown(state == ArenaState::ReadyHarvest);
  Q_EMIT doneChanged();
  RefreshLevelText();
  if (!arena) return;
  RefreshPictures(*arena);
  if (hasVoidPortal_) RefreshVoidPortal(*arena);
}

void UIArenaIcon::RefreshLevelText() {
  Arena* arena = GetArena();
  if (!arena) return;
  // "NEW!" needs an arena that was neither beaten nor purified and is no reflection. Otherwise
  // level 3 reads "+3", and level 0 gives an empty text, which also hides the box below.
  if (arena->KillCount() == 0 && !arena->WasPurified() && !arena->IsReflection()) {
    levelText_.SetText("NEW!");
  } else if (arena->ArenaLevel() > 0) {
    levelText_.SetText("+" + std::to_string(arena->ArenaLevel()));
  } else {
    levelText_.SetText("");
  }
  boxIcon_.SetShown(!levelText_.text().isEmpty());
}

void UIArenaIcon::RefreshPictures(Arena& arena) {
  const ArenaState state = arena.State();
  const std::optional<RarityPictures> pictures = PicturesOf(arena.Rarity());
  if (state == ArenaState::Fighting) {
    fightingIcon_.SetShown(true);
    if (pictures) ShowPicture(fightingIcon_, *pictures->fighting);
  } else if (state == ArenaState::ReadyHarvest || state == ArenaState::Harvesting) {
    fightingIcon_.SetShown(true);
    if (pictures) ShowPicture(fightingIcon_, *pictures->harvesting);
  } else {
    fightingIcon_.SetShown(false);
  }
  enemy_.SetShown(state == ArenaState::ReadyFight);
  if (pictures) {
    ShowPicture(borderIcon_, *pictures->border);
    ShowPicture(boxIcon_, *pictures->box);
  }
  ShowPicture(enemyIcon_, PictureRef::Parse(arena.SmallSprite()));
}

// Each arena level uses up VoidPhase4HarvestCount harvests, so the portal starts over after a
// level. If that count were 100, 230 harvests at level 2 would leave h = 30, which is then
// compared with the phase limits. A negative h shows stage 1.
void UIArenaIcon::RefreshVoidPortal(Arena& arena) {
  const GlobalSettings& global = GlobalSettings::Instance();
  // Zone 0 means the arena has no feeding zone; its harvests then count as 0.
  const int zone = VoidPortalZone(arena.ID());
  const int harvested = zone > 0 ? Game().ZoneManagerValue().CountZoneHarvest(zone) : 0;
  // Saturating arithmetic keeps a very high level from overflowing into a wrong stage.
  const int h =
      SaturateToInt(SaturatingSub(harvested, SaturatingMul(global.VoidPhase4HarvestCount, arena.ArenaLevel())));
  const UISettings& ui = UISettings::Instance();
  voidPortalImage_.SetShown(true);
  if (h < global.VoidPhase1HarvestCount) {
    ShowPicture(voidPortalImage_, ui.voidPortalStage1);
  } else if (h < global.VoidPhase2HarvestCount) {
    ShowPicture(voidPortalImage_, ui.voidPortalStage2);
  } else if (h < global.VoidPhase3HarvestCount) {
    ShowPicture(voidPortalImage_, ui.voidPortalStage3);
  } else {
    ShowPicture(voidPortalImage_, ui.voidPortalStage4);
  }
}

void UIArenaIcon::RefreshVoid() {
  if (Arena* arena = GetArena()) {
    // Only an idle arena gets its default state anew. One that is fighting, harvesting or waiting
    // for its harvest keeps its state, or the running work would be lost.
    if (arena->State() == ArenaState::Hidden || arena->State() == ArenaState::ReadyFight) {
      arena->SetState(arena->DefaultState());
    }
  }
  Refresh({}, true);
}

// Acts as if that arena had just been won: a hidden arena that requires it opens and is redrawn.
// The abilities are renewed whether or not that happened.
void UIArenaIcon::RefreshReflectionIcon() {
  Refresh("area_09_fight_07", false);
  if (Arena* arena = GetArena()) arena->NewReflectionAbilities();
}

// ---- A fight ---------------------------------------------------------------------------------

void UIArenaIcon::Lock() {
  // The state goes first because RefreshPictures below chooses the fighting picture from it.
  if (Arena* arena = GetArena()) arena->SetState(ArenaState::Fighting);
  // Blocks taps while the fight is computed. The next full Refresh enables the button again, since
  // it does so for every state but Hidden.
  button_.SetInteractable(false);
  timerBox_.SetShown(false);
  enemy_.SetShown(false);
  if (Arena* arena = GetArena()) RefreshPictures(*arena);
  enemy_.SetShown(false);
}

// Takes ownership of the results, which stay in currentResults_ until the tap that shows them. The
// steps below read that member and currentFightingEntities_, so both are set first. Saving comes
// last, so that the running timer and the reset combatants are already in place.
void UIArenaIcon::OnFightEnded(FightResults results) {
  currentResults_ = std::move(results);
  currentFightingEntities_ = currentResults_->leftEntities;
  const FightResults& r = *currentResults_;
  int t = 1;
  if (!Game().developer.instantFights) {
    // Rounds beyond 100 add no time. At 2 s a round with a minimum of 10, a fight of 150 rounds
    // takes 210 s.
    const float rounds = static_cast<float>(std::min(r.totalRounds, 100));
    t = RoundInt(r.roundDuration * rounds + r.minimumTime);
    if (!r.practiceFight) {
      // The empower level lengthens real fights only: level 5 with a base bonus of 10 gives a
      // factor of 1.5, so 210 s become 315 s.
      const float bonus = static_cast<float>(r.empowerLevel) * 0.01f *
                              static_cast<float>(GlobalSettings::Instance().EmpowerBaseTimerBonus) +
                          1.0f;
      t = RoundInt(bonus * static_cast<float>(t));
    }
  }
  // Speedrun uses the solo percentage too: at 50, 300 s become 150 s. The product is clamped to
  // the int range before it is scaled down.
  if (Mode() == GameMode::Solo || Mode() == GameMode::Speedrun) {
    const int product = SaturateToInt(SaturatingMul(GameModeSettings::Instance().SoloModeTimerPercentage, t));
    t = RoundInt(static_cast<float>(product) * 0.01f);
  }
  StartFight(t);
  ReportAbilities();
  ResetCombatants();
  Refresh();
  Game().Save(false);
}

void UIArenaIcon::StartFight(int seconds) {
  timer_.StartTimer(
      static_cast<float>(seconds), false, [this] { OnTimerEnded(); }, {}, {}, false, true);
  // Written at once, so the old text doesn't stay until the next Update.
  timerText_.SetText(timer_.TimeRemaining());
  if (Arena* arena = GetArena()) arena->SetState(ArenaState::Fighting);
  SetPlaying();
}

void UIArenaIcon::SetPlaying() {
  clips_.Play(kPlayClip);
  particles_.Play();
}

// Builds one entry per item level and kind, such as "Ability_12_Rune". emplace keeps the first
// entry, so a second ability with the same level and kind is not reported.
void UIArenaIcon::ReportAbilities() {
  std::map<std::string, std::string> used;
  for (Entity* hero : currentFightingEntities_) {
    if (!hero) continue;
    for (Ability* ability : hero->EquippedAbilities()) {
      if (!ability) continue;
      const auto* item = dynamic_cast<const EquippableItem*>(ability->SourceItem());
      const std::string level = std::to_string(item ? item->ItemLevel() : 0);
      std::string suffix = "_Rune";
      // Cost is tested before the effect type, so a strike that costs nothing counts as a weapon
      // ability.
      if (ability->Cost() == 0) {
        suffix = "_Weapon";
      } else if (HasFlag(ToInt(ability->EffectType()), AbilityEffectType::Strike)) {
        suffix = "_Strike";
      }
      used.emplace(std::string("Ability_").append(level).append(suffix), ability->AbilityName());
    }
  }
  if (IAnalytics* analytics = Platform::Current().analytics) analytics->CustomEvent("Ability_Used", used);
}

// Undoes what the fight left on both teams. It needs currentResults_ to be set.
void UIArenaIcon::ResetCombatants() {
  const FightResults& r = *currentResults_;
  Arena* arena = GetArena();
  const bool eternal = arena && arena->Eternal();
  auto reset = [&](Entity* entity, bool enemy) {
    if (!entity) return;
    if (!enemy && Mode() == GameMode::Solo) {
      if (auto* hero = dynamic_cast<Adventurer*>(entity)) hero->VerifyTitle();
    }
    entity->RemoveLastingEffects();
    // An eternal arena's enemies keep their wounds when they win; in every other case health is
    // fully reset by ResetHealth.
    if (enemy && eternal && r.winningSide == LeftRight::Right) {
      // The health the enemy had when the fight began, read by its place.
      const int place = static_cast<int>(entity->CurrentCombatPosition) - 1;
      const float atStart =
          place >= 0 && place < 4 ? r.aspectHealth[static_cast<std::size_t>(place)] : entity->CurrentHealthRatio();
      const float heal = arena->EternalHealingRatio();
      // The enemy ends at most one healing step above its health at the start. With heal 0.1 and a
      // start of 0.6, ending at 0.4 gives 0.5, while ending at 0.9 gives 0.7 and not 1.0.
      entity->ForceSetCurrentHealthRatio(std::min(heal + entity->CurrentHealthRatio(), heal + atStart));
    } else {
      entity->ResetHealth();
    }
    entity->Invincible = false;
    entity->SetFight(nullptr);
  };
  for (Entity* enemy : r.rightEntities) reset(enemy, true);
  for (Entity* hero : r.leftEntities) reset(hero, false);
}

// Leaves the arena's state alone: OnClicked reads it to tell a finished fight from a finished
// harvest. The badge raised here is lowered again by that tap.
void UIArenaIcon::OnTimerEnded() {
  timerText_.SetText("Done");
  timerEnded_ = true;
  Q_EMIT doneChanged();
  if (MapLinks* links = MapLinks::Current()) links->ChangeMapBadge(1);
  Game().Save(false);
}

// Hands the timer these seconds as elapsed time, so a running fight or harvest is shortened.
void UIArenaIcon::ReduceTimer(int seconds) { timer_.Update(static_cast<float>(seconds)); }

// ---- The tap -------------------------------------------------------------------------------

namespace {

// Decides under the player's replay option whether the result opens with the replay.
bool ShowReplay(const Arena& arena, const FightResults& results) {
  switch (Data().CurrentReplayOptions) {
    case ReplayOptions::AlwaysShow:
      return true;
    case ReplayOptions::AlwaysHide:
      return false;
    case ReplayOptions::MajorFights:
      // Eternal, Veviz and Epic arenas always count as major; the others depend on length. A Rare
      // fight needs more than 30 rounds, so 30 is hidden and 31 is shown, and a Common one more
      // than 50.
      return arena.Eternal() || arena.Veviz() || arena.Rarity() == ItemRarity::Epic ||
             (arena.Rarity() == ItemRarity::Rare && results.totalRounds > 30) ||
             (arena.Rarity() == ItemRarity::Common && results.totalRounds > 50);
    case ReplayOptions::ShowDefeats:
      // The heroes fight on the left, so a win for the right is a defeat.
      return results.winningSide == LeftRight::Right;
  }
  return true;
}

}  // namespace

// Collects what a finished timer left, or starts something new on an idle arena. A tap while the
// timer runs changes neither.
void UIArenaIcon::OnClicked() {
  GameManager& game = Game();
  MapLinks* links = MapLinks::Current();
  Arena* arena = GetArena();
  if (timerEnded_) {
    // Leaves before the badge and timerEnded_ change, so the same result can still be collected
    // once the game is unlocked.
    if (game.Locked()) return;
    if (links) links->ChangeMapBadge(-1);
    if (arena) game.ZoneManagerValue().SelectArea(arena->GetZoneIDSafeForAspects(), false);
    if (links) links->RefreshTabs();
    const ArenaState state = arena ? arena->State() : ArenaState::Hidden;
    if (state == ArenaState::Fighting && currentResults_) {
      // The fight stays to be handed back; the button takes it once the panel is done.
      if (links) links->ShowFightResults(*this, *currentResults_, ShowReplay(*arena, *currentResults_));
    } else if (state == ArenaState::Harvesting) {
      // The reward opens while the arena is still Harvesting; only then does it return to its
      // default state and the button redraw.
      if (links) links->OpenHarvestReward(*arena);
      arena->SetState(arena->DefaultState());
      Refresh();
      if (arena->Eternal() && arena->ZoneID() == 9) {
        const int gain = Arena::AspectHarvestGain(arena->ArenaLevel());
        if (gain != 0) game.AddAspectHarvestCount(gain);
      }
      game.Save(false);
    }
  } else if (!timer_.Started() && arena) {
    if (arena->State() == ArenaState::ReadyFight) {
      if (links) links->OpenArenaInformation(*arena, *this);
    } else if (arena->State() == ArenaState::ReadyHarvest) {
      // StartHarvest looks the arena up again through this index, so a button with two stages
      // harvests its first one.
      currentArenaIndex_ = 0;
      StartHarvest();
    }
  }
  timerEnded_ = false;
  Q_EMIT doneChanged();
}

// ---- A harvest -----------------------------------------------------------------------------

void UIArenaIcon::StartHarvest() {
  Arena* arena = GetArena();
  if (!arena) return;
  GameManager& game = Game();
  // With instantFights the base is 1 s; otherwise a harvest takes three times the arena's minimum
  // time.
  int a = 1;
  if (!game.developer.instantFights) a = RoundInt(static_cast<float>(arena->MinimumTime()) * 3.0f);
  const auto& bonuses = IAPSettings::Instance().SpeedBonusValues;
  const int selected = Data().SelectedSpeedCount;
  // A selection outside the table gives no bonus instead of reading past its end.
  float s =
      selected >= 0 && selected < static_cast<int>(bonuses.size()) ? bonuses[static_cast<std::size_t>(selected)] : 0.0f;
  if (arena->Void()) {
    // Void arenas weaken the time reduction. Up to 90 percent it is halved. Above that, a tenth of
    // the extra speed counts: 95 percent is 20 times as fast, which becomes 1 + 19 / 10 = 2.9
    // times, a reduction of about 65.5 percent.
    if (s > 90) {
      s = 100.0f / ((100.0f / (100.0f - s) + 9.0f) / -10.0f) + 100.0f;
    } else {
      s = s * 0.5f;
    }
  }
  // With a base of 300 s, a bonus of 50 leaves 150 s, and 225 s in a void arena, where it counts
  // as 25.
  int t = RoundInt(static_cast<float>(a) * (1.0f - s / 100.0f));
  if (game.OnIPhone()) {
    // The guild level divides the time, counted up to 50: there the divisor is 3.75 and 300 s
    // become 80 s. Below level 14 the divisor is under 1, so level 10 turns 300 s into 400 s.
    t = RoundInt(static_cast<float>(t) / (static_cast<float>(std::min(50, game.GuildLevel())) * 0.075f));
  }
  StartHarvest(t);
  SetPlaying();
  // Saved last, so the arena is already Harvesting and its timer running.
  game.Save(false);
}

// Sets state and timer only; the pulse and the save are left to the caller. Refresh has to follow
// the new state to draw the harvesting picture.
void UIArenaIcon::StartHarvest(int seconds) {
  if (Arena* arena = GetArena()) arena->SetState(ArenaState::Harvesting);
  timer_.StartTimer(
      static_cast<float>(seconds), false, [this] { OnTimerEnded(); }, {}, {}, false, true);
  timerText_.SetText(timer_.TimeRemaining());
  Refresh();
}

}  // namespace zv
