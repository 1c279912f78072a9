/*
 * Runs the daily slot of one reflection kind on top of the saved game. The kind given to the
 * constructor selects, through a switch in each accessor, which save fields are read and written.
 * Initialize restores the stored variant, OnNewDay replaces it by date, and OnFightCompleted hides
 * it after a win. The active flag ties these together: a switch sets it, a win clears it, and the
 * next switch reads it to move the difficulty count down or up. Buying goes through the same
 * OnNewDay, so the purchase has to be recorded before that call.
 */
#include "ui/map/UIRandomArenaIconHolder.h"

#include <algorithm>

#include "core/Numbers.h"
#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/PanelClips.h"

namespace zv {

namespace {

// Takes the place of the settings' upper bound in Endless, so the count can go on climbing there.
constexpr int kEndlessMaxCount = 1'000'000;

// Initialize, OnNewDay and the other entry points test this for null. The saved-state accessors
// below use it directly, so call them only while the game exists.
GameManager* Game() { return GameManager::Instance(); }

// Guards the purchase: for any other value the setter below would store nothing, and gems would be
// spent without a kind being marked as bought.
bool Known(DailyArenaType type) {
  return type == DailyArenaType::AspectReflection || type == DailyArenaType::VoidReflection ||
         type == DailyArenaType::VevizReflection;
}

// The kind's name as the gem spending reports it.
const char* KindName(DailyArenaType type) {
  switch (type) {
    case DailyArenaType::AspectReflection:
      return "AspectReflection";
    case DailyArenaType::VoidReflection:
      return "VoidReflection";
    case DailyArenaType::VevizReflection:
      return "VevizReflection";
  }
  return "";
}

const char* Title(DailyArenaType type) {
  // A value outside the three kinds falls past the switch and gets the empty text at the end.
  switch (type) {
    case DailyArenaType::AspectReflection:
      return "Aspect Reflections";
    case DailyArenaType::VoidReflection:
      return "Void Reflections";
    case DailyArenaType::VevizReflection:
      return "Veviz Reflections";
  }
  return "";
}

const char* Description(DailyArenaType type) {
  switch (type) {
    case DailyArenaType::AspectReflection:
      return "Every day a new mirror arena opens here, the same for every guild. Beat it and tomorrow's "
             "grows stronger; leave it standing and tomorrow's grows weaker.";
    case DailyArenaType::VoidReflection:
      return "Reflections cast by the void: a new arena every day, harder than the aspect mirrors. Beat it "
             "and tomorrow's grows stronger; leave it standing and it grows weaker.";
    case DailyArenaType::VevizReflection:
      return "The last mirrors, where Veviz's likeness waits: a new arena every day. Beat it and tomorrow's "
             "grows stronger; leave it standing and it grows weaker.";
  }
  return "";
}

// Each string holds a picture name and two colours, divided by bars, in the form handed to
// PictureRef::Parse.
const char* PictureName(DailyArenaType type) {
  switch (type) {
    case DailyArenaType::AspectReflection:
      return "mirror-mirror|#9FC2E0|#2F3F5A";
    case DailyArenaType::VoidReflection:
      return "vortex|#B89AF0|#2A1F4A";
    case DailyArenaType::VevizReflection:
      return "star-gate|#F0D890|#8A5A2F";
  }
  return "";
}

}  // namespace

// ---- The buying dialog -----------------------------------------------------------------------

UIReflectionBuyPanel::UIReflectionBuyPanel(DailyArenaType type)
    : Node(QStringLiteral("ReflectionBuyPanel%1").arg(static_cast<int>(type)), false),
      clips_(QStringLiteral("Clips")),
      backable_(*this, {.tab = Tabs::Global}, &clips_),
      getGems_(QStringLiteral("GetGemsButton"), buyButton_) {
  Adopt(clips_);
  Adopt(getGems_);
  AddPopupClips(clips_, *backable_.group(), pose_);
  title_.SetText(Title(type));
  description_.SetText(Description(type));
  ShowPicture(picture_, PictureRef::Parse(PictureName(type)));
  // Only closing is handled here. The holder subscribes to the buy button, since a purchase also
  // changes the slot and the saved game.
  closeTapped_ = closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

// ---- The slot --------------------------------------------------------------------------------

UIRandomArenaIconHolder::UIRandomArenaIconHolder(DailyArenaType type, const std::vector<std::string>& variantIDs,
                                                 int gemCost)
    : Node(QStringLiteral("RandomArenas%1").arg(static_cast<int>(type))),
      type_(type),
      gemCost_(gemCost),
      unlockPanel_(type) {
  // The order of the identifiers matters: the position in this list is what the date selects and
  // what the save stores, so reordering them makes a stored index mean another arena.
  for (const std::string& id : variantIDs) variants_.push_back(&Make<UIArenaIcon>(id));
  Adopt(unlockPanel_);
  buyTapped_ = unlockPanel_.buyButton()->Clicked.Subscribe([this] { OnReflectionsUnlocked(); });
  // Stays hidden until RefreshSlot has checked whether the kind can be bought.
  unlockIcon_.SetShown(false);
}

QVariantList UIRandomArenaIconHolder::buttons() const {
  QVariantList list;
  for (UIArenaIcon* button : variants_) list.push_back(QVariant::fromValue<QObject*>(button));
  return list;
}

// An index out of range gives null, so the -1 of an unknown kind, or a stored index beyond the end
// of the list, simply means no variant.
UIArenaIcon* UIRandomArenaIconHolder::Variant(int index) const {
  if (index < 0 || index >= static_cast<int>(variants_.size())) return nullptr;
  return variants_[static_cast<std::size_t>(index)];
}

// With 4 variants day 45 gives 45 % 4 = 1. The sequence starts over with the day number at new
// year, so a variant can come up twice running: 365 and 1 both give 1. An empty list gives -1,
// which also avoids a modulo by zero.
int UIRandomArenaIconHolder::VariantIndexOn(int dayOfYear) const {
  if (variants_.empty()) return -1;
  return dayOfYear % static_cast<int>(variants_.size());
}

// ---- Saved state -----------------------------------------------------------------------------

bool UIRandomArenaIconHolder::DailyArenaActive() const {
  const SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      return data.DailyArenaActive();
    case DailyArenaType::VoidReflection:
      return data.DailyVoidArenaActive();
    case DailyArenaType::VevizReflection:
      return data.DailyVevizArenaActive();
  }
  return false;
}

void UIRandomArenaIconHolder::SetDailyArenaActive(bool active) {
  SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      // The accessor returns a reference here, so assigning to the call writes the save data
      // itself.
      data.DailyArenaActive() = active;
      break;
    case DailyArenaType::VoidReflection:
      data.DailyVoidArenaActive() = active;
      break;
    case DailyArenaType::VevizReflection:
      data.DailyVevizArenaActive() = active;
      break;
  }
}

