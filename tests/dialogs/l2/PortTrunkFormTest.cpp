// The port trunk table against the simulator, opened through its menu command: the master port split into unit and
// port and composed back (standalone and stacked), the checks of Add and Set with their focus, the member count,
// what Add and Delete send, the unit and port keys, and the unit table read again when the stack counts no unit.
#include "BoxesLeftUp.h"
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "PortTrunk.h"
#include "SimStackWindow.h"

#include "DeviceWindow.h"
#include "ListView.h"
#include "NxSNMPError.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

constexpr const char* Handler = "PortTrunk2Click";
constexpr const char* Entry = "1.3.6.1.4.1.32473.11.70.7.2.9.3.1";
std::string Column(int column) { return std::string(Entry) + "." + std::to_string(column) + "."; }

const std::vector<StackUnitRow> TwoUnits = {{"1", "1", "QSW-2126P", "exist"}, {"2", "65", "QSW-2150", "exist"}};

class PortTrunkFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedTrunks();
    }
    // Trunks 1-3 with the master ports 0, 64 and 65.
    static void SeedTrunks() {
        SeedRows(Entry, "1-3");
        for (const auto& [row, master] : {std::pair{1, 0}, std::pair{2, 64}, std::pair{3, 65}})
            ASSERT_EQ(Control("set-rw " + Column(3) + std::to_string(row) + " int " + std::to_string(master)), "ok");
    }
    void Open(const std::function<void(TPortTrunkForm&)>& driver) { RunCommand<TPortTrunkForm>(Handler, driver); }
    // A new trunk's fields: index 5, unit and port, type static, and the member boxes (0-based) ticked.
    static void FillNewTrunk(TPortTrunkForm& form, const char* unit, const char* port, std::vector<int> members) {
        form.ED_Index->SetText("5");
        form.UnitEdit->SetText(unit);
        form.PortEdit->SetText(port);
        ChooseItem(form.Combo_Type, "static");
        for (ui::GridCheckBox* box : form.MemberPorts->PortCheckBoxes.Boxes()) box->SetChecked(false);
        for (int box : members) form.MemberPorts->PortCheckBoxes.Box(static_cast<size_t>(box))->SetChecked(true);
    }
    static int Ticked(TStackingPortUitForm& selector) {
        int ticked = 0;
        for (const ui::GridCheckBox* box : selector.PortCheckBoxes.Boxes()) ticked += box->Checked() ? 1 : 0;
        return ticked;
    }
};

TEST_F(PortTrunkFormTest, TheMasterPortShowsAsUnitAndPort) {
    struct Case {
        int row;
        const char* unit;
        const char* port;
    };
    const Case cases[] = {{0, "0", "0"}, {1, "1", "64"}, {2, "2", "1"}};
    for (const char* mode : {"disabled", "enabled"}) {
        SCOPED_TRACE(mode);
        StackStateScope stack(mode, TwoUnits);
        Open([&](TPortTrunkForm& form) {
            EXPECT_EQ(form.Caption(), "Port Trunk: 127.0.0.1");
            ASSERT_EQ(form.LV_PortTrunk->Items().Count(), 3);
            EXPECT_EQ(form.StaticText1->Caption(), "3");
            EXPECT_EQ(form.TrunkTable.Request()->Request.Timeout, TPortTrunkForm::TrunkTimeout);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.row);
                form.LV_PortTrunk->SetItemIndex(c.row);
                EXPECT_EQ(form.UnitEdit->Text(), c.unit);
                EXPECT_EQ(form.PortEdit->Text(), c.port);
                EXPECT_FALSE(form.ED_Index->Enabled());
                EXPECT_TRUE(form.SetBtn->Enabled());
                EXPECT_FALSE(form.BT_Set->Enabled());
            }
            form.LV_PortTrunk->ClearSelection();
            EXPECT_EQ(form.UnitEdit->Text(), "");
            EXPECT_TRUE(form.ED_Index->Enabled());
            EXPECT_TRUE(form.BT_Set->Enabled());
        });
    }
}

