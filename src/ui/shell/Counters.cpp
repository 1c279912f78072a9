/*
 * Turns counts and ratios from the game into label texts, slider positions and pictures, and moves
 * them over time. Timed changes share one pattern: a call such as AddValue, AddExp or
 * SetSliderValueOverTime stores a start, an end and a timer, and Update(dt) then counts the timer
 * down and shows the value in between. The top bar counter also redraws its advert panel from the
 * save on each Update once the game is initialized, and the experience bar plays one full fill for
 * each level-up owed. A sliding bar needs its Entity from Init before Refresh shows anything.
 */
#include "ui/shell/Counters.h"

#include <algorithm>

#include "core/AbbrevationUtility.h"
#include "core/Constants.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Entity.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

QString Grouped(std::int64_t value) { return QString::fromStdString(FormatGrouped(value)); }
// The value passes through a float, which holds about seven significant digits, so this suits
// short texts such as 147K and not an exact count.
QString Abbreviated(std::int64_t value) {
  return QString::fromStdString(AbbrevationUtility::AbbreviateNumber(static_cast<float>(value)));
}
// Clamping t lets callers pass a time beyond the end: Lerp(0.2, 0.8, 1.5) gives 0.8.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// Can be null, so the widgets test the result and return early or fall back to fixed values such
// as level 1 or 100 stamina.
GameManager* Game() { return GameManager::Instance(); }

const UISettings& Pictures() { return UISettings::Instance(); }

// The guild level where guild experience stops, outside the Endless mode.
constexpr int kTopGuildLevel = 50;

bool GuildAtTopLevel(GameManager& game) {
  return game.GuildLevel() >= kTopGuildLevel && game.SavedState().CurrentGameMode() != GameMode::Endless;
}

}  // namespace

// ===== UIFontText ==============================================================================

void UIFontText::Initialize(const QString& text) {
  // An unchanged text emits no signal, so calling this every frame, as the advert panels do, costs
  // the view nothing.
  if (text == currentText_ && glyphs_.size() >= text.size()) return;
  currentText_ = text;
  while (glyphs_.size() < text.size()) glyphs_.append(QString());
  for (qsizetype i = 0; i < glyphs_.size(); ++i) {
    // Glyphs past the end are blanked, not removed: going from "1250" to "90" leaves "9", "0", "",
    // "".
    if (i >= text.size()) {
      glyphs_[i] = QString();
      continue;
    }
    const QChar c = text[i];
    // isDigit() also accepts digits of other scripts, so the test under 128 narrows it to 0 to 9.
    glyphs_[i] = (c.isDigit() && c.unicode() < 128) || c == u'$' || c == u'+' ? QString(c) : QString();
  }
  Q_EMIT glyphsChanged();
}

// ===== TopBarMeter =============================================================================

TopBarMeter::TopBarMeter(QString name, bool isGold)
    : Node(std::move(name)), isGold_(isGold), particles_(QStringLiteral("Sparkle")) {
  Adopt(panelAdValue_);
  Adopt(particles_);
  EmitterSettings& s = particles_.Settings();
  s.rate = 6;
  s.lifeMin = 0.8f;
  s.lifeMax = 1.4f;
  s.speedMin = s.speedMax = 0.8f;
  s.sizeMin = s.sizeMax = 0.8f;
  s.radius = 14;
  s.maxParticles = 16;
  particles_.SetLook(isGold ? QColor(0xF5, 0xC8, 0x4B) : QColor(0x8F, 0xD8, 0xF0));
  const UISettings& pictures = Pictures();
  ShowPicture(currencyImage_, isGold ? pictures.goldSprite : pictures.gemSprite);
  ShowPicture(smallIconImage_, isGold ? pictures.goldSprite : pictures.gemSprite);
  ShowPicture(gemPanelImage_, isGold ? pictures.goldSpriteCircleFancy : pictures.gemSpriteFancy);
  ShowCount(0);
}

