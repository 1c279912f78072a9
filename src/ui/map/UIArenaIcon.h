#pragma once
// The world-map button of one arena, or of a chain of two arenas fought one after the other. It owns
// what runs at that place between fights: the countdown that hides a computed fight until its result
// may be collected, the countdown of a harvest, the heroes of the run, the result waiting to be
// collected, and the moves of its arenas through their states.
//
// A fight is computed at once when it starts; the starter calls Lock(), runs the fight and hands the
// results to OnFightEnded(), which times the reveal. A tap after the countdown opens the replay or the
// post-fight panel, which hands the fight back with OnPostFight(). A harvest is timed the same way and
// its collecting tap opens the harvest reward. The button stores its run into the slot's arena records
// at every save and rebuilds it at load.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/Timer.h"
#include "core/Event.h"
#include "flow/GameScreens.h"
#include "rules/fight/FightResults.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/kit/Widgets.h"

namespace zv {

class Adventurer;
class Arena;
class Entity;
class Fight;

class UIArenaIcon : public zv::Node, public ArenaButton {
  Q_OBJECT
  QML_NAMED_ELEMENT(ArenaIconState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Group, mainObject)      // the visible body; hidden while the arena is
  ZV_WIDGET(zv::Button, button)         // the tap target
  ZV_WIDGET(zv::Group, timerBox)        // the parent of the countdown text
  ZV_WIDGET(zv::Label, timerText)       // the countdown, or "Done"
  ZV_WIDGET(zv::Label, levelText)       // "NEW!", "+3" or empty
  ZV_WIDGET(zv::Picture, fightingIcon)  // a fight or a harvest in progress
  ZV_WIDGET(zv::Picture, borderIcon)    // the rarity border
  ZV_WIDGET(zv::Picture, boxIcon)       // the box behind the level badge
  ZV_WIDGET(zv::Widget, enemy)          // the enemy marker: ready to fight
  ZV_WIDGET(zv::Picture, enemyIcon)     // the arena's small picture
  ZV_WIDGET(zv::Picture, voidPortalImage)
  ZV_WIDGET(zv::Pose, pose)          // what the button's clip moves
  ZV_WIDGET(zv::Label, harvestText)  // "Harvest", while a harvest waits to be started
  Q_PROPERTY(bool done READ TimerEnded NOTIFY doneChanged)
  Q_PROPERTY(int rarity READ rarity NOTIFY doneChanged)
  Q_PROPERTY(QString arenaName READ arenaName CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* particles READ particles CONSTANT)
  Q_PROPERTY(zv::ClipPlayer* clips READ clips CONSTANT)

 public:
  static constexpr const char* kInvalidID = "Invalid_ID";
  static constexpr const char* kPlayClip = "Play";

  // `voidPortal`: the button shows the portal picture of the void arenas.
  explicit UIArenaIcon(std::string arenaID, std::string secondArenaID = kInvalidID, bool voidPortal = false);
  ~UIArenaIcon() override;

  // ---- ArenaButton ----------------------------------------------------------------------
  const std::string& ArenaID() const override { return arenaID_; }
  Arena* StageArena() override { return GetArena(); }
  int TimeRemainingInt() const override;
  void AbandonFight() override;
  void ReduceTimer(int seconds) override;
  void RefreshLevelText() override;
  void LoadArenaIconFromData() override;
  void SaveOngoingArena() override;
  FightArena* ArenaOfFirstStage() override;
  FightArena* CurrentArena() override;

  // ---- The cycle ------------------------------------------------------------------------
  // Before a fight is computed: the stage's arena is Fighting and the button takes no taps.
  void Lock();
  // The computed fight: the reveal countdown starts; the combatants are reset; a save is asked for.
  void OnFightEnded(FightResults results);
  // A tap: collects a finished countdown, opens the arena information or starts a harvest.
  void OnClicked();
  // The post-fight panel is done with the collected fight: heroes, kills, unlocks, the next state.
  void OnPostFight();
  void StartHarvest();
  void RefreshReflectionIcon();
  void RecordAspectProgress();
  void OnTimerEnded();
  void Refresh(const std::string& completedArenaID, bool forceRefresh);
  void Refresh() { Refresh({}, false); }

  // ---- Properties -----------------------------------------------------------------------
  const std::string& SecondArenaID() const { return secondArenaID_; }
  // The current stage's arena; the one arena of a one-stage button whatever the index.
  Arena* GetArena();
  const std::vector<Arena*>& Arenas();
  bool IsFirstStage();
  bool IsSecondStage() const { return currentArenaIndex_ > 0; }
  int CurrentArenaIndex() const { return currentArenaIndex_; }
  bool TimerEnded() const { return timerEnded_; }
  int TimerDuration() const;
  std::string TimeRemaining() const { return timer_.TimeRemaining(); }
  const Timer& CountdownTimer() const { return timer_; }
  FightResults* CurrentResults() { return currentResults_ ? &*currentResults_ : nullptr; }
  const std::vector<Entity*>& CurrentFightingEntities() const { return currentFightingEntities_; }
  // Set by a reflection holder while this arena fights; the post-fight panel reads and clears it.
  bool DeactivateAfterFight = false;

  QString arenaName();
  int rarity();
  Q_SIGNAL void doneChanged();
  ParticleEmitter* particles() { return &particles_; }
  ClipPlayer* clips() { return &clips_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  void FillArenas();
  void ListenToZones();
  void StartFight(int seconds);
  void StartHarvest(int seconds);
  void ReportAbilities();
  void ResetCombatants();
  void RefreshVoid();
  void RefreshPictures(Arena& arena);
  void RefreshVoidPortal(Arena& arena);
  void OfferNewHeroes(bool byAreaCount, const std::string& arenaID);
  // Restores one stored record; throws on failure.
  void RestoreRecord(const SerializedArena& record);
  // Marks the stored heroes in combat at this button, in roster order.
  std::vector<Entity*> GatherHeroes(const SerializedResults& stored);
  // The heroes held here leave combat (and a second stage's hold); no results are kept.
  void ReleaseHeroes();
  std::optional<FightResults> RunFight(Fight& fight, int duration);
  void SetPlaying();

  std::string arenaID_;
  std::string secondArenaID_;
  bool hasVoidPortal_;
  Timer timer_;
  bool timerEnded_ = false;
  std::optional<FightResults> currentResults_;
  std::vector<Entity*> currentFightingEntities_;
  std::vector<Arena*> arenas_;
  int currentArenaIndex_ = 0;
  ClipPlayer clips_;
  ParticleEmitter particles_;
  Connection combatFinished_;
  Connection harvestChanged_;
  Connection tapped_;
};

}  // namespace zv
