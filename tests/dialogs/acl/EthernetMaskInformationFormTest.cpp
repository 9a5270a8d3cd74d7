// The Ethernet access profiles against the simulator, opened through their menu command: the columns a new profile
// carries for each MAC mask state, the checks with their messages and focus, the duplicate mask ID, Delete, the
// access bits put back after every write, and an exception in a write shown in panel 0.
#include "AclDialogTest.h"
#include "Ethernetmaskinformationformunit.h"
#include "EventWait.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace acltest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Name of the main window's menu handler that RunCommand invokes to open this dialog; Open uses it
// for every test here.
constexpr const char* Handler = "EthernetMask1Click";
// Entry prefix of the profile table; a column number and the profile ID are appended to it, as in
// Entry + ".8." + id for the row status of profile id.
const std::string Entry = "1.3.6.1.4.1.32473.12.9.2.1.1";

// Column numbers counted from UseVlan = 2, so MaskState = 3, SrcMask = 4, DstMask = 5, Use8021p =
// 6, UseEthType = 7 and RowStatus = 8, which matches the ".8." written by adds and deletes.
enum Oid { UseVlan = 2, MaskState, SrcMask, DstMask, Use8021p, UseEthType, RowStatus };

class EthernetMaskInformationFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Every test starts with profiles 1, 2 and 3, so new profiles here use IDs from 4 upward
        // and "2" is always a duplicate.
        SeedRows(Entry, "1-3");
    }
    void Open(const std::function<void(TEthernetMaskInformationForm&)>& driver) {
        RunCommand<TEthernetMaskInformationForm>(Handler, driver);
    }
    std::string OneSet() const {
        const std::vector<std::string> sets = Pdus("SET");
        // Records a failure when the log holds anything other than one SET, and returns an empty
        // string when it holds none so that callers never index an empty vector.
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::string() : sets[0];
    }
    // The access bits as the table has them: "Use" columns and masks readwrite, owner and entries readonly.
    static void ExpectTableAccess(DialogTable& table) {
        // The column number is streamed into each failure so that a changed access bit names its
        // column; the tests call this after adds, deletes, a refused add and a failed send.
        for (int column = 1; column <= 7; ++column) EXPECT_EQ(table.Vars().GetVar(column)->Access, readwrite) << column;
        for (int column : {8, 9}) EXPECT_EQ(table.Vars().GetVar(column)->Access, readonly) << column;
    }
};

TEST_F(EthernetMaskInformationFormTest, OpensWithTheTableReadAndTheAddStateSet) {
    Open([&](TEthernetMaskInformationForm& form) {
        EXPECT_EQ(form.Caption(), "ACL Ethernet Mask: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        ASSERT_EQ(form.ListView1->Columns().Count(), 10);
        EXPECT_EQ(form.ListView1->Columns()[0]->Caption(), "Mask ID ");
        EXPECT_TRUE(form.AddBtn->Enabled());
        EXPECT_FALSE(form.BT_Delete->Enabled());
        EXPECT_TRUE(form.IDEdit->Enabled());
        EXPECT_EQ(form.UseVLanComBo->Text(), "enabled");
        EXPECT_EQ(form.MacMaskStateComBo->Text(), "other");
        EXPECT_EQ(form.Use8021pComBo->Text(), "enabled");
        EXPECT_EQ(form.UseEthTypeCombo->Text(), "enabled");
        EXPECT_EQ(form.OwnerCombo->Text(), "acl");
        EXPECT_FALSE(form.OwnerCombo->Enabled());
        EXPECT_FALSE(form.EntryEdit->Enabled());
        EXPECT_FALSE(form.RowStatusComBo->Visible());
        testsupport::SaveDocsPicture(*form.Widget(), "ethernet-mask.png");

        // Selecting the second row loads profile 2 and switches to the edit state: the ID edit is
        // locked, Add is off and Delete is on.
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.IDEdit->Text(), "2");
        EXPECT_FALSE(form.IDEdit->Enabled());
        EXPECT_FALSE(form.AddBtn->Enabled());
        EXPECT_TRUE(form.BT_Delete->Enabled());
        EXPECT_FALSE(form.OwnerCombo->Enabled());
        // Clearing the selection returns the dialog to the add state and empties the ID and both
        // mask edits.
        form.ListView1->ClearSelection();
        EXPECT_TRUE(form.IDEdit->Enabled());
        EXPECT_EQ(form.IDEdit->Text(), "");
        EXPECT_EQ(form.MacMaskDstEdit->Text(), "");
        EXPECT_EQ(form.MacAddMaskSourceEdit->Text(), "");
    });
}

