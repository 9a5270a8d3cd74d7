// The payload mask entries against the simulator (the payload mask table outside the catalogue), opened through their
// menu command: Add and Delete and what they carry (no ports on an Add with none ticked, every port on an Edit), the
// two-window rule, the window messages with the focus on the first window, the entry ID and row status checks, and an
// entry copied under a new ID after a click beside the rows.
#include "AclDialogTest.h"
#include "CheckGrid.h"
#include "Usermaskinforunit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace acltest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The handler name that Open hands to RunCommand, so the form opens as from its menu; after the
// driver returns UserMaskInfoForm is null again, as the first test checks.
constexpr const char* Handler = "PayloadMaskInformation1Click";
// The entry prefix every cell OID starts with; Cell, Columns and ValueOf all split the SET text on
// it.
const std::string Entry = "1.3.6.1.4.1.32473.12.9.2.9.1";

// Ports is column 2 and the rest count on from it: Window1 to Window5 are 3 to 7 and RowStatus is
// 8.
enum Oid { Ports = 2, Window1, Window2, Window3, Window4, Window5, RowStatus };

// Cell(RowStatus, "200") gives Entry followed by ".8.200", the exact text the SET is searched for
// together with "=INTEGER:n".
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

class PayloadMaskFormTest : public DedicatedDialogTest {
protected:
    using F = TUserMaskInfoForm;
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Three rows with instances 1 to 3 exist before each test: the three listed items, ID 2
        // taken in the "listed ID" case, and row 3 removed by the destroy Edit.
        SeedRows(Entry, "1-3");
    }
    void Open(const std::function<void(F&)>& driver) { RunCommand<F>(Handler, driver); }
    // The windows in the order the form maps them to columns: Window1 is Edit5, Window2 is Edit3,
    // Window3 is Edit4, then Edit6 and Edit7. So text typed in Edit3 goes out as column 4.
    static std::vector<ui::Edit*> Windows(F& f) { return {f.Edit5, f.Edit3, f.Edit4, f.Edit6, f.Edit7}; }
    // Requires exactly one SET in the log and returns it. After a failed expectation it returns an
    // empty string, so the caller's Columns and ValueOf never index an empty vector.
    std::string OneSet() const {
        const std::vector<std::string> sets = Pdus("SET");
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::string() : sets[0];
    }
};

TEST_F(PayloadMaskFormTest, OpensOnThePayloadMaskTable) {
    F* seen = nullptr;
    Open([&](F& form) {
        seen = UserMaskInfoForm;
        EXPECT_EQ(form.Caption(), "User Mask Information: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        ASSERT_EQ(form.ListView1->Columns().Count(), 8);
        EXPECT_EQ(form.ListView1->Columns()[0]->Caption(), "Mask Entry ID");
        EXPECT_EQ(form.ComboBox1->Text(), "createAndGo");
        EXPECT_EQ(form.RowCountText, nullptr);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Ports");
        form.ListView1->SetItemIndex(0);
        EXPECT_EQ(form.Edit1->Text(), "1");
        // Row 1 holds a full first window: 32 hex digits, which is 16 octets.
        EXPECT_EQ(form.Edit5->Text(), std::string(32, 'F'));
        EXPECT_TRUE(form.OperButton->Enabled());
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(UserMaskInfoForm, nullptr);
}

// Add leaves out the ports when none is ticked and every empty window; Delete sends destroy alone.
TEST_F(PayloadMaskFormTest, AddAndDeleteCarryWhatTheyShould) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        form.Edit1->SetText("200");
        form.Edit3->SetText("1234");
        // No port is ticked and only Edit3 holds text, so the SET carries Window2 and RowStatus
        // alone. It has no ports column and no empty window.
        EXPECT_TRUE(UserClick(form.AddButton));
        std::string set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Window2, RowStatus));
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Window2)), "1234");
        // In the RowStatus convention 4 is createAndGo, the combo's default shown at open.
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "200") + "=INTEGER:4"));
        ASSERT_EQ(form.ListView1->Items().Count(), 4);
        EXPECT_EQ(form.Edit1->Text(), "");

        // The log is marked so that OneSet, which wants exactly one SET, sees only the next Add.
        MarkLog();
        form.Edit1->SetText("201");
        form.Ports->PortCheckBoxes.Box(2)->SetChecked(true);
        EXPECT_TRUE(UserClick(form.AddButton));
        set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Ports, RowStatus));
        // Box index 2 is the third port. It is the third bit from the top of the first octet,
        // 0x20, and seven zero octets follow for the other ports up to 64.
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Ports)), "2000000000000000");
        EXPECT_FALSE(form.Ports->PortCheckBoxes.Box(2)->Checked());

        MarkLog();
        // Index 3 is the row added as 200, listed after the three seeded rows.
        form.ListView1->SetItemIndex(3);
        ASSERT_EQ(form.Edit1->Text(), "200");
        EXPECT_TRUE(UserClick(form.DeleteButton));
        // Delete carries one varbind: destroy (6) for row 200. The list goes from five rows to
        // four.
        EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Cell(RowStatus, "200") + "=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 4);
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_TRUE(NoInvalidBits(form.Masks));
    });
}

