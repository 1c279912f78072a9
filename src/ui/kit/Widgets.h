#pragma once
// The state of the interface's widgets. A screen owns these and all behaviour; its QML view binds to
// them, draws and forwards input. Every setter signals only when the value changes, so per-frame work
// that changes nothing redraws nothing.
//
// Controls that carry a value (toggle, slider, drop-down, text input) raise their change handler
// whenever the value changes, from code as well as from the player: screens rely on setting a toggle
// from code running its handler. The ...WithoutNotify setters change the value silently.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/Event.h"

// One line in a screen's class declares a widget member and the property its view reads:
//   ZV_WIDGET(zv::Label, title)
// gives `zv::Label* title()`, the member `title_` and the constant property `title`. Access is public
// after the line. A view reading the property, in a binding or a handler, marks the widget as taken by
// a view (see Widget::takenByView); C++ reaching it through `title()` leaves it unmarked.
#define ZV_WIDGET(Type, name)                        \
  Q_PROPERTY(Type* name READ name##ForView CONSTANT) \
                                                     \
 private:                                            \
  Type name##_;                                      \
  Type* name##ForView() {                            \
    name##_.MarkTakenByView();                       \
    return &name##_;                                 \
  }                                                  \
                                                     \
 public:                                             \
  Type* name() { return &name##_; }

// A widget that another screen owns and this one shows in its own view:
//   ZV_WIDGET_REF(zv::Label, title)
// gives `zv::Label* title()`, the pointer member `title_` (none until the screen sets it, before its
// view is made) and the constant property `title`. A view reading the property takes the owner's
// widget, so the one widget is drawn once, in the view of the screen that refers to it.
#define ZV_WIDGET_REF(Type, name)                    \
  Q_PROPERTY(Type* name READ name##ForView CONSTANT) \
                                                     \
 private:                                            \
  Type* name##_ = nullptr;                           \
  Type* name##ForView() {                            \
    if (name##_) name##_->MarkTakenByView();         \
    return name##_;                                  \
  }                                                  \
                                                     \
 public:                                             \
  Type* name() { return name##_; }

// A stored value with a getter, a setter that signals only on change, and its NOTIFY signal.
#define ZV_STATE(Type, name, Setter, initial)                       \
  Q_PROPERTY(Type name READ name WRITE Setter NOTIFY name##Changed) \
                                                                    \
 public:                                                            \
  const Type& name() const { return name##_; }                      \
  void Setter(const Type& value) {                                  \
    if (name##_ == value) return;                                   \
    name##_ = value;                                                \
    Q_EMIT name##Changed();                                         \
  }                                                                 \
  Q_SIGNAL void name##Changed();                                    \
                                                                    \
 private:                                                           \
  Type name##_ = initial;                                           \
                                                                    \
 public:

namespace zv {

// What every widget has: whether it is shown (its object's own active flag).
class Widget : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  ZV_STATE(bool, shown, SetShown, true)
 public:
  using QObject::QObject;
  // Whether a view has read this widget from its screen. A widget that a screen declares and no view
  // takes is drawn nowhere; the screen tour lists those.
  bool takenByView() const { return takenByView_; }
  void MarkTakenByView() {
    if (!QuietReads::active) takenByView_ = true;
  }
  // While one lives, reading a widget property marks nothing: a check that walks the properties
  // itself is not a view.
  struct QuietReads {
    QuietReads() { active = true; }
    ~QuietReads() { active = false; }
    QuietReads(const QuietReads&) = delete;
    QuietReads& operator=(const QuietReads&) = delete;
    static inline bool active = false;
  };

 private:
  bool takenByView_ = false;
};

// A text with the game's rich-text tags. `styledText` is what the view draws.
class Label : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(LabelState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(QString text READ text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)
  // An invalid colour leaves the colour to the view's theme.
  ZV_STATE(QColor, color, SetColor, QColor())
 public:
  using Widget::Widget;
  const QString& text() const { return text_; }
  const QString& styledText() const { return styled_; }
  void SetText(const QString& text);
  void SetText(std::string_view utf8);
  void SetText(const char* utf8) { SetText(std::string_view(utf8)); }
 Q_SIGNALS:
  void textChanged();

 private:
  QString text_;
  QString styled_;
};

// A picture from the icon set: an icon name, a gradient of two colours from top to bottom, and a grey
// flag for things not available. `source` is the image the view shows.
class Picture : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(PictureState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
  ZV_STATE(QString, icon, SetIcon, QString())
  ZV_STATE(QColor, top, SetTop, QColor(0xEF, 0xE6, 0xD2))
  ZV_STATE(QColor, bottom, SetBottom, QColor(0xEF, 0xE6, 0xD2))
  ZV_STATE(bool, grey, SetGrey, false)
 public:
  explicit Picture(QObject* parent = nullptr);
  void SetColors(const QColor& top, const QColor& bottom) { Show(icon_, top, bottom, grey_); }
  // Icon, colours and grey at once: every change is signalled after all are set, so a view that reads
  // them together renders the new picture once, never a half-changed one on the way.
  void Show(const QString& icon, const QColor& top, const QColor& bottom, bool grey);
  const QString& source() const { return source_; }
 Q_SIGNALS:
  void sourceChanged();

 private:
  void Refresh();
  QString source_;
};

// A pressable button. The view forwards a finished press with click().
class Button : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonState)
  QML_UNCREATABLE("owned by a screen")
  ZV_STATE(bool, interactable, SetInteractable, true)
 public:
  using Widget::Widget;
  Event<> Clicked;
  // Ignored while the button is hidden or not interactable.
  Q_INVOKABLE void click();
};

// Pointer down, up and exit over an area (press-and-hold controls).
class Pointer : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(PointerState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
 public:
  using Widget::Widget;
  bool pressed() const { return pressed_; }
  Event<> Down;
  Event<> Up;
  Event<> Exit;
  Q_INVOKABLE void down();
  Q_INVOKABLE void up();
  // The pointer left the area while pressed.
  Q_INVOKABLE void exit();
 Q_SIGNALS:
  void pressedChanged();

 private:
  void SetPressed(bool pressed);
  bool pressed_ = false;
};

class Toggle : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(ToggleState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(bool isOn READ isOn WRITE SetIsOn NOTIFY isOnChanged)
  ZV_STATE(bool, interactable, SetInteractable, true)
 public:
  using Widget::Widget;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Event<bool> ValueChanged;
 Q_SIGNALS:
  void isOnChanged();

 private:
  bool isOn_ = false;
};

class Slider : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(SliderState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(float value READ value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(float minimum READ minimum NOTIFY rangeChanged)
  Q_PROPERTY(float maximum READ maximum NOTIFY rangeChanged)
  Q_PROPERTY(float ratio READ ratio NOTIFY valueChanged)
  ZV_STATE(bool, interactable, SetInteractable, true)
 public:
  using Widget::Widget;
  float value() const { return value_; }
  float minimum() const { return min_; }
  float maximum() const { return max_; }
  // Where the value stands between the ends, 0..1.
  float ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
  // Clamped to the range.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetRange(float minimum, float maximum);
  Event<float> ValueChanged;
 Q_SIGNALS:
  void valueChanged();
  void rangeChanged();

 private:
  bool Store(float value);
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

class DropDown : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(DropDownState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(int value READ value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(QStringList options READ options NOTIFY optionsChanged)
  Q_PROPERTY(QString currentText READ currentText NOTIFY valueChanged)
  ZV_STATE(bool, interactable, SetInteractable, true)
 public:
  using Widget::Widget;
  int value() const { return value_; }
  const QStringList& options() const { return options_; }
  QString currentText() const { return value_ >= 0 && value_ < options_.size() ? options_[value_] : QString(); }
  // Clamped to the options; raises ValueChanged when the value changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // Replaces the options; the value is clamped to them without raising the handler.
  void SetOptions(const QStringList& options);
  Event<int> ValueChanged;
 Q_SIGNALS:
  void valueChanged();
  void optionsChanged();

 private:
  int Clamp(int value) const;
  int value_ = 0;
  QStringList options_;
};

class TextInput : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextInputState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(QString text READ text WRITE SetText NOTIFY textChanged)
  ZV_STATE(QString, placeholder, SetPlaceholder, QString())
  // 0 for no limit.
  ZV_STATE(int, characterLimit, SetCharacterLimit, 0)
  ZV_STATE(bool, interactable, SetInteractable, true)
 public:
  using Widget::Widget;
  const QString& text() const { return text_; }
  // Cut to the character limit; raises ValueChanged when the text changes.
  void SetText(const QString& text);
  void SetTextWithoutNotify(const QString& text);
  Event<const QString&> ValueChanged;
  Event<const QString&> EndEdit;
  // The view reports that the player finished editing.
  Q_INVOKABLE void endEdit();
 Q_SIGNALS:
  void textChanged();

 private:
  QString Limit(const QString& text) const;
  QString text_;
};

// The alpha of a panel over all its children, whether its controls take input, and whether it stops
// input from reaching what lies under it.
class Group : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(GroupState)
  QML_UNCREATABLE("owned by a screen")
  ZV_STATE(float, alpha, SetAlpha, 1.0f)
  ZV_STATE(bool, interactable, SetInteractable, true)
  ZV_STATE(bool, blocksInput, SetBlocksInput, true)
 public:
  using Widget::Widget;
};

// A scrolled area: the content's offset and the player's drags over it.
class ScrollView : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollViewState)
  QML_UNCREATABLE("owned by a screen")
  Q_PROPERTY(double contentX READ contentX WRITE SetContentX NOTIFY positionChanged)
  Q_PROPERTY(double contentY READ contentY WRITE SetContentY NOTIFY positionChanged)
  // How quickly content dragged past its ends springs back, in seconds.
  ZV_STATE(double, elasticity, SetElasticity, 0.1)
  ZV_STATE(bool, horizontal, SetHorizontal, false)
  ZV_STATE(bool, vertical, SetVertical, true)
  // The sizes the view lays out, for screens that keep content inside its viewport.
  ZV_STATE(double, contentWidth, SetContentWidth, 0.0)
  ZV_STATE(double, contentHeight, SetContentHeight, 0.0)
  ZV_STATE(double, viewportWidth, SetViewportWidth, 0.0)
  ZV_STATE(double, viewportHeight, SetViewportHeight, 0.0)
 public:
  using Widget::Widget;
  double contentX() const { return x_; }
  double contentY() const { return y_; }
  void SetContentX(double x) { SetPosition(x, y_); }
  void SetContentY(double y) { SetPosition(x_, y); }
  void SetPosition(double x, double y);
  Event<double, double> PositionChanged;
  Event<double, double> BeginDrag;
  Event<double, double> Drag;
  Event<double, double> EndDrag;
  Q_INVOKABLE void beginDrag(double x, double y) { BeginDrag(x, y); }
  Q_INVOKABLE void drag(double x, double y) { Drag(x, y); }
  Q_INVOKABLE void endDrag(double x, double y) { EndDrag(x, y); }
 Q_SIGNALS:
  void positionChanged();

 private:
  double x_ = 0;
  double y_ = 0;
};

// A movable part of a view: offset, scale, rotation and opacity, driven by clips.
class Pose : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(PoseState)
  QML_UNCREATABLE("owned by a screen")
  ZV_STATE(float, x, SetX, 0.0f)
  ZV_STATE(float, y, SetY, 0.0f)
  ZV_STATE(float, scale, SetScale, 1.0f)
  ZV_STATE(float, rotation, SetRotation, 0.0f)
  ZV_STATE(float, opacity, SetOpacity, 1.0f)
 public:
  using Widget::Widget;
};

}  // namespace zv
