/*
 * Implements the widget setters and input calls that do more than store and signal. A control's
 * value leaves by two routes: a Qt signal for the bound QML view, and an Event for the screen's
 * handlers. The WithoutNotify setters still emit the Qt signal, so views stay current; the plain
 * setters raise the Event after it, and only when the stored value changed.
 */
#include "ui/kit/Widgets.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/Icons.h"
#include "ui/kit/RichText.h"

namespace zv {

void Label::SetText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  // Must be ready before the signal, as text and styledText share textChanged.
  styled_ = ToStyledText(text);
  Q_EMIT textChanged();
}

void Label::SetText(std::string_view utf8) {
  SetText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

Picture::Picture(QObject* parent) : Widget(parent) {
  connect(this, &Picture::iconChanged, this, &Picture::Refresh);
  connect(this, &Picture::topChanged, this, &Picture::Refresh);
  connect(this, &Picture::bottomChanged, this, &Picture::Refresh);
  connect(this, &Picture::greyChanged, this, &Picture::Refresh);
}

void Picture::Show(const QString& icon, const QColor& top, const QColor& bottom, bool grey) {
  const bool iconChanges = icon_ != icon;
  const bool topChanges = top_ != top;
  const bool bottomChanges = bottom_ != bottom;
  const bool greyChanges = grey_ != grey;
  icon_ = icon;
  top_ = top;
  bottom_ = bottom;
  grey_ = grey;
  if (iconChanges) Q_EMIT iconChanged();
  if (topChanges) Q_EMIT topChanged();
  if (bottomChanges) Q_EMIT bottomChanged();
  if (greyChanges) Q_EMIT greyChanged();
}

void Picture::Refresh() {
  QString source = icon_.isEmpty() ? QString() : IconSource(icon_, top_, bottom_, grey_);
  // One Show can trigger up to four refreshes; an equal source isn't signalled again.
  if (source == source_) return;
  source_ = source;
  Q_EMIT sourceChanged();
}

void Button::click() {
  if (!shown() || !interactable()) return;
  Clicked();
}

void Pointer::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Q_EMIT pressedChanged();
}

void Pointer::down() {
  SetPressed(true);
  Down();
}

void Pointer::up() {
  // Cleared before the event, so its handlers already read pressed() as false.
  SetPressed(false);
  Up();
}

void Pointer::exit() {
  SetPressed(false);
  Exit();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  Q_EMIT isOnChanged();
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  SetIsOnWithoutNotify(on);
  ValueChanged(on);
}

bool Slider::Store(float value) {
  // NaN would pass through std::clamp and never equal value_, so it would be stored and signalled
  // on every call.
  if (std::isnan(value)) value = min_;
  value = std::clamp(value, min_, max_);
  if (value == value_) return false;
  value_ = value;
  Q_EMIT valueChanged();
  return true;
}

void Slider::SetValue(float value) {
  if (Store(value)) ValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) { Store(value); }

void Slider::SetRange(float minimum, float maximum) {
  // std::clamp in Store needs min_ <= max_; a range of 10 to 2 is kept as 2 to 10.
  if (maximum < minimum) std::swap(minimum, maximum);
  if (minimum == min_ && maximum == max_) return;
  min_ = minimum;
  max_ = maximum;
  Q_EMIT rangeChanged();
  // Refits the value to the new ends and raises the handler if it moves: 1 in a new range of 2 to
  // 10 becomes 2.
  SetValue(value_);
}

int DropDown::Clamp(int value) const {
  // Without options the upper bound would be -1, below the lower one, which std::clamp doesn't
  // allow.
  if (options_.isEmpty()) return 0;
  return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void DropDown::SetValueWithoutNotify(int value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  Q_EMIT valueChanged();
}

void DropDown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // Compares stored values, not the argument: with three options and 2 chosen, SetValue(9) clamps
  // to 2 and raises nothing.
  if (value_ != before) ValueChanged(value_);
}

void DropDown::SetOptions(const QStringList& options) {
  if (options == options_) return;
  options_ = options;
  Q_EMIT optionsChanged();
  SetValueWithoutNotify(value_);
  Q_EMIT valueChanged();  // the shown text may have changed with the options
}

QString TextInput::Limit(const QString& text) const {
  return characterLimit() > 0 && text.size() > characterLimit() ? text.left(characterLimit()) : text;
}

void TextInput::SetTextWithoutNotify(const QString& text) {
  const QString limited = Limit(text);
  if (limited == text_) return;
  text_ = limited;
  Q_EMIT textChanged();
}

void TextInput::SetText(const QString& text) {
  const QString before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) ValueChanged(text_);
}

void TextInput::endEdit() { EndEdit(text_); }

void ScrollView::SetPosition(double x, double y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  // Both offsets are stored by now, so a diagonal move is reported once, with its final position.
  Q_EMIT positionChanged();
  PositionChanged(x_, y_);
}

}  // namespace zv
