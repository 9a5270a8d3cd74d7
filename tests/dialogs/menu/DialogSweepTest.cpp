// A sweep over every dedicated dialog and dialog function of the menus, run by hand, not by the suite: without
// QSW_DIALOG_SWEEP=1 in the environment it holds no test. Run it as
//   QSW_DIALOG_SWEEP=1 build/test/tests/dialogs/menu/dialogs_menu_tests --gtest_filter='Sweep/DialogSweepTest.*'
// (one dialog: --gtest_filter='Sweep/DialogSweepTest.*/MBAControl1Click'; in parts: GTEST_TOTAL_SHARDS=3 and
// GTEST_SHARD_INDEX=0..2). One test per menu command, four roads:
//   a) the agent silent (every reply dropped): the command, the wait box's Stop pressed through its window as soon as
//      it shows (and on every box after it; the dialog's own Stop where its reads run without a box), then Close;
//   b) the dialog stopped that way (the one of a when its Close was refused, else opened again), the agent answering
//      again: Refresh, then Set untouched (the first row clicked first where Set needs one; a Set that opens an edit
//      form presses that form's Set), then Close;
//   c) opened against the answering agent: Refresh, Set untouched;
//   d) in that dialog, the agent silent again: Refresh, its read stopped as in a; the agent back, Close.
// Each road prints "SWEEP <command> <road>: ..." lines (what showed, the status line, message boxes, the requests
// sent, each SET's varbinds) and the test fails on a finding: a read holding the opening with no box, a box's Stop
// that did not end the read within 2 s, a request started after the Stop in the same action, a message after the
// Stop, a Close refused after a stopped read, a dialog that did not settle within 30 s, a Refresh that sent nothing,
// a SET of a value other than the agent held (the simulator put back as it started, then asked), a close refused for
// 20 s (the dialog is then closed by force).
#include "DedicatedDialogFixture.h"
#include "DeviceWindow.h"
#include "DialogEditForm.h"
#include "NxSNMPSession.h"
#include "ReadWaitBox.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

bool SweepWanted() {
    const char* value = std::getenv("QSW_DIALOG_SWEEP");
    return value && *value && std::string(value) != "0";
}

bool OpensADialog(const MenuCommand& command) {
    return command.Kind == CommandKind::DedicatedDialog || command.Kind == CommandKind::DialogFunction;
}

// Every dedicated dialog's and dialog function's command, once per handler; none unless the sweep is wanted.
std::vector<std::string> SweptCommands() {
    std::vector<std::string> handlers;
    if (!SweepWanted()) return handlers;
    for (const std::span<const MenuCommand> commands : {AllMenuCommands(), PortPopupCommands()})
        for (const MenuCommand& command : commands)
            if (OpensADialog(command) && std::find(handlers.begin(), handlers.end(), command.Handler) == handlers.end())
                handlers.push_back(command.Handler);
    return handlers;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string Joined(const std::vector<std::string>& texts, const std::string& separator = "; ") {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : separator) + text;
    return joined;
}

std::string Plain(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

// ---------------------------------------------------------------------------------------------- the dialog's parts

// The buttons of form's own window, however deep they are owned.
void CollectButtons(const ui::Component& owner, const QWidget* window, std::vector<ui::Button*>& buttons) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* component = owner.Components(i);
        if (auto* button = dynamic_cast<ui::Button*>(component); button && button->Widget()->window() == window)
            buttons.push_back(button);
        CollectButtons(*component, window, buttons);
    }
}

std::vector<ui::Button*> ButtonsOf(ui::Form& form) {
    std::vector<ui::Button*> buttons;
    CollectButtons(form, form.Widget(), buttons);
    return buttons;
}

// The dialog's button of role: the frame's where it made one, else the shown button captioned as one of captions.
ui::Button* FindButton(ui::Form& form, ButtonRole role, const std::vector<std::string>& captions) {
    if (auto* dedicated = dynamic_cast<TDedicatedForm*>(&form))
        if (ui::Button* button = dedicated->RoleButton(role)) return button;
    if (auto* edit = dynamic_cast<TDialogEditForm*>(&form))
        if (ui::Button* button = edit->RoleButton(role)) return button;
    for (const std::string& caption : captions)
        for (ui::Button* button : ButtonsOf(form))
            if (Plain(button->Caption()) == caption && button->Widget()->isVisible()) return button;
    return nullptr;
}

