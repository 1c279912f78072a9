// The program: the window and the frame loop of app/program, and the options of a picture taken for checks.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/program/GameProgram.h"
#include "core/Log.h"

namespace {

struct Options {
  QString screenshot;
  // In seconds; below 0 means that no time was given and the program runs until it is closed.
  double quitAfter = -1;
};

// A screenshot alone gives a quitAfter of 3; with --quit-after 10 beside it the 10 stands; with
// neither it stays at -1.
Options ReadOptions(const QGuiApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Zivarevovazo, an idle role-playing game."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                      QStringLiteral("Save a picture of the window to <file> before quitting."),
                                      QStringLiteral("file"));
  const QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Quit after <seconds>."),
                                     QStringLiteral("seconds"));
  parser.addOption(screenshot);
  parser.addOption(quitAfter);
  // Ends the program itself after --help, --version or an unknown option, so the code below sees
  // only a command line that parsed.
  parser.process(app);
  Options options;
  options.screenshot = parser.value(screenshot);
  if (parser.isSet(quitAfter)) {
    bool ok = false;
    options.quitAfter = parser.value(quitAfter).toDouble(&ok);
    // Negative numbers are refused because a value below 0 stands for "not given".
    if (!ok || options.quitAfter < 0) {
      std::fprintf(stderr, "--quit-after takes a number of seconds\n");
      std::exit(2);
    }
  }
  // A picture is taken a moment after start unless a time is given.
  if (!options.screenshot.isEmpty() && options.quitAfter < 0) options.quitAfter = 3;
  return options;
}

// Without a display Qt aborts with advice about reinstalling; say plainly what is missing instead.
bool HasDisplay() {
  // QT_QPA_PLATFORM counts too, as it can choose a Qt platform that needs no display, such as
  // offscreen. A variable set to nothing counts as unset.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Has to come before QGuiApplication is made, since its constructor is what aborts without a
  // display.
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "There is no display to show the game on (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                 "Start it from a desktop session, or under Xvfb: xvfb-run -s '-screen 0 810x1440x24' %s\n",
                 argv[0]);
    return 1;
  }
  QGuiApplication app(argc, argv);
  // Comes before the options are read, because --version prints the application name and version
  // set by then.
  zv::GameProgram::NameApplication();
  const Options options = ReadOptions(app);
  zv::Log::SetEcho(true);

  // Declared after app and so destroyed before it, while the Qt application object still exists.
  zv::GameProgram program;
  if (!program.Open()) return 1;
  QQuickWindow* window = program.Window();

  if (options.quitAfter >= 0) {
    // The window is the timer's context, so nothing runs once it is gone. The captured references
    // stay valid because main does not return before the event loop ends.
    QTimer::singleShot(static_cast<int>(options.quitAfter * 1000), window, [&] {
      if (!options.screenshot.isEmpty()) {
        // Grabbed before the window closes, while there is still a scene to render.
        const QImage picture = window->grabWindow();
        if (picture.isNull() || !picture.save(options.screenshot)) {
          zv::Log::Error("Could not save the picture to " + options.screenshot.toStdString());
          // Leaves the event loop with code 1, so that a script taking the picture sees the
          // failure; the return skips the normal close.
          QCoreApplication::exit(1);
          return;
        }
      }
      window->close();
    });
  }
  return QGuiApplication::exec();
}
