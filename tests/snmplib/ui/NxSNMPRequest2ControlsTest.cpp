// The request bound to a form against the switch simulator: status lines in every target kind, blocking and
// asynchronous Get and Set, agent errors, time-outs, stopped walks, failed sends, and one read at a time.
#include "NxSNMPRequest2Controls.h"

#include "BindingTestSupport.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "HostileAgent.h"
#include "StdCtrls.h"
#include "TestHooks.h"
#include "TestTables.h"
#include "UserInput.h"

#include <gmock/gmock.h>

#include <cctype>
#include <cstdint>

namespace {

using namespace bindtest;

// Records the steps the base class calls.
class Probe : public NxSNMPRequest2Controls {
public:
    using NxSNMPRequest2Controls::NxSNMPRequest2Controls;
    // Hook names in call order. Tests compare the whole vector, so an extra, missing or reordered
    // hook fails.
    std::vector<std::string> steps;
    // One entry per RowReceived call, holding the value of every variable at that moment as a
    // copied string, so a later row cannot overwrite an earlier one.
    std::vector<std::vector<std::string>> rows;
    // Optional action run after each row is recorded. Tests use it to clear Active or break the
    // version in the middle of a walk, at a known row count.
    std::function<void()> onRow;

protected:
    void BeforeGet() override { steps.push_back("BeforeGet"); }
    void BeforeSet() override { steps.push_back("BeforeSet"); }
    void RowReceived() override {
        std::vector<std::string> row;
        // Reads every variable of the list, in list order, so rows[i][j] is column j of the i-th
        // delivered row.
        for (int i = 0; i < Request.Vars.GetCount(); ++i) row.push_back(Request.Vars.GetVar(i)->Value);
        rows.push_back(row);
        if (onRow) onRow();
    }
    void AfterGet() override { steps.push_back("AfterGet"); }
    void AfterSet() override { steps.push_back("AfterSet"); }
};

// The line with its "hh:nn:ss" written as TIME.
std::string Timeless(const std::string& line) {
    // The char is cast to unsigned char because std::isdigit on a negative char value is
    // undefined.
    auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(line[i])) != 0; };
    // Slides an eight-character window along the line, and the bound i + 8 <= size keeps it inside
    // the string. A line shorter than eight characters skips the loop. Only the first dd:dd:dd
    // match is replaced: "Get: Ok! Receive at 12:34:56." becomes "Get: Ok! Receive at TIME.".
    for (size_t i = 0; i + 8 <= line.size(); ++i)
        if (digit(i) && digit(i + 1) && line[i + 2] == ':' && digit(i + 3) && digit(i + 4) && line[i + 5] == ':' &&
            digit(i + 6) && digit(i + 7))
            return line.substr(0, i) + "TIME" + line.substr(i + 8);
    // A line without a time comes back unchanged, so a missing timestamp shows up as a mismatch
    // against a pattern that contains TIME.
    return line;
}

// Every test starts with a cleared simulator seeded with the scalars and five table rows, and with
// a Probe on the fixture's form. With a 50 ms timeout and no retries, a dropped answer fails
// quickly.
class Request2ControlsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        AimAt(Sim().Port());
        // Clearing before seeding removes any drop, error or hold rule a previous test left
        // behind.
        Sim().Control("clear");
        SeedSim(ScalarLines());
        SeedSim(RowLines(5));
        bar = Make<ui::StatusBar>();
        panel = bar->Panels().Add();
        request = std::make_unique<Probe>(form);
        request->Request.Timeout = 50;
        request->Request.Retries = 0;
    }
    void TearDown() override {
        // The request goes first, so its pending answers are gone before the simulator is cleared
        // and before the base class tears down the form it was built on.
        request.reset();
        Sim().Control("clear");
        FormTest::TearDown();
    }
    void UseScalars() { request->Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0); }
    void UseTable(NxVarListKind kind = MVT_FMV) { request->Request.Vars = NxSNMPVarList(RowTable, kind, 1); }
    // Idle needs both conditions: Busy cleared and no PDU still pending. It returns RunUntil's
    // verdict, so callers can ASSERT that the request settled.
    bool WaitIdle() { return RunUntil([&] { return !request->Busy && request->Request.PendingCount == 0; }); }

    ui::StatusBar* bar = nullptr;
    ui::StatusPanel* panel = nullptr;
    std::unique_ptr<Probe> request;
};

// ---------------------------------------------------------------------------------------------- status lines

struct StatusCase {
    // 0 gives a line starting "Get:", 1 a line starting "Set:", as the instantiated cases show.
    int templateIndex;
    // Written into Request.Vars.Name. When it is empty, the "Request:" part is left out of the
    // line.
    const char* listName;
    const char* text;
    const char* expected;  // a pattern; TIME stands for the time
};

// gtest calls this to print a parameter in failure messages. It shows the expected pattern, which
// is the most telling field.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.expected; }

class StatusLineTest : public Request2ControlsTest, public ::testing::WithParamInterface<StatusCase> {};

// One status text goes to each kind of target in turn (panel text, status bar simple text, memo
// lines), and each must produce the same line once the time is masked.
TEST_P(StatusLineTest, TemplateIsFilledInEveryTargetKind) {
    const StatusCase& c = GetParam();
    auto* memo = Make<ui::Memo>(40);
    request->Request.Vars.Name = c.listName;
    request->StatusTemplate = c.templateIndex;
    const std::string line = c.expected;

    request->SetStatusPanel(panel);
    request->ShowStatus(c.text);
    EXPECT_EQ(Timeless(panel->Text()), line);

    request->SetStatusBar(bar);
    request->ShowStatus(c.text);
    EXPECT_EQ(Timeless(bar->SimpleText()), line);

    request->SetStatusMemo(memo);
    request->ShowStatus(c.text);
    // Shown twice so the memo holds two lines: the second line proves that the memo appends rather
    // than replaces.
    request->ShowStatus(c.text);
    ASSERT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(Timeless(memo->Lines()[1]), line);

    // Choosing a null panel also detaches the memo, so "not shown" reaches no target and the memo
    // stays at two lines.
    request->SetStatusPanel(nullptr);
    request->ShowStatus("not shown");
    EXPECT_EQ(memo->Lines().Count(), 2);
}

// The " Led Status" case keeps its leading space, giving "Request: Led Status": the list name is
// inserted as it stands.
INSTANTIATE_TEST_SUITE_P(
    Templates, StatusLineTest,
    ::testing::Values(StatusCase{0, "", "Ok!", "Get: Ok! Receive at TIME."},
                      StatusCase{0, "ports", "Ok!", "Get: Ok! Request:ports. Receive at TIME."},
                      StatusCase{1, "", "(SNMP) Request Timeout!", "Set: (SNMP) Request Timeout! Receive at TIME."},
                      StatusCase{0, " Led Status", "Ok!", "Get: Ok! Request: Led Status. Receive at TIME."},
                      StatusCase{0, "", "Stop, SNMP Request is not active.",
                                 "Get: Stop, SNMP Request is not active. Receive at TIME."}));

