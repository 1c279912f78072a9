/*
 * Builds the decorations of the guild hall, shows them according to the guild's progress and
 * answers taps on them. The constructor makes them all; props, banner, cat and buttons start
 * hidden until Refresh, run whenever the hall is enabled, reads the saved state. Taps arrive in
 * OnPressed as click indices, which wake the hall and raise the counts for the papers and the
 * carpet. The banner's index leads to RunShortcut, which, with cheats on, reads the three paper
 * counts as a code and clears them.
 */
#include "ui/shell/UIGuildMainMenu.h"

#include <QColor>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "flow/GameManager.h"
#include "flow/QuestManager.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Inventory.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/Clips.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

// The area whose arenas the first development shortcut starts again.
constexpr int kShortcutArea = 9;
constexpr int kShortcutUpgradeLevel = 12;

// A short burst of particles, for a tap.
void TapBurst(ParticleEmitter& particles, const QColor& color, float speed, float size, int count) {
  particles.SetLook(color);
  EmitterSettings& s = particles.Settings();
  s.loop = false;
  s.duration = 0.25f;
  // Spreads the count over the burst: 14 particles in 0.25 seconds make a rate of 56 per second.
  // The cap below leaves four spare.
  s.rate = static_cast<float>(count) / s.duration;
  s.lifeMin = 0.45f;
  s.lifeMax = 0.9f;
  s.speedMin = speed * 0.4f;
  s.speedMax = speed;
  s.sizeMin = size * 0.6f;
  s.sizeMax = size;
  s.endSize = 0.2f;
  s.gravity = 40;
  s.radius = 10;
  s.maxParticles = count + 4;
}

// One row of the table below. The constructor indexes kProps and props_ with the same number, so
// the table needs a row for each slot of props_.
struct PropLook {
  const char* name{};
  HoverMotion motion;
  QColor sparks;
};

// The four props in the order they arrive: the lantern, the bird cage, the crystal ball and the
// spell book. The hanging ones swing more than they bob; the floating ones the other way round.
const PropLook kProps[] = {
    {"Lantern", {2.0f, 1.4f, 0.9f, 6.0f, 22.0f}, QColor(0xF5, 0xC8, 0x4B)},
    {"BirdCage", {2.5f, 1.1f, 0.8f, 7.0f, 26.0f}, QColor(0xEF, 0xE6, 0xD2)},
    {"CrystalBall", {4.0f, 1.8f, 0.6f, 4.0f, 30.0f}, QColor(0x8F, 0xD8, 0xF0)},
    {"SpellBook", {5.0f, 1.2f, 0.7f, 5.0f, 24.0f}, QColor(0xC7, 0x8B, 0xF0)},
};

// Each clip keys the same four properties, even those it holds still, so a clip that follows
// another one does not inherit a lean, a shift or a visible bubble. The keys of each start and end
// at the resting pose.
void AuthorCatClips(ClipPlayer& clips, UIKittyCat& cat) {
  Pose& pose = *cat.pose();
  Pose& bubble = *cat.bubble();
  bubble.SetOpacity(0);
  // One breath; the cat takes them one after another while the hall is awake (UIKittyCat::Wake).
  clips.AddClip({UIKittyCat::kIdle,
                 3.0f,
                 false,
                 {track::Scale(pose, {{0, 1}, {1.5f, 1.035f}, {3.0f, 1}}), track::Rotation(pose, {{0, 0}, {3.0f, 0}}),
                  track::X(pose, {{0, 0}, {3.0f, 0}}), track::Opacity(bubble, {{0, 0}, {3.0f, 0}})}});
  clips.AddClip(
      {UIKittyCat::kYawn,
       1.8f,
       false,
       {track::Scale(pose, {{0, 1}, {0.5f, 1.14f}, {1.3f, 1.12f}, {1.8f, 1}}),
        track::Rotation(pose, {{0, 0}, {0.5f, -7}, {1.3f, -7}, {1.8f, 0}}), track::X(pose, {{0, 0}, {1.8f, 0}}),
        track::Opacity(bubble, {{0, 0}, {0.3f, 1}, {1.4f, 1}, {1.8f, 0}})}});
  clips.AddClip(
      {UIKittyCat::kPeek,
       2.0f,
       false,
       {track::Scale(pose, {{0, 1}, {2.0f, 1}}), track::Rotation(pose, {{0, 0}, {0.4f, -18}, {1.5f, -18}, {2.0f, 0}}),
        track::X(pose, {{0, 0}, {0.4f, -16}, {1.5f, -16}, {2.0f, 0}}),
        track::Opacity(bubble, {{0, 0}, {0.4f, 1}, {1.5f, 1}, {2.0f, 0}})}});
}

}  // namespace