TEST_F(PortTrunkFormTest, AddRefusesAnInvalidMasterPortWithItsFocusAndSendsNothing) {
    struct Case {
        const char* name;
        const char* mode;
        const char* unit;
        const char* port;
        std::vector<int> members;
        const char* message;
        std::function<ui::Control*(TPortTrunkForm&)> focus;
    };
    const auto unitEdit = [](TPortTrunkForm& f) -> ui::Control* { return f.UnitEdit; };
    const auto portEdit = [](TPortTrunkForm& f) -> ui::Control* { return f.PortEdit; };
    const Case cases[] = {
        {"standalone unit 2", "disabled", "2", "1", {0, 1}, "set valid master port", unitEdit},
        {"standalone port 27", "disabled", "1", "27", {26, 27}, "set valid master port", portEdit},
        {"port 0", "disabled", "1", "0", {0, 1}, "set valid master port", portEdit},
        {"stacked port past the model", "enabled", "2", "49", {112, 113}, "set valid master port", portEdit},
        {"absent unit", "enabled", "3", "1", {128, 129}, "set valid master port", unitEdit},
        {"listed master", "enabled", "2", "1", {64, 0}, "The master port must be different!", unitEdit},
        {"master not a member", "disabled", "1", "26", {0, 1}, "Master port must be checked.", portEdit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StackStateScope stack(c.mode, TwoUnits);
        ui::MessageBoxRecorder boxes;
        Open([&](TPortTrunkForm& form) {
            FillNewTrunk(form, c.unit, c.port, c.members);
            ASSERT_TRUE(UserClick(form.BT_Set));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
            EXPECT_TRUE(c.focus(form)->Focused());
            EXPECT_TRUE(NothingSent("SET"));
        });
    }
}

TEST_F(PortTrunkFormTest, TheOtherFieldsOfAddAreCheckedInTurn) {
    ui::MessageBoxRecorder boxes;
    Open([&](TPortTrunkForm& form) {
        struct Step {
            std::function<void()> change;
            const char* message;
            ui::Control* focus;
        };
        const Step steps[] = {
            {[] {}, "The index should not be empty.", form.ED_Index},
            {[&] { form.ED_Index->SetText("2"); }, "The Index must be different!", form.ED_Index},
            {[&] { form.ED_Index->SetText("5"); }, "The Unit should not be empty.", form.UnitEdit},
            {[&] { form.UnitEdit->SetText("1"); }, "The Port should not be empty.", form.PortEdit},
            {[&] { form.PortEdit->SetText("3"); }, "Please choose trunk type.", form.Combo_Type},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.message);
            boxes.Clear();
            step.change();
            ASSERT_TRUE(UserClick(form.BT_Set));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{step.message});
            EXPECT_TRUE(step.focus->Focused());
        }
        EXPECT_TRUE(NothingSent("SET"));
    });
}