TEST_F(Request2ControlsTest, ATemplateWithTheListBeforeTheErrorStaysWhole) {
    // Both global templates are saved, because Replace takes the whole list.
    const std::string saved = SnmpStatusTemplates[0];
    const std::string savedSet = SnmpStatusTemplates[1];
    // Puts [VARLIST] before [ERROR]. The expected line shows [VARLIST] left as literal text when
    // the list name is empty, while [ERROR] and [TIME] are still filled in.
    SnmpStatusTemplates.Replace({"[VARLIST]: [ERROR] at [TIME]", savedSet});
    request->SetStatusPanel(panel);
    request->ShowStatus("Ok!");
    // Restored before the EXPECT, so a failing check does not leave the altered template in place
    // for later tests.
    SnmpStatusTemplates.Replace({saved, savedSet});
    EXPECT_EQ(Timeless(panel->Text()), "[VARLIST]: Ok! at TIME");
}

// A request that reads on a timer writes a status line each time: a memo keeps the latest lines only.
TEST_F(Request2ControlsTest, AMemoTargetKeepsTheLatestLinesOnly) {
    auto* memo = Make<ui::Memo>();
    request->SetStatusMemo(memo);
    // Writes MaxMemoStatusLines + 5 numbered lines. The oldest five are dropped, so the first kept
    // line is "6" and the last is the number written last.
    for (int line = 1; line <= MaxMemoStatusLines + 5; ++line) request->ShowStatus(std::to_string(line));
    ASSERT_EQ(memo->Lines().Count(), MaxMemoStatusLines);
    EXPECT_EQ(Timeless(memo->Lines()[0]), "Get: 6 Receive at TIME.");
    EXPECT_EQ(Timeless(memo->Lines()[MaxMemoStatusLines - 1]),
              "Get: " + std::to_string(MaxMemoStatusLines + 5) + " Receive at TIME.");
}

// ---------------------------------------------------------------------------------------------- get

TEST_F(Request2ControlsTest, AsynchronousScalarGetShowsOkAndCallsBack) {
    UseScalars();
    request->SetStatusPanel(panel);
    int results = 0;
    // The callback sees Busy already cleared and a zero code. It must run exactly once per Get.
    request->OnGetResult = [&](NxSNMPRequest2Controls* sender, const NxSNMPError& result) {
        EXPECT_EQ(sender, request.get());
        EXPECT_EQ(result.Code, 0);
        EXPECT_FALSE(sender->Busy);
        ++results;
    };
    ASSERT_TRUE(request->Get());
    // An asynchronous Get returns true with the request still busy; the answer arrives later,
    // inside WaitIdle.
    EXPECT_TRUE(request->Busy);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(request->rows.size(), 1u);
    // One row for the scalar list, with the six values in ScalarTable order.
    EXPECT_EQ(request->rows[0], (std::vector<std::string>{"core-7", "disabled", "10.1.2.3", "A0", "0:02:03.45",
                                                          "F0800000"}));
    EXPECT_EQ(request->RowCount, 1);
    EXPECT_EQ(results, 1);
    // A successful read runs exactly BeforeGet and then AfterGet.
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_EQ(Timeless(panel->Text()), "Get: Ok! Receive at TIME.");
}

TEST_F(Request2ControlsTest, AsynchronousWalkDeliversEveryRowThroughTheFilter) {
    UseTable();
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(request->rows.size(), 5u);
    EXPECT_EQ(request->rows[0][0], "1");
    EXPECT_EQ(request->rows[4][1], "row5");
    EXPECT_EQ(request->RowCount, 5);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    // No status target is set, so the panel keeps its empty text.
    EXPECT_EQ(panel->Text(), "");  // no status target, no line
}

// Two filters combine. FilterTemplate "$2=#2" takes source variable 2's value, and the test shows
// "enabled" becoming 1, which keeps rows 1, 3 and 5. RowFilter "$1<>row3" then drops row 3,
// leaving two rows, the second being row5. RowCount counts only those two rows.
TEST_F(Request2ControlsTest, RowsTheFilterRefusesAreNeitherHandedOnNorCounted) {
    UseTable();
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    NxSNMPRequest source;
    source.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    source.Vars.GetVar(2)->Value = "enabled";
    request->FilterSource = &source;
    request->FilterTemplate = "$2=#2";  // rows 1, 3 and 5
    EXPECT_EQ(request->BuildFilter(), "$2=1");
    request->Request.RowFilter = "$1<>row3";
    ASSERT_TRUE(request->Get());
    EXPECT_EQ(request->RowCount, 2);
    ASSERT_EQ(request->rows.size(), 2u);
    EXPECT_EQ(request->rows[1][1], "row5");
    // With the template cleared, only the RowFilter applies: five rows minus row 3 gives 4.
    request->FilterTemplate = "";
    ASSERT_TRUE(request->Get());
    EXPECT_EQ(request->RowCount, 4);
}

TEST_F(Request2ControlsTest, SynchronousGetReadsEverythingBeforeReturning) {
    UseTable();
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    request->SetStatusMemo(Make<ui::Memo>(40));
    // A blocking Get has read every row and cleared Busy by the time it returns.
    ASSERT_TRUE(request->Get());
    EXPECT_FALSE(request->Busy);
    EXPECT_EQ(request->RowCount, 5);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
}

TEST_F(Request2ControlsTest, AgentErrorOfAnAsynchronousGetGoesToTheStatusTargetOrAMessageBox) {
    UseScalars();
    Sim().Control(std::string("error ") + kScalarRoot + " genErr");
    request->SetStatusPanel(panel);
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Timeless(panel->Text()), "Get: (SNMP) Cannot perform operation, General Error! Receive at TIME.");
    // Without AfterGet, a subclass cannot mistake a failed read for fresh data.
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet"}));  // no AfterGet after a failure

    ui::MessageBoxRecorder boxes;
    // With no status target, the same agent error goes to a message box with the fixed caption and
    // the custom type.
    request->SetStatusPanel(nullptr);
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
    EXPECT_NE(boxes.Calls()[0].Text.find("General Error"), std::string::npos);
    EXPECT_EQ(boxes.Calls()[0].Type, ui::mtCustom);
}

