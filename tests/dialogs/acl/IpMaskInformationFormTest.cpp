// The IPv4 access profiles against the simulator, opened through their menu command: which columns a new profile
// carries for each address mask state and protocol type, the checks with their messages and focus, the duplicate
// profile ID, Delete, and an exception in a write shown in panel 0.
#include "AclDialogTest.h"
#include "Ipmaskinformationformunit.h"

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

// Name of the menu handler that Open passes to RunCommand.
constexpr const char* Handler = "IPMaskInformation1Click";
// Entry prefix of the IPv4 profile table; column 19 under it is the row status, written as Entry +
// ".19." + id.
const std::string Entry = "1.3.6.1.4.1.32473.12.9.2.2.1";

class IpMaskInformationFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Every test except the column test starts with seeded profiles 1, 2 and 3, so "2" is a
        // duplicate ID and 7 to 12 are free.
        SeedRows(Entry, "1-3");
    }
    void Open(const std::function<void(TIPMaskInformationForm&)>& driver) {
        RunCommand<TIPMaskInformationForm>(Handler, driver);
    }
    // Every mask and number edit filled with a value its check accepts.
    static void FillAll(TIPMaskInformationForm& form) {
        // The values sit just inside the checks the failure cases probe: a flag mask of 63 passes
        // where 64 fails, protocol ID 6 passes where 256 fails, four hex digits pass for a port
        // mask where three or five fail, and eight for the user mask where four fail.
        form.IpAddMaskSrcEdit->SetText("255.255.0.0");
        form.IpAddMaskDstEdit->SetText("255.0.0.0");
        form.TCPUDPSrcMaskEdit->SetText("FFFF");
        form.TCPUDPDstPortMaskEdit->SetText("00FF");
        form.TCPFlagBitMaskEdit->SetText("63");
        form.ProtoIDEdit->SetText("6");
        form.ProIDMaskEdit->SetText("FFFFFFFF");
    }
};

TEST_F(IpMaskInformationFormTest, OpensWithTheTableReadAndTheAddStateSet) {
    Open([&](TIPMaskInformationForm& form) {
        EXPECT_EQ(form.Caption(), "ACL IP Mask: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        // The list shows 22 columns, and panel 0 reports "Ok!" after the first read.
        EXPECT_EQ(form.ListView1->Columns().Count(), 22);
        EXPECT_THAT(Status(form), HasSubstr("Ok!"));
        EXPECT_TRUE(form.BT_Add->Enabled());
        EXPECT_FALSE(form.BT_Delete->Enabled());
        EXPECT_TRUE(form.IPIDEdit->Enabled());
        EXPECT_EQ(form.IPIDEdit->Text(), "");
        EXPECT_EQ(form.VlanComboBox->Text(), "enabled");
        EXPECT_EQ(form.IpAddMaskStateComboBox->Text(), "other");
        EXPECT_EQ(form.UseProTypeComBo->Text(), "none");
        EXPECT_EQ(form.IgmpComboBox->Text(), "disable");
        EXPECT_EQ(form.OwnerComboBox->Text(), "acl");
        EXPECT_FALSE(form.OwnerComboBox->Enabled());
        EXPECT_FALSE(form.RowStatusComBo->Visible());

        // Selecting the second row loads profile 2 into the editors and switches to the edit
        // state: the ID is locked, Add is off and Delete is on.
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.IPIDEdit->Text(), "2");
        EXPECT_FALSE(form.IPIDEdit->Enabled());
        EXPECT_FALSE(form.BT_Add->Enabled());
        EXPECT_TRUE(form.BT_Delete->Enabled());
        EXPECT_FALSE(form.OwnerComboBox->Enabled());  // read-only values stay shown only
        EXPECT_FALSE(form.EntriesEdit->Text().empty());
        // Clearing the selection empties the ID and entries edits, puts the owner back to "acl"
        // and returns to the add state.
        form.ListView1->ClearSelection();
        EXPECT_EQ(form.IPIDEdit->Text(), "");
        EXPECT_EQ(form.EntriesEdit->Text(), "");
        EXPECT_EQ(form.OwnerComboBox->Text(), "acl");
        EXPECT_TRUE(form.IPIDEdit->Enabled());
        EXPECT_TRUE(form.BT_Add->Enabled());
    });
    EXPECT_EQ(IPMaskInformationForm, nullptr);  // the menu command leaves the pointer alone
}