// A click beside the rows keeps the fields and the port boxes: the entry shown is added again under a new ID.
TEST_F(PayloadMaskFormTest, AClickBesideTheRowsKeepsTheFieldsSoAnEntryCanBeCopied) {
    Open([&](F& form) {
        form.ListView1->SetItemIndex(0);
        const std::string window = form.Edit5->Text();
        ASSERT_FALSE(window.empty());
        form.Ports->PortCheckBoxes.Box(2)->SetChecked(true);
        // Clearing the selection stands for a click beside the rows. The fields and boxes stay,
        // but OperButton turns off because no row is chosen.
        form.ListView1->ClearSelection();
        EXPECT_EQ(form.Edit1->Text(), "1");
        EXPECT_EQ(form.Edit5->Text(), window);
        EXPECT_TRUE(form.Ports->PortCheckBoxes.Box(2)->Checked());
        EXPECT_FALSE(form.OperButton->Enabled());
        form.Edit1->SetText("");
        // The ID is typed as a user would type it, so a new ID, 9, goes out with the copied window
        // and ports.
        ASSERT_TRUE(TypeText(form.Edit1, "9"));
        ChooseItem(form.ComboBox1, "createAndGo");
        EXPECT_TRUE(UserClick(form.AddButton));
        const std::string set = OneSet();
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Window1)), window);
        EXPECT_NE(OctetsHex(ValueOf(set, Entry, Ports)).find_first_not_of('0'), std::string::npos);
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "9") + "=INTEGER:4"));
        EXPECT_EQ(form.ListView1->Items().Count(), 4);
    });
}

// Edit sends the ports even with none ticked, and the windows that are not empty.
TEST_F(PayloadMaskFormTest, EditSendsThePortsAlways) {
    Open([&](F& form) {
        form.ListView1->SetItemIndex(1);
        // Every box and window is emptied and only Window5 (Edit7) is given text. This shows that
        // Edit still sends an all-zero port list.
        for (ui::GridCheckBox* box : form.Ports->PortCheckBoxes.Boxes()) box->SetChecked(false);
        for (ui::Edit* window : Windows(form)) window->SetText("");
        form.Edit7->SetText("00ff");
        EXPECT_TRUE(UserClick(form.OperButton));
        const std::string set = OneSet();
        EXPECT_THAT(Columns(set, Entry), ElementsAre(Ports, Window5, RowStatus));
        EXPECT_EQ(OctetsHex(ValueOf(set, Entry, Ports)).find_first_not_of('0'), std::string::npos);
        // Edit writes the row's status as active (1) for row 2, not createAndGo.
        EXPECT_THAT(set, HasSubstr(Cell(RowStatus, "2") + "=INTEGER:1"));
    });
}

TEST_F(PayloadMaskFormTest, ARefusedWriteShowsItsMessageAndSendsNothing) {
    struct Case {
        const char* name;
        std::function<void(F&)> change;
        const char* message;
        std::function<ui::Control*(F&)> focus;
    };
    // Builds a change that fills windows from Window1 on, one text each, and leaves later windows
    // as they are. For example, {"01", "", "02", "03"} fills Window1, Window3 and Window4, which
    // is three windows.
    const auto windows = [](std::vector<std::string> texts) {
        return [=](F& f) {
            for (size_t w = 0; w < texts.size(); ++w) Windows(f)[w]->SetText(texts[w]);
        };
    };
    // Both window messages put the focus on Edit5, Window1's edit, even when the bad text is in
    // the fourth window.
    const auto first = [](F& f) -> ui::Control* { return f.Edit5; };
    const Case cases[] = {
        {"no ID", [](F& f) { f.Edit1->SetText(""); }, "Payload Entry ID must be set.",
         [](F& f) -> ui::Control* { return f.Edit1; }},
        {"listed ID", [](F& f) { f.Edit1->SetText("2"); }, "Payload Entry ID must be different.",
         [](F& f) -> ui::Control* { return f.Edit1; }},
        {"row status", [](F& f) { ChooseItem(f.ComboBox1, "active"); }, "Row State must be createAndGo.",
         [](F& f) -> ui::Control* { return f.ComboBox1; }},
        {"three windows", windows({"01", "", "02", "03"}), "Filtered Ports can not over two groups.", first},
        {"fourth window not hex", windows({std::string(32, '0'), "", "", "0G"}),
         "Filtered Port(s) [48 to 63] can not contain invalid character(s).", first},
    };
    ui::MessageBoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is cleared for each case, so BoxTexts holds only this case's message.
        boxes.Clear();
        Open([&](F& form) {
            // ID 50 is not listed, so only the case's own change can cause the refusal.
            form.Edit1->SetText("50");
            c.change(form);
            // The focus is moved to AddButton first. The Focused check then proves that the
            // refusal moved it.
            form.AddButton->SetFocus();
            EXPECT_TRUE(UserClick(form.AddButton));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
            EXPECT_TRUE(c.focus(form)->Focused());
            EXPECT_TRUE(Pdus("SET").empty());
            EXPECT_TRUE(NoInvalidBits(form.Masks));
        });
    }
}

// With "destroy" Edit skips the two-window rule, but not the window check.
TEST_F(PayloadMaskFormTest, EditWithDestroySkipsTheTwoWindowRule) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        // Row 3 with destroy: three filled windows raise no message, the SET destroys instance 3,
        // and the list drops to two rows.
        form.ListView1->SetItemIndex(2);
        ChooseItem(form.ComboBox1, "destroy");
        form.Edit5->SetText("01");
        form.Edit3->SetText("02");
        form.Edit4->SetText("03");
        EXPECT_TRUE(UserClick(form.OperButton));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_THAT(OneSet(), HasSubstr(Cell(RowStatus, "3") + "=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
    });
}

}  // namespace
