// Table dialogs opened through their menu commands against the switch simulator, with the module's main window:
// the 802.1Q static VLAN dialog (standalone and a 12-unit stack; 3 and 4,094 VLANs; 3 VLANs on a 3-unit stack) and the
// IPv4 access-rule dialog (1,000 and 1,792 rules, 12 units). For each: wall time from the command to the painted table
// (median of the runs), paint events in all and per row, the plain walk of the same table beside it, and for the
// access-rule dialog heap in use and the pixmap cache's share of it after the 1st, 10th and 100th open. The access-rule
// dialog reads its table blocking (one GET-NEXT after the other, the event loop let run between rows as the request
// lets it), the VLAN dialog asynchronously; for a blocking dialog a plain blocking walk of the same table is printed
// as well, beside the plain (asynchronous) walk, so that its open can be compared like with like.
//
// Instructions: under callgrind the program prints the instructions of each open (menu command to the painted
// table), each close (from the close to the dialog destroyed, the command returned) and each plain walk itself, from
// dumps it reads back: run it from a writable directory, without --callgrind-out-file, collecting everything:
//   valgrind --tool=callgrind dialog_bench vlan-12u-4094 1
// The measured parts are functions of their own, so that one of them can be profiled alone, e.g.
//   valgrind --tool=callgrind --toggle-collect='*MeasuredPlainWalk*' dialog_bench vlan-12u-4094 1
//   valgrind --tool=callgrind --toggle-collect='*MeasuredPlainBlockingWalk*' dialog_bench rules-12u-1792 1
//   valgrind --tool=callgrind --toggle-collect='*MeasuredClose*' dialog_bench vlan-12u-3 1
// but not the open: with --toggle-collect='*MeasuredOpen*' callgrind loses count inside the dialog's modal loop and
// leaves out what runs there (12 units, 4,094 VLANs: 107 M counted of 424 M).
// QSW_BENCH_HEAP=1 prints the heap figures for every case; QSW_BENCH_PALETTES=1 lists the dialog's widgets that
// have a palette of their own (each makes the style cache its pixmaps again per open).
// Pacing: the module runs with counted pacing (platform/base/Pacing.h: the list hands rows over by their count, a
// blocking walk turns the event loop every 16 rows, the SNMP pump ticks at the answers, no wait box shows) and the
// main window's timers are held off after its start-up, so that an open counts its rows' work and not the time it
// took; QSW_BENCH_CLOCKS=1 runs everything by the clock, as shipped. Each open's paint and timer events are printed.
// Usage: dialog_bench [case, default all] [runs, default 5]
//
// Every table dialog of the menus: dialog_bench tables [row counts, default 1000] [filter] [runs, default 3] opens each
// dedicated dialog, dialog function and generic table dialog through its command against the 12-unit simulator, its
// table (the one its largest list is bound to, found by a first open) seeded to each row count (a comma list such as
// 1000,4000, in any order), and walks the same variables plainly beside it: blocking for a dialog whose read of that
// table was blocking, asynchronously for the others (the first open finds which; the line says "blocking" or "async"),
// so that each open is compared with the walk of its own kind. A tabbed generic dialog reads a page's list only when
// its tab is chosen: its tab is clicked, and its open is measured from that click. A dialog whose walk stops at its key
// range is seeded to that range where it is smaller (the line says "key range N"). A line per dialog and row count:
// rows shown and walked, paint and timer events, wall time of open and plain walk and their ratio, and under callgrind
// the instructions of both, their ratio and the extra per row (medians of the runs); with two row counts the extra per
// row between them, with the paint and timer events of both. A line whose dialog did not show the rows walked (or whose
// walk did not read the rows seeded) in any of its runs says NOT MEASURED and why; such a dialog is left out of the
// summary and listed apart. The summary gives the median and the worst of each figure over the measured dialogs. The
// filter picks dialogs by handler or a part of their title, comma-separated ("RemoteTAble1Click,DDM"). Under callgrind,
// collecting everything from a writable directory:
//   valgrind --tool=callgrind dialog_bench tables 1000,4000 RemoteTAble1Click
// The summary gives the extra per row apart for each kind of walk as well.
//
// Over processes: dialog_bench medians <output>... reads the outputs of several `dialog_bench tables` processes under
// callgrind (the same dialogs and row counts) and prints each dialog's median over them of its open / plain walk at
// the most rows and of its extra instructions per row (with each process's figure), then over the dialogs the range
// and median of both, in all and apart for each kind of walk; dialogs capped by their key range apart. Beside each
// dialog's extra per row: its range over the processes and each process's paint and timer events.
#include "BenchModule.h"
#include "BenchSupport.h"
#include "Callgrind.h"
#include "CatalogTables.h"
#include "ComCtrls.h"
#include "CommandEngine.h"
#include "DedicatedForm.h"
#include "DialogTable.h"
#include "ExtCtrls.h"
#include "GUIConfigForm.h"
#include "GUIListViewPanel.h"
#include "Ipruleunit.h"
#include "ListView.h"
#include "MenuCommandTable.h"
#include "NxSNMPRequest.h"
#include "NxSNMPRequest2Edits.h"
#include "NxSNMPSession.h"
#include "Pacing.h"
#include "TestHooks.h"
#include "VlanStaticFormUnit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QCoreApplication>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::Clock;

constexpr const char* VlanEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
constexpr const char* RuleEntry = "1.3.6.1.4.1.32473.12.9.3.2.1";

struct Case {
    const char* name;
    const char* handler;
    const char* scenario;  // a file of sim/scenarios
    const char* entry;
    int keys;
    int rows;
    bool heap;      // the open repeated 100 times, heap and pixmap cache printed
    bool blocking;  // the dialog reads its table blocking
};

const Case Cases[] = {
    {"vlan-standalone-3", "StaticForm1Click", "standalone-qsw2126p.scn", VlanEntry, 1, 3, false, false},
    {"vlan-standalone-4094", "StaticForm1Click", "standalone-qsw2126p.scn", VlanEntry, 1, 4094, false, false},
    {"vlan-3u-3", "StaticForm1Click", "stack-3-units.scn", VlanEntry, 1, 3, false, false},
    {"vlan-12u-3", "StaticForm1Click", "stack-12-units.scn", VlanEntry, 1, 3, false, false},
    {"vlan-12u-4094", "StaticForm1Click", "stack-12-units.scn", VlanEntry, 1, 4094, false, false},
    {"rules-12u-1000", "IPRule1Click", "stack-12-units.scn", RuleEntry, 2, 1000, true, true},
    {"rules-12u-1792", "IPRule1Click", "stack-12-units.scn", RuleEntry, 2, 1792, false, true},
};