int UIRandomArenaIconHolder::CurrentDailyArena() const {
  const SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      return data.CurrentDailyArena();
    case DailyArenaType::VoidReflection:
      return data.CurrentVoidDailyArena();
    case DailyArenaType::VevizReflection:
      return data.CurrentVevizDailyArena();
  }
  return -1;
}

void UIRandomArenaIconHolder::SetCurrentDailyArena(int index) {
  SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      data.CurrentDailyArena() = index;
      break;
    case DailyArenaType::VoidReflection:
      data.CurrentVoidDailyArena() = index;
      break;
    case DailyArenaType::VevizReflection:
      data.CurrentVevizDailyArena() = index;
      break;
  }
}

int UIRandomArenaIconHolder::CurrentReflectionScalingCount() const {
  const SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      return data.CurrentReflectionScalingCount();
    case DailyArenaType::VoidReflection:
      return data.CurrentVoidReflectionScalingCount();
    case DailyArenaType::VevizReflection:
      return data.CurrentVevizReflectionScalingCount();
  }
  return -1;
}

void UIRandomArenaIconHolder::SetCurrentReflectionScalingCount(int count) {
  SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      data.CurrentReflectionScalingCount() = count;
      break;
    case DailyArenaType::VoidReflection:
      data.CurrentVoidReflectionScalingCount() = count;
      break;
    case DailyArenaType::VevizReflection:
      data.CurrentVevizReflectionScalingCount() = count;
      break;
  }
}