ui::Button* CloseButton(ui::Form& form) { return FindButton(form, ButtonRole::Close, {"Close", "Cancel"}); }
ui::Button* RefreshButton(ui::Form& form) { return FindButton(form, ButtonRole::Refresh, {"Refresh", "Get"}); }
ui::Button* SetButton(ui::Form& form) {
    return FindButton(form, ButtonRole::Set, {"Set", "Set Checked", "Apply", "Edit"});
}

std::string ButtonCaptions(ui::Form& form) {
    std::vector<std::string> captions;
    for (ui::Button* button : ButtonsOf(form))
        if (button->Widget()->isVisible())
            captions.push_back(Plain(button->Caption()) + (button->Widget()->isEnabled() ? "" : "(off)"));
    return Joined(captions, ", ");
}

// The list whose rows the dialog edits, when it shows a row: a dedicated dialog's TableList, else the first list of
// the window.
ui::ListView* RowList(ui::Form& form) {
    ui::ListView* list = nullptr;
    if (auto* dedicated = dynamic_cast<TDedicatedForm*>(&form)) list = dedicated->TableList;
    if (!list) list = FindOwned<ui::ListView>(form);
    return list && list->Showing() && list->Items().Count() > 0 ? list : nullptr;
}

void CollectStatusBars(const ui::Component& owner, const QWidget* window, std::vector<ui::StatusBar*>& bars) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* component = owner.Components(i);
        if (auto* bar = dynamic_cast<ui::StatusBar*>(component); bar && bar->Widget()->window() == window)
            bars.push_back(bar);
        CollectStatusBars(*component, window, bars);
    }
}

// What the dialog's status line shows: panel 0 of a dedicated dialog, else every status bar of the window.
std::string StatusLine(ui::Form& form) {
    if (auto* dedicated = dynamic_cast<TDedicatedForm*>(&form); dedicated && dedicated->StatusBar1)
        if (dedicated->StatusBar1->Panels().Count() > 0) return dedicated->StatusBar1->Panels()[0]->Text();
    std::vector<ui::StatusBar*> bars;
    CollectStatusBars(form, form.Widget(), bars);
    std::vector<std::string> texts;
    for (ui::StatusBar* bar : bars) {
        if (bar->SimplePanel() || bar->Panels().Count() == 0) {
            texts.push_back(bar->SimpleText());
            continue;
        }
        for (int i = 0; i < bar->Panels().Count(); ++i) texts.push_back(bar->Panels()[i]->Text());
    }
    return Joined(texts, " | ");
}

// A click as the window system delivers it (a modal window blocks it); false, and nothing clicked, when the user
// could not reach the control.
bool WindowClick(ui::Control* control) {
    QWidget* widget = control->Widget();
    if (!widget->isVisible() || !widget->isEnabled()) return false;
    testsupport::WindowClickAt(widget, QRectF(widget->rect()).center());
    return true;
}

bool BoxShowing() { return ReadWaitForm && ReadWaitForm->Showing(); }

// ---------------------------------------------------------------------------------------------- the wait box

// Watches the read wait box from the event loops the reads run: counts the boxes, and with pressStop presses each
// one's Stop through its window as it shows, timing how long the first one stays after it.
class BoxWatch {
public:
    explicit BoxWatch(bool pressStop) : pressStop_(pressStop) {
        QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
        tick_.start(5);
    }
    int Shown() const { return shown_; }
    // No Stop pressed from now on.
    void Disarm() { pressStop_ = false; }
    bool Stopped() const { return stopAt_.has_value(); }
    // Seconds from the first box's Stop to its going; negative while it shows.
    double StopToGone() const {
        return stopAt_ && goneAt_ ? std::chrono::duration<double>(*goneAt_ - *stopAt_).count() : -1;
    }
    double FirstShownAfter(Clock::time_point start) const {
        return firstAt_ ? std::chrono::duration<double>(*firstAt_ - start).count() : -1;
    }
    // The requests the session had started when the first Stop was pressed.
    uint64_t SentAtStop() const { return sentAtStop_; }
    const std::vector<std::string>& Prompts() const { return prompts_; }

private:
    void Tick() {
        const bool showing = BoxShowing();
        if (showing && !showing_) {
            ++shown_;
            if (!firstAt_) firstAt_ = Clock::now();
            prompts_.push_back(ReadWaitForm->LB_Prompt->Caption());
            if (pressStop_) {
                if (!stopAt_) {
                    stopAt_ = Clock::now();
                    sentAtStop_ = GlobalSnmpSession->RequestsSent();
                }
                testsupport::WindowClickAt(ReadWaitForm->StopButton->Widget(),
                                           QRectF(ReadWaitForm->StopButton->Widget()->rect()).center());
            }
        }
        if (!showing && showing_ && stopAt_ && !goneAt_) goneAt_ = Clock::now();
        showing_ = showing;
    }