// Counts the paint events of every widget and the timer events of every object while it lives.
class PaintCount : public QObject {
public:
    PaintCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++timers;
        if (event->type() != QEvent::Paint) return false;
        ++paints;
        ++byWidget[target->metaObject()->className() + std::string(" ") + target->objectName().toStdString()];
        return false;
    }
    // The widgets painted most, with their counts.
    std::string Most() const {
        std::vector<std::pair<int, std::string>> counts;
        for (const auto& [name, count] : byWidget) counts.emplace_back(count, name);
        std::sort(counts.rbegin(), counts.rend());
        std::string text;
        for (size_t i = 0; i < counts.size() && i < 3; ++i)
            text += (i ? ", " : "") + counts[i].second + " " + std::to_string(counts[i].first);
        return text;
    }
    int paints = 0;
    int timers = 0;
    std::map<std::string, int> byWidget;
};

// The table's rows in the simulator: 1 .. rows, or for two keys profile.access with 128 accesses per profile.
void SeedRows(simtest::SimAgent& sim, const Case& c) {
    sim.Control(std::string("remove ") + c.entry);
    std::string batch;
    for (int row = 0; row < c.rows; ++row) {
        batch +=
            c.keys == 1 ? std::to_string(row + 1) : std::to_string(row / 128 + 1) + "." + std::to_string(row % 128 + 1);
        batch += ' ';
        if ((row + 1) % 128 == 0 || row + 1 == c.rows) {
            const std::string answer = sim.Control(std::string("rows ") + c.entry + " " + batch);
            if (answer != "ok") std::fprintf(stderr, "seeding %s: %s\n", c.name, answer.c_str());
            batch.clear();
        }
    }
}

// The rows the dialog shows and whether its table is still being read.
struct Shown {
    int rows = 0;
    bool reading = false;
};

Shown ShownBy(ui::Form& form) {
    if (auto* vlan = dynamic_cast<TVlanStaticForm*>(&form))
        return {vlan->TableList->Items().Count(), vlan->StaticTable.Busy()};
    if (auto* rules = dynamic_cast<TIPRuleForm*>(&form))
        return {rules->TableList->Items().Count(), rules->Rules.Busy()};
    return {};
}

// Long enough for the list's last hand-over (at most 250 ms after the rows) and the paints it brings.
constexpr int SettleMs = 300;

// Lets the event loop finish what is due.
void Settle() { bench::Pump(SettleMs); }

// The main window's timers (LED polls and blinks, a panel's own reads) held off while a dialog is measured: they run
// by the clock, so that a slower open would count more of them. Those enabled are enabled again at the end.
class MainWindowTimersHeld {
public:
    explicit MainWindowTimersHeld(ui::Component& root) {
        Collect(root);
        bench::Pump(SettleMs);  // a poll under way ends, and may have enabled a blink
        Collect(root);
    }
    ~MainWindowTimersHeld() {
        for (const auto& [timer, life] : held_)
            if (!life.expired()) timer->SetEnabled(true);
    }
    MainWindowTimersHeld(const MainWindowTimersHeld&) = delete;
    MainWindowTimersHeld& operator=(const MainWindowTimersHeld&) = delete;

private:
    void Collect(ui::Component& owner) {
        for (int i = 0; i < owner.ComponentCount(); ++i) {
            ui::Component* component = owner.Components(i);
            if (auto* timer = dynamic_cast<ui::Timer*>(component); timer && timer->Enabled()) {
                timer->SetEnabled(false);
                held_.emplace_back(timer, timer->LifeToken());
            }
            Collect(*component);
        }
    }
    std::vector<std::pair<ui::Timer*, std::weak_ptr<void>>> held_;
};

[[gnu::noinline]] void MeasuredClose(ui::Form& form) {
    form.Close();
    QCoreApplication::processEvents();
}

struct OpenFigures {
    double wall = 0;
    int rows = 0;
    int paints = 0;
    int timers = 0;  // timer events
    std::string most;
    std::optional<long long> openInstructions, closeInstructions;  // under callgrind
};

// From the menu command to the painted table; the dialog is closed inside (not counted by the wall time).
[[gnu::noinline]] OpenFigures MeasuredOpen(const Case& c, bench::Module& module) {
    OpenFigures figures;
    PaintCount paints;
    bench::Callgrind::Start();
    const auto start = Clock::now();
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        while (ShownBy(form).reading) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Settle();
        figures.wall = std::chrono::duration<double>(Clock::now() - start).count() - SettleMs / 1000.0;
        figures.rows = ShownBy(form).rows;
        figures.paints = paints.paints;
        figures.timers = paints.timers;
        figures.most = paints.Most();
        figures.openInstructions = bench::Callgrind::Dump("open");
        if (std::getenv("QSW_BENCH_PALETTES")) {
            std::map<std::string, int> own;
            for (QWidget* w : form.Widget()->findChildren<QWidget*>())
                if (w->testAttribute(Qt::WA_SetPalette)) ++own[w->metaObject()->className()];
            for (const auto& [name, count] : own) std::printf("  own palette: %s %d\n", name.c_str(), count);
        }
        bench::Callgrind::Start();
        MeasuredClose(form);
    });
    CommandContext context;
    context.MainWindow = module.form;
    context.DeviceAddress = "127.0.0.1";
    RunMenuCommand(*FindMenuCommand(c.handler), context);
    if (figures.openInstructions) figures.closeInstructions = bench::Callgrind::Dump("close");
    return figures;
}

struct PlainWalk {
    NxSNMPRequest request;
    int rows = 0;
    bool done = false;
    static void Step(void* context, NxSNMPError* error, NxSNMPVarList*) {
        PlainWalk& w = *static_cast<PlainWalk*>(context);
        if (error->Code != 0 || error->Finished) {
            w.done = true;
            return;
        }
        ++w.rows;
        bool ok = false;
        w.request.GetAsync(ok, &PlainWalk::Step, context, false);
        if (!ok) w.done = true;
    }
};

