#pragma once
// The widgets that show numbers: the top bar's gold and gem counters with their advert panels, the
// guild and workshop experience bars, the health and stamina bars of heroes and enemies, and numbers
// drawn with digit pictures. The interface root forwards every gold, gem and experience change to the
// counters and bars; the sliding bars sit in portraits, roster tiles and stats cards.
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/kit/Widgets.h"

namespace zv {

class Entity;

// A number drawn with digit pictures: one glyph per character, "$", "+" and the digits; any other
// character (the group separator) leaves its place empty. The pool of glyphs only grows.
class UIFontText : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(FontTextState)
  QML_UNCREATABLE("built by the game")
  // One entry per pooled glyph: "0".."9", "$", "+", or "" for a hidden glyph.
  Q_PROPERTY(QStringList glyphs READ glyphs NOTIFY glyphsChanged)
 public:
  explicit UIFontText(QString name = QStringLiteral("FontText")) : Node(std::move(name)) {}
  void Initialize(const QString& text);
  const QStringList& glyphs() const { return glyphs_; }
  int PoolSize() const { return static_cast<int>(glyphs_.size()); }
  const QString& CurrentText() const { return currentText_; }
 Q_SIGNALS:
  void glyphsChanged();

 private:
  QStringList glyphs_;
  QString currentText_;
};

// The gold or gem counter of the top bar and its advert panel.
class TopBarMeter : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TopBarMeterState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(bool isGold READ isGold CONSTANT)
  Q_PROPERTY(zv::UIFontText* panelAdValue READ panelAdValue CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* particles READ particles CONSTANT)
  ZV_WIDGET(zv::Picture, currencyImage)  // the counter's own currency
  ZV_WIDGET(zv::Label, currentValue)
  ZV_WIDGET(zv::Label, shortValue)  // the same count abbreviated (147K), for a bar short of room
  ZV_WIDGET(zv::Picture, smallIconImage)
  ZV_WIDGET(zv::Label, smallTextValue)
  ZV_WIDGET(zv::Label, panelTextValue)
  ZV_WIDGET(zv::Button, adsButton)
  ZV_WIDGET(zv::Picture, gemPanelImage)
  ZV_WIDGET(zv::Widget, glowImage)
  ZV_WIDGET(zv::Button, openPanel)  // the counter itself: opens its advert panel

 public:
  TopBarMeter(QString name, bool isGold);

  bool isGold() const { return isGold_; }
  UIFontText* panelAdValue() { return &panelAdValue_; }
  ParticleEmitter* particles() { return &particles_; }

  // Counts from one value to the other; a rise waits first.
  void AddValue(std::int64_t initialValue, std::int64_t finalValue, float bonusDelay);
  // Shows the value at once, with no count (the load).
  void SetValue(std::int64_t value);
  // Whether an advert can be shown now (the panel's reward number shows only then).
  std::function<bool()> adReady;

  float valueUpDuration = 2;
  float valueUpDelay = 1;

  // The advert panels, refreshed each frame after the count.
  void RefreshGoldPanel();
  void RefreshGemPanel();

 protected:
  void Update(float dt) override;

 private:
  bool AdReady() const { return adReady ? adReady() : true; }
  // An advert panel out of charges: "Done" (nothing to wait for) shows no network, else the wait.
  void ShowRecharge(const QString& recharge);
  // The count in full and abbreviated.
  void ShowCount(std::int64_t value);

  bool isGold_;
  UIFontText panelAdValue_{QStringLiteral("PanelAdValue")};
  ParticleEmitter particles_;
  std::int64_t initialValue_ = 0;
  std::int64_t finalValue_ = 0;
  float timer_ = 0;
  float delayTimer_ = 0;
};

enum class ExpType : int { Guild = 0, Workshop = 1 };

// The guild or workshop experience bar: fills toward the experience reached, to full and again for each
// level-up on the way.
class UIExpBar : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ExpBarState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Slider, slider)
  ZV_WIDGET(zv::Label, levelText)
  ZV_WIDGET(zv::Label, expText)
  ZV_WIDGET(zv::Widget, hideWhenMaxed)

 public:
  // The second experience text and the bar's place, kept as the bar's rules set them: the views show
  // one experience text per bar and lay the bar out themselves.
  Label* expText2() { return &expText2_; }
  Pose* pose() { return &pose_; }

  // `withTexts`: the bar shows the two experience texts (guild bars only).
  UIExpBar(QString name, ExpType type, bool withTexts);

  ExpType Type() const { return type_; }
  void AddExp(int finalExp, int levelUps);
  void Clear();
  int LevelUpsOwed() const { return levelUps_; }
  float expUpDuration = 1.5f;

 protected:
  void OnCreate() override;
  void Update(float dt) override;

 private:
  int CurrentLevel() const;
  float FullLevelExp() const;
  void StartFill();

  Label expText2_;
  Pose pose_;
  ExpType type_;
  bool withTexts_;
  float sliderInitialValue_ = 0;
  float sliderTargetValue_ = 0;
  float expUpTimer_ = 0;
  int levelUps_ = 0;
  int finalExp_ = 0;
};

// The authored fill of a combatant's health bar: the settings' purple for an eternal combatant (an
// aspect's foes, who keep what they lose), else their green. Invalid when the settings give no colour;
// the view then keeps its own.
QColor HealthBarColor(bool eternal);

// A health or stamina bar of one combatant, with a trailing bar that follows timed changes. The bar is
// the one place that knows whether its combatant is eternal (its fill) and, for stamina, whether it
// shows a rest under way: the cards and slots that hold a bar read both from it.
class UISlidingBar : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlidingBarState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(float trailing READ trailing NOTIFY trailingChanged)
  Q_PROPERTY(bool eternal READ eternal NOTIFY trailingChanged)
  Q_PROPERTY(QColor color READ color NOTIFY trailingChanged)
  Q_PROPERTY(bool isHealthBar READ isHealthBar CONSTANT)
  ZV_WIDGET(zv::Slider, slider)
  ZV_WIDGET(zv::Label, text)
  // A stamina bar refreshed while its hero rests: it follows the rest (the views dim it).
  ZV_STATE(bool, resting, SetResting, false)

 public:
  struct Options {
    bool isHealthBar = true;
    bool showMaxValue = false;
    bool onlyShowCurrentValue = false;
    bool frontImage = true;
  };
  UISlidingBar(QString name, Options options);

  void Init(Entity* entity, bool showLowestHealth, bool eternal);
  void Refresh(bool showCurrentHealth);
  void SetSliderValueOverTime(float value, float duration);
  void RefreshBarColor(bool eternal);
  float SliderValue() const { return slider_.value(); }
  float trailing() const { return trailing_; }
  bool eternal() const { return eternal_; }
  QColor color() const { return HealthBarColor(eternal_); }
  bool isHealthBar() const { return options_.isHealthBar; }
  Entity* CurrentEntity() const { return entity_; }

 Q_SIGNALS:
  void trailingChanged();

 protected:
  void Update(float dt) override;

 private:
  void SetTrailing(float value);
  void WriteAimText(float value);

  Options options_;
  bool showLowestHealth_ = true;
  bool eternal_ = false;
  float trailing_ = 0;
  Entity* entity_ = nullptr;
  float lerpingDuration_ = 0;
  float lerpingTimer_ = 0;
  float lerpingInitialValue_ = 0;
  float lerpingFinalValue_ = 0;
};

}  // namespace zv