TEST_F(PortTrunkFormTest, ATrunkHasTwoToEightMembersAndTheNinthTickIsCleared) {
    StackStateScope stack("enabled", TwoUnits);
    struct Case {
        const char* name;
        std::vector<int> members;
        const char* message;  // null: sent
    };
    const Case cases[] = {
        {"nine", {0, 1, 2, 3, 4, 5, 64, 65, 66}, "The trunk member can't over eight!"},
        {"the master alone", {0}, "You must choose at least two members!"},
        {"eight over two units", {0, 1, 2, 3, 4, 5, 64, 65}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxRecorder boxes;
        Open([&](TPortTrunkForm& form) {
            FillNewTrunk(form, "1", "1", c.members);
            ASSERT_TRUE(UserClick(form.BT_Set));
            if (c.message) {
                EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
                EXPECT_TRUE(NothingSent("SET"));
                if (c.members.size() > 8) {
                    EXPECT_FALSE(form.MemberPorts->PortCheckBoxes.Box(66)->Checked());  // the ninth in port order
                    EXPECT_EQ(Ticked(*form.MemberPorts), 8);
                }
                return;
            }
            EXPECT_TRUE(boxes.Calls().empty());
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(Varbinds(sets[0])[1].size(), (Column(4) + "5=HEX:").size() + 192);  // 96 octets
        });
    }
}

// Add creates the trunk with createAndGo, which this agent makes enabled; the state "Status" shows, picked or kept
// from a row clicked before, follows in a second SET once the agent took the create, and the list then shows the
// trunk's state as the agent holds it. A create the agent refuses is reported, and nothing is written after it.
TEST_F(PortTrunkFormTest, AddSendsCreateAndGoThenEnableWhenAskedAndDeleteSendsDestroyAlone) {
    struct Case {
        const char* name;
        const char* pick;     // chosen in "Status"; "": none
        bool keptFromRow;     // "Status" as a disabled row's click left it
        const char* refusing;  // the agent's rule refusing a SET of the state (genErr); null: none
        const char* state;     // the state the second SET carries; null: no second SET
        const char* listed;   // the new trunk's state in the list; null: not listed
    };
    const std::string refusal = "(SNMP) Cannot perform operation, General Error! (Trunk State)";
    const Case cases[] = {
        {"enable", "enable", false, nullptr, "1", "enable"},
        {"disable", "disable", false, nullptr, "2", "disable"},
        {"disable kept from a row", "", true, nullptr, "2", "disable"},
        {"no choice", "", false, nullptr, nullptr, "enable"},
        {"enable, the create refused", "enable", false, "genErr 1", nullptr, nullptr},
        // The trunk exists as the agent made it; its state was not set, and the line says so.
        {"disable, its state's SET refused", "disable", false, "genErr 1 after 1", "2", "enable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Control("clear"), "ok");
        SeedTrunks();
        ASSERT_EQ(Control("set-rw " + Column(7) + "1 int 2"), "ok");
        if (c.refusing) {
            ASSERT_EQ(Control("error " + Column(7) + "5 " + c.refusing), "ok");
        }
        ui::MessageBoxRecorder boxes;
        std::optional<testsupport::BoxesLeftUp> leftUp;  // the refusal's box stays up a second, as a user leaves it
        if (c.refusing) leftUp.emplace();
        Open([&](TPortTrunkForm& form) {
            if (c.keptFromRow) {
                UserClickRow(*form.LV_PortTrunk, 0);
                EXPECT_EQ(form.ComboBox1->Text(), "disable");
                UserClickBesideTheRows(*form.LV_PortTrunk);
            }
            FillNewTrunk(form, "1", "10", {9, 10});
            if (*c.pick) ChooseItem(form.ComboBox1, c.pick);
            ASSERT_TRUE(UserClick(form.BT_Set));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), c.state ? 2u : 1u);
            const std::string members = Column(4) + "5=HEX:0060000000000000";
            EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Column(3) + "5=INTEGER:10", members, Column(6) + "5=INTEGER:2",
                                                       Column(7) + "5=INTEGER:4"));
            if (c.state) {
                EXPECT_THAT(Varbinds(sets[1]),
                            ElementsAre(Column(3) + "5=INTEGER:10", members, Column(6) + "5=INTEGER:2",
                                        Column(7) + "5=INTEGER:" + c.state));
            }
            // Read again: the new trunk listed with its state, the editors empty.
            EXPECT_EQ(form.ED_Index->Text(), "");
            EXPECT_THAT(Status(form), ::testing::StartsWith(c.refusing ? "Set: " + refusal : "Get: Ok!"));
            if (!c.listed) {
                EXPECT_EQ(form.LV_PortTrunk->Items().Count(), 3);
                return;
            }
            ASSERT_EQ(form.LV_PortTrunk->Items().Count(), 4);
            EXPECT_EQ(form.LV_PortTrunk->Items()[3]->ColumnText(0), "5");
            EXPECT_EQ(form.LV_PortTrunk->Items()[3]->ColumnText(5), c.listed);
            MarkLog();
            form.LV_PortTrunk->SetItemIndex(3);
            ASSERT_TRUE(UserClick(form.BT_Delete));
            const std::vector<std::string> deletes = Pdus("SET");
            ASSERT_EQ(deletes.size(), 1u);
            EXPECT_THAT(Varbinds(deletes[0]), ElementsAre(Column(7) + "5=INTEGER:6"));
            EXPECT_EQ(Walks(std::string(Entry) + ".1"), 1);  // read again once
            EXPECT_EQ(form.LV_PortTrunk->Items().Count(), 3);
            EXPECT_EQ(form.StaticText1->Caption(), "3");
            EXPECT_TRUE(NoInvalidBits(form.TrunkTable));
        });
        EXPECT_EQ(BoxTexts(boxes), c.refusing ? std::vector<std::string>{refusal} : std::vector<std::string>{});
    }
}

