// The row dialogs whose Set empties the editors and whose read after the SET a Stop can cut off: user priorities,
// the three LLDP dot1 TX-enable dialogs and the aggregator ports. The user takes the last row, changes a value,
// clicks Set while the agent holds the SET's answer and Stop before it comes: the emptied editors show no row, so
// none stays highlighted, and a click on the row written shows it again.
#include "AggregatorPortTableFormUnit.h"
#include "DedicatedDialogFixture.h"
#include "LldpDot1ConfigBase.h"
#include "UserPrioritiesFormUnit.h"

#include "ListView.h"
#include "StdCtrls.h"

namespace {

using namespace dialogtest;

const std::string UserPriorityEntry = "1.3.6.1.2.1.17.6.1.2.3.1";
const std::string LldpProtocolEntry = "1.0.8802.1.1.2.1.5.32962.1.1.4.1";
const std::string LldpProtocolVlanEntry = "1.0.8802.1.1.2.1.5.32962.1.1.3.1";
const std::string LldpVlanNameEntry = "1.0.8802.1.1.2.1.5.32962.1.1.2.1";
const std::string AggregatorEntry = "1.3.6.1.4.1.32473.12.4.1.2.1.1";

// What the editors of each kind of dialog show of a row, and the value the user changes there.
std::string UserPriorityShown(TDedicatedForm& dialog) {
    auto& form = dynamic_cast<TUserPrioritiesForm&>(dialog);
    return form.PortNumberText->Caption() + "/" + form.IndexText->Caption() + "/" + form.ClassEdit->Text();
}
void UserPriorityChange(TDedicatedForm& dialog) {
    auto& form = dynamic_cast<TUserPrioritiesForm&>(dialog);
    form.ClassEdit->SetText("");
    TypeText(form.ClassEdit, "2");
}
std::string LldpShown(TDedicatedForm& dialog) {
    auto& form = dynamic_cast<TLldpDot1ConfigBase&>(dialog);
    return form.PortNumberText->Caption() + "/" + form.IndexText->Caption() + "/" + form.TXComboBox->Text();
}
void LldpChange(TDedicatedForm& dialog) {
    auto& form = dynamic_cast<TLldpDot1ConfigBase&>(dialog);
    ChooseItem(form.TXComboBox, form.TXComboBox->Text() == "false" ? "true" : "false");
}
std::string AggregatorShown(TDedicatedForm& dialog) {
    auto& form = dynamic_cast<TAggregatorPortTableForm&>(dialog);
    return form.edtActorKey->Text() + "/" + form.edtPartnerID->Text() + "/" + form.edtPartnerKey->Text();
}
void AggregatorChange(TDedicatedForm& dialog) {
    auto& form = dynamic_cast<TAggregatorPortTableForm&>(dialog);
    form.edtActorKey->SetText("");
    TypeText(form.edtActorKey, "7");
}

DialogTable& TableOfDialog(TDedicatedForm& dialog) {
    if (auto* form = dynamic_cast<TUserPrioritiesForm*>(&dialog)) return form->TrafficClassRequest;
    if (auto* form = dynamic_cast<TLldpDot1ConfigBase*>(&dialog)) return form->ConfigTable;
    return dynamic_cast<TAggregatorPortTableForm&>(dialog).AggregatorTable;
}

class StoppedSetTest : public DedicatedDialogTest {};

TEST_F(StoppedSetTest, TheRowWhoseReadWasStoppedIsLetGoAndAClickShowsItAgain) {
    struct Case {
        const char* handler;
        std::string entry;
        const char* rows;
        std::string heldSet;  // an object of the last row's SET
        std::function<std::string(TDedicatedForm&)> shown;
        std::function<void(TDedicatedForm&)> change;
    };
    const Case cases[] = {
        {"UserPrioritiesToTrafficClassClick", UserPriorityEntry, "1-3.4-5", UserPriorityEntry + ".2.3.5",
         UserPriorityShown, UserPriorityChange},
        {"Protocol1Click", LldpProtocolEntry, "1-3.1-2", LldpProtocolEntry + ".1.3.2", LldpShown, LldpChange},
        {"PotocolVlan1Click", LldpProtocolVlanEntry, "1-3.1-2", LldpProtocolVlanEntry + ".1.3.2", LldpShown,
         LldpChange},
        {"VLanName1Click", LldpVlanNameEntry, "1-3.1-2", LldpVlanNameEntry + ".1.3.2", LldpShown, LldpChange},
        {"AggreatorPortTable1Click", AggregatorEntry, "1-3", AggregatorEntry + ".4.3", AggregatorShown,
         AggregatorChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        SeedRows(c.entry, c.rows);
        ui::MessageBoxRecorder boxes;
        OpenWhenWalked<TDedicatedForm>(
            c.handler, [](TDedicatedForm& form) -> const DialogTable& { return TableOfDialog(form); },
            [&](TDedicatedForm& form) {
                DialogTable& table = TableOfDialog(form);
                ui::ListView& list = *form.TableList;
                const int rows = list.Items().Count();
                ASSERT_GT(rows, 1);
                UserClickRow(list, rows - 1);
                const std::string row = c.shown(form);
                c.change(form);
                table.Request()->Request.Timeout = HeldAnswerTimeout;
                ASSERT_EQ(Control("hold " + c.heldSet), "ok");  // until released
                // Stop, once the agent holds the SET: within Set's wait for the answer, or after Set where it
                // does not wait.
                const testsupport::ClickWhen stop(form.RoleButton(ButtonRole::Stop),
                                                  [&] { return Pdus("SET").size() == 1u; });
                ASSERT_TRUE(UserClick(form.RoleButton(ButtonRole::Set)));
                ASSERT_TRUE(RunUntil([&] { return stop.Clicked(); }));
                ASSERT_EQ(Control("release"), "ok");
                ASSERT_TRUE(WaitIdle(table));
                EXPECT_TRUE(NothingSent("GETNEXT"));  // no read after the SET
                ASSERT_EQ(list.Items().Count(), rows);

                EXPECT_EQ(list.Selected(), nullptr) << "a row stays highlighted over the emptied editors";
                UserClickRow(list, rows - 1);
                EXPECT_EQ(c.shown(form), row);
            });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

}  // namespace