// In SNMPv1 noSuchName is how a GET-NEXT walk ends; in SNMPv2c it is an error even in the middle of a table.
TEST_F(Request2ControlsTest, NoSuchNameInTheMiddleOfAWalkIsAnErrorExceptInSnmpV1) {
    struct Case {
        bool v1;
        uint8_t mode;
    };
    // Only the three cases listed are run, none of them a blocking SNMPv1 read. The trace names
    // the version and the mode.
    for (const Case c : {Case{false, NxSNMPRequest2Controls::ModeAsync}, Case{false, NxSNMPRequest2Controls::ModeSync},
                         Case{true, NxSNMPRequest2Controls::ModeAsync}}) {
        SCOPED_TRACE(std::string(c.v1 ? "v1 " : "v2c ") + (c.mode == NxSNMPRequest2Controls::ModeSync ? "sync" : "async"));
        // Each case points the simulator at the chosen version and builds a fresh Probe, setting
        // its timeout and retries again, because the fixture's settings belonged to the request it
        // replaces.
        AimAt(Sim().Port(), c.v1);
        request = std::make_unique<Probe>(form);
        request->Request.Timeout = 50;
        request->Request.Retries = 0;
        request->Mode = c.mode;
        UseTable();
        request->SetStatusPanel(panel);
        // Cleared so the expectations below see only this case's line.
        panel->SetText("");
        // The step that would deliver row 4 is answered noSuchName.
        ASSERT_EQ(Sim().Control(std::string("error ") + kTableRoot + ".2.4 noSuchName 1"), "ok");
        const bool got = request->Get();
        ASSERT_TRUE(WaitIdle());
        // Rows 1 to 3 arrive before the refused step in every case.
        EXPECT_EQ(request->rows.size(), 3u);
        // SNMPv1: the refusal ends the walk like the table's end, so the line reads "Ok!".
        if (c.v1) {
            EXPECT_EQ(Timeless(panel->Text()), "Get: Ok! Receive at TIME.");
            continue;
        }
        EXPECT_EQ(panel->Text().find("Ok!"), std::string::npos) << panel->Text();
        // SNMPv2c blocking: Get returns false and keeps the code in LastCode. Asynchronous: the
        // failure goes to the status line.
        if (c.mode == NxSNMPRequest2Controls::ModeSync) {
            EXPECT_FALSE(got);
            EXPECT_EQ(request->Request.LastCode, NxErrNoSuchName);
        } else {
            EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(NxErrNoSuchName) + " Receive at TIME.");
        }
    }
    // Puts the simulator back on the default version for the rest of the fixture.
    AimAt(Sim().Port());
}

// The callback takes over the walk's end; the status still tells the failure instead of keeping a stale "Ok!".
TEST_F(Request2ControlsTest, TimeOutGoesToTheResultCallbackAndShowsInTheStatus) {
    UseScalars();
    Sim().Control(std::string("drop ") + kScalarRoot + " 5");
    request->SetStatusPanel(panel);
    NxSNMPError seen;
    int results = 0;
    // With a callback assigned, the time-out reaches it with NxErrTimeout, and the status line
    // still shows the failure.
    request->OnGetResult = [&](NxSNMPRequest2Controls*, const NxSNMPError& result) {
        seen = result;
        ++results;
    };
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(seen.Code, NxErrTimeout);
    EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(NxErrTimeout) + " Receive at TIME.");
}

TEST_F(Request2ControlsTest, SynchronousGetFailureReturnsFalseAndShowsItsErrorWithoutAMessageBox) {
    UseScalars();
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    request->SetStatusPanel(panel);
    // Dropping every answer to the scalar root makes the blocking read time out.
    Sim().Control(std::string("drop ") + kScalarRoot + " 5");
    ui::MessageBoxRecorder boxes;
    EXPECT_FALSE(request->Get());
    EXPECT_FALSE(request->Busy);
    // A blocking read's failure goes to the status target and raises no box.
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(NxErrTimeout) + " Receive at TIME.");
}

// The rule on .3.3 stops a blocking walk after two delivered rows. Get returns false, and the line
// carries the error text for the code the test expects, not "Ok!".
TEST_F(Request2ControlsTest, ASynchronousWalkCutShortByAnErrorShowsTheErrorNotOk) {
    UseTable();
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    request->SetStatusPanel(panel);
    Sim().Control(std::string("error ") + kTableRoot + ".3.3 genErr");
    EXPECT_FALSE(request->Get());
    EXPECT_EQ(request->rows.size(), 2u);
    EXPECT_EQ(panel->Text().find("Ok!"), std::string::npos) << panel->Text();
    EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(-105) + " Receive at TIME.");
}

TEST_F(Request2ControlsTest, ScalarsTheAgentLacksShowEmptyAndTheReadNamesTheMissingObject) {
    UseScalars();
    request->SetStatusPanel(panel);
    // The third scalar (index 2, "Address") is removed from the agent.
    ASSERT_EQ(Sim().Control(std::string("remove ") + kScalarRoot + ".3.0"), "ok");
    // Both modes run on the same removed object. Rows and panel are reset on each pass, so each
    // pass checks only itself.
    for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
        SCOPED_TRACE(static_cast<int>(mode));
        request->Mode = mode;
        request->rows.clear();
        panel->SetText("");
        ui::MessageBoxRecorder boxes;
        request->Get();
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(request->rows.size(), 1u);
        EXPECT_EQ(request->rows[0][0], "core-7");
        EXPECT_EQ(request->rows[0][2], "");  // never "(NULL)"
        EXPECT_EQ(request->rows[0][4], "0:02:03.45");
        // The read still delivers the other values, but its line names the missing object in
        // parentheses, with no box even though the read failed.
        EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(NxErrNoSuchName) + " (Address) Receive at TIME.");
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

// SNMPv1 refuses a read of scalars whole for one object it lacks (noSuchName at its index): the line names that
// object, blocking and asynchronous.
TEST_F(Request2ControlsTest, SnmpV1sRefusalOfAReadOfScalarsNamesTheObject) {
    // SNMPv1 aim, with a fresh request for it, as in the noSuchName test. The default aim is
    // restored at the end.
    AimAt(Sim().Port(), true);
    request = std::make_unique<Probe>(form);
    request->Request.Timeout = 50;
    request->Request.Retries = 0;
    UseScalars();
    request->SetStatusPanel(panel);
    ASSERT_EQ(Sim().Control(std::string("remove ") + kScalarRoot + ".3.0"), "ok");
    for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
        SCOPED_TRACE(static_cast<int>(mode));
        request->Mode = mode;
        panel->SetText("");
        ui::MessageBoxRecorder boxes;
        request->Get();
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(NxErrNoSuchName) + " (Address) Receive at TIME.");
        EXPECT_TRUE(boxes.Calls().empty());
    }
    AimAt(Sim().Port());
}

// An agent answering values of another type than their objects': no "(NULL)" under "Ok!", but a failure naming the
// first such object, the others shown.
TEST_F(Request2ControlsTest, ValuesOfAnotherTypeShowEmptyAndTheReadNamesTheObject) {
    UseScalars();
    request->SetStatusPanel(panel);
    // Index 1 ("State") is given a string value and index 3 an integer. The line names the first
    // mismatched object only.
    ASSERT_EQ(Sim().Control(std::string("set ") + kScalarRoot + ".2.0 str enabled"), "ok");  // an integer object
    ASSERT_EQ(Sim().Control(std::string("set ") + kScalarRoot + ".4.0 int 5"), "ok");        // an octet string
    for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
        SCOPED_TRACE(static_cast<int>(mode));
        request->Mode = mode;
        request->rows.clear();
        panel->SetText("");
        request->Get();
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(request->rows.size(), 1u);
        EXPECT_EQ(request->rows[0][0], "core-7");
        // A value of the wrong type is shown empty, while its neighbours keep their values.
        EXPECT_EQ(request->rows[0][1], "");
        EXPECT_EQ(request->rows[0][3], "");
        EXPECT_EQ(request->rows[0][4], "0:02:03.45");
        EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(NxErrBadSyntax) + " (State) Receive at TIME.");
    }
}

