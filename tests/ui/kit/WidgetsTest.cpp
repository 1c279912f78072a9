/*
 * Checks that widget setters report a change once and stay silent when the value, after clamping
 * or cutting, is the one already held. Changes are observed in two ways: Qt signals, counted by
 * Count, and the widgets' own events, whose handlers are added with Subscribe. The last tests
 * declare widgets on small screens by macro and compare what Qt's property system reads with what
 * the C++ accessors return. Those screens use Q_OBJECT in a source file, which is why the moc file
 * is included at the end.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "ui/kit/Widgets.h"

namespace zv {
namespace {

// Counts a Qt signal's emissions.
template <typename Object, typename Signal>
int* Count(Object& object, Signal signal) {
  // On the heap because the lambdas outlive this call, and deleted when the object signals its
  // destruction. The returned pointer may therefore be read only while the object lives.
  auto* count = new int(0);
  QObject::connect(&object, signal, &object, [count] { ++*count; });
  QObject::connect(&object, &QObject::destroyed, [count] { delete count; });
  return count;
}

TEST(Widgets, SettersSignalOnlyOnChange) {
  Label label;
  int* text = Count(label, &Label::textChanged);
  label.SetText(QStringLiteral("<b>Hi</b>"));
  label.SetText(QStringLiteral("<b>Hi</b>"));
  EXPECT_EQ(*text, 1);
  EXPECT_EQ(label.styledText(), QStringLiteral("<b>Hi</b>"));

  Group group;
  int* alpha = Count(group, &Group::alphaChanged);
  group.SetAlpha(1.0f);  // the starting value
  group.SetAlpha(0.5f);
  group.SetAlpha(0.5f);
  EXPECT_EQ(*alpha, 1);

  Picture picture;
  int* source = Count(picture, &Picture::sourceChanged);
  picture.SetIcon(QStringLiteral("padlock"));
  picture.SetColors(QColor(0xF0, 0xAE, 0x3C), QColor(0xB8, 0x6E, 0x12));
  picture.SetColors(QColor(0xF0, 0xAE, 0x3C), QColor(0xB8, 0x6E, 0x12));
  // Grey is off from the start, so this adds no signal to the two expected below.
  picture.SetGrey(false);
  // The icon, then both colours in one change.
  EXPECT_EQ(*source, 2);
  // Each colour is written as lower-case rrggbbaa, alpha last: F0, AE, 3C with full opacity gives
  // f0ae3cff.
  EXPECT_EQ(picture.source(), QStringLiteral("image://icon/padlock?top=f0ae3cff&bottom=b86e12ff"));
  picture.SetGrey(true);
  EXPECT_TRUE(picture.source().endsWith(QStringLiteral("&grey=1")));

  ScrollView scroll;
  int* moved = Count(scroll, &ScrollView::positionChanged);
  int raised = 0;
  Connection c = scroll.PositionChanged.Subscribe([&](double, double) { ++raised; });
  // The view starts at 0, 0, so only the first move to 120 counts, once for the signal and once
  // for the event.
  scroll.SetPosition(0, 0);
  scroll.SetContentX(120);
  scroll.SetContentX(120);
  EXPECT_EQ(*moved, 1);
  EXPECT_EQ(raised, 1);
}

TEST(Widgets, SettingAValueFromCodeRunsTheHandlerWhenItChanges) {
  Toggle toggle;
  std::vector<bool> seen;
  Connection t = toggle.ValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  // Switches off without running the handler, which makes the next SetIsOn(true) a real change.
  // Hence two entries of true and none of false.
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));

  DropDown drop;
  drop.SetOptions({QStringLiteral("Always"), QStringLiteral("Never"), QStringLiteral("Defeats")});
  std::vector<int> picked;
  Connection d = drop.ValueChanged.Subscribe([&](int v) { picked.push_back(v); });
  drop.SetValue(2);
  drop.SetValue(2);
  drop.SetValue(9);  // clamped to the last option, which it already is
  // Clamped to 0, a change from 2, so the handler receives 0 and not -3.
  drop.SetValue(-3);
  drop.SetValueWithoutNotify(1);
  EXPECT_EQ(picked, (std::vector<int>{2, 0}));
  EXPECT_EQ(drop.currentText(), QStringLiteral("Never"));
  drop.SetOptions({QStringLiteral("Only")});  // clamps without the handler
  EXPECT_EQ(drop.value(), 0);
  EXPECT_EQ(picked.size(), 2u);

  Slider slider;
  slider.SetRange(0, 100);
  std::vector<float> values;
  Connection s = slider.ValueChanged.Subscribe([&](float v) { values.push_back(v); });
  slider.SetValue(40);
  // Clamped to 100 before the handler runs, so it receives 100, and setting 100 next changes
  // nothing.
  slider.SetValue(140);
  slider.SetValue(100);
  EXPECT_EQ(values, (std::vector<float>{40, 100}));
  EXPECT_FLOAT_EQ(slider.ratio(), 1.0f);

  TextInput input;
  input.SetCharacterLimit(5);
  std::vector<QString> texts;
  Connection i = input.ValueChanged.Subscribe([&](const QString& v) { texts.push_back(v); });
  // Cut to the five characters of the limit first, so the handler sees ABCDE and the next call
  // finds the same text.
  input.SetText(QStringLiteral("ABCDEFG"));
  input.SetText(QStringLiteral("ABCDE"));
  EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("ABCDE")}));
}

TEST(Widgets, ButtonsTakeNoPressWhileHiddenOrNotInteractable) {
  Button button;
  int clicks = 0;
  Connection c = button.Clicked.Subscribe([&] { ++clicks; });
  button.click();
  button.SetInteractable(false);
  button.click();
  // Made interactable again before it is hidden, so that the third click is refused for being
  // hidden alone.
  button.SetInteractable(true);
  button.SetShown(false);
  button.click();
  EXPECT_EQ(clicks, 1);

  Pointer pointer;
  std::string seen;
  Connection d = pointer.Down.Subscribe([&] { seen += "d"; });
  Connection u = pointer.Up.Subscribe([&] { seen += "u"; });
  Connection e = pointer.Exit.Subscribe([&] { seen += "e"; });
  pointer.down();
  EXPECT_TRUE(pointer.pressed());
  // Leaving ends the press without raising Up; the later up() still raises it, which gives the
  // order d, e, u.
  pointer.exit();
  EXPECT_FALSE(pointer.pressed());
  pointer.up();
  EXPECT_EQ(seen, "deu");
}

// A screen declares its widgets one line each.
class SampleScreen : public QObject {
  Q_OBJECT
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Toggle, sound)
};

TEST(Widgets, OneLineDeclaresAWidgetAndItsProperty) {
  SampleScreen screen;
  screen.title()->SetText(QStringLiteral("Options"));
  auto* title = screen.property("title").value<Label*>();
  ASSERT_EQ(title, screen.title());
  EXPECT_EQ(title->text(), QStringLiteral("Options"));
  EXPECT_EQ(screen.property("sound").value<Toggle*>(), screen.sound());
}

// A screen that shows a widget another screen owns.
class ReferringScreen : public QObject {
  Q_OBJECT
  ZV_WIDGET_REF(zv::Label, title)
 public:
  // Stores the address only. The widget stays with the screen that declared it, which has to
  // outlive this one.
  void Use(Label& title) { title_ = &title; }
};

// Reading the property through Qt marks the widget as taken by a view, while the C++ accessor
// leaves the mark alone. The mark is what tells the two kinds of access apart.
TEST(Widgets, AViewReadingAReferenceTakesTheOwnersWidget) {
  SampleScreen owner;
  ReferringScreen screen;
  EXPECT_EQ(screen.property("title").value<Label*>(), nullptr) << "nothing to show before it is given";
  screen.Use(*owner.title());
  EXPECT_EQ(screen.title(), owner.title());
  EXPECT_FALSE(owner.title()->takenByView()) << "code reaching it takes nothing";
  {
    // Holds the marking off while it is in scope, hence the block: the same property read after
    // the closing brace does mark the widget.
    const Widget::QuietReads quiet;
    screen.property("title");
    EXPECT_FALSE(owner.title()->takenByView()) << "a check walking the properties is no view";
  }
  EXPECT_EQ(screen.property("title").value<Label*>(), owner.title());
  EXPECT_TRUE(owner.title()->takenByView());
  // The mark belongs to the single widget: reading title says nothing about sound on the same
  // screen.
  EXPECT_FALSE(owner.sound()->takenByView());
}

}  // namespace
}  // namespace zv

#include "WidgetsTest.moc"