[[gnu::noinline]] double MeasuredPlainWalk(PlainWalk& walk) {
    const auto start = Clock::now();
    bool ok = false;
    walk.request.GetAsync(ok, &PlainWalk::Step, &walk, true);
    walk.done = !ok;
    while (!walk.done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The walk a blocking dialog's request makes, without the dialog: one blocking GET-NEXT after the other, the event
// loop let run between rows as the request lets it.
[[gnu::noinline]] double MeasuredPlainBlockingWalk(NxSNMPRequest& request, int& rows) {
    const auto start = Clock::now();
    bool ok = false;
    for (bool first = true; request.Get(ok, first) && ok; first = false) NxSNMPRequest2Edits::LetTheWindowLive(rows++);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

NxSNMPVarList TableVars(const Case& c) {
    const CatalogTable& table =
        std::string(c.entry) == VlanEntry ? Oid_bridgemib::Mib2_17_7_1_4_A : Oid_acl::E_12_9_3_2_1;
    return NxSNMPVarList(table.Table, MVT_FMV, c.keys);
}

struct WalkFigures {
    double wall = 0;
    int rows = 0;
    std::optional<long long> instructions;  // under callgrind
};

WalkFigures PlainWalkOf(const NxSNMPVarList& vars) {
    PlainWalk walk;
    walk.request.Vars = vars;
    bench::Callgrind::Start();
    WalkFigures figures{MeasuredPlainWalk(walk), walk.rows, {}};
    figures.instructions = bench::Callgrind::Dump("plain walk");
    return figures;
}

WalkFigures PlainBlockingWalkOf(const NxSNMPVarList& vars) {
    NxSNMPRequest request;
    request.Vars = vars;
    WalkFigures figures;
    bench::Callgrind::Start();
    figures.wall = MeasuredPlainBlockingWalk(request, figures.rows);
    figures.instructions = bench::Callgrind::Dump("plain blocking walk");
    return figures;
}

WalkFigures PlainWalkOfKind(const NxSNMPVarList& vars, bool blocking) {
    return blocking ? PlainBlockingWalkOf(vars) : PlainWalkOf(vars);
}

double HeapMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// Heap in use, and what Qt's pixmap cache holds of it (the heap freed by clearing the cache, which is then
// filled again by the next open).
void PrintHeap(int opens) {
    const double heap = HeapMb();
    QPixmapCache::clear();
    std::printf("  after %3d opens: heap in use %.2f MB, of which the pixmap cache %.2f MB\n", opens, heap,
                heap - HeapMb());
}

void RunCase(const Case& c, int runs, const fs::path& work) {
    simtest::SimAgent sim({"--scenario", std::string(QSWSIM_SCENARIOS) + "/" + c.scenario});
    bench::PointAt(sim, (work / c.name).string(), 1);
    SeedRows(sim, c);
    bench::Module module;
    bench::Pump(2000);  // the start-up reads and the first LED poll
    std::optional<MainWindowTimersHeld> held;
    if (pacing::Counted()) held.emplace(module.app);
    bench::Series open, plain, blocking, openInstructions, closeInstructions, plainInstructions, blockingInstructions;
    OpenFigures last;
    int plainRows = 0;
    for (int run = 0; run < runs; ++run) {
        last = MeasuredOpen(c, module);
        if ((c.heap || std::getenv("QSW_BENCH_HEAP")) && run == 0) PrintHeap(1);
        open.Add(last.wall);
        if (last.openInstructions) openInstructions.Add(static_cast<double>(*last.openInstructions));
        if (last.closeInstructions) closeInstructions.Add(static_cast<double>(*last.closeInstructions));
        const WalkFigures walk = PlainWalkOf(TableVars(c));
        plain.Add(walk.wall);
        plainRows = walk.rows;
        if (walk.instructions) plainInstructions.Add(static_cast<double>(*walk.instructions));
        if (!c.blocking) continue;
        const WalkFigures blockingWalk = PlainBlockingWalkOf(TableVars(c));
        blocking.Add(blockingWalk.wall);
        if (blockingWalk.instructions) blockingInstructions.Add(static_cast<double>(*blockingWalk.instructions));
    }
    std::printf("%s: %d rows shown (plain walk %d), %d paint events (%.3f per row), %d timer events (last open)\n",
                c.name, last.rows, plainRows, last.paints,
                last.rows ? static_cast<double>(last.paints) / last.rows : 0.0, last.timers);
    std::printf("  painted most: %s\n", last.most.c_str());
    bench::PrintSeries("open to painted table", open, 1000, "ms");
    bench::PrintSeries("plain walk of the table", plain, 1000, "ms");
    if (c.blocking) bench::PrintSeries("plain blocking walk of the table", blocking, 1000, "ms");
    if (!openInstructions.values.empty()) {
        bench::PrintSeries("open, instructions (callgrind)", openInstructions, 1e-6, "M");
        bench::PrintSeries("close, instructions (callgrind)", closeInstructions, 1e-6, "M");
        bench::PrintSeries("plain walk, instructions (callgrind)", plainInstructions, 1e-6, "M");
        if (c.blocking) bench::PrintSeries("plain blocking walk, instructions", blockingInstructions, 1e-6, "M");
        std::printf("  open / plain walk (instructions, medians): %.2f\n",
                    plainInstructions.Median() > 0 ? openInstructions.Median() / plainInstructions.Median() : 0);
        if (c.blocking)
            std::printf(
                "  open / plain blocking walk (instructions, medians): %.2f\n",
                blockingInstructions.Median() > 0 ? openInstructions.Median() / blockingInstructions.Median() : 0);
    }
    std::printf("  wall open / plain walk (medians): %.2f\n", plain.Median() > 0 ? open.Median() / plain.Median() : 0);
    if (c.blocking)
        std::printf("  wall open / plain blocking walk (medians): %.2f\n",
                    blocking.Median() > 0 ? open.Median() / blocking.Median() : 0);
    if (c.heap || std::getenv("QSW_BENCH_HEAP")) {
        for (int opened = runs; opened < 100; ++opened) {
            MeasuredOpen(c, module);
            if (opened + 1 == 10 || opened + 1 == 100) PrintHeap(opened + 1);
        }
    }
    std::fflush(stdout);
    module.form->Close();
}

// ---- Every table dialog of the menus ---------------------------------------------------------------------------

// A dialog's table: a request bound to a list view.
struct BoundTable {
    NxSNMPRequest2Edits* request = nullptr;
    ui::ListView* list = nullptr;
};

// The generic panels' lists among owner's components.
void CollectPanelTables(const ui::Component& owner, std::vector<BoundTable>& tables) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* component = owner.Components(i);
        if (auto* panel = dynamic_cast<TSNMPListViewPanel*>(component); panel && panel->Request->ListView)
            tables.push_back({panel->Request, panel->Request->ListView});
        CollectPanelTables(*component, tables);
    }
}

// The form's lists bound to a request: a dedicated form's tables, or the list panels of a generic dialog.
std::vector<BoundTable> BoundTablesOf(const ui::Form& form) {
    std::vector<BoundTable> tables;
    if (auto* dedicated = dynamic_cast<const TDedicatedForm*>(&form))
        for (const auto& table : dedicated->Tables())
            if (table->HasRequest() && table->Request()->ListView)
                tables.push_back({table->Request(), table->Request()->ListView});
    CollectPanelTables(form, tables);
    return tables;
}

// The mode of each request whose read the event loop found under way. A read that was over before the event loop ran
// again (one made within the dialog's show or the click on a tab) was blocking.
struct ReadModes {
    std::map<const NxSNMPRequest2Edits*, uint8_t> seen;
    bool Blocking(const NxSNMPRequest2Edits* request) const {
        const auto found = seen.find(request);
        return found == seen.end() || found->second == NxSNMPRequest2Controls::ModeSync;
    }
};

// True while a request of the tables is busy or an exchange is outstanding, over a few passes (a read may start from
// a queued step). Notes the mode of the reads under way in modes when given.
bool Reading(const std::vector<BoundTable>& tables, ReadModes* modes) {
    for (int pass = 0; pass < 3; ++pass) {
        bool busy = GlobalSnmpSession->Outstanding() != 0;
        for (const BoundTable& table : tables) {
            if (modes && table.request->Reading()) modes->seen[table.request] = table.request->Mode;
            busy = busy || table.request->Busy;
        }
        if (busy) return true;
        QCoreApplication::processEvents();
    }
    return false;
}

// Runs the event loop until the form's reads have ended (at most limitMs). The form's tables are looked up once: a
// look-up walks all its components, which at every pass of a long walk's loop would count in the open.
void WaitForReads(const ui::Form& form, ReadModes* modes = nullptr, int limitMs = 120000) {
    const std::vector<BoundTable> tables = BoundTablesOf(form);
    const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
    QTimer wake;  // WaitForMoreEvents returns at least this often; counted pacing: it would count the walk's time
    wake.start(pacing::Counted() ? 1000 : 20);
    while (Reading(tables, modes) && Clock::now() < end) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Closes the form, asking again while it refuses (a dialog may guard its close until a step has ended).
void CloseWhenAllowed(ui::Form& form) {
    form.Close();
    if (!form.Visible()) return;
    QTimer::singleShot(50, [&form, life = form.LifeToken()] {
        if (!life.expired() && form.Visible()) CloseWhenAllowed(form);
    });
}

bool IsTableDialogKind(CommandKind kind) {
    return kind == CommandKind::TableList || kind == CommandKind::TableListAddDelete || kind == CommandKind::Tabbed ||
           kind == CommandKind::DedicatedDialog || kind == CommandKind::DialogFunction;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// One of the comma-separated words (any case) is the command's handler or part of its title; an empty filter takes
// all.
bool Matches(const MenuCommand& command, const std::string& filter) {
    if (filter.empty() || filter == "all") return true;
    const std::string handler = Lower(command.Handler);
    const std::string title = Lower(command.Title ? command.Title : "");
    for (const std::string& word : Split(Lower(filter), ','))
        if (word == handler || title.find(word) != std::string::npos) return true;
    return false;
}

// What the first open of a command found: the table its largest list is bound to.
struct TableDialog {
    const MenuCommand* command = nullptr;
    NxSNMPVarList vars;                  // the bound request's variables
    int table = -1;                      // index among the form's bound tables
    int tab = -1;                        // a tabbed dialog: the tab of the list's page, chosen to read it
    int keyRange = 0;                    // the most rows the dialog's walk takes (its key range), 0 for no range
    bool blocking = false;               // the dialog read the table blocking
    std::string entry;                   // the table's entry OID
    std::vector<std::string> instances;  // the rows the simulator had, restored after each open
};

// A tabbed generic dialog's page control, else null.
ui::PageControl* PagesOf(ui::Form& form) {
    auto* generic = dynamic_cast<TConfigForm*>(&form);
    return generic && generic->FormType == TConfigForm::ftPaged ? generic->PageControl : nullptr;
}

// Chooses a tab as the user does: a click on it.
void ChooseTab(ui::PageControl& pages, int tab) {
    QTabBar* bar = pages.Widget()->findChild<QTabBar*>();
    if (!bar || tab >= bar->count()) return;
    const QPointF at = QPointF(bar->tabRect(tab).center());
    const QPointF global = bar->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
}

int TabCount(ui::PageControl& pages) {
    QTabBar* bar = pages.Widget()->findChild<QTabBar*>();
    return bar ? bar->count() : 0;
}

// The tab of the page that holds control (its index among the tabs shown), -1 when none does.
int TabHolding(const ui::Control& control, const ui::PageControl& pages) {
    for (const ui::Control* c = &control; c; c = c->Parent()) {
        auto* sheet = dynamic_cast<const ui::TabSheet*>(c);
        if (!sheet || sheet->PageControl() != &pages) continue;
        int tab = 0;
        for (int i = 0; i < pages.PageCount(); ++i) {
            if (pages.Pages(i) == sheet) return tab;
            if (pages.Pages(i)->TabVisible()) ++tab;
        }
    }
    return -1;
}

// The column OID and instance of a readable variable's last varbind, when it has one under its column.
std::optional<std::pair<std::string, std::string>> ColumnAndInstance(const NxSNMPVarList& vars) {
    for (int i = 0; i < vars.GetCount(); ++i) {
        const NxSNMPVarItem& var = *vars.GetVar(i);
        if (var.Oid.empty() || var.Oid == " " || !vars.IsReadable(i)) continue;
        if (var.LastOid.size() > var.Oid.size() + 1 && var.LastOid.compare(0, var.Oid.size() + 1, var.Oid + ".") == 0)
            return std::make_pair(var.Oid, var.LastOid.substr(var.Oid.size() + 1));
    }
    return std::nullopt;
}

// The instances of the table's rows, read by a plain walk of vars.
std::vector<std::string> RowInstances(const NxSNMPVarList& vars, std::string& entry) {
    struct Walk {
        NxSNMPRequest request;
        std::vector<std::string> instances;
        std::string entry;
        bool done = false;
        static void Step(void* context, NxSNMPError* error, NxSNMPVarList*) {
            Walk& w = *static_cast<Walk*>(context);
            if (error->Code != 0 || error->Finished) {
                w.done = true;
                return;
            }
            if (auto found = ColumnAndInstance(w.request.Vars)) {
                w.entry = found->first.substr(0, found->first.rfind('.'));
                w.instances.push_back(found->second);
            }
            bool ok = false;
            w.request.GetAsync(ok, &Walk::Step, context, false);
            if (!ok) w.done = true;
        }
    } walk;
    walk.request.Vars = vars;
    bool ok = false;
    walk.request.GetAsync(ok, &Walk::Step, &walk, true);
    walk.done = !ok;
    while (!walk.done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    entry = walk.entry;
    return walk.instances;
}

// Opens the command once and finds its table; nothing when its dialog shows no list bound to a table of rows.
std::optional<TableDialog> FindTableDialog(const MenuCommand& command, bench::Module& module, std::string& why) {
    std::optional<TableDialog> found;
    ui::MessageBoxRecorder boxes;
    ReadModes modes;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        WaitForReads(form, &modes);
        // A tabbed dialog reads a page's list when its tab is chosen: each tab is chosen once.
        ui::PageControl* pages = PagesOf(form);
        for (int tab = 0; pages && tab < TabCount(*pages); ++tab) {
            ChooseTab(*pages, tab);
            WaitForReads(form, &modes);
        }
        const std::vector<BoundTable> tables = BoundTablesOf(form);
        int best = -1;
        for (size_t i = 0; i < tables.size(); ++i)
            if (best < 0 || tables[i].list->Items().Count() > tables[static_cast<size_t>(best)].list->Items().Count())
                best = static_cast<int>(i);
        if (best >= 0) {
            found.emplace();
            found->command = &command;
            found->table = best;
            const BoundTable& table = tables[static_cast<size_t>(best)];
            found->vars = table.request->Request.Vars;
            if (pages) found->tab = TabHolding(*table.list, *pages);
            if (table.request->MaxRows > 0 && table.request->MaxRows < TableRowCap)
                found->keyRange = table.request->MaxRows;
            found->blocking = modes.Blocking(table.request);
        }
        CloseWhenAllowed(form);
    });
    CommandContext context;
    context.MainWindow = module.form;
    context.DeviceAddress = "127.0.0.1";
    RunMenuCommand(command, context);
    ui::TestHooks::ClearModalDrivers();
    if (!found) {
        why = "no list bound to a table";
        return std::nullopt;
    }
    found->instances = RowInstances(found->vars, found->entry);
    if (found->entry.empty()) {
        why = "its table has no rows to seed from";
        return std::nullopt;
    }
    return found;
}

// True when the rows' instances end in a one-octet string: its length prefix 1 in every row, the octet varying. The
// simulator seeds such a key as 1.<row>, where a key of two numbers counts both arcs.
bool EndsInOneOctetString(const std::vector<std::string>& instances) {
    std::set<std::string> lasts;
    for (const std::string& instance : instances) {
        const std::vector<std::string> arcs = Split(instance, '.');
        if (arcs.size() < 2 || arcs[arcs.size() - 2] != "1") return false;
        lasts.insert(arcs.back());
    }
    return lasts.size() > 1;
}

// Instances for rows rows shaped like the table's own (instances, the first of them as the model): one key counts
// 1..rows; with more arcs the last one counts 1..250 and the one before it goes up from its own value (so address
// and port keys keep their form). A key that ends in a one-octet string becomes a two-octet string (length prefix
// 2), whose two octets count so: varying the prefix would make instances that are no rows.
std::vector<std::string> SeedInstances(const std::vector<std::string>& instances, int rows) {
    std::vector<std::string> arcs = Split(instances.front(), '.');
    if (arcs.size() <= 1) return {"1-" + std::to_string(rows)};
    if (EndsInOneOctetString(instances)) {
        arcs[arcs.size() - 2] = "2";
        arcs.push_back("1");
    }
    std::string prefix;
    for (size_t i = 0; i + 2 < arcs.size(); ++i) prefix += arcs[i] + ".";
    const int per = std::min(rows, 250);
    const int full = rows / per;
    const int rest = rows % per;
    const int base = std::max(0, std::min(std::atoi(arcs[arcs.size() - 2].c_str()), 255 - full));
    std::vector<std::string> patterns;
    const std::string span =
        full == 1 ? std::to_string(base) : std::to_string(base) + "-" + std::to_string(base + full - 1);
    patterns.push_back(prefix + span + ".1-" + std::to_string(per));
    if (rest) patterns.push_back(prefix + std::to_string(base + full) + ".1-" + std::to_string(rest));
    return patterns;
}

bool SetRows(simtest::SimAgent& sim, const std::string& entry, const std::vector<std::string>& instances) {
    sim.Control("remove " + entry);
    if (instances.empty()) return true;
    std::string line = "rows " + entry;
    for (const std::string& instance : instances) line += " " + instance;
    const std::string answer = sim.Control(line);
    if (answer != "ok") std::fprintf(stderr, "seeding %s: %s\n", entry.c_str(), answer.c_str());
    return answer == "ok";
}

struct TableFigures {
    int asked = 0;      // the row count asked for
    int seeded = 0;     // the rows seeded: the count asked for, or the dialog's key range when that is smaller
    int rows = 0;       // shown by the dialog (the last run)
    int plainRows = 0;  // read by the plain walk (the last run)
    bool blocking = false;    // compared with a plain blocking walk
    std::string notMeasured;  // the first run that judged nothing, and why
    int paints = 0;           // of the last run
    int timers = 0;           // timer events of the last run
    std::string most;
    bench::Series open, plain;
    std::optional<double> openInstructions, plainInstructions;  // medians, under callgrind
    // Why a run judges nothing: its dialog did not show the rows walked, or the walk did not read the rows seeded.
    std::string RunNotMeasured(int shown, int walked) const {
        if (walked != seeded)
            return "the plain walk read " + std::to_string(walked) + " of " + std::to_string(seeded) + " rows seeded";
        if (shown != walked)
            return "shows " + std::to_string(shown) + " of the " + std::to_string(walked) + " rows walked";
        return {};
    }
    // Notes the rows of one run; the first run that judged nothing makes the line judge nothing.
    void AddRun(int shown, int walked) {
        rows = shown;
        plainRows = walked;
        if (notMeasured.empty()) {
            if (std::string why = RunNotMeasured(shown, walked); !why.empty())
                notMeasured = "run " + std::to_string(open.values.size()) + " " + why;
        }
    }
    // Why the line judges nothing, empty when every run measured.
    std::string NotMeasured() const { return notMeasured; }
    double WallRatio() const { return plain.Median() > 0 ? open.Median() / plain.Median() : 0; }
    double Ratio() const {
        if (openInstructions && plainInstructions && *plainInstructions > 0)
            return *openInstructions / *plainInstructions;
        return WallRatio();
    }
    std::optional<double> Extra() const {
        if (!openInstructions || !plainInstructions) return std::nullopt;
        return *openInstructions - *plainInstructions;
    }
    double WallExtra() const { return open.Median() - plain.Median(); }
};

// From the menu command to the painted table, as MeasuredOpen, for any table dialog; for a tabbed dialog from the
// choice of the list's tab (the dialog opens on another page and reads the list only when its tab is chosen).
[[gnu::noinline]] OpenFigures MeasuredTableOpen(const TableDialog& dialog, bench::Module& module) {
    OpenFigures figures;
    ui::MessageBoxRecorder boxes;
    std::optional<PaintCount> paints(std::in_place);
    bench::Callgrind::Start();
    auto start = Clock::now();
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        WaitForReads(form);
        if (ui::PageControl* pages = PagesOf(form); pages && dialog.tab >= 0 && pages->TabIndex() != dialog.tab) {
            Settle();
            paints.emplace();
            bench::Callgrind::Start();
            start = Clock::now();
            ChooseTab(*pages, dialog.tab);
            WaitForReads(form);
        }
        Settle();
        figures.wall = std::chrono::duration<double>(Clock::now() - start).count() - SettleMs / 1000.0;
        const std::vector<BoundTable> tables = BoundTablesOf(form);
        if (dialog.table < static_cast<int>(tables.size()))
            figures.rows = tables[static_cast<size_t>(dialog.table)].list->Items().Count();
        figures.paints = paints->paints;
        figures.timers = paints->timers;
        figures.most = paints->Most();
        figures.openInstructions = bench::Callgrind::Dump("open");
        CloseWhenAllowed(form);
    });
    CommandContext context;
    context.MainWindow = module.form;
    context.DeviceAddress = "127.0.0.1";
    RunMenuCommand(*dialog.command, context);
    ui::TestHooks::ClearModalDrivers();
    return figures;
}