// Each case: the choices, then the columns the creating SET carries (every mask and number edit filled).
struct ColumnsCase {
    const char* name;
    const char* maskState;
    const char* protocol;
    const char* tcp;
    const char* udp;
    const char* flag;
    const char* protocolOption;
    const char* icmp;
    // Entry's column numbers that the creating SET must carry, in order; every case holds 2, 6 and
    // 19.
    std::vector<int> columns;
};

TEST_F(IpMaskInformationFormTest, ANewProfileCarriesTheColumnsItsChoicesUse) {
    // The "none" case sets every option yet sends only 2, 6 and 19, because protocol none and mask
    // state "other" leave them unused; any other protocol adds column 7.
    const ColumnsCase cases[] = {
        {"none", "other", "none", "dst-src-addr", "dst-src-addr", "enable", "enable", "type-code", {2, 6, 19}},
        {"both address masks", "dst-src-ip-addr", "none", "other", "other", "disable", "disable", "none",
         {2, 3, 4, 5, 6, 19}},
        {"destination mask", "dst-ip-addr", "none", "other", "other", "disable", "disable", "none", {2, 3, 5, 6, 19}},
        {"source mask", "src-ip-addr", "none", "other", "other", "disable", "disable", "none", {2, 3, 4, 6, 19}},
        {"icmp", "other", "icmp", "src-addr", "src-addr", "enable", "enable", "type", {2, 6, 7, 8, 19}},
        {"icmp without option", "other", "icmp", "other", "other", "disable", "disable", "none", {2, 6, 7, 19}},
        {"igmp", "other", "igmp", "src-addr", "src-addr", "enable", "enable", "type", {2, 6, 7, 9, 19}},
        {"tcp source", "other", "tcp", "src-addr", "other", "enable", "enable", "type",
         {2, 6, 7, 10, 12, 14, 15, 19}},
        {"tcp both masks", "other", "tcp", "src-addr", "dst-addr", "disable", "enable", "none",
         {2, 6, 7, 10, 12, 13, 14, 19}},
        {"udp without options", "other", "udp", "other", "other", "enable", "enable", "none", {2, 6, 7, 19}},
        {"udp by the tcp option", "other", "udp", "dst-addr", "other", "enable", "enable", "none", {2, 6, 7, 13, 19}},
        {"udp both", "other", "udp", "dst-src-addr", "dst-src-addr", "enable", "enable", "none",
         {2, 6, 7, 11, 12, 13, 19}},
        {"protocol id disabled", "other", "protocolId", "dst-src-addr", "dst-src-addr", "enable", "disable", "type",
         {2, 6, 7, 16, 19}},
        {"protocol id", "other", "protocolId", "other", "other", "enable", "enable", "none",
         {2, 6, 7, 16, 17, 18, 19}},
    };
    // Fourteen cases: the table's fourteen profiles, from an empty table.
    ASSERT_EQ(Control("remove " + Entry), "ok");
    // The table is emptied beforehand, so IDs start at 1 and the list holds id - 1 rows once id
    // has been advanced.
    Open([&](TIPMaskInformationForm& form) {
        int id = 1;
        for (const ColumnsCase& c : cases) {
            SCOPED_TRACE(c.name);
            MarkLog();
            form.IPIDEdit->SetText(std::to_string(id));
            ChooseItem(form.IpAddMaskStateComboBox, c.maskState);
            ChooseItem(form.UseProTypeComBo, c.protocol);
            ChooseItem(form.TCPOptionComBo, c.tcp);
            ChooseItem(form.UDPOptionComBo, c.udp);
            ChooseItem(form.TCPFlagBitOptionComBo, c.flag);
            ChooseItem(form.ProOptionComBo, c.protocolOption);
            ChooseItem(form.IcmpComboBox, c.icmp);
            // FillAll runs after the choices, so every mask and number edit holds an accepted
            // value and only the choices decide which columns are sent.
            FillAll(form);
            EXPECT_TRUE(UserClick(form.BT_Add));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_THAT(Columns(sets[0], Entry), ElementsAreArray(c.columns));
            // The row status column of each new profile carries 4, createAndGo.
            EXPECT_EQ(ValueOf(sets[0], Entry, 19), "INTEGER:4");
            EXPECT_THAT(sets[0], HasSubstr(Entry + ".19." + std::to_string(id) + "="));
            ++id;
            // Read again, and the editors emptied for the next profile.
            EXPECT_EQ(form.ListView1->Items().Count(), id - 1);
            EXPECT_EQ(form.IPIDEdit->Text(), "");
            EXPECT_EQ(form.IpAddMaskSrcEdit->Text(), "");
        }
        // Checked once, after all fourteen writes have gone through the table.
        EXPECT_TRUE(NoInvalidBits(form.Profiles));
    });
}

