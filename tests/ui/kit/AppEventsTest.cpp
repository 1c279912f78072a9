#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "ui/kit/AppEvents.h"

namespace zv {
namespace {

TEST(AppEvents, MinimisingPausesRestoringResumesSleepingIsTimeAwayClosingQuits) {
  AppEvents events;
  QWindow window;
  events.Watch(&window);
  std::string seen;
  Connection p = events.Paused.Subscribe([&] { seen += "pause "; });
  Connection r = events.Resumed.Subscribe([&] { seen += "resume "; });
  Connection q = events.Quitting.Subscribe([&] { seen += "quit "; });
  Connection b = events.Back.Subscribe([&] { seen += "back "; });

  events.SetMinimised(true);
  events.SetMinimised(true);
  events.SetMinimised(false);
  events.Slept();  // the machine slept while the game ran: time away, as a pause and a resume
  events.SetMinimised(true);
  events.Slept();  // asleep while minimised: the pause already counts it
  events.SetMinimised(false);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &escape);
  QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &other);
  QCloseEvent close;
  QCoreApplication::sendEvent(&window, &close);
  events.RequestQuit();
  events.SetMinimised(true);  // nothing after the quit
  EXPECT_EQ(seen, "pause resume pause resume pause resume back quit ");
}

TEST(Fonts, TheFallbacksSupplyTheGameSymbols) {
  // The hourglass of timers, the arrow of changes and the epsilon of tiny bonuses.
  for (const char32_t symbol : {U'\u231B', U'\u2192', U'\u03B5'}) {
    bool found = false;
    QStringList families = QFont::substitutes(QStringLiteral("Cabin"));
    families.prepend(QStringLiteral("Cabin"));
    for (const QString& family : families) {
      QFont font(family);
      if (QFontMetrics(font).inFontUcs4(symbol) && QFontInfo(font).family() == family) found = true;
    }
    EXPECT_TRUE(found) << "U+" << std::hex << static_cast<unsigned>(symbol);
  }
}

}  // namespace
}  // namespace zv
