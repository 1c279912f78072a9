// The program itself, measured in its own window: the time from launch to a usable guild hall, resident
// memory and its growth over scene reloads, the game's logic per frame, each screen's first opening, a
// still screen's frames and processor share, and a minimised game's share. bench.sh runs it under a
// display with the save to measure in its data folder (XDG_DATA_HOME), and prints what it writes.
//
// "Usable" is the first frame drawn after the guild hall answers input: the main scene is shown, the
// interface root is active and not blocking input (no fade runs), and the guild hall is on screen.
#include <sys/resource.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "ChangeProbe.h"
#include "app/program/GameProgram.h"
#include "app/scene/GameScenes.h"
#include "core/Log.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "ui/kit/AppEvents.h"
#include "ui/kit/FrameLoop.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIAreaPage.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIPreFightPanel.h"
#include "ui/map/UIZoneIcon.h"
#include "ui/meta/UIOptionsMenu.h"
#include "ui/roster/UIAdventurerRosterPage.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGuildMainMenu.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITabButton.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv {
namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Seconds since the kernel started this process, so that the launch counts the loading of the libraries.
double ProcessAge() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Fields after the name start at 3 (the state); the start time is field 22.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  fields >> startTicks;
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
  return sinceBoot - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processor time of every thread of the process, in seconds.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Resident memory in megabytes (of 2^20 bytes), now and at its highest.
double StatusMegabytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
  }
  return 0;
}
double ResidentMB() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMB() { return StatusMegabytes("VmHWM:"); }