bool UIRandomArenaIconHolder::ReflectionsPurchased() const {
  const SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      return data.ReflectionsPurchased;
    case DailyArenaType::VoidReflection:
      return data.VoidReflectionsPurchased;
    case DailyArenaType::VevizReflection:
      return data.VevizReflectionsPurchased;
  }
  return false;
}

void UIRandomArenaIconHolder::SetReflectionsPurchased() {
  SaveData_New& data = Game()->SavedState();
  switch (type_) {
    case DailyArenaType::AspectReflection:
      data.ReflectionsPurchased = true;
      break;
    case DailyArenaType::VoidReflection:
      data.VoidReflectionsPurchased = true;
      break;
    case DailyArenaType::VevizReflection:
      data.VevizReflectionsPurchased = true;
      break;
  }
  // Makes bindings on the purchased property read it again. Code that writes the save fields
  // directly would have to emit this too.
  Q_EMIT purchasedChanged();
}

bool UIRandomArenaIconHolder::CanBeBought() const {
  const SaveData_New& data = Game()->SavedState();
  // An unknown kind reports itself as not purchased, so it has to be ruled out separately before
  // the other checks mean anything.
  if (!Known(type_) || ReflectionsPurchased() || data.UnlockedAreas() < kAreasNeeded) return false;
  if (type_ == DailyArenaType::VoidReflection) return data.ReflectionsPurchased;
  if (type_ == DailyArenaType::VevizReflection) return data.VoidReflectionsPurchased;
  return true;
}

int UIRandomArenaIconHolder::MinScalingCount() {
  const GlobalSettings& global = GlobalSettings::Instance();
  // The cast keeps the fraction for the rounding: a bound of 45 at 10 per count gives 4.5 and so
  // 4, where 47 would give 5.
  return RoundToInt(static_cast<float>(global.ReflectionMinScaling) / global.ReflectionScalingPerCount);
}

int UIRandomArenaIconHolder::MaxScalingCount() {
  GameManager* game = Game();
  // Without a game the mode cannot be read, and the settings' bound applies.
  if (game && game->SavedState().CurrentGameMode() == GameMode::Endless) return kEndlessMaxCount;
  const GlobalSettings& global = GlobalSettings::Instance();
  return RoundToInt(static_cast<float>(global.ReflectionMaxScaling) / global.ReflectionScalingPerCount);
}

// ---- Start-up and the daily switch -----------------------------------------------------------

void UIRandomArenaIconHolder::HideAll() {
  for (UIArenaIcon* button : variants_) button->SetActive(false);
}

void UIRandomArenaIconHolder::Initialize() {
  GameManager* game = Game();
  if (!game) return;
  combatFinished_ = game->ZoneManagerValue().OnCombatFinished.Subscribe(
      [this](const std::string& id, int empower) { OnFightCompleted(id, empower); });
  for (UIArenaIcon* button : variants_) {
    if (Arena* arena = button->GetArena()) {
      arena->SetDailyArenaType(type_);
      // The foes were set up before they knew their kind: they take its count and today's picks now.
      arena->NewReflectionAbilities();
    }
  }
  // Everything is hidden first, so at most the stored variant is visible afterwards. A variant
  // beaten before the restart has its flag cleared and stays hidden.
  HideAll();
  if (DailyArenaActive()) {
    if (UIArenaIcon* today = Variant(CurrentDailyArena())) today->SetActive(true);
  }
}