TEST_F(PortTrunkFormTest, SetWritesTheSelectedTrunkWithTheChosenState) {
    StackStateScope stack("enabled", TwoUnits);
    ui::MessageBoxRecorder boxes;
    Open([&](TPortTrunkForm& form) {
        form.LV_PortTrunk->SetItemIndex(2);  // master 65: unit 2 port 1
        for (ui::GridCheckBox* box : form.MemberPorts->PortCheckBoxes.Boxes()) box->SetChecked(false);
        form.MemberPorts->PortCheckBoxes.Box(64)->SetChecked(true);
        form.MemberPorts->PortCheckBoxes.Box(65)->SetChecked(true);
        ChooseItem(form.ComboBox1, "disable");
        ASSERT_TRUE(UserClick(form.SetBtn));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(Varbinds(sets[0]).front(), Column(3) + "3=INTEGER:65");
        EXPECT_EQ(Varbinds(sets[0]).back(), Column(7) + "3=INTEGER:2");
        EXPECT_EQ(form.ED_Index->Text(), "");
        EXPECT_FALSE(form.SetBtn->Enabled());
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

// A row whose state is neither "enable" nor "disable" leaves "Status" unchosen; Set then leaves the state as the
// switch holds it, never writing one the user did not choose.
TEST_F(PortTrunkFormTest, SetWithNoStatusChosenKeepsTheRowsState) {
    StackStateScope stack("enabled", TwoUnits);
    ASSERT_EQ(Control("set-rw " + Column(7) + "3 int 5"), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TPortTrunkForm& form) {
        form.LV_PortTrunk->SetItemIndex(2);
        EXPECT_EQ(form.ComboBox1->ItemIndex(), -1);
        for (ui::GridCheckBox* box : form.MemberPorts->PortCheckBoxes.Boxes()) box->SetChecked(false);
        form.MemberPorts->PortCheckBoxes.Box(64)->SetChecked(true);
        form.MemberPorts->PortCheckBoxes.Box(66)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.SetBtn));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(Varbinds(sets[0]).front(), Column(3) + "3=INTEGER:65");
        for (const std::string& varbind : Varbinds(sets[0])) EXPECT_EQ(varbind.find(Column(7)), std::string::npos);
    });
    EXPECT_THAT(BoxTexts(boxes), ::testing::IsEmpty());
}

