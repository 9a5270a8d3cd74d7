#pragma once
// What the access-control dialogs' tests share: the columns and values a logged SET carries, and the rule dialogs'
// fixture.
#include "DedicatedDialogFixture.h"

#include "CheckGrid.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"
#include "Strings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace acltest {

// The column numbers of the varbinds under entry in a logged PDU line, in their order.
inline std::vector<int> Columns(const std::string& pdu, const std::string& entry) {
    std::vector<int> columns;
    for (const std::string& varbind : simdialog::Varbinds(pdu)) {
        if (varbind.rfind(entry + ".", 0) != 0) continue;
        columns.push_back(std::stoi(varbind.substr(entry.size() + 1)));
    }
    return columns;
}

// The value text of the varbind of column in a logged PDU line ("INTEGER:4"), empty when it is not there.
inline std::string ValueOf(const std::string& pdu, const std::string& entry, int column) {
    const std::string prefix = entry + "." + std::to_string(column) + ".";
    for (const std::string& varbind : simdialog::Varbinds(pdu))
        if (varbind.rfind(prefix, 0) == 0) return varbind.substr(varbind.find('=') + 1);
    return {};
}

// An octet-string value of the PDU log ("HEX:7C" or, printable, "STRING:\"|\"") as upper-case hex digits.
inline std::string OctetsHex(const std::string& value) {
    if (value.rfind("HEX:", 0) == 0) return value.substr(4);
    if (value.rfind("STRING:\"", 0) != 0 || value.size() < 9) return "?" + value;
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : value.substr(8, value.size() - 9)) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// A rule dialog's test: the rows 1.1, 1.2 and 2.1 of entry seeded before each case, the dialog opened through the
// menu command handler; Profile and Access are its two ID edits.
template <typename Form, ui::Edit* Form::*Profile = nullptr, ui::Edit* Form::*Access = nullptr>
class RuleDialogTest : public dialogtest::DedicatedDialogTest {
protected:
    using F = Form;
    RuleDialogTest(const char* handler, std::string entry) : handler_(handler), entry_(std::move(entry)) {}
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(entry_, "1.1 1.2 2.1");
    }
    void Open(const std::function<void(F&)>& driver) { RunCommand<F>(handler_, driver); }
    // The two IDs, the action box and port 1: the least an Add needs.
    static void NewRule(F& form, const std::string& profile, const std::string& access) {
        (form.*Profile)->SetText(profile);
        (form.*Access)->SetText(access);
        form.cbxPermit->SetChecked(true);
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
    }
    // An Add that its checks refuse: what the case changes on the new rule 6/1, its one message and the control that
    // gets the focus (null: it stays on Add).
    struct Refusal {
        const char* name;
        std::function<void(F&)> change;
        const char* message;
        std::function<ui::Control*(F&)> focus;
    };
    // A change that ticks box and types text into edit.
    static std::function<void(F&)> Ticked(ui::CheckBox* F::*box, ui::Edit* F::*edit, const char* text) {
        return [=](F& f) {
            (f.*box)->SetChecked(true);
            (f.*edit)->SetText(text);
        };
    }
    // Each case on a dialog of its own: Add shows the message alone, the focus goes where the case says and no SET
    // goes out; then more(form), the test's own checks.
    void ExpectRefused(const std::vector<Refusal>& cases, const std::function<void(F&)>& more = {}) {
        ui::MessageBoxRecorder boxes;
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.name);
            boxes.Clear();
            Open([&](F& form) {
                NewRule(form, "6", "1");
                c.change(form);
                form.AddButton->SetFocus();
                EXPECT_TRUE(dialogtest::UserClick(form.AddButton));
                EXPECT_EQ(dialogtest::BoxTexts(boxes), std::vector<std::string>{c.message});
                EXPECT_TRUE((c.focus ? c.focus(form) : form.AddButton)->Focused());
                EXPECT_TRUE(Pdus("SET").empty());
                if (more) more(form);
            });
        }
    }
    // Column left unanswered by the agent: it shows "(NOTDONE)" in every row and locks none. A row still selects
    // with the column's edit empty, an Edit leaves the column out and Delete removes the row.
    void ExpectAnUnansweredColumnLocksNoRow(int column, ui::Edit* F::*edit, int rowStatus) {
        using ::testing::Contains;
        using ::testing::Not;
        const std::string prefix = entry_ + ".";
        ASSERT_EQ(Control("remove " + prefix + std::to_string(column)), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](F& form) {
            ASSERT_TRUE(WaitIdle(form.Rules));
            ASSERT_EQ(form.ListView1->Items().Count(), 3);
            const ui::ListItem& first = *form.ListView1->Items()[0];
            int notDone = 0;
            for (int c = 0; c < form.ListView1->Columns().Count(); ++c)
                if (first.ColumnText(c) == "(NOTDONE)") ++notDone;
            EXPECT_EQ(notDone, 1);
            form.ListView1->SetItemIndex(0);
            EXPECT_TRUE(boxes.Calls().empty());
            EXPECT_TRUE(form.EditButton->Enabled());
            EXPECT_TRUE(form.DeleteButton->Enabled());
            EXPECT_EQ((form.*edit)->Text(), "");
            form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
            EXPECT_TRUE(dialogtest::UserClick(form.EditButton));
            const std::vector<int> columns = Columns(OneSet(), entry_);
            EXPECT_THAT(columns, Contains(rowStatus));
            EXPECT_THAT(columns, Not(Contains(column)));

            MarkLog();
            form.ListView1->SetItemIndex(1);
            EXPECT_TRUE(dialogtest::UserClick(form.DeleteButton));
            EXPECT_THAT(simdialog::Varbinds(OneSet()),
                        ::testing::ElementsAre(prefix + std::to_string(rowStatus) + ".1.2=INTEGER:6"));
            EXPECT_EQ(form.ListView1->Items().Count(), 2);
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
    // The one SET sent since the mark.
    std::string OneSet() const {
        const std::vector<std::string> sets = Pdus("SET");
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::string() : sets[0];
    }

private:
    const char* handler_;
    std::string entry_;
};

}  // namespace acltest