TEST_F(Request2ControlsTest, ATableCellOfAnotherTypeEndsTheWalkNamingItsColumn) {
    UseTable();
    request->SetStatusPanel(panel);
    // Row 3's address cell becomes an integer, so rows 1 and 2 are delivered and the walk ends at
    // row 3, naming the Address column.
    ASSERT_EQ(Sim().Control(std::string("set ") + kTableRoot + ".4.3 int 7"), "ok");  // an address column
    for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
        SCOPED_TRACE(static_cast<int>(mode));
        request->Mode = mode;
        request->rows.clear();
        request->Get();
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(request->rows.size(), 2u);
        EXPECT_EQ(Timeless(panel->Text()), "Get: " + NxSNMPErrorText(NxErrBadSyntax) + " (Address) Receive at TIME.");
    }
}

// An agent that answers the rows 1 and 2, then row 2 again or row 1: the walk does not start over for ever but ends
// with its error in the status, in both modes, after the two rows.
TEST_F(Request2ControlsTest, AWalkWhoseAgentDoesNotMoveOnEndsWithOidNotIncreasing) {
    // A two-column table served only by the hostile agent below, not by the simulator.
    static const NxSNMPVar kWalkedTable[] = {
        {" ", "Index", sxInteger, notaccess, nullptr},
        {"1.3.6.1.4.1.32473.99.9.1.2", "Name", sxDisplayStr, readonly, nullptr},
        {"1.3.6.1.4.1.32473.99.9.1.3", "Count", sxInteger, readonly, nullptr},
        {},
    };
    const testsupport::OidArcs entry = testsupport::ParseArcs("1.3.6.1.4.1.32473.99.9.1");
    for (uint32_t afterRow2 : {2u, 1u}) {
        // The handler answers only GETNEXT (PDU type 0xA1) inside the table. Anything else gets
        // the SNMPv2 endOfMibView exception (0x82).
        testsupport::HostileAgent agent([&](const testsupport::HostileRequest& r) {
            testsupport::HostileReply reply;
            for (const testsupport::OidArcs& oid : r.oids) {
                const bool inTable = oid.size() > entry.size() && std::equal(entry.begin(), entry.end(), oid.begin());
                if (r.pduType != 0xA1 || !inTable) {
                    reply.varbinds.push_back(testsupport::HostileVarBind::Exception(oid, 0x82));
                    continue;
                }
                // A bare column OID has no row arc, which counts as row 0. Rows 0 and 1 step
                // forward to 1 and 2, and row 2 steps to afterRow2. The third request therefore
                // gets back row 2 or row 1, which does not increase.
                const uint32_t row = oid.size() > entry.size() + 1 ? oid[entry.size() + 1] : 0;
                const uint32_t next = row < 2 ? row + 1 : afterRow2;
                testsupport::OidArcs answered(oid.begin(), oid.begin() + static_cast<long>(entry.size()) + 1);
                answered.push_back(next);
                // Column 2 is answered as the octets "rowN"; every other column as the integer N.
                reply.varbinds.push_back(
                    oid[entry.size()] == 2
                        ? testsupport::HostileVarBind::Octets(answered, "row" + std::to_string(next))
                        : testsupport::HostileVarBind::Integer(answered, static_cast<int32_t>(next)));
            }
            return reply;
        });
        for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
            SCOPED_TRACE("row " + std::to_string(afterRow2) + " after row 2, mode " + std::to_string(mode));
            request->Request.Vars = NxSNMPVarList(kWalkedTable, MVT_FMV, 1);
            request->Request.Device.Port = agent.Port();
            request->Mode = mode;
            request->SetStatusPanel(panel);
            request->rows.clear();
            const int before = agent.Requests();
            request->Get();
            ASSERT_TRUE(WaitIdle());
            EXPECT_EQ(request->rows, (std::vector<std::vector<std::string>>{{"1", "row1", "1"}, {"2", "row2", "2"}}));
            EXPECT_EQ(Timeless(panel->Text()),
                      "Get: " + std::string(OidNotIncreasingText) + " (Name) Receive at TIME.");
            // Three requests: the bare start, row 1 to row 2, and row 2 to a non-increasing
            // answer, after which the walk ends instead of starting over.
            EXPECT_EQ(agent.Requests() - before, 3);
        }
    }
}

// A table of `rows` rows (endless when 0): with a row limit of three, a longer table ends the walk after three rows
// with the limit's error, one step past them; a table of exactly three rows ends as any table does. Both modes.
TEST_F(Request2ControlsTest, AWalkPastItsRowLimitEndsWithTheLimitsErrorAfterTheRowsItHolds) {
    static const NxSNMPVar kWalkedTable[] = {
        {" ", "Index", sxInteger, notaccess, nullptr},
        {"1.3.6.1.4.1.32473.99.9.1.2", "Count", sxInteger, readonly, nullptr},
        {},
    };
    const testsupport::OidArcs entry = testsupport::ParseArcs("1.3.6.1.4.1.32473.99.9.1");
    struct Case {
        uint32_t tableRows;  // 0: never ends
        const char* status;  // the walk's status line, TIME for the time
    };
    // Kept as a std::string outside the loop because the cases hold c_str() pointers into it.
    const std::string limitLine = "Get: " + RowLimitText(3) + " Receive at TIME.";
    for (const Case& c : {Case{0, limitLine.c_str()}, Case{4, limitLine.c_str()}, Case{3, "Get: Ok! Receive at TIME."}}) {
        testsupport::HostileAgent agent([&](const testsupport::HostileRequest& r) {
            testsupport::HostileReply reply;
            for (const testsupport::OidArcs& oid : r.oids) {
                const bool inTable = oid.size() > entry.size() && std::equal(entry.begin(), entry.end(), oid.begin());
                // The same row arithmetic as the test above, except that a row at or past
                // tableRows gets endOfMibView. With tableRows 0, no row ever does.
                const uint32_t row = inTable && oid.size() > entry.size() + 1 ? oid[entry.size() + 1] : 0;
                if (r.pduType != 0xA1 || !inTable || (c.tableRows > 0 && row >= c.tableRows)) {
                    reply.varbinds.push_back(testsupport::HostileVarBind::Exception(oid, 0x82));
                    continue;
                }
                testsupport::OidArcs answered(oid.begin(), oid.begin() + static_cast<long>(entry.size()) + 1);
                answered.push_back(row + 1);
                reply.varbinds.push_back(testsupport::HostileVarBind::Integer(answered, static_cast<int32_t>(row + 1)));
            }
            return reply;
        });
        for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
            SCOPED_TRACE("table of " + std::to_string(c.tableRows) + " rows, mode " + std::to_string(mode));
            request->Request.Vars = NxSNMPVarList(kWalkedTable, MVT_FMV, 1);
            request->Request.Device.Port = agent.Port();
            request->Mode = mode;
            request->MaxRows = 3;
            request->SetStatusPanel(panel);
            request->rows.clear();
            const int before = agent.Requests();
            request->Get();
            ASSERT_TRUE(WaitIdle());
            EXPECT_EQ(request->rows, (std::vector<std::vector<std::string>>{{"1", "1"}, {"2", "2"}, {"3", "3"}}));
            EXPECT_EQ(Timeless(panel->Text()), c.status);
            // With MaxRows 3, the fourth request decides the outcome. For 3 rows, row 3 gets
            // endOfMibView and the line reads "Ok!". For 4 rows or an endless table, row 4
            // arrives, goes over the limit and gives the limit's error. Either way there are three
            // rows and four requests.
            EXPECT_EQ(agent.Requests() - before, 4);
        }
    }
}