    QTimer tick_;
    bool pressStop_;
    bool showing_ = false;
    int shown_ = 0;
    std::optional<Clock::time_point> firstAt_;
    std::optional<Clock::time_point> stopAt_;
    std::optional<Clock::time_point> goneAt_;
    uint64_t sentAtStop_ = 0;
    std::vector<std::string> prompts_;
};

// ---------------------------------------------------------------------------------------------- values held

std::string HexOf(const std::string& bytes) {
    std::string hex;
    char buffer[4];
    for (unsigned char ch : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", ch);
        hex += buffer;
    }
    return hex;
}

// A logged value (TYPE:VALUE) with octet strings as HEX:.
std::string ComparableLogged(const std::string& value) {
    if (value.rfind("STRING:\"", 0) != 0) return value;
    std::string bytes;
    for (size_t i = 8; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        bytes += value[i];
    }
    return "HEX:" + HexOf(bytes);
}

// snmpget's value (-Ox -Oe -Ot) in the log's form.
std::string ComparableFetched(std::string text) {
    const auto trim = [](std::string s) {
        s.erase(0, s.find_first_not_of(" \t\n"));
        s.erase(s.find_last_not_of(" \t\n") + 1);
        return s;
    };
    text = trim(text);
    if (text.rfind("No Such Instance", 0) == 0) return "noSuchInstance";
    if (text.rfind("No Such Object", 0) == 0) return "noSuchObject";
    if (text == "\"\"") return "HEX:";
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return text;
    const std::string type = text.substr(0, colon);
    std::string value = trim(text.substr(colon + 1));
    if (type == "Hex-STRING" || type == "STRING") {
        if (type == "STRING" && value.size() >= 2 && value.front() == '"') return ComparableLogged("STRING:" + value);
        value.erase(std::remove_if(value.begin(), value.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                    value.end());
        return "HEX:" + value;
    }
    if (type == "INTEGER") return "INTEGER:" + value;
    if (type == "IpAddress") return "IPADDRESS:" + value;
    if (type == "Gauge32") return "GAUGE:" + value;
    if (type == "Counter32") return "COUNTER:" + value;
    if (type == "Counter64") return "COUNTER64:" + value;
    if (type == "Timeticks") return "TIMETICKS:" + value;
    if (type == "OID") return "OID:" + (value.rfind('.', 0) == 0 ? value.substr(1) : value);
    return text;
}

// snmpget with numeric OIDs, enumerations and time ticks, octet strings in hex, the simulator's read community.
const std::vector<std::string> SnmpGetArguments = {
    "/usr/bin/snmpget", "-On", "-Oe", "-Ox", "-Ot", "-t", "3", "-r", "0", "-v2c", "-c", "tundra"};

// What the agent holds under oids (asked with net-snmp's snmpget), by OID.
std::map<std::string, std::string> HeldValues(const simtest::SimAgent& sim, const std::vector<std::string>& oids) {
    std::map<std::string, std::string> held;
    for (size_t first = 0; first < oids.size(); first += 16) {
        std::vector<std::string> argv = SnmpGetArguments;
        argv.push_back(sim.Endpoint());
        for (size_t i = first; i < std::min(oids.size(), first + 16); ++i) argv.push_back(oids[i]);
        const simtest::ToolResult result = simtest::RunProgram(argv);
        std::string oid;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            const size_t equals = line.find(" = ");
            if (!line.empty() && line[0] == '.' && equals != std::string::npos) {
                oid = line.substr(1, equals - 1);
                held[oid] = line.substr(equals + 3);
            } else if (!oid.empty()) {
                held[oid] += " " + line;
            }
        }
    }
    for (auto& [oid, value] : held) value = ComparableFetched(value);
    return held;
}

// ---------------------------------------------------------------------------------------------- the sweep

constexpr milliseconds SettleBound{30000};
constexpr milliseconds OwnStopAfter{1500};
constexpr milliseconds BoxAwaited{2500};
constexpr double StopBoundSeconds = 2.0;
// Longer than a blocking read runs before its box shows.
constexpr double SilentHoldSeconds = 1.5;
constexpr double CloseRefusedSeconds = 20.0;