TableFigures MeasureTable(const TableDialog& dialog, int rows, int runs, simtest::SimAgent& sim,
                          bench::Module& module) {
    TableFigures figures;
    figures.asked = rows;
    figures.seeded = dialog.keyRange ? std::min(rows, dialog.keyRange) : rows;
    figures.blocking = dialog.blocking;
    const bool seeded = SetRows(sim, dialog.entry, SeedInstances(dialog.instances, figures.seeded));
    if (!seeded) figures.notMeasured = "the simulator refused the rows";
    bench::Series openInstructions, plainInstructions;
    for (int run = 0; seeded && run < runs; ++run) {
        const OpenFigures open = MeasuredTableOpen(dialog, module);
        figures.paints = open.paints;
        figures.timers = open.timers;
        figures.most = open.most;
        figures.open.Add(open.wall);
        if (open.openInstructions) openInstructions.Add(static_cast<double>(*open.openInstructions));
        const WalkFigures walk = PlainWalkOfKind(dialog.vars, dialog.blocking);
        figures.plain.Add(walk.wall);
        if (walk.instructions) plainInstructions.Add(static_cast<double>(*walk.instructions));
        figures.AddRun(open.rows, walk.rows);
    }
    if (!openInstructions.values.empty()) figures.openInstructions = openInstructions.Median();
    if (!plainInstructions.values.empty()) figures.plainInstructions = plainInstructions.Median();
    SetRows(sim, dialog.entry, dialog.instances);
    return figures;
}