TEST_F(Request2ControlsTest, ASetAnsweredWithExceptionValuesFailsNamingTheObjectNotWritten) {
    UseScalars();
    request->SetStatusPanel(panel);
    NxSNMPVarList& vars = request->Request.Vars;
    // Every variable but the first is marked invalid, so the SET carries only Name.
    for (int i = 1; i < vars.GetCount(); ++i) vars.GetVar(i)->Access |= invalid;
    const std::string expected = NxSNMPErrorText(NxErrNoSuchName) + " (Name)";
    for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
        SCOPED_TRACE(static_cast<int>(mode));
        request->Mode = mode;
        request->steps.clear();
        // Armed again before each Set. The agent answers Name with noSuchInstance, and the line
        // maps that to the noSuchName text naming the object.
        ASSERT_EQ(Sim().Control(std::string("error ") + kScalarRoot + ".1 noSuchInstance 1"), "ok");
        vars.GetVar(0)->Value = "edge-9";
        ui::MessageBoxRecorder boxes;
        const bool sent = request->Set(false, false);
        ASSERT_TRUE(WaitIdle());
        // The two modes differ in the return: blocking gives false, asynchronous gives true
        // because the PDU went out. Both raise a box with the same text.
        EXPECT_EQ(sent, mode == NxSNMPRequest2Controls::ModeAsync);  // asynchronous: on its way
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Text, expected);
        EXPECT_EQ(panel->Text().find("Ok!"), std::string::npos) << panel->Text();
    }
    NxSNMPError seen;
    // With OnSetResult assigned, a noSuchObject answer reaches the callback with the same code and
    // message. Only BeforeSet runs.
    request->OnSetResult = [&](NxSNMPRequest2Controls*, const NxSNMPError& result) { seen = result; };
    ASSERT_EQ(Sim().Control(std::string("error ") + kScalarRoot + ".1 noSuchObject 1"), "ok");
    request->steps.clear();
    ASSERT_TRUE(request->Set(false, false));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(seen.Code, NxErrNoSuchName);
    EXPECT_EQ(seen.Message, expected);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeSet"}));
}

TEST_F(Request2ControlsTest, ClearingActiveStopsTheWalkAfterTheRowInFlight) {
    UseTable();
    request->SetStatusPanel(panel);
    int results = 0;
    request->OnGetResult = [&](NxSNMPRequest2Controls*, const NxSNMPError& result) {
        EXPECT_EQ(result.Code, 0);
        ++results;
    };
    // Clears Active once the third row is recorded. The walk stops after that row and sends no
    // further step.
    request->onRow = [&] {
        if (request->rows.size() == 3) request->Request.Active = 0;
    };
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    // A stop is not a failure: AfterGet runs, the callback gets code 0, and the line reads "Stop,
    // …".
    EXPECT_EQ(request->RowCount, 3);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Timeless(panel->Text()), "Get: Stop, SNMP Request is not active. Receive at TIME.");
}

namespace {
// A free function and a file-level vector collect what OnError is handed, since the test assigns a
// plain function address.
std::vector<NxSNMPError> StopRecords;
// Keeps a copy of each record.
void RecordStop(NxSNMPError* error) { StopRecords.push_back(*error); }
}  // namespace

// With the request's OnError assigned, the stop record goes there in place of the status line.
TEST_F(Request2ControlsTest, AStoppedWalkHandsItsStopRecordToOnError) {
    UseTable();
    request->SetStatusPanel(panel);
    StopRecords.clear();
    request->Request.OnError = &RecordStop;
    request->onRow = [&] {
        if (request->rows.size() == 2) request->Request.Active = 0;
    };
    panel->SetText("before");
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(request->RowCount, 2);
    ASSERT_EQ(StopRecords.size(), 1u);
    EXPECT_EQ(StopRecords[0].Code, 0);
    EXPECT_EQ(StopRecords[0].Message, "Stop, SNMP Request is not active.");
    // The stop record carries code 0, the stop text and Serial UINT64_MAX.
    EXPECT_EQ(StopRecords[0].Serial, UINT64_MAX);
    // The status line keeps its earlier text, because the record went to OnError instead.
    EXPECT_EQ(panel->Text(), "before");
}

TEST_F(Request2ControlsTest, AnInactiveRequestSendsNothing) {
    UseScalars();
    request->Request.Active = 0;
    request->SetStatusPanel(panel);
    const size_t before = Sim().PduLog().size();
    // An inactive Get returns true without becoming busy. Only BeforeGet runs.
    EXPECT_TRUE(request->Get());
    EXPECT_FALSE(request->Busy);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet"}));
    // A write that sends nothing is never a success, blocking or not.
    EXPECT_FALSE(request->Set(false, false));
    EXPECT_FALSE(request->Busy);
    EXPECT_EQ(Timeless(panel->Text()), "Set: Stop, SNMP Request is not active. Receive at TIME.");
    panel->SetText("");
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    EXPECT_FALSE(request->Set(false, false));
    EXPECT_EQ(Timeless(panel->Text()), "Set: Stop, SNMP Request is not active. Receive at TIME.");
    // Pumps for a while, then compares the PDU log, to prove nothing was sent later either.
    Pump(100);
    EXPECT_EQ(Sim().PduLog().size(), before);
}

// Mode 2 is neither ModeSync nor ModeAsync. Get resets RowCount to 0, runs BeforeGet, returns true
// and sends nothing.
TEST_F(Request2ControlsTest, AnyOtherModePreparesAndSendsNothing) {
    UseScalars();
    request->Mode = 2;
    request->RowCount = 7;
    EXPECT_TRUE(request->Get());
    EXPECT_EQ(request->RowCount, 0);
    EXPECT_FALSE(request->Busy);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet"}));
}