TEST_F(EthernetMaskInformationFormTest, ANewProfileCarriesTheMasksItsStateUses) {
    struct Case {
        const char* state;
        const char* source;
        const char* destination;
        std::vector<int> columns;
    };
    // A state of "other" sends neither MaskState nor a mask; each other state sends only the masks
    // it names, and an empty mask stays out, as the third and last cases show.
    const Case cases[] = {
        {"other", "FFFFFFFFFFFF", "FFFFFF000000", {UseVlan, Use8021p, UseEthType, RowStatus}},
        {"dst-mac-addr",
         "FFFFFFFFFFFF",
         "ffffff000000",
         {UseVlan, MaskState, DstMask, Use8021p, UseEthType, RowStatus}},
        {"dst-mac-addr", "", "", {UseVlan, MaskState, Use8021p, UseEthType, RowStatus}},
        {"src-mac-addr",
         "FFFFFFFFFFFF",
         "FFFFFF000000",
         {UseVlan, MaskState, SrcMask, Use8021p, UseEthType, RowStatus}},
        {"dst-src-mac-addr",
         "FFFFFFFFFFFF",
         "FFFFFF000000",
         {UseVlan, MaskState, SrcMask, DstMask, Use8021p, UseEthType, RowStatus}},
        {"dst-src-mac-addr", "", "FFFFFF000000", {UseVlan, MaskState, DstMask, Use8021p, UseEthType, RowStatus}},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TEthernetMaskInformationForm& form) {
        // IDs start at 4 after the three seeded rows, so after each add the list holds id rows,
        // for example four after profile 4.
        int id = 4;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.state) + " " + c.source + "/" + c.destination);
            MarkLog();
            form.IDEdit->SetText(std::to_string(id));
            ChooseItem(form.MacMaskStateComBo, c.state);
            form.MacAddMaskSourceEdit->SetText(c.source);
            form.MacMaskDstEdit->SetText(c.destination);
            EXPECT_TRUE(UserClick(form.AddBtn));
            const std::string set = OneSet();
            EXPECT_THAT(Columns(set, Entry), ElementsAreArray(c.columns));
            // The row status column carries 4, createAndGo in the SNMP RowStatus convention, for
            // the new ID.
            EXPECT_THAT(set, HasSubstr(Entry + ".8." + std::to_string(id) + "=INTEGER:4"));
            // The destination mask is checked only when the SET carries it; the lowercase
            // "ffffff000000" of the second case must still go out as FFFFFF000000.
            if (!ValueOf(set, Entry, DstMask).empty()) {
                EXPECT_EQ(OctetsHex(ValueOf(set, Entry, DstMask)), "FFFFFF000000");
            }
            EXPECT_EQ(form.ListView1->Items().Count(), id);
            // A successful add empties the ID edit for the next profile.
            EXPECT_EQ(form.IDEdit->Text(), "");
            ExpectTableAccess(form.Profiles);
            ++id;
        }
        // None of the six adds may raise a message box.
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

TEST_F(EthernetMaskInformationFormTest, AFailedCheckShowsItsMessageFocusesTheEditAndSendsNothing) {
    using F = TEthernetMaskInformationForm;
    struct Case {
        const char* name;
        std::function<void(F&)> change;
        const char* message;
        std::function<ui::Control*(F&)> focus;
    };
    // Builds a change that picks a mask state and fills both masks, so each MAC case is one line
    // in the table below.
    const auto mac = [](const char* state, const char* source, const char* destination) {
        return [=](F& f) {
            ChooseItem(f.MacMaskStateComBo, state);
            f.MacAddMaskSourceEdit->SetText(source);
            f.MacMaskDstEdit->SetText(destination);
        };
    };
    // "2" is a seeded ID; a destination with separators, 11 source digits and 13 digits in both
    // masks are all refused, and when both masks are wrong the destination is checked first, so it
    // gets the focus.
    const Case cases[] = {
        {"listed ID", [](F& f) { f.IDEdit->SetText("2"); },
         "There is already a record with the same Ethernet Mask ID. Please modified it.",
         [](F& f) -> ui::Control* { return f.IDEdit; }},
        {"no ID", [](F& f) { f.IDEdit->SetText(""); }, "Mask ID must be set",
         [](F& f) -> ui::Control* { return f.IDEdit; }},
        {"destination with separators", mac("dst-mac-addr", "", "FF:FF:FF:00:00:00"), "Invalid MAC Address",
         [](F& f) -> ui::Control* { return f.MacMaskDstEdit; }},
        {"source of 11 digits", mac("src-mac-addr", "FFFFFFFFFFF", ""), "Invalid MAC Address",
         [](F& f) -> ui::Control* { return f.MacAddMaskSourceEdit; }},
        {"both, destination first", mac("dst-src-mac-addr", "FFFFFFFFFFFFF", "FFFFFFFFFFFFF"), "Invalid MAC Address",
         [](F& f) -> ui::Control* { return f.MacMaskDstEdit; }},
    };
    ui::MessageBoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes are cleared and a fresh dialog is opened for each case, so BoxTexts holds only
        // that case's message.
        boxes.Clear();
        Open([&](F& form) {
            // ID 9 is not seeded, so only the case's change can make the check fail; the "no ID"
            // case overwrites it with an empty string.
            form.IDEdit->SetText("9");
            c.change(form);
            // Focus is put on Add before the click, so the focus check shows that the failed check
            // moved it to the edit.
            form.AddBtn->SetFocus();
            EXPECT_TRUE(UserClick(form.AddBtn));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
            EXPECT_TRUE(c.focus(form)->Focused());
            EXPECT_TRUE(Pdus("SET").empty());
        });
    }
}