class DialogSweepTest : public DedicatedDialogTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        window_.Address = "127.0.0.1";
        SetDeviceWindow(&window_);
        command_ = nullptr;
        for (const std::span<const MenuCommand> commands : {AllMenuCommands(), PortPopupCommands()})
            for (const MenuCommand& command : commands)
                if (!command_ && GetParam() == command.Handler) command_ = &command;
    }
    void TearDown() override {
        boxes_.reset();
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
    }

    bool Registered() const {
        if (command_->Kind == CommandKind::DedicatedDialog) return FindDedicatedDialog(command_->FormClass) != nullptr;
        return command_->Function && FindDialogFunction(command_->Function);
    }

    // ------------------------------------------------------------------ what the sweep says

    void Note(const std::string& road, const std::string& text) {
        std::printf("SWEEP %s %s: %s\n", GetParam().c_str(), road.c_str(), text.c_str());
        std::fflush(stdout);
    }
    void Finding(const std::string& road, const std::string& text) {
        Note(road, "FINDING " + text);
        ADD_FAILURE() << "road " << road << ": " << text;
    }

    size_t LogSize() const { return sim_->PduLog().size(); }
    std::vector<std::string> LogFrom(size_t start) const {
        const std::vector<std::string> lines = sim_->PduLog();
        return {lines.begin() + static_cast<long>(std::min(start, lines.size())), lines.end()};
    }
    // The request id a logged PDU carries.
    static std::string RequestId(const std::string& line) {
        const size_t at = line.find(" reqid=");
        return at == std::string::npos ? "" : line.substr(at + 7, line.find(' ', at + 7) - at - 7);
    }
    // The first line of each of the last count requests logged (a retry repeats its request's id).
    static std::vector<std::string> LastRequests(const std::vector<std::string>& lines, uint64_t count) {
        std::vector<std::string> firsts;
        std::vector<std::string> ids;
        for (const std::string& line : lines) {
            if (std::find(ids.begin(), ids.end(), RequestId(line)) != ids.end()) continue;
            ids.push_back(RequestId(line));
            firsts.push_back(line);
        }
        if (firsts.size() > count) firsts.erase(firsts.begin(), firsts.end() - static_cast<long>(count));
        return firsts;
    }
    static std::string Requests(const std::vector<std::string>& lines) {
        std::vector<std::string> kinds;
        for (const std::string& line : lines) {
            const std::vector<std::string> varbinds = simdialog::Varbinds(line);
            kinds.push_back(line.substr(0, line.find(' ')) + " " +
                            (varbinds.empty() ? "" : varbinds.front().substr(0, varbinds.front().find('='))) +
                            (varbinds.size() > 1 ? " +" + std::to_string(varbinds.size() - 1) : ""));
        }
        return Joined(kinds, ", ");
    }

    // The message boxes shown since the last call, each text once with its count.
    void Messages(const std::string& road, const std::string& when, bool finding) {
        const std::vector<std::string> texts = BoxTexts(*boxes_);
        std::vector<std::pair<std::string, int>> grouped;
        for (; seenBoxes_ < texts.size(); ++seenBoxes_) {
            if (!grouped.empty() && grouped.back().first == texts[seenBoxes_])
                ++grouped.back().second;
            else
                grouped.emplace_back(texts[seenBoxes_], 1);
        }
        for (const auto& [text, count] : grouped) {
            Report(road, finding,
                   "message box " + when + ": " + Quote(text) +
                       (count > 1 ? " (" + std::to_string(count) + " times)" : ""));
        }
    }
    // A recorder of the road's message boxes (the default answer: OK or Yes).
    void RecordMessages() {
        boxes_.reset();
        boxes_ = std::make_unique<ui::MessageBoxRecorder>();
        seenBoxes_ = 0;
    }

    // ------------------------------------------------------------------ settling

    static bool Quiet(ui::Form& form) {
        if (GlobalSnmpSession->Outstanding() != 0 || BoxShowing()) return false;
        if (auto* dedicated = dynamic_cast<TDedicatedForm*>(&form); dedicated && dedicated->TablesBusy()) return false;
        return true;
    }
    // Nothing under way on the dialog over a few event-loop passes, within bound.
    static bool Settle(ui::Form& form, milliseconds bound = SettleBound) {
        const std::weak_ptr<void> life = form.LifeToken();
        return RunUntil(
            [&] {
                for (int pass = 0; pass < 3; ++pass) {
                    if (life.expired() || !Quiet(form)) return life.expired();
                    ui::Application::Instance().ProcessMessages();
                }
                return true;
            },
            bound);
    }

    // ------------------------------------------------------------------ the roads

    // The silent opening: the dialog shown, then its wait ended (StopTheRead).
    void StoppedOpening(const std::string& road, ui::Form& form, const BoxWatch& watch, Clock::time_point start,
                        size_t roadLogStart, bool expectFindings) {
        Note(road, "dialog shown after " + Fixed(SecondsSince(start)) + " s: " + Quote(form.Caption()) +
                       "; buttons: " + ButtonCaptions(form));
        if (watch.Shown() == 0 && SecondsSince(start) > SilentHoldSeconds)
            Report(road, expectFindings,
                   "the opening held the module " + Fixed(SecondsSince(start)) +
                       " s before the dialog showed, with no wait box");
        StopTheRead(road, form, watch, start, roadLogStart, expectFindings, "the opening");
    }

    // A read behind the silent agent, begun at start (what: the opening, the Refresh): its box shows (the watch
    // presses its Stop) and goes; where no box shows while the dialog's reads run (they run asynchronously), the
    // dialog's own Stop is pressed. Then whatever the action still runs ends; what started after the Stop is told.
    void StopTheRead(const std::string& road, ui::Form& form, const BoxWatch& watch, Clock::time_point start,
                     size_t roadLogStart, bool expectFindings, const std::string& what) {
        const Clock::time_point since = Clock::now();
        if (watch.Shown() == 0) RunUntil([&] { return watch.Shown() > 0; }, OwnStopAfter);
        std::optional<uint64_t> sentAtStop;
        if (watch.Shown() == 0 && !Quiet(form)) {
            ui::Button* stop = FindButton(form, ButtonRole::Stop, {"Stop"});
            if (stop && stop->Widget()->isVisible() && stop->Widget()->isEnabled()) {
                sentAtStop = GlobalSnmpSession->RequestsSent();
                const Clock::time_point pressed = Clock::now();
                WindowClick(stop);
                const bool ended = RunUntil([&] { return ReadsEnded(form); }, milliseconds(5000));
                Note(road, "no wait box " + Fixed(SecondsSince(since)) + " s into " + what +
                               ", its reads under way: the dialog's Stop pressed; reads " +
                               (ended ? "ended after " + Fixed(SecondsSince(pressed)) + " s"
                                      : std::string("still under way 5 s later")));
            } else {
                Note(road, "no wait box " + Fixed(SecondsSince(since)) + " s into " + what +
                               ", its reads under way, and no Stop to press");
            }
        }
        if (watch.Shown() == 0 && !sentAtStop) RunUntil([&] { return watch.Shown() > 0; }, BoxAwaited);
        if (watch.Shown() == 0) {
            if (!sentAtStop) Note(road, "no wait box within " + Fixed(SecondsSince(start)) + " s of " + what);
        } else {
            RunUntil([&] { return watch.StopToGone() >= 0; }, milliseconds(5000));
            const double gone = watch.StopToGone();
            Note(road, "box shown " + Fixed(watch.FirstShownAfter(start)) + " s into " + what + " (" +
                           Quote(watch.Prompts().front()) + "); Stop pressed; box gone after " +
                           (gone < 0 ? std::string("more than 5") : Fixed(gone)) + " s");
            if (gone < 0 || gone > StopBoundSeconds)
                Report(road, expectFindings,
                       "the box's Stop did not end the read within " + Fixed(StopBoundSeconds) + " s");
            sentAtStop = watch.SentAtStop();
        }
        if (!Settle(form, milliseconds(20000))) Note(road, "reads still under way 20 s into " + what);
        if (watch.Shown() > 1) {
            std::vector<std::string> later(watch.Prompts().begin() + 1, watch.Prompts().end());
            Report(road, expectFindings,
                   std::to_string(watch.Shown() - 1) + " more box(es) showed after the Stop (" + Joined(later) +
                       "), each stopped");
        }
        if (sentAtStop) {
            const uint64_t later = GlobalSnmpSession->RequestsSent() - *sentAtStop;
            if (later > 0)
                Report(road, expectFindings,
                       std::to_string(later) + " request(s) started after the Stop in " + what + ": " +
                           Requests(LastRequests(LogFrom(roadLogStart), later)));
            else
                Note(road, "no request started after the Stop");
        }
        Note(road, "status after " + what + ": " + Quote(StatusLine(form)));
    }

    // d) in a dialog read whole, the agent silent again: Refresh, its read stopped as in StopTheRead; the agent back,
    // Close.
    void StoppedRefresh(const std::string& road, ui::Form& form) {
        ui::Button* refresh = RefreshButton(form);
        if (!refresh || !refresh->Widget()->isVisible() || !refresh->Widget()->isEnabled()) {
            Note(road, "no Refresh to press");
            return;
        }
        EXPECT_EQ(Control("drop 1 1000000000"), "ok");
        Messages(road, "before the Refresh", false);
        const BoxWatch watch(true);
        const size_t logStart = LogSize();
        const Clock::time_point start = Clock::now();
        WindowClick(refresh);
        StopTheRead(road, form, watch, start, logStart, true, "the Refresh");
        Messages(road, "after the stopped Refresh", true);
        EXPECT_EQ(Control("clear"), "ok");
    }

    // A finding, or (where the road expects none: it only prepares another) a note.
    void Report(const std::string& road, bool finding, const std::string& text) {
        if (finding)
            Finding(road, text);
        else
            Note(road, text);
    }

    // The dialog's reads have ended (its tables idle; a dialog of another kind: no request outstanding).
    static bool ReadsEnded(ui::Form& form) {
        if (auto* dedicated = dynamic_cast<TDedicatedForm*>(&form)) return !dedicated->TablesBusy();
        return GlobalSnmpSession->Outstanding() == 0;
    }

    // With the agent answering: Refresh, then Set untouched; what each sent and showed.
    void RefreshThenSet(const std::string& road, ui::Form& form) {
        Messages(road, "before the Refresh", false);
        ui::Button* refresh = RefreshButton(form);
        if (!refresh) {
            Note(road, "no Refresh button");
        } else if (!refresh->Widget()->isEnabled()) {
            Finding(road, "Refresh is disabled; status " + Quote(StatusLine(form)));
        } else {
            const size_t start = LogSize();
            const Clock::time_point clicked = Clock::now();
            WindowClick(refresh);
            if (!Settle(form)) Finding(road, "the dialog did not settle within 30 s of Refresh (frozen?)");
            const std::vector<std::string> sent = LogFrom(start);
            Note(road, "Refresh: " + std::to_string(sent.size()) + " request(s) in " + Fixed(SecondsSince(clicked)) +
                           " s; status " + Quote(StatusLine(form)));
            if (sent.empty()) Finding(road, "Refresh sent nothing; status " + Quote(StatusLine(form)));
            Messages(road, "after Refresh", false);
        }
        ui::Button* set = SetButton(form);
        if (!set) {
            Note(road, "no Set button");
            return;
        }
        if (ui::ListView* rows = RowList(form); !set->Widget()->isEnabled() && rows) {
            UserClickRow(*rows, 0);
            Settle(form);
            Note(road, "first of " + std::to_string(rows->Items().Count()) + " row(s) clicked");
        }
        CheckAllFor(road, form, *set);
        if (!set->Widget()->isEnabled() || !set->Widget()->isVisible()) {
            Note(road, "Set is " + std::string(set->Widget()->isVisible() ? "disabled" : "hidden") + ": not pressed");
            return;
        }
        const size_t start = LogSize();
        const std::string caption = Plain(set->Caption());
        // A Set that edits the row on a form of its own: that form's Set, untouched as well.
        ui::TestHooks::RunInNextModal([&](ui::Form& edit) {
            if (ButtonsOf(edit).empty()) {
                Note(road, caption + " showed " + Quote(edit.Caption()) + ", a box without buttons, left to close");
                return;
            }
            const testsupport::CloseModalAtEnd closeAfter(edit);
            Note(road, caption + " opened " + Quote(edit.Caption()) + "; buttons: " + ButtonCaptions(edit));
            Settle(edit);
            ui::Button* editSet = SetButton(edit);
            if (editSet) CheckAllFor(road, edit, *editSet);
            if (editSet && WindowClick(editSet)) {
                if (!Settle(edit)) Finding(road, "the edit form did not settle within 30 s of its Set (frozen?)");
                Note(road, "its " + Plain(editSet->Caption()) + " pressed; the form " +
                               (edit.ModalResult() == ui::mrNone ? "stays open" : "closes"));
            } else {
                Note(road, "its Set is missing, hidden or disabled");
            }
            Messages(road, "on the edit form", false);
            if (edit.ModalResult() != ui::mrNone) return;
            if (ui::Button* close = CloseButton(edit); close && WindowClick(close)) return;
            edit.Widget()->close();
        });
        WindowClick(set);
        ui::TestHooks::ClearModalDrivers();
        if (!Settle(form)) Finding(road, "the dialog did not settle within 30 s of " + caption + " (frozen?)");
        const std::vector<std::string> sent = LogFrom(start);
        std::vector<std::string> sets;
        for (const std::string& line : sent)
            if (line.rfind("SET ", 0) == 0) sets.push_back(line);
        Note(road, caption + ": " + std::to_string(sets.size()) + " SET(s), " +
                       std::to_string(sent.size() - sets.size()) + " read(s); status " + Quote(StatusLine(form)));
        for (const std::string& line : sets) {
            Note(road, "  SET " + Joined(simdialog::Varbinds(line), " "));
            for (const std::string& varbind : simdialog::Varbinds(line)) writes_.push_back({road, varbind});
        }
        Messages(road, "after Set", false);
    }

    // A Set that writes the ticked values only: Check All first, so that Set writes every value as shown.
    void CheckAllFor(const std::string& road, ui::Form& form, ui::Button& set) {
        if (Plain(set.Caption()) != "Set Checked") return;
        ui::Button* checkAll = FindButton(form, ButtonRole::CheckAll, {"Check All"});
        if (!checkAll || !WindowClick(checkAll)) return;
        Settle(form);
        Note(road, "Check All pressed");
    }

    // Clicks Close; once the modal loop has asked the form, refused runs when it stayed open (nothing: it closed).
    void CloseThen(const std::string& road, ui::Form& form, std::function<void()> refused) {
        ui::Button* close = CloseButton(form);
        if (!close) {
            Note(road, "no Close button: the window's close box");
            form.Widget()->close();
        } else if (!WindowClick(close)) {
            Note(road, "Close is " + std::string(close->Widget()->isVisible() ? "disabled" : "hidden") +
                           ": the window's close box");
            form.Widget()->close();
        }
        const Clock::time_point asked = Clock::now();
        WhenAsked(road, form, form.LifeToken(), asked, std::move(refused));
    }
    void WhenAsked(const std::string& road, ui::Form& form, std::weak_ptr<void> life, Clock::time_point asked,
                   std::function<void()> refused) {
        Then([this, road, &form, life, asked, refused = std::move(refused)]() mutable {
            if (life.expired()) return;
            // A close the dialog takes later (at its read's end) sets the result; let the loop ask again.
            if (RunUntil([&] { return life.expired() || form.ModalResult() != ui::mrNone; }, milliseconds(3000))) {
                if (!life.expired()) WhenAsked(road, form, life, asked, std::move(refused));
                return;
            }
            refused();
        });
    }

    // Closes the dialog at the road's end: Close again while refused; after CloseRefusedSeconds a finding, and the
    // close forced.
    void CloseAtEnd(const std::string& road, ui::Form& form, Clock::time_point start = Clock::now(), int clicks = 1) {
        CloseThen(road, form, [this, road, &form, start, clicks] {
            if (SecondsSince(start) < CloseRefusedSeconds) return CloseAtEnd(road, form, start, clicks + 1);
            Messages(road, "at Close", false);
            Finding(road, "Close refused for " + Fixed(SecondsSince(start)) + " s (" + std::to_string(clicks) +
                              " clicks); status " + Quote(StatusLine(form)) + ": closed by force");
            form.OnCloseQuery = nullptr;
            form.Close();
        });
    }

    static std::string Fixed(double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        return buffer;
    }

    // Runs the command with driver inside its dialog's modal loop; the dialog is closed afterwards if it is still
    // there (and that is a finding).
    bool RunRoad(const std::string& road, const std::function<void(ui::Form&)>& driver) {
        bool shown = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            shown = true;
            driver(form);
        });
        {
            const testsupport::NamedWait wait("the sweep's road " + road + " of " + GetParam());
            RunMenuCommand(*command_, DeviceContext());
        }
        ui::TestHooks::ClearModalDrivers();
        EXPECT_TRUE(RunLeftSteps()) << "steps left after road " << road;
        return shown;
    }

    // Every SET of the roads b and c against what the agent held before it (the simulator put back as it started).
    void JudgeWrites() {
        if (writes_.empty()) return;
        ASSERT_EQ(Control("reset"), "ok");
        std::vector<std::string> oids;
        for (const auto& [road, varbind] : writes_) oids.push_back(varbind.substr(0, varbind.find('=')));
        const std::map<std::string, std::string> held = HeldValues(*sim_, oids);
        int asHeld = 0;
        for (const auto& [road, varbind] : writes_) {
            const std::string oid = varbind.substr(0, varbind.find('='));
            const std::string written = ComparableLogged(varbind.substr(varbind.find('=') + 1));
            const auto found = held.find(oid);
            const std::string agent = found == held.end() ? "?" : found->second;
            if (agent == written) {
                ++asHeld;
                continue;
            }
            Finding(road, "SET " + varbind + " writes what the agent did not hold: it held " + agent);
        }
        Note("-", std::to_string(asHeld) + " of " + std::to_string(writes_.size()) +
                      " varbind(s) written as the agent held them");
    }

    const MenuCommand* command_ = nullptr;
    DeviceWindowValues window_;
    std::vector<std::pair<std::string, std::string>> writes_;
    std::unique_ptr<ui::MessageBoxRecorder> boxes_;
    size_t seenBoxes_ = 0;
};