struct TableResult {
    std::string name;
    std::vector<TableFigures> byRows;  // one per row count asked for, in the order asked
    // The first line that judges nothing, with its row count and why; empty when every line measured.
    std::string NotMeasured() const {
        for (const TableFigures& f : byRows)
            if (std::string why = f.NotMeasured(); !why.empty()) return std::to_string(f.asked) + " rows: " + why;
        return {};
    }
    const TableFigures& Fewest() const {
        return *std::min_element(byRows.begin(), byRows.end(),
                                 [](const TableFigures& a, const TableFigures& b) { return a.rows < b.rows; });
    }
    const TableFigures& Most() const {
        return *std::max_element(byRows.begin(), byRows.end(),
                                 [](const TableFigures& a, const TableFigures& b) { return a.rows < b.rows; });
    }
    // Extra instructions per row over the plain walk from the fewest rows shown to the most, under callgrind.
    std::optional<double> ExtraPerRow() const {
        const TableFigures& low = Fewest();
        const TableFigures& high = Most();
        if (!low.Extra() || !high.Extra() || high.rows <= low.rows) return std::nullopt;
        return (*high.Extra() - *low.Extra()) / (high.rows - low.rows);
    }
    // The same in wall time (seconds per row), from the medians.
    std::optional<double> WallExtraPerRow() const {
        const TableFigures& low = Fewest();
        const TableFigures& high = Most();
        if (high.rows <= low.rows) return std::nullopt;
        return (high.WallExtra() - low.WallExtra()) / (high.rows - low.rows);
    }
};