void UIRandomArenaIconHolder::OnNewDay() {
  GameManager* game = Game();
  if (!game || variants_.empty()) return;
  SaveData_New& data = game->SavedState();
  // Nothing is touched until the kind is bought and enough areas are open; the count and the delay
  // stand still as well.
  if (data.UnlockedAreas() < kAreasNeeded || !ReflectionsPurchased()) return;

  // Still the previous variant: the stored index is overwritten only at the end of the switch.
  UIArenaIcon* current = Variant(CurrentDailyArena());
  if (current && current->active()) {
    Arena* arena = current->GetArena();
    if (arena && arena->State() == ArenaState::Fighting) {
      // Held back until the fight is collected: the post-fight panel hides the button and switches.
      // A day of the delay waits too, so no running fight is hidden away from the map.
      current->DeactivateAfterFight = true;
      return;
    }
  }

  // A delay of 1 becomes 0 and this call still shows nothing; the switch waits for a later one.
  // Flag, index and count keep their values meanwhile, so waiting days do not change the
  // difficulty.
  if (data.ReflectionSpawnDelay > 0) {
    data.ReflectionSpawnDelay -= 1;
    HideAll();
    return;
  }

  const int lowest = MinScalingCount();
  // std::clamp is undefined when the lower bound exceeds the upper one, so the upper is raised to
  // at least the lower.
  const int highest = std::max(lowest, MaxScalingCount());
  // The flag still tells how the previous variant ended, so it must be read before it is set again
  // below. A count of 5 becomes 4 if the variant was left standing and 6 if it was beaten.
  // Saturation keeps a count at the limit of int from wrapping before the clamp.
  const int moved = SaturateToInt(SaturatingAdd(CurrentReflectionScalingCount(), DailyArenaActive() ? -1 : 1));
  SetCurrentReflectionScalingCount(std::clamp(moved, lowest, highest));

  // Hiding comes before showing because both can be the same variant, which would otherwise end up
  // hidden.
  if (current) current->SetActive(false);
  const int index = VariantIndexOn(game->UtcNow().DayOfYear());
  UIArenaIcon* today = Variant(index);
  // Needs no null check: the list was found not empty above, and a day of the year modulo its size
  // lies inside it.
  today->SetActive(true);
  today->RefreshReflectionIcon();
  SetCurrentDailyArena(index);
  SetDailyArenaActive(true);
}

void UIRandomArenaIconHolder::OnFightCompleted(const std::string& arenaID, int) {
  UIArenaIcon* today = Variant(CurrentDailyArena());
  // Wins in other arenas arrive here too and are told apart by identifier.
  if (!today || today->ArenaID() != arenaID) return;
  today->SetActive(false);
  // The stored index stays; the cleared flag is what makes the next switch raise the count.
  SetDailyArenaActive(false);
}

void UIRandomArenaIconHolder::RefreshRef() {
  GameManager* game = Game();
  if (!game) return;
  // Finds the variant by date, not by the stored index, and leaves visibility, flag and count
  // alone.
  if (UIArenaIcon* today = Variant(VariantIndexOn(game->UtcNow().DayOfYear()))) today->RefreshReflectionIcon();
  game->Save(false);
}

// ---- Buying ----------------------------------------------------------------------------------

void UIRandomArenaIconHolder::OnReflectionsUnlocked() {
  GameManager* game = Game();
  // The purchased check keeps a second tap from charging again while the dialog closes.
  if (!game || !Known(type_) || ReflectionsPurchased()) return;
  if (game->PlayerGems() < gemCost_) return;
  game->SpendGems(gemCost_, std::string(KindName(type_)) + "Reflections");
  // A remaining delay would make the OnNewDay call below return before showing a variant.
  game->SavedState().ReflectionSpawnDelay = 0;
  SetReflectionsPurchased();
  unlockPanel_.screen()->Disable(false, true, true, false);
  unlockIcon_.SetShown(false);
  OnNewDay();
  // Must follow OnNewDay, which moves the count by one: reset before it, a kind with its flag
  // unset could start at 1 instead of 0.
  SetCurrentReflectionScalingCount(0);
  // Gems spent on a kind are written at once, with the kind.
  game->Save(true);
}

void UIRandomArenaIconHolder::RefreshSlot() {
  GameManager* game = Game();
  if (!game) return;
  if (Known(type_)) {
    unlockPanel_.gemCostText()->SetText("Cost: " + GuildUtils::GemCost(gemCost_));
    unlockIcon_.SetShown(CanBeBought());
  }
  unlockPanel_.getGemsButton()->Init(gemCost_);
}

// Purchases, gems and open areas may have changed while the slot was disabled, so it is worked out
// anew each time.
void UIRandomArenaIconHolder::OnEnable() { RefreshSlot(); }

}  // namespace zv