// A read asked for while a walk runs restarts it once the outstanding answer is in: that answer is dropped, the
// new walk reads the whole table once, and the request stays busy throughout. Cleared Active drops the restart.
TEST_F(Request2ControlsTest, ASecondReadWhileAWalkRunsRestartsItAndDropsTheOldAnswer) {
    UseTable();
    request->SetStatusPanel(panel);
    int results = 0;
    request->OnGetResult = [&](NxSNMPRequest2Controls*, const NxSNMPError&) { ++results; };
    // The timeout of 300 outlasts the 100 ms pump, so the held answer is still awaited when the
    // second Get comes.
    request->Request.Timeout = 300;
    Sim().Control(std::string("hold ") + kTableRoot);
    ASSERT_TRUE(request->Get());
    Pump(100);
    // The second Get is accepted while busy, but BeforeGet does not run again until the held
    // answer is in.
    EXPECT_TRUE(request->Get());
    EXPECT_TRUE(request->Busy);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet"}));
    Sim().Control("release");
    ASSERT_TRUE(WaitIdle());
    // On release, the old answer is dropped and the restarted walk runs its own BeforeGet. It
    // reads five rows, with one result and one "Ok!".
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet", "BeforeGet", "AfterGet"}));
    EXPECT_EQ(request->RowCount, 5);
    EXPECT_EQ(request->rows.size(), 5u);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Timeless(panel->Text()), "Get: Ok! Receive at TIME.");

    // Stopped before the answer arrives: the restart is dropped and the walk ends as stopped.
    request->steps.clear();
    request->rows.clear();
    Sim().Control(std::string("hold ") + kTableRoot);
    ASSERT_TRUE(request->Get());
    Pump(100);
    EXPECT_TRUE(request->Get());
    // Active is cleared between the second Get and the release. The restart is dropped, no row is
    // delivered, and the walk ends with AfterGet and the stop line.
    request->Request.Active = 0;
    Sim().Control("release");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_TRUE(request->rows.empty());
    // The count includes the first part's result, so 2 means this part added exactly one.
    EXPECT_EQ(results, 2);
    EXPECT_EQ(Timeless(panel->Text()), "Get: Stop, SNMP Request is not active. Receive at TIME.");
}

// A write whose variables are all left out sends no PDU and is no success, blocking or not: it raises the
// library's own error, which the caller shows.
TEST_F(Request2ControlsTest, AWriteWithoutAnyVariableSendsNothing) {
    // The agent's empty reply does not matter: the test checks that it is never reached.
    testsupport::HostileAgent agent([](const testsupport::HostileRequest&) { return testsupport::HostileReply{}; });
    UseScalars();
    request->Request.Device.Port = agent.Port();
    request->SetStatusPanel(panel);
    // Every variable is marked invalid, so the Set has nothing to write.
    for (int i = 0; i < request->Request.Vars.GetCount(); ++i) request->Request.Vars.GetVar(i)->Access |= invalid;
    for (uint8_t mode : {NxSNMPRequest2Controls::ModeSync, NxSNMPRequest2Controls::ModeAsync}) {
        SCOPED_TRACE(mode);
        panel->SetText("");
        request->Mode = mode;
        // Both modes throw an Exception whose HelpContext is NxErrNothingToSet. The request is
        // left not busy, the agent gets nothing and the panel stays empty.
        try {
            request->Set(false, false);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, NxErrNothingToSet);
            EXPECT_EQ(e.Message, NothingToSetText);
        }
        EXPECT_FALSE(request->Busy);
        Pump(100);
        EXPECT_EQ(agent.Requests(), 0);
        EXPECT_EQ(panel->Text(), "");
    }
}

TEST_F(Request2ControlsTest, AFailedSendIsReportedWithBusyCleared) {
    UseTable();
    // The callback runs before Get returns, with Busy already cleared.
    request->Request.Security.Version = 2;  // no such version: the library refuses to send
    request->SetStatusPanel(panel);
    std::vector<NxSNMPError> results;
    request->OnGetResult = [&](NxSNMPRequest2Controls* sender, const NxSNMPError& result) {
        EXPECT_FALSE(sender->Busy);
        results.push_back(result);
    };
    EXPECT_FALSE(request->Get());
    EXPECT_FALSE(request->Busy);
    EXPECT_FALSE(request->Reading());
    ASSERT_EQ(results.size(), 1u);
    // Code -412 is what the test expects from the library's refusal.
    EXPECT_EQ(results[0].Code, -412);
    EXPECT_EQ(Timeless(panel->Text()), "Get: (SNMPClass) Invalid Target! Receive at TIME.");

    // The same for a step in the middle of a walk: the walk ends, reported, instead of hanging Busy.
    request->Request.Security.Version = 1;
    // After two rows the version is broken, so the next step fails to send.
    request->onRow = [&] {
        if (request->rows.size() == 2) request->Request.Security.Version = 2;
    };
    // Get returns true here because the first step went out; the failure comes later.
    EXPECT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(request->RowCount, 2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].Code, -412);
    // The steps were not cleared after the first part, so the first BeforeGet is the refused
    // send's and the second is the walk's. No AfterGet runs after a failed step.
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeGet", "BeforeGet"}));

    // Without a callback the failure shows where every failed read shows.
    request->OnGetResult = nullptr;
    request->SetStatusPanel(nullptr);
    ui::MessageBoxRecorder boxes;
    request->onRow = nullptr;
    EXPECT_FALSE(request->Get());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Text, "(SNMPClass) Invalid Target!");
}

TEST_F(Request2ControlsTest, LocalErrorsPassThroughWithBusyCleared) {
    UseScalars();
    // The name does not resolve, so Get throws an Exception with NxErrBadAddress. Busy is already
    // cleared when the exception arrives.
    request->Request.Device.Address = "no such host.invalid";
    try {
        request->Get();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.HelpContext, NxErrBadAddress);
        EXPECT_EQ(e.Message, "Invalid IP Address or DNS name!");
    }
    EXPECT_FALSE(request->Busy);
    request->Request.Device.Address = "127.0.0.1";
    // Once the address is put right, the same request reads again.
    EXPECT_TRUE(request->Get());  // still usable
    ASSERT_TRUE(WaitIdle());
}

// ---------------------------------------------------------------------------------------------- set

TEST_F(Request2ControlsTest, SynchronousSetThatFailsShowsAMessageBoxAndReturnsFalse) {
    UseScalars();
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    request->SetStatusPanel(panel);
    // Only the uptime is left in the Set. It is marked writable so the request sends it, and the
    // agent refuses it.
    request->Request.Vars.GetVar(4)->Access = readwrite;  // the agent refuses the read-only uptime
    request->Request.Vars.GetVar(4)->Value = "0:00:01.00";
    for (int i = 0; i < 4; ++i) request->Request.Vars.GetVar(i)->Access |= invalid;
    request->Request.Vars.GetVar(5)->Access |= invalid;
    ui::MessageBoxRecorder boxes;
    // A blocking Set that fails raises a box even though a status panel is set, and returns false.
    EXPECT_FALSE(request->Set(false, false));
    EXPECT_FALSE(request->Busy);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
    EXPECT_NE(boxes.Calls()[0].Text.find("Not Writable"), std::string::npos) << boxes.Calls()[0].Text;
    // Unlike the asynchronous Set, the blocking one runs AfterSet even on failure.
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeSet", "AfterSet"}));
}

