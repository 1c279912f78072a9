#pragma once
// The game's own list of achievements, for a games service that has no list of its own to show (the
// desktop's local profile): every achievement the game authors, with its name, its text, the steps of
// an incremental one and whether it is unlocked. One the game keeps hidden shows as a secret until it
// is revealed or unlocked. The service hands over the player's progress (ShowAchievementList, a later
// frame after the player asked for the list), and the list opens over any tab.
//
// The panel registers itself with the games service when the main scene builds it and takes itself
// off when it goes, so the service never shows a list that is gone.
#include <QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "platform/GamesService.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/ResetPositionOnDisabled.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

struct AchievementEntry;

// One achievement of the list.
class AchievementRow : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(AchievementRowState)
  QML_UNCREATABLE("owned by a screen")
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Label, name)
  ZV_WIDGET(zv::Label, description)
  // "7 / 10", "Unlocked", "Locked" or "Secret".
  ZV_WIDGET(zv::Label, progress)
  ZV_STATE(bool, unlocked, SetUnlocked, false)
  ZV_STATE(bool, secret, SetSecret, false)
  // How far an incremental achievement has come, 0 to 1; negative for one without steps.
  ZV_STATE(double, fraction, SetFraction, -1.0)

 public:
  using Widget::Widget;
  // Shows one achievement as the player stands with it. An incremental one that reached its steps
  // counts as unlocked even when the service has not said so.
  void Show(const AchievementEntry& entry, const AchievementProgress& state);
  // The GamesServiceIds field of the achievement it shows.
  const std::string& Achievement() const { return achievement_; }

 private:
  std::string achievement_;
};

class UIAchievementsPanel : public zv::Node, public IAchievementListView {
  Q_OBJECT
  QML_NAMED_ELEMENT(AchievementsState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList rows READ rows CONSTANT)
  // "12 of 59 unlocked".
  ZV_WIDGET(zv::Label, summary)
  ZV_WIDGET(zv::Button, closeButton)
  ZV_WIDGET(zv::ScrollView, scroll)

 public:
  // One row per authored achievement. Registers with `service` when given.
  explicit UIAchievementsPanel(IGamesService* service);
  ~UIAchievementsPanel() override;
  UIAchievementsPanel(const UIAchievementsPanel&) = delete;
  UIAchievementsPanel& operator=(const UIAchievementsPanel&) = delete;

  // IAchievementListView: the player's progress into the rows, then the list opens at its top.
  void ShowAchievementList(const std::vector<AchievementProgress>& progress) override;
  void Close();

  UIBackableObject* screen() { return &backable_; }
  QVariantList rows() const;
  const std::vector<std::unique_ptr<AchievementRow>>& Rows() const { return rows_; }
  int UnlockedCount() const;

 private:
  void Fill(const std::vector<AchievementProgress>& progress);

  UIBackableObject backable_;
  // The list opens again at its top.
  ResetPositionOnDisabled resetScroll_{QStringLiteral("ResetScroll"), scroll_};
  IGamesService* service_ = nullptr;
  std::vector<std::unique_ptr<AchievementRow>> rows_;
  std::vector<Connection> bindings_;
};

}  // namespace zv