void TopBarMeter::ShowCount(std::int64_t value) {
  currentValue_.SetText(Grouped(value));
  shortValue_.SetText(Abbreviated(value));
}

// Only sets up the count; Update() shows it. A rise waits valueUpDelay + bonusDelay first, while a
// fall adds no wait. A call made during a count starts from the initialValue given, not from the
// number on show.
void TopBarMeter::AddValue(std::int64_t initialValue, std::int64_t finalValue, float bonusDelay) {
  initialValue_ = initialValue;
  finalValue_ = finalValue;
  timer_ = valueUpDuration;
  if (initialValue < finalValue) delayTimer_ = valueUpDelay + bonusDelay;
}

void TopBarMeter::SetValue(std::int64_t value) {
  initialValue_ = finalValue_ = value;
  // Both timers are cleared, or a count under way would overwrite the value on the next frame.
  timer_ = delayTimer_ = 0;
  ShowCount(value);
}

void TopBarMeter::Update(float dt) {
  GameManager* game = Game();
  // The timers stand still until the game is initialized, so a count asked for earlier still plays
  // in full.
  if (!game || !game->Initialized()) return;
  if (delayTimer_ > 0) {
    delayTimer_ -= dt;
  } else if (timer_ > 0) {
    timer_ -= dt;
    // t is elapsed seconds, not a share of the duration. With the default duration of 2, a count
    // from 1000 to 1500 reads 1250 after half a second, ends after one second and holds for the
    // other. A duration under 1 would stop short of the final value.
    const double t = std::clamp(static_cast<double>(valueUpDuration - timer_), 0.0, 1.0);
    const double value = static_cast<double>(initialValue_) + (static_cast<double>(finalValue_ - initialValue_)) * t;
    ShowCount(static_cast<std::int64_t>(value));
  }
  if (isGold_)
    RefreshGoldPanel();
  else
    RefreshGemPanel();
}

// Picks one of three states, in this order: no charges left (the wait or the network notice),
// charges but no paid area (grey picture and a hint), or adverts on offer (glow, sparkle and the
// charges left).
void TopBarMeter::RefreshGoldPanel() {
  GameManager* game = Game();
  if (!game) return;
  SaveData_New& data = game->SavedState();
  const int plantGold = GlobalSettings::Instance().PlantGold();
  panelAdValue_.Initialize(Grouped(plantGold));
  if (data.GoldAdCharges() <= 0) {
    panelAdValue_.SetActive(false);
    glowImage_.SetShown(false);
    if (particles_.IsPlaying()) particles_.Stop();
    ShowRecharge(QString::fromStdString(game->PlantRemainingDuration()));
    return;
  }
  adsButton_.SetInteractable(true);
  smallTextValue_.SetText(Grouped(plantGold));
  if (data.PaidAreas() <= 0) {
    panelAdValue_.SetActive(false);
    ShowPicture(gemPanelImage_, Pictures().goldSpriteCircleFancyGray, true);
    panelTextValue_.SetText("Unlock area 1 to enable gold ads.");
    glowImage_.SetShown(false);
    return;
  }
  // The reward number needs an advert ready to show, but the panel and its glow depend on the
  // charges alone.
  panelAdValue_.SetActive(AdReady());
  ShowPicture(gemPanelImage_, Pictures().goldSpriteCircleFancy, false);
  ShowPicture(smallIconImage_, Pictures().plusIcon);
  panelTextValue_.SetText(QStringLiteral("Gold Ads remaining: ") + QString::number(data.GoldAdCharges()));
  glowImage_.SetShown(true);
  if (!particles_.IsPlaying()) particles_.Play();
}