TEST_F(Request2ControlsTest, SynchronousSetOfATableShowsOkAndReadsTheTableAgain) {
    UseTable();
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    NxSNMPVarList& vars = request->Request.Vars;
    // Writes row 2, which the later read shows as rows[1].
    vars.GetVar(0)->Value = "2";
    vars.GetVar(1)->Value = "renamed";
    vars.GetVar(2)->Value = "enabled";
    vars.GetVar(3)->Value = "10.9.9.9";
    vars.GetVar(4)->Value = "0F";

    EXPECT_TRUE(request->Set(true, false));  // no status target: done at once, no refresh
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeSet", "AfterSet"}));

    request->SetStatusPanel(panel);
    request->steps.clear();
    // With a status target, the same Set reads the table again after writing, so both Get hooks
    // follow the Set hooks.
    EXPECT_TRUE(request->Set(true, false));
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeSet", "AfterSet", "BeforeGet", "AfterGet"}));
    ASSERT_EQ(request->rows.size(), 5u);
    EXPECT_EQ(request->rows[1][1], "renamed");
    EXPECT_EQ(request->rows[1][3], "10.9.9.9");
}

TEST_F(Request2ControlsTest, AsynchronousSetReportsToItsCallbackOrTheStatusAndRefreshesTables) {
    UseTable();
    auto fill = [&] {
        // Values for row 3, which appears as rows[2] after the refresh. The last variable is given
        // "(NULL)".
        const std::vector<std::string> row = {"3", "third", "disabled", "10.3.3.3", "01", "(NULL)"};
        for (int i = 0; i < 6; ++i) request->Request.Vars.GetVar(i)->Value = row[static_cast<size_t>(i)];
    };
    fill();
    request->SetStatusPanel(panel);
    ASSERT_TRUE(request->Set(true, false));
    // The asynchronous Set returns at once, still busy. The refresh happens inside WaitIdle, and
    // the final line is the read's "Ok!".
    EXPECT_TRUE(request->Busy);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeSet", "AfterSet", "BeforeGet", "AfterGet"}));
    EXPECT_EQ(request->rows.at(2)[1], "third");
    EXPECT_EQ(request->rows.at(2)[2], "disabled");
    EXPECT_EQ(Timeless(panel->Text()), "Get: Ok! Receive at TIME.");

    // A refused SET: the callback hears of it, nothing is read again.
    request->steps.clear();
    // The refusal reaches OnSetResult with a non-zero code. Only BeforeSet runs, and no read
    // follows.
    Sim().Control(std::string("error ") + kTableRoot + " notWritable");
    NxSNMPError seen;
    request->OnSetResult = [&](NxSNMPRequest2Controls*, const NxSNMPError& result) { seen = result; };
    fill();
    ASSERT_TRUE(request->Set(true, false));
    ASSERT_TRUE(WaitIdle());
    EXPECT_NE(seen.Code, 0);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeSet"}));

    // Without a callback a refused SET always goes into a message box.
    request->OnSetResult = nullptr;
    ui::MessageBoxRecorder boxes;
    fill();
    ASSERT_TRUE(request->Set(true, false));
    ASSERT_TRUE(WaitIdle());
    // Without a callback, the same refusal raises exactly one box.
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

// A read asked for while a refreshing SET waits for its answer is the read that answer starts: the agent sees one
// walk of the table, not two.
TEST_F(Request2ControlsTest, AReadAskedForDuringARefreshingSetIsTheSetsOwnRead) {
    UseTable();
    const std::vector<std::string> row = {"3", "third", "disabled", "10.3.3.3", "01", "(NULL)"};
    for (int i = 0; i < 6; ++i) request->Request.Vars.GetVar(i)->Value = row[static_cast<size_t>(i)];
    request->SetStatusPanel(panel);
    // The 1000 ms timeout outlasts the hold, so the SET is not resent.
    request->Request.Timeout = 1000;  // the held SET is not sent again
    ASSERT_EQ(Sim().Control(std::string("hold ") + kTableRoot), "ok");
    const size_t logStart = Sim().PduLog().size();
    ASSERT_TRUE(request->Set(true, false));
    // Waits until the SET is logged, so the Get below is asked for while that SET's answer is
    // still awaited.
    ASSERT_TRUE(RunUntil([&] { return Sim().PduLog().size() > logStart; }));
    EXPECT_TRUE(request->Get());
    ASSERT_EQ(Sim().Control("release"), "ok");
    ASSERT_TRUE(WaitIdle());

    // A walk's first request names the first column bare.
    const std::string firstColumn = std::string(RowTable[1].Oid) + "=NULL";
    int walks = 0;
    const std::vector<std::string> log = Sim().PduLog();
    for (size_t i = logStart; i < log.size(); ++i)
        if (log[i].rfind("GETNEXT", 0) == 0 && log[i].find(" " + firstColumn) != std::string::npos) ++walks;
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(request->steps, (std::vector<std::string>{"BeforeSet", "AfterSet", "BeforeGet", "AfterGet"}));
    EXPECT_EQ(request->rows.at(2)[1], "third");
}

// A read held back behind a write is marked when it is asked for: another request's failure shown after that, and
// before the read ends, stays on the line at the read's end, although the user has clicked elsewhere since.
TEST_F(Request2ControlsTest, AReadHeldBehindAWriteFollowsAFailureShownAfterItWasAsked) {
    UseTable();
    const std::vector<std::string> row = {"3", "third", "disabled", "10.3.3.3", "01", "(NULL)"};
    for (int i = 0; i < 6; ++i) request->Request.Vars.GetVar(i)->Value = row[static_cast<size_t>(i)];
    request->SetStatusPanel(panel);
    request->Request.Timeout = 1000;  // the held SET is not sent again
    // A second request on the same form and panel, sharing one NxFailureLine with the fixture's
    // request. Its scalar read is refused by the genErr rule.
    Probe other(form);                // a second request writing the same line
    other.Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0);
    other.Request.Timeout = 50;
    other.Request.Retries = 0;
    other.SetStatusPanel(panel);
    request->Failures = std::make_shared<NxFailureLine>();
    other.Failures = request->Failures;
    ASSERT_EQ(Sim().Control(std::string("hold ") + kTableRoot), "ok");
    ASSERT_EQ(Sim().Control(std::string("error ") + kScalarRoot + " genErr 1"), "ok");
    auto* write = Make<ui::Button>();
    auto* elsewhere = Make<ui::Button>(40);
    // Inside a single click: a SET that is held, a read queued behind it, and the other request's
    // read, which fails before the hold is released.
    write->OnClick = [&](ui::Component*) {
        request->Set(false, false);
        request->Get();  // held behind the SET
        other.Get();
    };
    // UserClickOn is declared further down, so this test has its own copy of it.
    const auto click = [](ui::Button* button) {
        testsupport::LeftClickAt(button->Widget(), QRectF(button->Widget()->rect()).center());
    };
    click(write);
    ASSERT_TRUE(RunUntil([&] { return !other.Busy; }));
    const std::string failure = panel->Text();
    ASSERT_THAT(failure, ::testing::StartsWith("Get: "));
    ASSERT_THAT(failure, ::testing::Not(::testing::HasSubstr("Ok!")));
    // A later, separate user input. The held read, marked when it was asked for, must still follow
    // the failure.
    click(elsewhere);  // the user's next input: a step of its own
    ASSERT_EQ(Sim().Control("release"), "ok");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(request->rows.size(), 5u);
    // Five rows arrived, yet the panel still shows the other request's failure rather than the
    // read's own line.
    EXPECT_EQ(panel->Text(), failure);
}