// A mask the state does not use is neither checked nor sent.
TEST_F(EthernetMaskInformationFormTest, AMaskTheStateDoesNotUseIsNeitherCheckedNorSent) {
    ui::MessageBoxRecorder boxes;
    Open([&](TEthernetMaskInformationForm& form) {
        form.IDEdit->SetText("5");
        ChooseItem(form.MacMaskStateComBo, "dst-mac-addr");
        form.MacAddMaskSourceEdit->SetText("not hex");
        // Twelve hex digits form a valid destination mask, so DstMask is sent while the unused
        // source text is ignored.
        form.MacMaskDstEdit->SetText("00000000FFFF");
        EXPECT_TRUE(UserClick(form.AddBtn));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_THAT(Columns(OneSet(), Entry),
                    ElementsAre(UseVlan, MaskState, DstMask, Use8021p, UseEthType, RowStatus));
    });
}

TEST_F(EthernetMaskInformationFormTest, DeleteSendsRowStatusDestroyAloneUntilTheListIsEmpty) {
    Open([&](TEthernetMaskInformationForm& form) {
        // The three seeded rows are removed from the top; left is the count after each delete, 2,
        // 1 and then 0.
        for (int left = 2; left >= 0; --left) {
            MarkLog();
            form.ListView1->SetItemIndex(0);
            const std::string id = form.ListView1->Items()[0]->Caption();
            EXPECT_TRUE(UserClick(form.BT_Delete));
            // A delete sends only the row status column for that ID, set to 6, destroy in the
            // RowStatus convention.
            EXPECT_THAT(simdialog::Varbinds(OneSet()), ElementsAre(Entry + ".8." + id + "=INTEGER:6"));
            EXPECT_EQ(form.ListView1->Items().Count(), left);
            EXPECT_EQ(form.StaticText1->Caption(), std::to_string(left));
            EXPECT_FALSE(form.BT_Delete->Enabled());
            EXPECT_TRUE(form.AddBtn->Enabled());
            EXPECT_TRUE(form.IDEdit->Enabled());
            ExpectTableAccess(form.Profiles);
        }
    });
}

TEST_F(EthernetMaskInformationFormTest, ARefusedAddIsReportedAndTheTableReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TEthernetMaskInformationForm& form) {
        // The simulator is told to answer writes to Entry with a wrongValue error, so the add's
        // SET is refused.
        ASSERT_EQ(Control("error " + Entry + " wrongValue 1"), "ok");
        form.IDEdit->SetText("12");
        EXPECT_TRUE(UserClick(form.AddBtn));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        // The refused profile is not added: after the GETNEXT the list still shows the three
        // seeded rows.
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_FALSE(Pdus("GETNEXT").empty());
        ExpectTableAccess(form.Profiles);
    });
}

// A write that cannot be sent (the request's address went bad): the error is shown in panel 0, not swallowed.
TEST_F(EthernetMaskInformationFormTest, AnExceptionWhileAddingIsShownInPanelZero) {
    ui::MessageBoxRecorder boxes;
    Open([&](TEthernetMaskInformationForm& form) {
        form.IDEdit->SetText("10");
        // An address with octets above 255 on the table's request makes the write fail before
        // anything is sent.
        form.Profiles.Request()->Request.Device.Address = "256.256.256.256";
        ASSERT_TRUE(UserClick(form.AddBtn));
        EXPECT_TRUE(NothingSent());
        EXPECT_THAT(Status(form), HasSubstr("Invalid IP Address or DNS name!"));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_TRUE(form.AddBtn->Enabled());
        // The add state is kept after the failure, with Add enabled and the ID edit emptied.
        EXPECT_EQ(form.IDEdit->Text(), "");
        ExpectTableAccess(form.Profiles);
    });
}

}  // namespace