void TopBarMeter::RefreshGemPanel() {
  GameManager* game = Game();
  if (!game) return;
  SaveData_New& data = game->SavedState();
  const IAPSettings& iap = IAPSettings::Instance();
  if (data.GemCharges > 0) {
    const int reward = iap.GetAdsGemValue();
    adsButton_.SetInteractable(true);
    panelAdValue_.SetActive(AdReady());
    panelAdValue_.Initialize(Grouped(reward));
    ShowPicture(gemPanelImage_, Pictures().gemSpriteFancy, false);
    ShowPicture(smallIconImage_, Pictures().plusIcon);
    smallTextValue_.SetText(QStringLiteral("<b>") + Grouped(reward) + QStringLiteral("</b>"));
    panelTextValue_.SetText(QStringLiteral("Gem Ads: ") + QString::number(data.GemCharges));
    if (!particles_.IsPlaying()) {
      const std::size_t count = iap.AdsGemsBonuses.size();
      // The sparkle grows with the charges left: 3 charges out of 6 bonuses give 0.4 + 0.4 * 0.5 =
      // 0.6, and a speed of 1.2. An empty bonus list gives 0.4 and avoids dividing by zero. The
      // size is worked out only when the emitter starts.
      const float size =
          count == 0 ? 0.4f : 0.4f + 0.4f * (static_cast<float>(data.GemCharges) / static_cast<float>(count));
      particles_.SetStartSize(size);
      particles_.SetStartSpeed(size * 2);
      particles_.Play();
    }
    glowImage_.SetShown(true);
    return;
  }
  smallTextValue_.SetText(QString());
  panelAdValue_.SetActive(false);
  ShowRecharge(QString::fromStdString(game->GemsRemainingDuration()));
  glowImage_.SetShown(false);
  if (particles_.IsPlaying()) particles_.Stop();
}

void TopBarMeter::ShowRecharge(const QString& recharge) {
  // Compared word for word with the duration text from the game manager, so a change to "Done"
  // there must be made here too.
  const bool waiting = recharge != QStringLiteral("Done");
  adsButton_.SetInteractable(waiting);
  const UISettings& pictures = Pictures();
  if (isGold_) {
    ShowPicture(gemPanelImage_, waiting ? pictures.goldSpriteCircleFancy : pictures.goldSpriteCircleFancyGray,
                !waiting);
  } else {
    ShowPicture(gemPanelImage_, waiting ? pictures.gemSpriteFancy : pictures.gemSpriteFancyGray, !waiting);
  }
  ShowPicture(smallIconImage_, waiting ? pictures.waitingIcon : pictures.noNetworkIcon);
  smallTextValue_.SetText(waiting ? recharge : QStringLiteral("Network"));
  panelTextValue_.SetText(waiting ? QString(QStringLiteral("Come back in: ") + recharge)
                                  : QStringLiteral("No Network"));
}

// ===== UIExpBar ================================================================================

UIExpBar::UIExpBar(QString name, ExpType type, bool withTexts)
    : Node(std::move(name)), type_(type), withTexts_(withTexts) {
  expText_.SetShown(withTexts);
  expText2_.SetShown(withTexts);
}

int UIExpBar::CurrentLevel() const {
  GameManager* game = Game();
  if (!game) return 1;
  return type_ == ExpType::Workshop ? game->SavedState().WorkshopLevel() : game->GuildLevel();
}

// Falls back to 1 without a game, which keeps the division in StartFill() valid.
float UIExpBar::FullLevelExp() const {
  GameManager* game = Game();
  if (!game) return 1;
  return static_cast<float>(type_ == ExpType::Workshop ? game->WorkshopLevelupExp() : game->GuildLevelUpExp());
}

void UIExpBar::OnCreate() { levelText_.SetText(QString::number(CurrentLevel())); }

// Level-ups add to those still owed, while finalExp replaces the last one, since it is the
// experience within the level finally reached. The fill restarts from where the slider stands.
void UIExpBar::AddExp(int finalExp, int levelUps) {
  levelUps_ += levelUps;
  finalExp_ = finalExp;
  StartFill();
}