struct Stats {
  double mean = 0, p50 = 0, p99 = 0, max = 0;
  std::size_t count = 0;
};
Stats Summarise(std::vector<double> values) {
  Stats s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.count = values.size();
  s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
  const auto at = [&](double q) {
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
  };
  s.p50 = at(0.5);
  s.p99 = at(0.99);
  s.max = values.back();
  return s;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

class ProgramBench {
 public:
  struct Settings {
    int reloads = 50;
    double stillSeconds = 10;
    double minimisedSeconds = 10;
    double changesSeconds = 0;  // when above 0, what changes on the still hall is traced for as long
    bool launchOnly = false;    // measure the launch alone, then stop
  };

  ProgramBench(GameProgram& program, double launchedAt, double mainAt, Settings settings)
      : program_(program), launchedAt_(launchedAt), settings_(settings) {
    timeline_.push_back({"main() starts", mainAt});
    QQuickWindow* window = program_.Window();
    // The render thread, when there is one, reports syncs and swaps; the main thread reads them.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [this] {
          if (armed_.load()) syncedSinceArmed_ = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [this] {
          if (++swapped_ == 1) firstFrameAt_ = Now();
          if (syncedSinceArmed_.load() && armed_.exchange(false)) shownAt_ = Now();
        },
        Qt::DirectConnection);
    QObject::connect(&program_.Loop(), &FrameLoop::ticked, window, [this](float) {
      ++ticks_;
      if (recordTicks_) tickMs_.push_back(static_cast<double>(program_.Loop().LastTickNanoseconds()) * 1e-6);
      const double ms = static_cast<double>(program_.Loop().LastTickNanoseconds()) * 1e-6;
      const double processorMs = static_cast<double>(program_.Loop().LastTickProcessorNanoseconds()) * 1e-6;
      allTickMs_.push_back(ms);
      allTickProcessorMs_.push_back(processorMs);
      Phase& phase = phases_[phase_];
      ++phase.ticks;
      if (ms > 0.5) ++phase.over;
      if (processorMs > 0.5) ++phase.overProcessor;
      phase.maxProcessorMs = std::max(phase.maxProcessorMs, processorMs);
      phase.maxMs = std::max(phase.maxMs, ms);
      phase.totalOverMs += ms > 0.5 ? ms : 0;
    });
  }

  // Runs every measurement in turn and returns the report; the program stays open.
  std::string Run() {
    phase_ = "launch";
    Launch();
    if (settings_.launchOnly) return LaunchReport();
    Still();
    TraceChanges();
    Minimised();
    Screens();
    Reloads();
    return Report();
  }

 private:
  UIManager* Ui() const { return program_.Scenes() ? program_.Scenes()->ui() : nullptr; }

  bool HallAnswers() const {
    UIManager* ui = Ui();
    return ui && ui->activeInHierarchy() && !ui->blocking() && ui->CurrentTab() == Tabs::Guild && ui->GuildPage &&
           ui->GuildPage->activeInHierarchy();
  }

  // Runs the event loop until `done` holds or `timeout` seconds pass; false on the time-out.
  static bool WaitUntil(const std::function<bool()>& done, double timeout = 10) {
    const double until = Now() + timeout;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done() || Now() > until) loop.quit();
    });
    poll.start();
    if (!done()) loop.exec();
    return done();
  }

  // Runs the event loop for `seconds`, adding nothing of its own to it.
  static void Idle(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
  }

  // Runs the event loop for `seconds` and returns the share of a core the process took meanwhile, every
  // thread counted; `wall` gets the seconds that passed.
  static double IdleShare(double seconds, double& wall) {
    const double cpu = CpuSeconds();
    const double start = Now();
    Idle(seconds);
    wall = Now() - start;
    return (CpuSeconds() - cpu) / wall;
  }

  void WaitTicks(int count) {
    const long long until = ticks_ + count;
    WaitUntil([&] { return ticks_ >= until; });
  }

  // The time at which the first frame drawn from the scene's state as it is now is on screen, or a
  // negative value when none is drawn within `timeout` seconds. Unless told otherwise, one frame of the
  // game runs first, so that what the last call set in motion has reached the views.
  double NextFrameShown(bool afterATick = true, double timeout = 5) {
    if (afterATick) WaitTicks(1);
    shownAt_ = -1;
    syncedSinceArmed_ = false;
    armed_ = true;
    // Nothing may have changed since the last frame: ask for one, as any change of a view does.
    program_.Window()->update();
    if (!WaitUntil([&] { return shownAt_.load() >= 0; }, timeout)) {
      armed_ = false;
      return -1;
    }
    return shownAt_.load();
  }

  // Closes what is open over the guild hall and goes back to it, as the back key does.
  bool BackToHall() {
    for (int i = 0; i < 12; ++i) {
      UIManager* ui = Ui();
      BackButtonManager* back = BackButtonManager::Instance();
      if (!ui || !back) return false;
      if (ui->CurrentTab() == Tabs::Guild && back->GetCurrentScreens(Tabs::Guild).empty() &&
          back->GetCurrentScreens(Tabs::Global).empty()) {
        break;
      }
      back->PressBack();
      WaitTicks(2);
      WaitUntil([&] { return !ui->blocking(); }, 3);
    }
    return WaitUntil([&] { return HallAnswers(); }, 5);
  }

  void Launch() {
    if (!WaitUntil([&] { return program_.Scenes() != nullptr; }, 20)) {
      failures_.emplace_back("the records were not read");
      return;
    }
    timeline_.push_back({"the records are read", Now()});
    QObject::connect(program_.Scenes(), &GameScenes::mainSceneChanged, program_.Window(), [this] {
      ++mainScenesShown_;
      if (mainScenesShown_ == 1 && Ui()) timeline_.push_back({"the main scene is built and shown", Now()});
    });
    if (!WaitUntil([&] { return HallAnswers(); }, 30)) {
      failures_.emplace_back("the guild hall never answered input");
      return;
    }
    const double answered = Now();
    timeline_.push_back({"the guild hall answers input", answered});
    const double shown = NextFrameShown(false);
    timeline_.push_back({"its first frame is on screen", shown >= 0 ? shown : answered});
    launchSeconds_ = (shown >= 0 ? shown : answered) - launchedAt_;
    launchResidentMB_ = ResidentMB();
    GameManager* game = program_.Scenes()->Game();
    if (game) {
      heroes_ = static_cast<int>(game->RecruitedAdventurers().size());
      guildLevel_ = game->SavedState().GuildLevel();
    }
    // Whatever the day's start opened over the hall (the new quests, the daily rewards) is closed first.
    BackToHall();
  }

  void Still() {
    if (!HallAnswers()) return;
    // What the last tap set moving comes to rest: the hall's ambient particles and bobbing props play
    // for a while after each showing or tap, and the last particles take a few seconds to fade.
    phase_ = "the hall after the launch, its ambient playing";
    Idle(UIManager::kAmbientSeconds);
    phase_ = "the hall after the launch, its last particles fading";
    Idle(6);
    phase_ = "the still hall";
    const long long drawn = program_.Loop().FramesDrawn();
    const long long swapped = swapped_;
    tickMs_.clear();
    recordTicks_ = true;
    stillCpu_ = IdleShare(settings_.stillSeconds, stillWall_);
    recordTicks_ = false;
    stillFrames_ = std::max(program_.Loop().FramesDrawn() - drawn, swapped_.load() - swapped);
    stillTicks_ = Summarise(tickMs_);
    // By now the views of the screens not shown at the start have been made in the background.
    settledResidentMB_ = ResidentMB();
    CountViewItems();
  }

  // The items each made view holds (its own, its repeaters' delegates, what its loaders made): what to
  // look at first when the views' memory is too much. A view made by a loader inside another is
  // counted in both.
  static qsizetype ItemsUnder(const QQuickItem* item) {
    qsizetype count = 1;
    for (const QQuickItem* child : item->childItems()) count += ItemsUnder(child);
    return count;
  }
  void CountViewItems(const QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
      if (child->inherits("QQuickLoader")) {
        auto* view = qobject_cast<QQuickItem*>(qvariant_cast<QObject*>(child->property("item")));
        const QString source = child->property("source").toUrl().fileName();
        if (view && !source.isEmpty()) viewItems_.emplace_back(source.toStdString(), ItemsUnder(view));
      }
      CountViewItems(child);
    }
  }
  void CountViewItems() {
    viewItems_.clear();
    CountViewItems(program_.Window()->contentItem());
    windowItems_ = ItemsUnder(program_.Window()->contentItem());
    std::stable_sort(viewItems_.begin(), viewItems_.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
  }

  // Names what the views of the still hall change, and which animations run, while it draws.
  void TraceChanges() {
    if (settings_.changesSeconds <= 0 || !HallAnswers()) return;
    ChangeProbe probe(*program_.Window());
    const long long swapped = swapped_;
    Idle(settings_.changesSeconds);
    std::ostringstream out;
    out << "\nWhat changed on the still hall in " << Fixed(settings_.changesSeconds, 0) << " s ("
        << swapped_.load() - swapped << " frames drawn):\n\n";
    const auto changes = probe.Changes();
    for (std::size_t i = 0; i < changes.size() && i < 30; ++i) {
      out << "- " << changes[i].second << " × " << changes[i].first << "\n";
    }
    if (changes.empty()) out << "- nothing\n";
    const auto animations = probe.RunningAnimations();
    out << "\nAnimations running: " << animations.size() << "\n";
    for (const std::string& animation : animations) out << "- " << animation << "\n";
    changes_ = out.str();
  }

  void Minimised() {
    phase_ = "minimised and back";
    QQuickWindow* window = program_.Window();
    window->showMinimized();
    WaitUntil([&] { return program_.Events().IsPaused(); }, 3);
    minimisedPaused_ = program_.Events().IsPaused();
    Idle(1);
    const long long ticks = ticks_;
    double wall = 0;
    minimisedCpu_ = IdleShare(settings_.minimisedSeconds, wall);
    minimisedTicks_ = ticks_ - ticks;
    window->showNormal();
    window->raise();
    window->requestActivate();
    WaitUntil([&] { return !program_.Events().IsPaused(); }, 3);
    WaitUntil([&] { return HallAnswers(); }, 5);
  }

  struct Opening {
    std::string name;
    double ms = -1;
    double tapMs = 0;       // the part spent in the tap itself
    double residentMB = 0;  // resident memory once it is on screen
    bool opened = false;
  };

  // Opens one screen the way a player does, after `prepare` has led to where its button is.
  void Open(const std::string& name, const std::function<void(UIManager&)>& prepare,
            const std::function<void(UIManager&)>& tap, const std::function<bool(UIManager&)>& isOpen) {
    Opening opening;
    opening.name = name;
    phase_ = "on the way to a screen and back";
    if (!BackToHall()) {
      openings_.push_back(opening);
      return;
    }
    UIManager& ui = *Ui();
    if (prepare) {
      prepare(ui);
      WaitTicks(3);
      WaitUntil([&] { return !ui.blocking(); }, 3);
      Idle(0.3);
    }
    phase_ = name + ", its first half second";
    const double start = Now();
    tap(ui);
    opening.tapMs = (Now() - start) * 1000;
    const double shown = NextFrameShown();
    opening.ms = shown >= 0 ? (shown - start) * 1000 : -1;
    opening.opened = isOpen(ui);
    opening.residentMB = ResidentMB();
    openings_.push_back(opening);
    Idle(0.5);
    phase_ = "on the way to a screen and back";
  }

  static bool Shows(UIBackableObject* screen) { return screen && screen->Panel().activeInHierarchy(); }
  static MapScreens* Map(UIManager& ui) { return dynamic_cast<MapScreens*>(ui.mapScreens); }
  // The first area the guild has paid for, on the world map.
  static UIZoneIcon* FirstZone(UIManager& ui) {
    MapScreens* map = Map(ui);
    return map && !map->ZoneButtons().empty() ? map->ZoneButtons().front() : nullptr;
  }

  // The map's first area page, and the information of its first arena.
  static void ToFirstArea(UIManager& ui) {
    ui.ChangeTab(Tabs::Map);
    if (UIZoneIcon* zone = FirstZone(ui)) zone->OnClicked();
  }
  static void OpenFirstArena(UIManager& ui) {
    if (MapScreens* map = Map(ui); map && !map->Area(0).ArenaButtons().empty())
      map->Area(0).ArenaButtons().front()->OnClicked();
  }

  void Screens() {
    const auto tab = [](UITabButton* UIManager::*button) {
      return [button](UIManager& ui) {
        if (ui.*button) (ui.*button)->button()->click();
      };
    };
    const auto onTab = [](Tabs which) { return [which](UIManager& ui) { return ui.CurrentTab() == which; }; };
    const auto toTab = [](Tabs which) { return [which](UIManager& ui) { ui.ChangeTab(which); }; };
    Open("Roster tab", {}, tab(&UIManager::RosterTabButton), onTab(Tabs::Roster));
    Open(
        "Hero page", toTab(Tabs::Roster), [](UIManager& ui) { ui.OpenFirstAdventurer(); },
        [](UIManager& ui) { return Shows(ui.AdventurerPage); });
    Open(
        "Recruitment", toTab(Tabs::Roster),
        [](UIManager& ui) {
          if (ui.RosterPage) dynamic_cast<UIAdventurerRosterPage&>(ui.RosterPage->Panel()).recruitButton()->click();
        },
        [](UIManager& ui) { return Shows(ui.RecruitementPage); });
    Open("Map tab", {}, tab(&UIManager::MapTabButton), onTab(Tabs::Map));
    Open(
        "Area page", toTab(Tabs::Map),
        [](UIManager& ui) {
          if (UIZoneIcon* zone = FirstZone(ui)) zone->OnClicked();
        },
        [](UIManager& ui) { return Map(ui) && Map(ui)->Area(0).activeInHierarchy(); });
    Open("Arena information", ToFirstArea, OpenFirstArena, [](UIManager& ui) { return Shows(ui.PreFightPanel); });
    Open(
        "Team setup", ToFirstArea,
        [](UIManager& ui) {
          // The information comes first, as the setup is opened from it.
          OpenFirstArena(ui);
          if (ui.PreFightPanel) dynamic_cast<UIPreFightPanel&>(ui.PreFightPanel->Panel()).fightButton()->click();
        },
        [](UIManager& ui) { return Shows(ui.FightSetupPanel); });
    Open("Workshop tab", {}, tab(&UIManager::WorkshopTabButton), onTab(Tabs::Workshop));
    Open(
        "Crafting", toTab(Tabs::Workshop),
        [](UIManager&) {
          if (UIWorkshopPanel* workshop = UIWorkshopPanel::Instance()) workshop->craftButton()->click();
        },
        [](UIManager& ui) { return Shows(ui.CraftingPanel); });
    Open(
        "Workshop tree", toTab(Tabs::Workshop),
        [](UIManager&) {
          if (UIWorkshopPanel* workshop = UIWorkshopPanel::Instance()) workshop->workshopPathButton()->click();
        },
        [](UIManager& ui) { return Shows(ui.WorkshopLevelUpPanel); });
    Open("Store tab", {}, tab(&UIManager::StoreTabButton), onTab(Tabs::Store));
    Open(
        "Options", {}, [](UIManager& ui) { ui.optionsButton()->click(); },
        [](UIManager& ui) { return Shows(ui.OptionsMenu); });
    Open(
        "Achievements", [](UIManager& ui) { ui.optionsButton()->click(); },
        [](UIManager& ui) {
          if (ui.OptionsMenu) dynamic_cast<UIOptionsMenu&>(ui.OptionsMenu->Panel()).achievementsButton()->click();
        },
        [](UIManager&) { return true; });
    Open(
        "Quest page", {}, [](UIManager& ui) { ui.GuildPage->questButton()->click(); },
        [](UIManager& ui) { return Shows(ui.QuestPage); });
    Open(
        "Codex", {}, [](UIManager& ui) { ui.GuildPage->codex()->click(); },
        [](UIManager& ui) { return Shows(ui.Codex); });
    Open(
        "Save slots", {}, [](UIManager& ui) { ui.GuildPage->saveSlots()->click(); },
        [](UIManager& ui) { return Shows(ui.SaveSlotPanel); });
    BackToHall();
  }

  void Reloads() {
    if (!HallAnswers() || settings_.reloads <= 0) return;
    DontDestroyHolder* holder = program_.Scenes()->Holder();
    beforeReloadsMB_ = ResidentMB();
    phase_ = "scene reloads";
    for (int i = 0; i < settings_.reloads; ++i) {
      const int shownBefore = mainScenesShown_;
      const double start = Now();
      holder->ReloadActiveScene();
      // The old scene is taken down (one change) and the new one shown (another).
      if (!WaitUntil([&] { return mainScenesShown_ >= shownBefore + 2 && HallAnswers(); }, 30)) {
        failures_.push_back("reload " + std::to_string(i + 1) + " did not come back to the hall");
        break;
      }
      const double shown = NextFrameShown();
      reloadMs_.push_back(((shown >= 0 ? shown : Now()) - start) * 1000);
      BackToHall();
      residentAfterReload_.push_back(ResidentMB());
    }
  }

  std::string Renderer() const {
    const QSGRendererInterface* renderer = program_.Window()->rendererInterface();
    switch (renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown) {
      case QSGRendererInterface::Software:
        return "Qt Quick's software renderer";
      case QSGRendererInterface::OpenGL:
        return "OpenGL";
      case QSGRendererInterface::Vulkan:
        return "Vulkan";
      default:
        return "another renderer";
    }
  }

  static const char* Verdict(bool ok) { return ok ? "within" : "OVER"; }

  // The table's head and its first rows: the launch and the memory right after it.
  std::string LaunchRows() const {
    std::ostringstream out;
    out << "| measure | figure | limit | |\n|---|---|---|---|\n";
    out << "| launch to a usable guild hall | " << Fixed(launchSeconds_, 2) << " s | 1.5 s | "
        << Verdict(launchSeconds_ <= 1.5) << " |\n";
    out << "| resident memory after launch | " << Fixed(launchResidentMB_, 0) << " MB | 250 MB | "
        << Verdict(launchResidentMB_ <= 250) << " |\n";
    return out.str();
  }

  // When each step of the launch came, and what failed.
  std::string LaunchSteps() const {
    std::ostringstream out;
    std::vector<Moment> moments = timeline_;
    if (firstFrameAt_.load() > 0) moments.push_back({"the loading screen's first frame is on screen", firstFrameAt_});
    std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) { return a.at < b.at; });
    out << "\nThe launch, from the process's start:";
    for (const Moment& m : moments) out << " " << m.what << " at " << Fixed((m.at - launchedAt_) * 1000, 0) << " ms;";
    out << "\n";
    return out.str();
  }

  std::string Failures() const {
    std::string out;
    for (const std::string& failure : failures_) out += "FAILED: " + failure + "\n";
    return out;
  }

  // Where the frames whose logic took more than 0.5 ms came from, the most first.
  std::string SlowFrames() const {
    std::vector<std::pair<std::string, Phase>> rows(phases_.begin(), phases_.end());
    std::erase_if(rows, [](const auto& row) { return row.second.over == 0; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.totalOverMs > b.second.totalOverMs; });
    std::ostringstream out;
    out << "\nFrames whose logic took more than 0.5 ms, by what the run was doing:\n\n";
    if (rows.empty()) return out.str() + "- none\n";
    out << "| while | frames | over 0.5 ms | slowest | over 0.5 ms of processor time | most processor time |\n"
           "|---|---|---|---|---|---|\n";
    for (const auto& [what, phase] : rows) {
      out << "| " << what << " | " << phase.ticks << " | " << phase.over << " | " << Fixed(phase.maxMs, 2) << " ms | "
          << phase.overProcessor << " | " << Fixed(phase.maxProcessorMs, 2) << " ms |\n";
    }
    return out.str();
  }

  std::string LaunchReport() const { return LaunchRows() + LaunchSteps() + Failures(); }

  std::string Report() const {
    std::ostringstream out;
    out << LaunchRows();
    const double peak = PeakResidentMB();
    out << "| resident memory once the hidden screens' views are made | " << Fixed(settledResidentMB_, 0)
        << " MB | 250 MB | " << Verdict(settledResidentMB_ <= 250) << " |\n";
    out << "| highest resident memory of the run | " << Fixed(peak, 0) << " MB | 250 MB | " << Verdict(peak <= 250)
        << " |\n";
    if (!residentAfterReload_.empty()) {
      // Growth is judged after the first ten reloads, which fill what is filled once (caches of the
      // views and the allocator's pools); the whole run is shown beside it.
      const std::size_t n = residentAfterReload_.size();
      const double first = residentAfterReload_.front();
      const std::size_t warmAt = std::min<std::size_t>(10, n);
      const double warm = residentAfterReload_[warmAt - 1];
      const double last = residentAfterReload_.back();
      const auto signedMB = [](double mb) { return (mb >= 0 ? "+" : "") + Fixed(mb, 1) + " MB"; };
      out << "| resident memory growth, reload " << warmAt << " to " << n << " (1 to " << n << ") | "
          << signedMB(last - warm) << " (" << signedMB(last - first) << ") | none | "
          << Verdict(last - warm <= 0.01 * warm) << " |\n";
      const Stats reload = Summarise(reloadMs_);
      out << "| scene reload to a usable hall (median / max) | " << Fixed(reload.p50, 0) << " / "
          << Fixed(reload.max, 0) << " ms | | |\n";
    }
    out << "| logic per frame, still hall (mean / p99 / max) | " << Fixed(stillTicks_.mean, 3) << " / "
        << Fixed(stillTicks_.p99, 3) << " / " << Fixed(stillTicks_.max, 3) << " ms | 0.5 ms | "
        << Verdict(stillTicks_.p99 <= 0.5) << " |\n";
    const Stats all = Summarise(allTickMs_);
    out << "| logic per frame, whole run (median / p99 / max of " << all.count << ") | " << Fixed(all.p50, 3) << " / "
        << Fixed(all.p99, 3) << " / " << Fixed(all.max, 3) << " ms | 0.5 ms | " << Verdict(all.p99 <= 0.5) << " |\n";
    // The same frames by the main thread's processor time alone: what the logic cost, without the spans
    // in which a busy machine ran something else on the thread's core.
    const Stats processor = Summarise(allTickProcessorMs_);
    out << "| logic per frame, whole run, the main thread's processor time (median / p99 / max) | "
        << Fixed(processor.p50, 3) << " / " << Fixed(processor.p99, 3) << " / " << Fixed(processor.max, 3)
        << " ms | 0.5 ms | " << Verdict(processor.p99 <= 0.5) << " |\n";
    double slowest = 0;
    for (const Opening& o : openings_) slowest = std::max(slowest, o.ms);
    out << "| slowest first opening of a screen | " << Fixed(slowest, 0) << " ms | 100 ms | " << Verdict(slowest <= 100)
        << " |\n";
    out << "| still hall: frames drawn in " << Fixed(stillWall_, 0) << " s | " << stillFrames_ << " | 0 | "
        << Verdict(stillFrames_ == 0) << " |\n";
    out << "| still hall: share of a core | " << Fixed(stillCpu_ * 100, 2) << " % | 3 % | "
        << Verdict(stillCpu_ <= 0.03) << " |\n";
    out << "| minimised: share of a core | " << Fixed(minimisedCpu_ * 100, 2) << " % | 1 % | "
        << Verdict(minimisedCpu_ <= 0.01) << (minimisedPaused_ ? "" : " (the window was not minimised)") << " |\n";
    out << "\nFirst opening of each screen (tap to the first frame on screen that shows it; the tap's own part; "
           "resident memory once it shows):\n\n";
    out << "| screen | first opening | in the tap | resident |\n|---|---|---|---|\n";
    for (const Opening& o : openings_) {
      out << "| " << o.name << " | " << (o.ms >= 0 ? Fixed(o.ms, 1) + " ms" : std::string("no frame"))
          << (o.opened ? "" : " (did not open)") << " | " << Fixed(o.tapMs, 1) << " ms | " << Fixed(o.residentMB, 0)
          << " MB |\n";
    }
    out << SlowFrames();
    if (!viewItems_.empty()) {
      const std::size_t shown = std::min<std::size_t>(viewItems_.size(), 20);
      out << "\nItems in the window once the hall is still: " << windowItems_ << "; the views that hold the most:";
      for (std::size_t i = 0; i < shown; ++i) {
        out << " " << viewItems_[i].first << " " << viewItems_[i].second << (i + 1 < shown ? "," : ".");
      }
      out << "\n";
    }
    out << "\nDrawn with " << Renderer() << ". The save: " << heroes_ << " heroes, guild level " << guildLevel_
        << ". Frames ticked while minimised: " << minimisedTicks_ << ".\n";
    if (!residentAfterReload_.empty()) {
      out << "Resident memory before the reloads " << Fixed(beforeReloadsMB_, 0) << " MB; after reloads 1, 10, 25, "
          << residentAfterReload_.size() << ":";
      for (std::size_t i : {std::size_t{0}, std::size_t{9}, std::size_t{24}, residentAfterReload_.size() - 1}) {
        if (i < residentAfterReload_.size()) out << " " << Fixed(residentAfterReload_[i], 1);
      }
      out << " MB.\n";
    }
    out << LaunchSteps() << changes_ << Failures();
    return out.str();
  }

  GameProgram& program_;
  double launchedAt_;
  Settings settings_;

  std::atomic<bool> armed_{false};
  std::atomic<bool> syncedSinceArmed_{false};
  std::atomic<double> shownAt_{-1};
  std::atomic<long long> swapped_{0};
  long long ticks_ = 0;
  int mainScenesShown_ = 0;
  bool recordTicks_ = false;
  std::vector<double> tickMs_;
  std::vector<double> allTickMs_;
  std::vector<double> allTickProcessorMs_;
  // The game's frames by what the run was doing when they ran, to say where the slow ones come from.
  struct Phase {
    long long ticks = 0;
    long long over = 0;  // frames whose logic took more than 0.5 ms
    double maxMs = 0;
    double totalOverMs = 0;
    long long overProcessor = 0;  // frames whose logic took more than 0.5 ms of the thread's processor time
    double maxProcessorMs = 0;
  };
  std::string phase_ = "launch";
  std::map<std::string, Phase> phases_;
  std::vector<std::pair<std::string, qsizetype>> viewItems_;
  qsizetype windowItems_ = 0;

  struct Moment {
    std::string what;
    double at;
  };
  std::vector<Moment> timeline_;
  std::atomic<double> firstFrameAt_{0};
  double launchSeconds_ = 0;
  double launchResidentMB_ = 0;
  double settledResidentMB_ = 0;
  int heroes_ = 0;
  int guildLevel_ = 0;
  long long stillFrames_ = 0;
  double stillWall_ = 0;
  double stillCpu_ = 0;
  Stats stillTicks_;
  bool minimisedPaused_ = false;
  double minimisedCpu_ = 0;
  long long minimisedTicks_ = 0;
  std::vector<Opening> openings_;
  double beforeReloadsMB_ = 0;
  std::vector<double> residentAfterReload_;
  std::vector<double> reloadMs_;
  std::string changes_;
  std::vector<std::string> failures_;
};

}  // namespace
}  // namespace zv

