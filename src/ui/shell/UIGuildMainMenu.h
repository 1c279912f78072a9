#pragma once
// The guild hall, home screen of the Guild tab: a room that grows with the guild. Four props arrive as
// heroes are recruited, the map on the wall once the third area is open and the cat once the fifth is;
// the quest banner hangs while daily quests are active; the quest board, the codex and the door to the
// other save slots lead to their screens once those make sense. The props bob and shake when tapped,
// the papers rustle, the carpet sparkles where it is tapped and every fifth tap on it makes the cat
// peek.
//
// What is shown is derived from the saved state each time the hall is shown and at the end of a load;
// the hall itself keeps only its tap counts, which start at 0 with every scene.
#include <array>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/HallDecorations.h"

namespace zv {

class UIManager;

class UIGuildMainMenu : public zv::Node, public HallTaps {
  Q_OBJECT
  QML_NAMED_ELEMENT(GuildHallState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::Hover* prop1 READ prop1 CONSTANT)
  Q_PROPERTY(zv::Hover* prop2 READ prop2 CONSTANT)
  Q_PROPERTY(zv::Hover* prop3 READ prop3 CONSTANT)
  Q_PROPERTY(zv::Hover* prop4 READ prop4 CONSTANT)
  Q_PROPERTY(zv::Hover* questBanner READ questBanner CONSTANT)
  Q_PROPERTY(zv::UIParticleTrigger* paper1 READ paper1 CONSTANT)
  Q_PROPERTY(zv::UIParticleTrigger* paper2 READ paper2 CONSTANT)
  Q_PROPERTY(zv::UIParticleTrigger* paper3 READ paper3 CONSTANT)
  Q_PROPERTY(zv::UICarpet* carpet READ carpet CONSTANT)
  Q_PROPERTY(zv::UIKittyCat* cat READ cat CONSTANT)
  ZV_WIDGET(zv::Button, questButton)
  ZV_WIDGET(zv::Button, codex)
  ZV_WIDGET(zv::Button, saveSlots)
  ZV_WIDGET(zv::Widget, mapDecoration)

 public:
  // Click indices of the decorations that report their taps.
  static constexpr int kPaper1 = 0;
  static constexpr int kPaper2 = 1;
  static constexpr int kPaper3 = 2;
  static constexpr int kShortcut = 3;
  static constexpr int kCarpet = 10;
  // Taps of the carpet that make the cat peek.
  static constexpr int kCarpetTapsPerPeek = 5;

  // Builds the props, papers, carpet and cat, and binds the three buttons to the root's hooks.
  explicit UIGuildMainMenu(UIManager& ui);
  ~UIGuildMainMenu() override;

  Hover* prop1() { return props_[0]; }
  Hover* prop2() { return props_[1]; }
  Hover* prop3() { return props_[2]; }
  Hover* prop4() { return props_[3]; }
  Hover& Prop(int index) { return *props_.at(static_cast<std::size_t>(index)); }
  Hover* questBanner() { return banner_; }
  UIParticleTrigger* paper1() { return papers_[0]; }
  UIParticleTrigger* paper2() { return papers_[1]; }
  UIParticleTrigger* paper3() { return papers_[2]; }
  UIParticleTrigger& Paper(int index) { return *papers_.at(static_cast<std::size_t>(index)); }
  UICarpet* carpet() { return carpet_; }
  UIKittyCat* cat() { return cat_; }

  // Shows what the guild has earned; nothing before the game is initialised.
  void Refresh();
  // The quest banner alone, as quests are added and completed.
  void RefreshBanner();
  void OnPressed(int number) override;

  int paper1Pressed = 0;
  int paper2Pressed = 0;
  int paper3Pressed = 0;
  int carpetPressed = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RunShortcut();

  UIManager& ui_;
  std::array<Hover*, 4> props_{};
  Hover* banner_ = nullptr;
  std::array<UIParticleTrigger*, 3> papers_{};
  UICarpet* carpet_ = nullptr;
  UIKittyCat* cat_ = nullptr;
  std::vector<Connection> clicks_;
};

}  // namespace zv