void UIExpBar::StartFill() {
  sliderInitialValue_ = slider_.value();
  const float full = FullLevelExp();
  // A guild at the top level gains nothing more: its bar stands full under "Max Level", whatever
  // experience was left over from the last level-up.
  GameManager* game = Game();
  const bool topped = type_ == ExpType::Guild && game && GuildAtTopLevel(*game);
  // While level-ups are owed the target is a full bar. AddExp(30, 2) with 120 needed for the level
  // fills to 1, empties, fills to 1 again, empties, then stops at 30 / 120 = 0.25.
  sliderTargetValue_ = levelUps_ > 0 || topped ? 1.0f : (full > 0 ? static_cast<float>(finalExp_) / full : 0.0f);
  expUpTimer_ = expUpDuration;
}

// Drops the fill under way together with the level-ups owed; otherwise Update() would go on
// playing them.
void UIExpBar::Clear() {
  slider_.SetValue(0);
  expUpTimer_ = 0;
  levelUps_ = 0;
  levelText_.SetText(QString::number(CurrentLevel()));
}

void UIExpBar::Update(float dt) {
  if (expUpTimer_ > 0) {
    expUpTimer_ -= dt;
    // Elapsed seconds serve as t, so with the default 1.5 the bar arrives after one second and
    // rests for half a second before the next fill.
    slider_.SetValue(Lerp(sliderInitialValue_, sliderTargetValue_, expUpDuration - expUpTimer_));
    if (expUpTimer_ <= 0 && levelUps_ > 0) {
      levelText_.SetText(QString::number(CurrentLevel()));
      // The count must drop and the slider return to 0 before StartFill(), which reads both to
      // choose the next start and target.
      --levelUps_;
      slider_.SetValue(0);
      StartFill();
    }
  }
  GameManager* game = Game();
  if (!game) return;
  const bool endless = game->SavedState().CurrentGameMode() == GameMode::Endless;
  if (withTexts_) {
    // These are the guild's numbers whatever type_ is, which is why only guild bars may have the
    // texts.
    const QString text = GuildAtTopLevel(*game) ? QStringLiteral("Max Level")
                                                : QString::number(game->GuildExp()) + QStringLiteral(" / ") +
                                                      QString::number(game->GuildLevelUpExp());
    expText_.SetText(text);
    expText2_.SetText(text);
  }
  if (type_ == ExpType::Workshop && !endless && game->SavedState().WorkshopLevel() == Constants::MAXWORKSHOPLEVEL()) {
    hideWhenMaxed_.SetShown(false);
    pose_.SetX(220);
  }
}

// ===== UISlidingBar ============================================================================

QColor HealthBarColor(bool eternal) {
  const PictureRef& bar = eternal ? Pictures().healthBarPurple : Pictures().healthBarGreen;
  return bar.primary.empty() ? QColor() : QColor(QString::fromStdString(bar.primary));
}

UISlidingBar::UISlidingBar(QString name, Options options) : Node(std::move(name)), options_(options) {}

void UISlidingBar::SetTrailing(float value) {
  if (trailing_ == value) return;
  trailing_ = value;
  Q_EMIT trailingChanged();
}

void UISlidingBar::Init(Entity* entity, bool showLowestHealth, bool eternal) {
  entity_ = entity;
  SetResting(false);
  // Must be set before Refresh(), which reads it to choose between the lowest health and a full
  // bar.
  showLowestHealth_ = showLowestHealth;
  Refresh(false);
  SetTrailing(showLowestHealth ? 1.0f : 0.0f);
  RefreshBarColor(eternal);
}

void UISlidingBar::RefreshBarColor(bool eternal) {
  if (eternal_ == eternal) return;
  eternal_ = eternal;
  // The eternal and color properties share this signal, so views re-read the fill colour through
  // it.
  Q_EMIT trailingChanged();
}