// Status shows the selected row's own state. After a row showing "disable", or the user's pick for it, a row whose
// state is neither enable nor disable shows no choice, and Set untouched gives that row's state back as the switch
// holds it: nothing for a state never answered or a row action the switch reports, the number for a state the list
// lacks; never the other row's.
TEST_F(PortTrunkFormTest, StatusShowsTheClickedRowsOwnStateAndSetUntouchedWritesNoOtherRowsState) {
    struct Case {
        const char* name;
        const char* firstRowPick;  // "": none
        const char* secondState;   // null: never answered
        const char* listed;        // the second row's state in the list
        const char* sent;          // the state the SET carries; null: none
        const char* refusal;       // the switch's answer to the SET; null: taken
    };
    const char* const badValue = "(SNMP) Cannot modify variable: Bad Value! (Trunk State)";
    const Case cases[] = {
        {"never answered, after a disabled row", "", nullptr, "(NOTDONE)", nullptr, nullptr},
        {"never answered, after the user's pick for the first row", "enable", nullptr, "(NOTDONE)", nullptr, nullptr},
        {"a state the list lacks, after a disabled row", "", "3", "3", "3", badValue},  // the switch's own, refused
        {"a row action, after a disabled row", "", "5", "createAndWait", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedRows(Entry, "1-2");
        for (const std::string& directive : {"set-rw " + Column(3) + "1 int 1", "set-rw " + Column(4) + "1 hex C000000000000000",
                                             "set-rw " + Column(7) + "1 int 2", "set-rw " + Column(3) + "2 int 3",
                                             "set-rw " + Column(4) + "2 hex 3000000000000000",
                                             c.secondState ? "set-rw " + Column(7) + "2 int " + c.secondState
                                                           : "remove " + Column(7) + "2"})
            ASSERT_EQ(Control(directive), "ok") << directive;
        ui::MessageBoxRecorder boxes;
        const testsupport::BoxesLeftUp leftUp;  // the refusal's box stays up a second, as a user leaves it
        Open([&](TPortTrunkForm& form) {
            ASSERT_EQ(form.LV_PortTrunk->Items().Count(), 2);
            EXPECT_EQ(form.LV_PortTrunk->Items()[1]->ColumnText(5), c.listed);
            UserClickRow(*form.LV_PortTrunk, 0);
            EXPECT_EQ(form.ComboBox1->Text(), "disable");
            if (*c.firstRowPick) ChooseItem(form.ComboBox1, c.firstRowPick);
            UserClickRow(*form.LV_PortTrunk, 1);
            EXPECT_EQ(form.ED_Index->Text(), "2");
            EXPECT_EQ(form.ComboBox1->ItemIndex(), -1) << form.ComboBox1->Text();
            EXPECT_EQ(form.ComboBox1->Text(), "");
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            const std::vector<std::string> sent = Varbinds(sets[0]);
            EXPECT_EQ(sent.front(), Column(3) + "2=INTEGER:3");
            const auto state = std::find_if(sent.begin(), sent.end(),
                                            [](const std::string& varbind) { return varbind.starts_with(Column(7)); });
            EXPECT_EQ(state == sent.end() ? std::string() : *state,
                      c.sent ? Column(7) + "2=INTEGER:" + c.sent : std::string());
            // Each trunk keeps its own state.
            ASSERT_EQ(form.LV_PortTrunk->Items().Count(), 2);
            EXPECT_EQ(form.LV_PortTrunk->Items()[0]->ColumnText(5), "disable");
            EXPECT_EQ(form.LV_PortTrunk->Items()[1]->ColumnText(5), c.listed);
            if (c.refusal) {
                EXPECT_THAT(Status(form), ::testing::StartsWith(std::string("Set: ") + c.refusal));
                return;
            }
            // Read again: the editors show no row.
            EXPECT_THAT(Status(form), ::testing::StartsWith("Get: Ok!"));
            EXPECT_EQ(form.ED_Index->Text(), "");
            EXPECT_FALSE(form.SetBtn->Enabled());
        });
        EXPECT_EQ(BoxTexts(boxes), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    }
}

TEST_F(PortTrunkFormTest, TheUnitAndPortEditsDropOtherKeysWithABeep) {
    ui::BeepRecorder beeps;
    Open([&](TPortTrunkForm& form) {
        for (ui::Edit* edit : {form.UnitEdit, form.PortEdit}) {
            SCOPED_TRACE(edit->Name());
            edit->SetText("");
            edit->SetFocus();
            ASSERT_TRUE(TypeText(edit, "1a2-"));
            EXPECT_EQ(edit->Text(), "12");
        }
    });
    EXPECT_EQ(beeps.Beeps().size(), 4u);
}

TEST_F(PortTrunkFormTest, WithNoUnitCountedTheUnitTableIsReadAgain) {
    DeviceWindowValues window;
    SetDeviceWindow(&window);
    StackStateScope stack("enabled", {});
    Open([&](TPortTrunkForm& form) {
        EXPECT_EQ(window.UnitRereads, 1);
        EXPECT_TRUE(form.UnitInformationTrunkList.empty());
        EXPECT_EQ(form.MemberPorts->PortCheckBoxes.Count(), 768u);
    });
    SetDeviceWindow(nullptr);
}

TEST_F(PortTrunkFormTest, AFailedReadOfTheUnitTableShowsItsErrorInTheStatusPanel) {
    ASSERT_EQ(Control(std::string("error ") + "1.3.6.1.4.1.32473.12.11.1.9.4.1 genErr"), "ok");
    SimStackWindow window;  // stacked, no unit counted
    Open([&](TPortTrunkForm& form) {
        EXPECT_EQ(window.UnitRereads, 1);
        EXPECT_TRUE(form.UnitInformationTrunkList.empty());
        EXPECT_EQ(form.LV_PortTrunk->Items().Count(), 3);   // the trunks are read all the same
        EXPECT_EQ(Status(form), MapSnmpResult(5).Message);  // genErr
    });
}

}  // namespace