void PrintTableLine(const std::string& name, const TableFigures& f) {
    std::printf("%-46s %-8s %6d %6d %6d %6d %9.1f %9.1f %6.2f", name.c_str(), f.blocking ? "blocking" : "async", f.rows,
                f.plainRows, f.paints, f.timers, f.open.Median() * 1000, f.plain.Median() * 1000, f.WallRatio());
    if (f.openInstructions && f.plainInstructions)
        std::printf(" %9.1f %9.1f %6.2f %7.1f", *f.openInstructions / 1e6, *f.plainInstructions / 1e6, f.Ratio(),
                    f.rows ? *f.Extra() / f.rows / 1e3 : 0.0);
    if (f.seeded < f.asked) std::printf("  key range %d", f.seeded);
    if (const std::string why = f.NotMeasured(); !why.empty()) std::printf("  NOT MEASURED: %s", why.c_str());
    std::printf("  painted most: %s\n", f.most.c_str());
    std::fflush(stdout);
}

void PrintExtraPerRow(const TableResult& result) {
    const TableFigures& low = result.Fewest();
    const TableFigures& high = result.Most();
    if (auto perRow = result.ExtraPerRow())
        std::printf(
            "%-46s extra instructions per row over the plain walk, %d to %d rows: %.2f k; paints %d to %d, "
            "timer events %d to %d\n",
            result.name.c_str(), low.rows, high.rows, *perRow / 1e3, low.paints, high.paints, low.timers, high.timers);
    else if (auto wallPerRow = result.WallExtraPerRow())
        std::printf("%-46s extra wall time per row over the plain walk, %d to %d rows: %.1f us\n", result.name.c_str(),
                    low.rows, high.rows, *wallPerRow * 1e6);
}

// The median of a figure over results, the worst few (largest first) and the lowest, key absent for a result to leave
// it out.
void PrintSpread(const char* title, const std::vector<TableResult>& results,
                 const std::function<std::optional<double>(const TableResult&)>& key, const char* format) {
    std::vector<std::pair<double, std::string>> keyed;
    bench::Series all;
    for (const TableResult& r : results)
        if (auto k = key(r)) {
            keyed.emplace_back(*k, r.name);
            all.Add(*k);
        }
    std::sort(keyed.rbegin(), keyed.rend());
    std::printf("  %s, %zu dialogs: median ", title, keyed.size());
    std::printf(format, all.Median());
    std::printf("; worst:");
    for (size_t i = 0; i < keyed.size() && i < 5; ++i) {
        std::printf(i ? ", %s " : " %s ", keyed[i].second.c_str());
        std::printf(format, keyed[i].first);
    }
    if (keyed.empty()) {
        std::printf(" -\n");
        return;
    }
    std::printf("; lowest: %s ", keyed.back().second.c_str());
    std::printf(format, keyed.back().first);
    std::printf("\n");
}