UIGuildMainMenu::UIGuildMainMenu(UIManager& ui) : Node(QStringLiteral("GuildMainMenu")), ui_(ui) {
  for (std::size_t i = 0; i < props_.size(); ++i) {
    const PropLook& look = kProps[i];
    auto& prop = Make<Hover>(QString::fromLatin1(look.name), look.motion);
    TapBurst(prop.Particles(), look.sparks, 70, 5, 14);
    prop.guildMenu = this;
    prop.SetActive(false);
    props_[i] = &prop;
  }
  // The banner carries kShortcut as its click index, so a tap on it ends up in RunShortcut.
  banner_ = &Make<Hover>(QStringLiteral("QuestBanner"), HoverMotion{1.5f, 0.8f, 0.8f, 5.0f, 20.0f}, kShortcut);
  TapBurst(banner_->Particles(), QColor(0xF3, 0xD6, 0x9A), 60, 4, 12);
  banner_->guildMenu = this;
  banner_->SetActive(false);

  // Names count from 1 and click indices from 0: Paper1 reports kPaper1, which is 0.
  const int paperIndices[] = {kPaper1, kPaper2, kPaper3};
  for (std::size_t i = 0; i < papers_.size(); ++i) {
    auto& paper = Make<UIParticleTrigger>(QStringLiteral("Paper") + QString::number(i + 1), 2, paperIndices[i]);
    // A puff of dust, then a glint.
    TapBurst(paper.Particles(0), QColor(0xA6, 0x9C, 0xB3), 40, 4, 10);
    TapBurst(paper.Particles(1), QColor(0xF3, 0xD6, 0x9A), 80, 3, 6);
    paper.guildMenu = this;
    papers_[i] = &paper;
  }
  carpet_ = &Make<UICarpet>(QStringLiteral("Carpet"), kCarpet);
  TapBurst(carpet_->Particles(), QColor(0xF5, 0xE6, 0x9A), 90, 5, 16);
  carpet_->guildMenu = this;

  cat_ = &Make<UIKittyCat>();
  AuthorCatClips(cat_->Make<ClipPlayer>(), *cat_);
  cat_->SetActive(false);

  // The casts give the list one element type, since three of these are Buttons and one a plain
  // Widget. Hiding them here matters because Refresh leaves everything as it is until the game is
  // initialised.
  for (Widget* button : {static_cast<Widget*>(&questButton_), static_cast<Widget*>(&codex_),
                         static_cast<Widget*>(&saveSlots_), static_cast<Widget*>(&mapDecoration_)})
    button->SetShown(false);
  // The hooks and the save slot panel are looked up at the click, not here, so they may be filled
  // in after the hall is built.
  clicks_.push_back(questButton_.Clicked.Subscribe([this] {
    if (ui_.hooks.openQuestPage) ui_.hooks.openQuestPage();
  }));
  clicks_.push_back(codex_.Clicked.Subscribe([this] {
    if (ui_.hooks.openCodex) ui_.hooks.openCodex();
  }));
  clicks_.push_back(saveSlots_.Clicked.Subscribe([this] {
    if (ui_.SaveSlotPanel) ui_.SaveSlotPanel->Enable(false, true, false);
  }));
}

UIGuildMainMenu::~UIGuildMainMenu() = default;