int main(int argc, char* argv[]) {
  const double mainAt = zv::Now();
  const double launchedAt = mainAt - zv::ProcessAge();
  QGuiApplication app(argc, argv);
  zv::GameProgram::NameApplication();
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Measures the game's program in its window."));
  parser.addHelpOption();
  const QCommandLineOption reloads(QStringLiteral("reloads"), QStringLiteral("Scene reloads to run (50)."),
                                   QStringLiteral("count"), QStringLiteral("50"));
  const QCommandLineOption still(QStringLiteral("still"), QStringLiteral("Seconds of the still hall (10)."),
                                 QStringLiteral("seconds"), QStringLiteral("10"));
  const QCommandLineOption minimised(QStringLiteral("minimised"), QStringLiteral("Seconds minimised (10)."),
                                     QStringLiteral("seconds"), QStringLiteral("10"));
  const QCommandLineOption report(QStringLiteral("report"), QStringLiteral("Also write the figures to <file>."),
                                  QStringLiteral("file"));
  const QCommandLineOption changes(QStringLiteral("changes"),
                                   QStringLiteral("Also trace what changes on the still hall for <seconds>."),
                                   QStringLiteral("seconds"), QStringLiteral("0"));
  const QCommandLineOption launchOnly(QStringLiteral("launch-only"),
                                      QStringLiteral("Measure the launch alone, then stop."));
  parser.addOptions({reloads, still, minimised, changes, launchOnly, report});
  parser.process(app);
  zv::ProgramBench::Settings settings;
  settings.reloads = parser.value(reloads).toInt();
  settings.stillSeconds = parser.value(still).toDouble();
  settings.minimisedSeconds = parser.value(minimised).toDouble();
  settings.changesSeconds = parser.value(changes).toDouble();
  settings.launchOnly = parser.isSet(launchOnly);

  zv::GameProgram program;
  if (!program.Open()) return 1;
  zv::ProgramBench bench(program, launchedAt, mainAt, settings);
  int status = 0;
  QTimer::singleShot(0, program.Window(), [&] {
    const std::string figures = bench.Run();
    std::fputs(figures.c_str(), stdout);
    std::fflush(stdout);
    if (parser.isSet(report)) std::ofstream(parser.value(report).toStdString()) << figures;
    if (figures.find("FAILED") != std::string::npos) status = 1;
    program.Window()->close();
  });
  const int exitCode = QGuiApplication::exec();
  return status ? status : exitCode;
}