void PrintSummary(const std::vector<TableResult>& measured, bool instructions) {
    const char* ratio = instructions ? "open / plain walk, instructions" : "open / plain walk, wall time";
    PrintSpread(ratio, measured, [](const TableResult& r) -> std::optional<double> { return r.Most().Ratio(); },
                "%.2fx");
    for (const bool blocking : {true, false})
        PrintSpread(
            blocking ? "  of which against a plain blocking walk" : "  of which against an asynchronous plain walk",
            measured,
            [blocking](const TableResult& r) -> std::optional<double> {
                if (r.Most().blocking != blocking) return std::nullopt;
                return r.Most().Ratio();
            },
            "%.2fx");
    if (instructions) {
        PrintSpread(
            "extra instructions per row over the plain walk (k)", measured,
            [](const TableResult& r) -> std::optional<double> {
                if (auto perRow = r.ExtraPerRow()) return *perRow / 1e3;
                return std::nullopt;
            },
            "%.2f");
        for (const bool blocking : {true, false})
            PrintSpread(
                blocking ? "  of which against a plain blocking walk" : "  of which against an asynchronous plain walk",
                measured,
                [blocking](const TableResult& r) -> std::optional<double> {
                    if (r.Most().blocking != blocking) return std::nullopt;
                    if (auto perRow = r.ExtraPerRow()) return *perRow / 1e3;
                    return std::nullopt;
                },
                "%.2f");
    } else
        PrintSpread(
            "extra wall time per row over the plain walk (us)", measured,
            [](const TableResult& r) -> std::optional<double> {
                if (auto perRow = r.WallExtraPerRow()) return *perRow * 1e6;
                return std::nullopt;
            },
            "%.1f");
    PrintSpread("paint events per open", measured,
                [](const TableResult& r) -> std::optional<double> { return r.Most().paints; }, "%.0f");
    PrintSpread(
        "timer events per open", measured,
        [](const TableResult& r) -> std::optional<double> { return r.Most().timers; }, "%.0f");
    PrintSpread(
        "paint events, growth from the fewest rows to the most", measured,
        [](const TableResult& r) -> std::optional<double> { return r.Most().paints - r.Fewest().paints; }, "%+.0f");
}

// Runs per line of `dialog_bench tables` unless given: single runs of one open scatter by 3-5 k instructions per row.
constexpr int DefaultTableRuns = 3;

// Every table dialog of the menus (dedicated dialogs, dialog functions and generic table dialogs), opened through
// its command against the 12-unit simulator with its table seeded to each row count, its plain walk beside it. A
// dialog that did not show the rows walked at every row count is judged nowhere: it is counted apart, with why.
void RunTables(const std::vector<int>& rowCounts, const std::string& filter, int runs, const fs::path& work) {
    simtest::SimAgent sim({"--scenario", std::string(QSWSIM_SCENARIOS) + "/stack-12-units.scn"});
    bench::PointAt(sim, (work / "tables").string(), 1);
    bench::Module module;
    bench::Pump(2000);  // the start-up reads and the first LED poll
    std::optional<MainWindowTimersHeld> held;
    if (pacing::Counted()) held.emplace(module.app);
    const std::string perLine = runs == 1 ? "one run" : "medians of " + std::to_string(runs) + " runs";
    std::printf(
        "runs per line: %d (times and instructions: %s); each open is compared with a plain walk of its own "
        "kind (walk: blocking or async, as the dialog's read of the table)\n",
        runs, perLine.c_str());
    std::printf("%-46s %-8s %6s %6s %6s %6s %9s %9s %6s %9s %9s %6s %7s\n", "dialog (handler)", "walk", "rows", "plain",
                "paints", "timers", "open ms", "plain ms", "wall x", "open M", "plain M", "instr x", "extra/r");
    std::vector<TableResult> measured, notMeasured;
    std::vector<std::string> skipped;
    std::set<std::string> seen;  // a handler some menus share is measured once
    for (const MenuCommand& command : AllMenuCommands()) {
        if (!IsTableDialogKind(command.Kind) || !Matches(command, filter) || !seen.insert(command.Handler).second)
            continue;
        std::string why;
        const std::optional<TableDialog> dialog = FindTableDialog(command, module, why);
        if (!dialog) {
            skipped.push_back(std::string(command.Handler) + " (" + why + ")");
            continue;
        }
        const char* kind = command.Kind == CommandKind::DedicatedDialog  ? " (dedicated)"
                           : command.Kind == CommandKind::DialogFunction ? " (function)"
                           : dialog->tab >= 0                            ? " (generic, tab)"
                                                                         : " (generic)";
        TableResult result{command.Handler + std::string(kind), {}};
        for (int rows : rowCounts) {
            result.byRows.push_back(MeasureTable(*dialog, rows, runs, sim, module));
            PrintTableLine(result.name, result.byRows.back());
        }
        PrintExtraPerRow(result);
        (result.NotMeasured().empty() ? measured : notMeasured).push_back(std::move(result));
    }
    std::printf("\n%zu table dialogs measured (every line showing the rows walked), %zu not measured, %zu commands "
                "without a table:",
                measured.size(), notMeasured.size(), skipped.size());
    for (const std::string& name : skipped) std::printf(" %s", name.c_str());
    std::printf("\nnot measured (left out of every figure below):%s\n", notMeasured.empty() ? " none" : "");
    for (const TableResult& r : notMeasured) std::printf("  %s: %s\n", r.name.c_str(), r.NotMeasured().c_str());
    // Dialogs whose key range caps their rows below the most asked for are summed up apart: a few rows say little.
    std::vector<TableResult> full, capped;
    for (TableResult& r : measured) (r.Most().seeded < r.Most().asked ? capped : full).push_back(std::move(r));
    const bool instructions = !full.empty() && full.front().Most().openInstructions.has_value();
    std::printf("the measured dialogs at %d rows (%s per line):\n",
                *std::max_element(rowCounts.begin(), rowCounts.end()), perLine.c_str());
    PrintSummary(full, instructions);
    std::printf("the measured dialogs capped by their key range, at their range:\n");
    PrintSummary(capped, instructions);
    module.form->Close();
}

// ---- medians over processes

// One dialog's figures in the output of one `dialog_bench tables` process under callgrind.
struct ProcessFigures {
    std::string walk;              // "blocking" or "async"
    int rows = 0;                  // the most rows of its lines
    std::optional<double> ratio;   // open / plain walk, instructions, at those rows
    std::optional<double> perRow;  // extra instructions per row (k) between its row counts
    std::string counts;            // the paints and timer events beside it, from the fewest rows to the most
    bool capped = false;           // seeded to its key range
    bool measured = true;          // no line of it says NOT MEASURED
};

// The dialogs' figures in the output of `dialog_bench tables` at path, by name.
std::map<std::string, ProcessFigures> ReadTablesOutput(const std::string& path) {
    std::map<std::string, ProcessFigures> dialogs;
    std::ifstream in(path);
    size_t timersColumn = 0;  // 1 in outputs with a column of timer events
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("dialog (handler)", 0) == 0) timersColumn = line.find(" timers ") != std::string::npos;
        const std::vector<std::string> words = Split(line, ' ');
        size_t walk = 1;
        while (walk < words.size() && words[walk] != "blocking" && words[walk] != "async" && words[walk] != "extra")
            ++walk;
        if (walk >= words.size() || walk + 1 >= words.size()) continue;
        std::string name = words[0];
        for (size_t i = 1; i < walk; ++i) name += " " + words[i];
        if (words[walk] == "extra") {
            if (line.find(" extra instructions per row over the plain walk, ") == std::string::npos) continue;
            const size_t figure = line.find(" rows: ");
            if (figure == std::string::npos) continue;
            dialogs[name].perRow = std::atof(line.c_str() + figure + 7);
            if (const size_t counts = line.find(" k; ", figure); counts != std::string::npos)
                dialogs[name].counts = line.substr(counts + 4);
            continue;
        }
        if (walk + 10 + timersColumn >= words.size() || !std::isdigit(static_cast<unsigned char>(words[walk + 1][0])))
            continue;
        ProcessFigures& d = dialogs[name];
        d.walk = words[walk];
        if (line.find("NOT MEASURED") != std::string::npos) d.measured = false;
        const int rows = std::atoi(words[walk + 1].c_str());
        if (rows < d.rows) continue;
        d.rows = rows;
        d.ratio = std::atof(words[walk + 9 + timersColumn].c_str());
        d.capped = line.find("  key range ") != std::string::npos;
    }
    return dialogs;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "lowest-highest<unit>, median <m><unit> (n dialogs)" of values, or "-".