void UIGuildMainMenu::Refresh() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Initialized()) return;
  const SaveData_New& data = game->SavedState();
  const auto heroes = static_cast<int>(game->RecruitedAdventurers().size());
  const int areas = data.UnlockedAreas();
  // The props need 4, 7, 10 and 13 heroes. With 7 the first two show: 7 > 3 and 7 > 6, but not 7 >
  // 9.
  for (std::size_t i = 0; i < props_.size(); ++i) props_[i]->SetActive(heroes > 3 * static_cast<int>(i + 1));
  mapDecoration_.SetShown(areas > 2);
  cat_->SetActive(areas > 4);
  RefreshBanner();
  // A button whose screen the game lacks stays hidden.
  questButton_.SetShown(static_cast<bool>(ui_.hooks.openQuestPage));
  codex_.SetShown(ui_.hooks.openCodex && game->GuildLevel() > 4);
  saveSlots_.SetShown(ui_.SaveSlotPanel && (areas >= 5 || data.Slots.size() > 1));
  // TipsSeen is a set of bits; the help particles play while the guild's bit is clear.
  if ((data.TipsSeen & static_cast<std::int32_t>(TipCategory::Guild)) == 0) {
    if (ParticleEmitter* help = ui_.TutorialParticles()) help->Play();
  }
}

void UIGuildMainMenu::RefreshBanner() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Initialized()) return;
  banner_->SetActive(!game->QuestManagerValue().ActiveQuests().empty());
}

void UIGuildMainMenu::OnEnable() {
  Refresh();
  ui_.WakeAmbientParticles();
}

void UIGuildMainMenu::OnDisable() {
  // Neither may stay open on the Guild tab's stack while another tab is shown.
  for (UIBackableObject* screen : {ui_.QuestPage, ui_.Codex}) {
    if (screen) screen->Disable(false, true, true, true);
  }
}

void UIGuildMainMenu::OnPressed(int number) {
  ui_.WakeAmbientParticles();
  for (Hover* prop : props_) prop->Wake();
  banner_->Wake();
  cat_->Wake();
  switch (number) {
    case kPaper1:
      ++paper1Pressed;
      break;
    case kPaper2:
      ++paper2Pressed;
      break;
    case kPaper3:
      ++paper3Pressed;
      break;
    case kShortcut:
      RunShortcut();
      break;
    case kCarpet:
      // The fifth tap brings the count to 5, which resets it and makes the cat peek; the four
      // before it just count.
      if (++carpetPressed >= kCarpetTapsPerPeek) {
        carpetPressed = 0;
        cat_->Peek();
      }
      break;
    default:
      break;
  }
}

// Development shortcuts, chosen by the three paper counts, for the game manager's cheat switch, which is
// off in play.
void UIGuildMainMenu::RunShortcut() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->developer.enableCheats) return;
  // Copied and then cleared, so each run starts a new code. The match is exact: counts of 2, 0, 0
  // run nothing but are cleared too. With cheats off the return above leaves the counts as they
  // are.
  const std::array counts{paper1Pressed, paper2Pressed, paper3Pressed};
  paper1Pressed = paper2Pressed = paper3Pressed = 0;
  if (counts == std::array{1, 0, 0}) {
    for (auto& [id, arena] : game->Arenas()) {
      if (!arena || arena->ZoneID() != kShortcutArea) continue;
      arena->SetKillCount(0);
      arena->RefreshEnemies(0);
    }
    game->Save(false);
  } else if (counts == std::array{0, 1, 0}) {
    game->developer.newDay = true;
  } else if (counts == std::array{0, 0, 1}) {
    game->ToggleInstantTimers();
  } else if (counts == std::array{1, 1, 1}) {
    // The player's best pieces: those of the highest item level held.
    std::vector<std::shared_ptr<EquippableItem>> pieces;
    int best = -1;
    for (const auto& item : game->PlayerInventory().EquippableItems()) {
      if (auto piece = std::dynamic_pointer_cast<EquippableItem>(item)) {
        best = std::max(best, piece->ItemLevel());
        pieces.push_back(std::move(piece));
      }
    }
    // A second pass, because the highest level is known only once all pieces are seen. For levels
    // 12, 30 and 30 both pieces of level 30 are set to kShortcutUpgradeLevel.
    for (const auto& piece : pieces) {
      if (piece->ItemLevel() == best) piece->CheatSetUpgradeLevel(kShortcutUpgradeLevel);
    }
  }
}

}  // namespace zv
