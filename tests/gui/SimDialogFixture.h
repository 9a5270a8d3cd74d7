#pragma once
// Generic dialogs against the switch simulator: one simulator per test suite, put back as it started before each
// test, the catalogue running per test, and helpers to run a dialog's modal loop, wait for its reads and read the
// simulator's PDU log.
#include "Application.h"
#include "Catalog.h"
#include "GUIConfigForm.h"
#include "NamedWait.h"
#include "NxSNMPRequest2Edits.h"
#include "NxSNMPSession.h"
#include "SimProcess.h"
#include "TestHooks.h"

#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace simdialog {

// The first component of type T among those owner holds, however deep.
template <typename T>
T* FindOwned(const ui::Component& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* component = owner.Components(i);
        if (auto* found = dynamic_cast<T*>(component)) return found;
        if (T* found = FindOwned<T>(*component)) return found;
    }
    return nullptr;
}

// The user puts the focus on control (an edit or an editable drop-down list), selects its whole text (Ctrl+A) and
// types keys over it.
inline void TypeOver(ui::Control* control, const std::string& keys) {
    QWidget* widget = control->Widget();
    widget->setFocus(Qt::MouseFocusReason);
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(widget, &selectAll);
    for (char ch : keys) {
        const QString typed(QChar::fromLatin1(ch));
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, QChar::fromLatin1(ch).toUpper().unicode(), Qt::NoModifier, typed);
            QApplication::sendEvent(widget, &event);
        }
    }
}

// Scalars of the spanning-tree group: ten writable values, option lists on rows 0, 6, 7 and 9.
inline constexpr const char* StpGroup = "1.3.6.1.4.1.32473.12.15.1 (10 entries from \"STP Version\")";
// The same group's one writable value.
inline constexpr const char* StpVersionOnly = "1.3.6.1.4.1.32473.12.15.1 (1 entries from \"STP Version\")";
// Read-only scalars.
inline constexpr const char* StackingInfo = "1.3.6.1.4.1.32473.12.11.1.9";
// DHCP static bindings: keys Pool Name and IP Address, Hardware Address, Type, Status (RowStatus, column 4).
inline constexpr const char* StaticBindings = "1.3.6.1.4.1.32473.12.38.3.3.1";
inline constexpr int StaticBindingsStatus = 4;
// DHCP excluded ranges: two keys and the RowStatus column only.
inline constexpr const char* ExcludedRanges = "1.3.6.1.4.1.32473.12.38.3.1.1";

inline std::vector<std::string> Varbinds(const std::string& line);  // below

class SimDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sim_ = new simtest::SimAgent();
        StartSession();
    }
    // The session and its event pump, once per process; again when a module an earlier test tore down took the
    // pump with it (nothing would deliver an answer).
    static void StartSession() {
        static bool sessionStarted = false;
        if (sessionStarted && GlobalSnmpEventProcessor) return;
        static testsupport::TempDir dir;
        NxSNMPSessionStartup();
        CreateGlobalSnmpSession(dir.Path());
        sessionStarted = true;
    }
    static void TearDownTestSuite() {
        delete sim_;
        sim_ = nullptr;
    }

    void SetUp() override {
        StartSession();
        CatalogStartup();
        ResetSnmpDefaults();
        DefaultSNMPDevice.Address = "127.0.0.1";
        DefaultSNMPDevice.Port = static_cast<uint16_t>(sim_->Port());
        // Each test starts from the simulator as it started: no rule, and every object back (whatever an earlier
        // test wrote, removed or added), so no test depends on another.
        ASSERT_EQ(sim_->Control("reset"), "ok");
        logStart_ = sim_->PduLog().size();
    }
    void TearDown() override {
        ui::TestHooks::ClearModalDrivers();
        sim_->Control("clear");
        CatalogExit();
    }

    // A request over a catalogue table, owned by the caller until a dialog takes it.
    static NxSNMPRequest2Edits* NewRequest(ui::Form* owner, const char* label, NxVarListKind kind, int keys) {
        auto* request = new NxSNMPRequest2Edits(owner);
        MibObjectTable table = FindCatalogTable(label);
        EXPECT_NE(table, nullptr) << label;
        request->Request.Vars = NxSNMPVarList(table, kind, keys);
        return request;
    }

    // Lets events run until done() holds (at most bound, 20 s unless given). Named by its caller's line while it
    // runs, for the hang watch.
    template <typename Done>
    static bool RunUntil(Done done, std::chrono::milliseconds bound = std::chrono::seconds(20),
                         const std::source_location& where = std::source_location::current()) {
        const testsupport::NamedWait wait(testsupport::WaitAt("RunUntil", where));
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            ui::Application::Instance().ProcessMessages();
        }
        return true;
    }
    // As RunUntil for a wait as long as the answers it counts: it fails once answers() has not moved for stall, so a
    // long walk on a loaded machine goes on while one that hangs fails within seconds.
    template <typename Done, typename Answers>
    static bool RunWhileAnswered(Done done, Answers answers, std::chrono::milliseconds stall = std::chrono::seconds(20),
                                 const std::source_location& where = std::source_location::current()) {
        const testsupport::NamedWait wait(testsupport::WaitAt("RunWhileAnswered", where));
        auto seen = answers();
        auto end = std::chrono::steady_clock::now() + stall;
        while (!done()) {
            if (const auto now = answers(); now != seen) {
                seen = now;
                end = std::chrono::steady_clock::now() + stall;
            }
            if (std::chrono::steady_clock::now() > end) return false;
            ui::Application::Instance().ProcessMessages();
        }
        return true;
    }
    static bool WaitIdle(NxSNMPRequest2Controls& request,
                         const std::source_location& where = std::source_location::current()) {
        return RunUntil([&] { return !request.Busy; }, std::chrono::seconds(20), where);
    }

    // PDUs the simulator received since the test started, those starting with kind ("SET", "GET", ...) only.
    std::vector<std::string> Pdus(const std::string& kind = "") const {
        std::vector<std::string> lines = sim_->PduLog();
        std::vector<std::string> result;
        for (size_t i = logStart_; i < lines.size(); ++i)
            if (kind.empty() || lines[i].rfind(kind + " ", 0) == 0) result.push_back(lines[i]);
        return result;
    }
    // The varbinds of every SET since the mark, in order.
    std::vector<std::string> SetVarbinds() const {
        std::vector<std::string> varbinds;
        for (const std::string& line : Pdus("SET"))
            for (std::string& varbind : Varbinds(line)) varbinds.push_back(std::move(varbind));
        return varbinds;
    }
    void MarkLog() { logStart_ = sim_->PduLog().size(); }

    static std::string Control(const std::string& command) { return sim_->Control(command); }

    static inline simtest::SimAgent* sim_ = nullptr;
    size_t logStart_ = 0;
};

// The varbinds of a logged PDU line ("OID=TYPE:VALUE"), in order.
inline std::vector<std::string> Varbinds(const std::string& line) {
    std::vector<std::string> result;
    size_t pos = 0;
    while ((pos = line.find(" 1.", pos)) != std::string::npos) {
        size_t end = pos + 1;
        bool quoted = false;
        while (end < line.size() && (quoted || line[end] != ' ')) {
            if (line[end] == '"') quoted = !quoted;
            ++end;
        }
        result.push_back(line.substr(pos + 1, end - pos - 1));
        pos = end;
    }
    return result;
}

}  // namespace simdialog