// Only the source address mask and source port mask are filled, so with dst-src choices columns 5,
// 13 and 15 stay out while 4 and 12 are sent.
TEST_F(IpMaskInformationFormTest, AnEmptyMaskOrNumberStaysOut) {
    Open([&](TIPMaskInformationForm& form) {
        form.IPIDEdit->SetText("9");
        ChooseItem(form.IpAddMaskStateComboBox, "dst-src-ip-addr");
        ChooseItem(form.UseProTypeComBo, "tcp");
        ChooseItem(form.TCPOptionComBo, "dst-src-addr");
        ChooseItem(form.TCPFlagBitOptionComBo, "enable");
        form.IpAddMaskSrcEdit->SetText("255.255.255.0");
        form.TCPUDPSrcMaskEdit->SetText("ff00");
        EXPECT_TRUE(UserClick(form.BT_Add));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Columns(sets[0], Entry), ElementsAre(2, 3, 4, 6, 7, 10, 12, 14, 19));
        EXPECT_EQ(ValueOf(sets[0], Entry, 4), "IPADDRESS:255.255.255.0");
        // The lowercase "ff00" entered is sent as HEX:FF00.
        EXPECT_EQ(ValueOf(sets[0], Entry, 12), "HEX:FF00");
    });
}

// Each case: the choices and edits, the message, and the edit that gets the focus.
struct CheckCase {
    const char* name;
    std::function<void(TIPMaskInformationForm&)> fill;
    const char* message;
    std::function<ui::Edit*(TIPMaskInformationForm&)> focus;
};