// Two requests of one status line, as a form's tables share it: the table request (the fixture's) and a scalar one.
struct SharedLine {
    // Both requests write one panel through one NxFailureLine. The table request's Failures is
    // replaced with a fresh line, and the scalar request is given that same pointer.
    explicit SharedLine(ui::Form* form, Probe& table, ui::StatusPanel* panel) : scalars(form) {
        scalars.Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0);
        scalars.Request.Timeout = 1000;
        scalars.Request.Retries = 0;
        scalars.SetStatusPanel(panel);
        table.SetStatusPanel(panel);
        table.Failures = std::make_shared<NxFailureLine>();
        scalars.Failures = table.Failures;
    }
    Probe scalars;
};

void UserClickOn(ui::Button* button) {
    testsupport::LeftClickAt(button->Widget(), QRectF(button->Widget()->rect()).center());
}

// A click taken while a blocking walk waits for its answer (the wait box's Stop) is a step inside the one that asked
// for the walk: a read the same handler asks for after the walk still follows the failure it showed before.
TEST_F(Request2ControlsTest, AStopClickedDuringABlockingWalkLeavesTheRestOfTheActionToTheAskingStep) {
    UseTable();
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    // The long timeout keeps the blocking walk waiting on the held table until the stop, never
    // until a time-out.
    request->Request.Timeout = 5000;  // the walk waits for the held answer until the stop
    SharedLine line(form, *request, panel);
    line.scalars.Mode = NxSNMPRequest2Controls::ModeSync;
    auto* action = Make<ui::Button>();
    auto* stop = Make<ui::Button>(40);
    bool stopped = false;
    int stopsClicked = 0;
    stop->OnClick = [&](ui::Component*) {
        stopped = true;
        request->Request.Active = 0;
    };
    // Called while the blocking walk waits. The first call clicks Stop, which clears Active and
    // sets stopped, and every call then returns false, which ends the wait.
    request->Request.KeepWaiting = [&] {
        if (stopsClicked++ == 0) UserClickOn(stop);
        return !stopped;
    };
    std::string failure;
    // The first scalar read is refused and its line is captured. The blocking walk then waits, and
    // the stop click comes from inside that wait. The last scalar read follows.
    action->OnClick = [&](ui::Component*) {
        line.scalars.Get();  // refused: the action's failure
        failure = panel->Text();
        request->Get();  // held until the stop
        line.scalars.Get();
    };
    ASSERT_EQ(Sim().Control(std::string("error ") + kScalarRoot + " genErr 1"), "ok");
    ASSERT_EQ(Sim().Control(std::string("hold ") + kTableRoot), "ok");
    UserClickOn(action);
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(stopped);
    ASSERT_THAT(failure, ::testing::StartsWith("Get: "));
    ASSERT_THAT(failure, ::testing::Not(::testing::HasSubstr("Ok!")));
    // The line ends on the failure captured before the walk, as the asking click's step requires.
    EXPECT_EQ(panel->Text(), failure);
}

// A refused SET is kept on the line before its box shows: a read of the same line that ends while the box is up
// ends with the refusal, and the line shows it once the box is answered.
TEST_F(Request2ControlsTest, ARefusedSetIsKeptBeforeItsBoxSoAReadEndingUnderTheBoxFollowsIt) {
    UseTable();
    const std::vector<std::string> row = {"3", "third", "disabled", "10.3.3.3", "01", "(NULL)"};
    for (int i = 0; i < 6; ++i) request->Request.Vars.GetVar(i)->Value = row[static_cast<size_t>(i)];
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    request->Request.Timeout = 5000;  // the agent answers the SET after the held read
    SharedLine line(form, *request, panel);
    bool readUnderTheBox = false;
    bool readEndedUnderTheBox = false;
    // The current hook is saved and put back right after the click, before the ASSERTs, so a
    // failing check cannot leave this hook installed.
    const ui::TestHooks::MessageBoxHook previous = ui::TestHooks::MessageBoxHookFn();
    // Runs when the refusal's box shows. It records whether the scalar read was still busy then,
    // pumps until that read ends, and answers OK.
    ui::TestHooks::SetMessageBoxHook([&](const ui::MessageBoxCall&) {
        readUnderTheBox = line.scalars.Busy != 0;
        readEndedUnderTheBox = RunUntil([&] { return !line.scalars.Busy; });
        return static_cast<int>(ui::mrOk);
    });
    auto* write = Make<ui::Button>();
    write->OnClick = [&](ui::Component*) {
        // The scalar read is held 300 ms by the simulator, so it is still busy when the blocking
        // SET is refused and its box shows.
        line.scalars.Get();  // answered after the hold, before the SET, and taken once the box is up
        request->Set(false, false);
    };
    ASSERT_EQ(Sim().Control(std::string("hold ") + kScalarRoot + " 300"), "ok");
    ASSERT_EQ(Sim().Control(std::string("error ") + kTableRoot + " notWritable 1"), "ok");
    UserClickOn(write);
    ui::TestHooks::SetMessageBoxHook(previous);
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(RunUntil([&] { return !line.scalars.Busy; }));
    EXPECT_TRUE(readUnderTheBox);
    EXPECT_TRUE(readEndedUnderTheBox);
    // Once the box is answered, the line shows the SET's refusal, even though the scalar read
    // ended after it.
    EXPECT_THAT(panel->Text(), ::testing::StartsWith("Set: "));
    EXPECT_THAT(panel->Text(), ::testing::HasSubstr("Not Writable"));
}

TEST_F(Request2ControlsTest, DestroyingDuringAWalkDropsTheAnswers) {
    UseTable();
    // The 300 hold outlasts the 100 ms timeout, so the answer is still held when the request is
    // destroyed.
    Sim().Control(std::string("hold ") + kTableRoot + " 300");
    request->Request.Timeout = 100;
    int results = 0;
    request->OnGetResult = [&](NxSNMPRequest2Controls*, const NxSNMPError&) { ++results; };
    ASSERT_TRUE(request->Get());
    request.reset();  // waits for the held answer and drops it
    Pump(100);
    // After destruction and a pump, the result callback has not run even once.
    EXPECT_EQ(results, 0);
}

}  // namespace