std::string RangeAndMedian(const bench::Series& values, const char* format, const char* unit) {
    if (values.values.empty()) return "-";
    char text[160];
    const std::string f = std::string(format) + "-" + format + "%s, median " + format + "%s (%zu dialogs)";
    std::snprintf(text, sizeof text, f.c_str(), values.Min(), values.Max(), unit, values.Median(), unit,
                  values.values.size());
    return text;
}

// The outputs of several `dialog_bench tables` processes under callgrind (the same dialogs and row counts): each
// dialog's median over the processes of its open / plain walk at the most rows and of its extra instructions per row,
// then over the dialogs the range and median of each, in all and apart by the kind of walk; the dialogs capped by
// their key range apart. A dialog not measured in some process is left out, and listed.
void RunMedians(const std::vector<std::string>& paths) {
    std::vector<std::map<std::string, ProcessFigures>> outputs;
    for (const std::string& path : paths) outputs.push_back(ReadTablesOutput(path));
    std::printf(
        "medians over %zu processes of `dialog_bench tables` (open / plain walk of its own kind, instructions, "
        "at the most rows; extra instructions per row between the row counts):\n",
        outputs.size());
    struct Median {
        std::string name, walk;
        bool capped = false;
        std::optional<double> ratio, perRow;
        double spread = 0;  // of the extra per row over the processes, highest less lowest
    };
    std::vector<Median> dialogs;
    std::set<std::string> names;
    for (const auto& output : outputs)
        for (const auto& [name, figures] : output)
            if (!figures.walk.empty()) names.insert(name);
    for (const std::string& name : names) {
        bench::Series ratios, perRows;
        std::string ratioText, perRowText, countsText, missing;
        Median m{name, "", false, std::nullopt, std::nullopt, 0};
        for (const auto& output : outputs) {
            const auto found = output.find(name);
            if (found == output.end() || !found->second.measured || !found->second.ratio) {
                missing = found == output.end() ? "absent" : "not measured";
                continue;
            }
            m.walk = found->second.walk;
            m.capped = found->second.capped;
            ratios.Add(*found->second.ratio);
            ratioText += (ratioText.empty() ? "" : ", ") + Fixed(*found->second.ratio, 2);
            if (found->second.perRow) {
                perRows.Add(*found->second.perRow);
                perRowText += (perRowText.empty() ? "" : ", ") + Fixed(*found->second.perRow, 2);
            }
            if (!found->second.counts.empty()) countsText += (countsText.empty() ? "" : "; ") + found->second.counts;
        }
        if (!missing.empty()) {
            std::printf("%-46s left out: %s in a process\n", name.c_str(), missing.c_str());
            continue;
        }
        m.ratio = ratios.Median();
        if (perRows.values.size() == outputs.size()) m.perRow = perRows.Median();
        m.spread = perRows.Max() - perRows.Min();
        std::printf("%-46s %-8s %.2fx (%s)", name.c_str(), m.walk.c_str(), *m.ratio, ratioText.c_str());
        if (m.perRow) std::printf("; %.2f k per row (%s; range %.2f k)", *m.perRow, perRowText.c_str(), m.spread);
        std::printf("%s\n", m.capped ? "  key range" : "");
        if (!countsText.empty()) std::printf("%-46s   by process: %s\n", "", countsText.c_str());
        dialogs.push_back(std::move(m));
    }
    for (const bool capped : {false, true}) {
        std::printf(capped ? "the dialogs capped by their key range:\n" : "the dialogs at the most rows asked for:\n");
        for (const char* walk : {"", "blocking", "async"}) {
            bench::Series ratios, perRows;
            for (const Median& m : dialogs) {
                if (m.capped != capped || (*walk && m.walk != walk)) continue;
                ratios.Add(*m.ratio);
                if (m.perRow) perRows.Add(*m.perRow);
            }
            const std::string of = *walk ? std::string("  of which ") + walk : std::string("  all");
            std::printf("%-20s open / plain walk: %s; extra per row: %s\n", of.c_str(),
                        RangeAndMedian(ratios, "%.2f", "x").c_str(), RangeAndMedian(perRows, "%.2f", " k").c_str());
        }
        const Median* widest = nullptr;
        for (const Median& m : dialogs)
            if (m.capped == capped && m.perRow && (!widest || m.spread > widest->spread)) widest = &m;
        if (widest)
            std::printf("  widest range of the extra per row over the processes: %.2f k (%s)\n", widest->spread,
                        widest->name.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "medians") {
        RunMedians(std::vector<std::string>(argv + 2, argv + argc));
        return 0;
    }
    bench::Callgrind::NoteStartDirectory();
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string only = argc > 1 ? argv[1] : "";
    const int runs = argc > 2 && only != "tables" ? std::max(1, std::atoi(argv[2])) : 5;
    QApplication qt(argc, argv);
    testsupport::TempDir work;
    fs::current_path(work.Path());
    // Counted pacing unless the clocks are asked for: what the rows cost, not how long they took (bench/README.md).
    pacing::SetCounted(!std::getenv("QSW_BENCH_CLOCKS"));
    std::printf("load at start: %s; platform %s; pacing %s\n", bench::LoadAverage().c_str(),
                QApplication::platformName().toStdString().c_str(),
                pacing::Counted() ? "counted, the main window's timers held" : "by the clock, as shipped");
    if (only == "tables") {
        std::vector<int> rowCounts;
        for (const std::string& count : Split(argc > 2 ? argv[2] : "1000", ','))
            rowCounts.push_back(std::atoi(count.c_str()));
        RunTables(rowCounts, argc > 3 ? argv[3] : "", argc > 4 ? std::max(1, std::atoi(argv[4])) : DefaultTableRuns,
                  work.Path());
        return 0;
    }
    bench::PrintSeriesHeader();
    for (const Case& c : Cases)
        if (only.empty() || only == "all" || only == c.name) RunCase(c, runs, work.Path());
    return 0;
}