TEST_P(DialogSweepTest, StopThenCloseThenRefreshAndSetUntouched) {
    ASSERT_NE(command_, nullptr);
    if (!Registered()) GTEST_SKIP() << GetParam() << " has no dialog (the README's limits)";
    const Clock::time_point testStart = Clock::now();
    Note("-",
         std::string(command_->MenuPath) + (command_->Kind == CommandKind::DialogFunction ? " (dialog function)" : ""));

    // a) the agent silent: the box's Stop, then Close.
    bool keptOpen = false;
    {
        ASSERT_EQ(Control("reset"), "ok");
        ASSERT_EQ(Control("drop 1 1000000000"), "ok");
        RecordMessages();
        BoxWatch watch(true);
        const Clock::time_point start = Clock::now();
        const size_t logStart = LogSize();
        const bool shown = RunRoad("a", [&](ui::Form& form) {
            StoppedOpening("a", form, watch, start, logStart, true);
            Messages("a", "in the opening", true);
            const size_t beforeClose = LogSize();
            CloseThen("a", form, [&, beforeClose] {
                keptOpen = true;
                watch.Disarm();
                Finding("a", "Close after the Stop refused; status " + Quote(StatusLine(form)));
                Messages("a", "at Close", true);
                const std::vector<std::string> sent = LogFrom(beforeClose);
                if (!sent.empty()) Note("a", "sent at Close: " + Requests(sent));
                // b) in the same dialog, the agent back.
                ASSERT_EQ(Control("clear"), "ok");
                Note("b", "the same dialog (its Close was refused), the agent answering");
                RefreshThenSet("b", form);
                CloseAtEnd("b", form);
            });
        });
        if (!shown) {
            Note("a", "no dialog showed (" + Fixed(SecondsSince(start)) + " s); box shown " +
                          std::to_string(watch.Shown()) + " time(s)");
            Messages("a", "instead of the dialog", false);
        } else if (!keptOpen) {
            Note("a", "Close closed the dialog; " + std::to_string(LogFrom(logStart).size()) +
                          " request(s) in the road, " + Fixed(SecondsSince(start)) + " s");
        }
        if (keptOpen)
            Messages("b", "after the dialog", false);
        else
            Messages("a", "after the dialog", true);
        ASSERT_EQ(Control("clear"), "ok");
        if (!shown) keptOpen = true;  // no stopped dialog to open again
    }

    // b) opened behind the silent agent again, stopped at its box, the agent back: Refresh, Set untouched.
    if (!keptOpen) {
        ASSERT_EQ(Control("reset"), "ok");
        ASSERT_EQ(Control("drop 1 1000000000"), "ok");
        RecordMessages();
        auto watch = std::make_unique<BoxWatch>(true);
        const Clock::time_point start = Clock::now();
        const size_t logStart = LogSize();
        RunRoad("b", [&](ui::Form& form) {
            StoppedOpening("b", form, *watch, start, logStart, false);
            watch.reset();
            Messages("b", "in the opening", false);
            EXPECT_EQ(Control("clear"), "ok");
            RefreshThenSet("b", form);
            CloseAtEnd("b", form);
        });
        Messages("b", "after the dialog", false);
    }

    // c) opened against the answering agent: Refresh, Set untouched.
    {
        ASSERT_EQ(Control("reset"), "ok");
        RecordMessages();
        const BoxWatch watch(false);
        const Clock::time_point start = Clock::now();
        const bool shown = RunRoad("c", [&](ui::Form& form) {
            if (!Settle(form)) Finding("c", "the opening did not settle within 30 s");
            Note("c", "opened and settled in " + Fixed(SecondsSince(start)) + " s; status " + Quote(StatusLine(form)));
            RefreshThenSet("c", form);
            if (watch.Shown() > 0) Note("c", std::to_string(watch.Shown()) + " wait box(es) showed");
            StoppedRefresh("d", form);
            CloseThen("d", form, [this, &form] {
                Finding("d", "Close after the stopped Refresh refused; status " + Quote(StatusLine(form)));
                Messages("d", "at Close", true);
                CloseAtEnd("d", form);
            });
        });
        if (!shown) Note("c", "no dialog showed");
        Messages("d", "after the dialog", false);
    }

    JudgeWrites();
    Note("-", "swept in " + Fixed(SecondsSince(testStart)) + " s");
}

INSTANTIATE_TEST_SUITE_P(Sweep, DialogSweepTest, ::testing::ValuesIn(SweptCommands()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DialogSweepTest);

}  // namespace