TEST_F(IpMaskInformationFormTest, AFailedCheckShowsItsMessageFocusesTheEditAndSendsNothing) {
    using F = TIPMaskInformationForm;
    // The udp option checks the destination port mask under tcp, and the TCP option checks the
    // source port mask under udp, the same cross-over the column cases send.
    const CheckCase cases[] = {
        {"no profile ID", [](F& f) { f.IPIDEdit->SetText(""); }, "IP Mask ID must be set.", [](F& f) { return f.IPIDEdit; }},
        {"source mask", [](F& f) { ChooseItem(f.IpAddMaskStateComboBox, "src-ip-addr"); f.IpAddMaskSrcEdit->SetText("255.255.0"); },
         "Please input a valid ip", [](F& f) { return f.IpAddMaskSrcEdit; }},
        {"source mask with text after it",
         [](F& f) { ChooseItem(f.IpAddMaskStateComboBox, "dst-src-ip-addr"); f.IpAddMaskSrcEdit->SetText("255.255.255.255xyz"); },
         "Please input a valid ip", [](F& f) { return f.IpAddMaskSrcEdit; }},
        {"destination mask dot",
         [](F& f) { ChooseItem(f.IpAddMaskStateComboBox, "dst-ip-addr"); f.IpAddMaskDstEdit->SetText("255..0.0"); },
         "Please input a valid ip", [](F& f) { return f.IpAddMaskDstEdit; }},
        {"user mask",
         [](F& f) { ChooseItem(f.UseProTypeComBo, "protocolId"); ChooseItem(f.ProOptionComBo, "enable"); f.ProIDMaskEdit->SetText("FFFF"); },
         "Invalid Mask!", [](F& f) { return f.ProIDMaskEdit; }},
        {"protocol id", [](F& f) { ChooseItem(f.UseProTypeComBo, "protocolId"); f.ProtoIDEdit->SetText("256"); },
         "Please input a valid value", [](F& f) { return f.ProtoIDEdit; }},
        {"destination port mask by the udp option",
         [](F& f) { ChooseItem(f.UseProTypeComBo, "tcp"); ChooseItem(f.UDPOptionComBo, "dst-addr"); f.TCPUDPDstPortMaskEdit->SetText("FFF"); },
         "Invalid Mask!", [](F& f) { return f.TCPUDPDstPortMaskEdit; }},
        {"source port mask",
         [](F& f) { ChooseItem(f.UseProTypeComBo, "udp"); ChooseItem(f.TCPOptionComBo, "dst-src-addr"); f.TCPUDPSrcMaskEdit->SetText("FFFFF"); },
         "Invalid Mask!", [](F& f) { return f.TCPUDPSrcMaskEdit; }},
        {"flag bit mask",
         [](F& f) { ChooseItem(f.UseProTypeComBo, "tcp"); ChooseItem(f.TCPFlagBitOptionComBo, "enable"); f.TCPFlagBitMaskEdit->SetText("64"); },
         "Please input a valid value", [](F& f) { return f.TCPFlagBitMaskEdit; }},
        {"duplicate profile ID", [](F& f) { f.IPIDEdit->SetText("2"); },
         "There is already a record with the same IP Mask ID. Please modified it.", [](F& f) { return f.IPIDEdit; }},
    };
    ui::MessageBoxRecorder boxes;
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        Open([&](TIPMaskInformationForm& form) {
            // ID 7 is free, so only the case's fill can cause the failure; the "no profile ID"
            // case empties it again.
            form.IPIDEdit->SetText("7");
            c.fill(form);
            // Focus is put on Add first, so a focused edit afterwards proves the check moved the
            // focus there.
            form.BT_Add->SetFocus();
            EXPECT_TRUE(UserClick(form.BT_Add));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
            EXPECT_TRUE(c.focus(form)->Focused());
            EXPECT_TRUE(Pdus("SET").empty());
            // A failed check leaves the row status choice at createAndGo, ready for the corrected
            // add.
            EXPECT_EQ(form.RowStatusComBo->Text(), "createAndGo");
        });
    }
}

TEST_F(IpMaskInformationFormTest, AMaskTheChoicesDoNotUseIsNeitherCheckedNorSent) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIPMaskInformationForm& form) {
        form.IPIDEdit->SetText("8");
        ChooseItem(form.UseProTypeComBo, "tcp");  // both port options "other"
        // Three hex digits would fail the port mask check, but with both port options "other" the
        // edit is neither checked nor sent.
        form.TCPUDPDstPortMaskEdit->SetText("FFF");
        form.IpAddMaskSrcEdit->SetText("not an address");  // mask state "other"
        EXPECT_TRUE(UserClick(form.BT_Add));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Of the tcp columns only 7 and 14 appear; column 3 stays out as well because the mask
        // state is "other".
        EXPECT_THAT(Columns(sets[0], Entry), ElementsAre(2, 6, 7, 14, 19));
    });
}