// Shows one of three layouts: stamina left, maximum health alone, or current health. Only the
// stamina layout uses showCurrentHealth, to choose between current and last known wounds. Without
// an entity the bar keeps what it shows.
void UISlidingBar::Refresh(bool showCurrentHealth) {
  if (!entity_) return;
  if (!options_.isHealthBar) {
    SetResting(showCurrentHealth);
    const float wounds = showCurrentHealth ? entity_->CurrentWounds() : entity_->LastKnownWounds();
    const float maxStamina = Game() ? Game()->MaxStamina() : 100.0f;
    // Wounds are the share lost: 0.25 with a maximum of 100 reads "75/100" and sets the slider to
    // 0.75.
    text_.SetText(QString::number(RoundToInt((1 - wounds) * maxStamina)) + QStringLiteral("/") +
                  QString::number(RoundToInt(maxStamina)));
    slider_.SetValue(1 - wounds);
    return;
  }
  const std::int64_t maxHealth = entity_->MaxHealth();
  if (options_.showMaxValue) {
    // Up to five digits are written in full; 100000 is the first value to be abbreviated.
    QString value = maxHealth <= 99999 ? Grouped(maxHealth) : Abbreviated(maxHealth);
    if (showLowestHealth_) {
      const float lowest = entity_->LowestHealthRatioReached();
      slider_.SetValue(lowest);
      if (lowest == 0) value += QStringLiteral("  (Fainted)");
    } else {
      slider_.SetValue(1);
    }
    text_.SetText(value);
    return;
  }
  // Avoids dividing by zero below; the bar stands full beside a "0".
  if (maxHealth <= 0) {
    text_.SetText(QStringLiteral("0"));
    slider_.SetValue(1);
    return;
  }
  const std::int64_t current = entity_->CurrentHealth();
  text_.SetText(options_.onlyShowCurrentValue ? Abbreviated(current)
                                              : Abbreviated(current) + QStringLiteral("/") + Abbreviated(maxHealth));
  slider_.SetValue(static_cast<float>(static_cast<double>(current) / static_cast<double>(maxHealth)));
}

// Writes the number that a slider ratio stands for, without asking the entity for its current
// health, so the text can run along with a timed change.
void UISlidingBar::WriteAimText(float value) {
  if (options_.isHealthBar && entity_) {
    const std::int64_t maxHealth = entity_->MaxHealth();
    text_.SetText(Abbreviated(RoundToInt64(static_cast<float>(maxHealth) * value)) + QStringLiteral("/") +
                  Abbreviated(maxHealth));
  } else {
    const float maxStamina = Game() ? Game()->MaxStamina() : 100.0f;
    // Rounded down here, where Refresh() rounds to nearest: 0.756 of 100 reads 75 here and 76
    // there.
    text_.SetText(QString::number(FloorToInt(maxStamina * value)) + QStringLiteral("/") +
                  QString::number(RoundToInt(maxStamina)));
  }
}

void UISlidingBar::SetSliderValueOverTime(float value, float duration) {
  // Shorter times jump straight to the value, which also keeps Update() from dividing by a zero
  // duration.
  if (duration > 0.001f) {
    lerpingInitialValue_ = slider_.value();
    lerpingFinalValue_ = value;
    lerpingDuration_ = lerpingTimer_ = duration;
    // The trailing bar starts at the old value. With frontImage it stays there while the slider
    // moves; without it, the trailing bar is the one that moves.
    SetTrailing(slider_.value());
  } else {
    lerpingTimer_ = 0;
    SetTrailing(0);
    slider_.SetValue(value);
  }
  WriteAimText(value);
}

void UISlidingBar::Update(float dt) {
  if (lerpingTimer_ <= 0) return;
  // Stopping at exactly 0 makes the last step use t = 1. From 1.0 to 0.4 over 0.5 seconds, the bar
  // reads 0.7 with 0.25 left.
  lerpingTimer_ = std::max(0.0f, lerpingTimer_ - dt);
  const float v = Lerp(lerpingInitialValue_, lerpingFinalValue_, 1 - lerpingTimer_ / lerpingDuration_);
  if (options_.frontImage) {
    slider_.SetValue(v);
    WriteAimText(v);
  } else {
    SetTrailing(v);
  }
}

}  // namespace zv