TEST_F(IpMaskInformationFormTest, DeleteSendsRowStatusDestroyAloneUntilTheListIsEmpty) {
    Open([&](TIPMaskInformationForm& form) {
        for (int left = 2; left >= 0; --left) {
            MarkLog();
            // Always deletes the first row of what remains, so left counts down 2, 1, 0 from the
            // three seeded profiles.
            form.ListView1->SetItemIndex(0);
            const std::string id = form.ListView1->Items()[0]->Caption();
            EXPECT_TRUE(UserClick(form.BT_Delete));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            // The SET carries a single varbind, the row status of that ID set to 6, destroy.
            EXPECT_THAT(simdialog::Varbinds(sets[0]), ElementsAre(Entry + ".19." + id + "=INTEGER:6"));
            EXPECT_EQ(form.ListView1->Items().Count(), left);
            EXPECT_EQ(form.StaticText1->Caption(), std::to_string(left));
            EXPECT_FALSE(form.BT_Delete->Enabled());
            EXPECT_TRUE(form.BT_Add->Enabled());
            EXPECT_TRUE(form.IPIDEdit->Enabled());
        }
    });
}

TEST_F(IpMaskInformationFormTest, ARefusedAddIsReportedAndTheTableReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIPMaskInformationForm& form) {
        // Makes the simulator refuse writes to Entry with a wrongValue error.
        ASSERT_EQ(Control("error " + Entry + " wrongValue 1"), "ok");
        form.IPIDEdit->SetText("12");
        EXPECT_TRUE(UserClick(form.BT_Add));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        // A GETNEXT after the refusal shows the table was read again, and it still lists only the
        // three seeded rows.
        EXPECT_EQ(Pdus("GETNEXT").empty(), false);
        EXPECT_TRUE(NoInvalidBits(form.Profiles));
    });
}

// A fourth digit in the last group is refused by the address check, as in every other group, before any SET (the
// write could not send it as an address).
TEST_F(IpMaskInformationFormTest, AFourthDigitInTheLastGroupIsRefusedBeforeAnySet) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIPMaskInformationForm& form) {
        form.IPIDEdit->SetText("10");
        ChooseItem(form.IpAddMaskStateComboBox, "src-ip-addr");
        // The last group has four digits, which the address check refuses.
        form.IpAddMaskSrcEdit->SetText("255.255.255.0001");
        EXPECT_TRUE(UserClick(form.BT_Add));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Please input a valid ip"});
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_EQ(form.IpAddMaskSrcEdit->Text(), "255.255.255.0001");  // kept to be corrected
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_TRUE(NoInvalidBits(form.Profiles));
    });
}

// A write that cannot be sent (the request's address went bad): Delete shows the error in panel 0, sends nothing,
// does not read the table again and leaves the dialog in its add state.
TEST_F(IpMaskInformationFormTest, AnExceptionWhileDeletingIsShownInPanelZero) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIPMaskInformationForm& form) {
        form.ListView1->SetItemIndex(1);
        ASSERT_EQ(form.IPIDEdit->Text(), "2");
        // An address with octets above 255 on the table's request makes the delete's write fail
        // before it is sent.
        form.Profiles.Request()->Request.Device.Address = "256.256.256.256";
        ASSERT_TRUE(UserClick(form.BT_Delete));
        EXPECT_TRUE(NothingSent());
        EXPECT_EQ(Status(form), "Invalid IP Address or DNS name!");  // bare, and no read after it
        EXPECT_TRUE(boxes.Calls().empty());
        // Profile 2 is still listed, yet the dialog is back in the add state: Delete is off and
        // the ID edit is emptied.
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_TRUE(form.BT_Add->Enabled());
        EXPECT_FALSE(form.BT_Delete->Enabled());
        EXPECT_TRUE(form.IPIDEdit->Enabled());
        EXPECT_EQ(form.IPIDEdit->Text(), "");
        EXPECT_TRUE(NoInvalidBits(form.Profiles));
    });
}

}  // namespace
