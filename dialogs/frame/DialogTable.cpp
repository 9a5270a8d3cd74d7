#include "DialogTable.h"

#include "AccessScope.h"
#include "ApplyBoxes.h"
#include "DialogMessages.h"
#include "EditorInput.h"

#include "Application.h"
#include "Catalog.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Exception.h"
#include "Form.h"
#include "ListView.h"
#include "NxInputCheck.h"
#include "NxOptionList.h"
#include "ReadWaitBox.h"
#include "StdCtrls.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

void DialogRequest::ListViewSelectItem(ui::Component* sender, ui::ListItem* item, bool selected) {
    NxSNMPRequest2Edits::ListViewSelectItem(sender, item, selected);
    if (selected) {
        ++rowsShown_;
        readStatusIndex_ = StatusCombo ? StatusCombo->ItemIndex() : -1;
    }
    if (OnRowSelected && !Destroying) OnRowSelected(item, selected);
}

DialogTable::DialogTable(ui::Form& form, ui::StatusPanel* statusPanel, std::shared_ptr<NxFailureLine> failures)
    : form_(form), statusPanel_(statusPanel), failures_(std::move(failures)) {}

DialogTable::~DialogTable() { Close(); }

bool DialogTable::Open(const CatalogTable& table, NxVarListKind kind, int keyCount,
                       const std::function<void(DialogRequest&)>& bind) {
    return Open(table, kind, keyCount, bind, Options{});
}

bool DialogTable::Open(const OutsideTable& table, const std::function<void(DialogRequest&)>& bind, Options options) {
    return Open(table.Catalogued(), table.Kind, table.KeyCount, bind, std::move(options));
}

bool DialogTable::Open(const CatalogTable& table, NxVarListKind kind, int keyCount,
                       const std::function<void(DialogRequest&)>& bind, Options options) {
    options_ = std::move(options);
    complete_ = !options_.KeepsFlag;
    openFailed_ = false;
    try {
        request_ = options_.MakeRequest ? options_.MakeRequest(&form_) : std::make_unique<DialogRequest>(&form_);
        request_->StatusCombo = rowStatusCombo_;
        request_->Failures = failures_;
        if (options_.StatusTarget && options_.StatusBarText) request_->SetStatusBar(options_.StatusBarText);
        else if (options_.StatusTarget) request_->SetStatusPanel(statusPanel_);
        request_->Request.Vars = NxSNMPVarList(table.Table, kind, keyCount);
        if (options_.Timeout > 0) request_->Request.Timeout = options_.Timeout;
        request_->MaxRows = RowLimit(options_.MaxRows);
        if (bind) bind(*request_);
        if (options_.Synchronous) request_->Mode = NxSNMPRequest2Controls::ModeSync;
        // With a status target the binding shows a failed walk's text before this handler as it would without
        // it, so a table without the flag loses nothing by having it.
        if (options_.KeepsFlag || options_.StatusTarget)
            request_->OnGetResult = [this](NxSNMPRequest2Controls*, const NxSNMPError&) { WalkEnded(); };
        if (options_.FirstGet) Get();
    } catch (const Exception& error) {
        complete_ = true;
        openFailed_ = true;
        ShowCaught(error, options_.Errors);
        return false;
    }
    return true;
}

bool DialogTable::Answered(int column) const {
    if (!request_ || column < 0 || column >= request_->Request.Vars.GetCount()) return false;
    return request_->Request.Vars.GetVar(column)->Answer != NxAnswer::Never;
}

void DialogTable::WalkEnded() {
    if (options_.KeepsFlag) complete_ = true;
    if (OnWalkEnded) OnWalkEnded();
    if (afterStop_) std::exchange(afterStop_, {})();
}

std::string DialogTable::StatusLine() const {
    if (options_.StatusBarText) return options_.StatusBarText->SimpleText();
    return statusPanel_ ? statusPanel_->Text() : std::string();
}

void DialogTable::ShowCaught(const Exception& error, ErrorText errors) {
    // A write of nothing after a SET of the same action: that SET's line says what the action did.
    if (error.HelpContext == NxErrNothingToSet && failures_ && failures_->SetSentInStep()) return;
    WriteError(error.Message, errors, error.HelpContext);
    if (failures_) failures_->Keep(StatusLine(), error.HelpContext);
}

namespace {

// Holds the rows of a blocking read back from a list nobody sees (the dialog not shown yet) until the read ends: they
// reach the list in one hand-over instead of in its timed batches, each of which would fit the columns again.
class UnseenRowsHold {
public:
    explicit UnseenRowsHold(ui::ListView* list) {
        if (!list || list->Showing()) return;
        list_ = list;
        life_ = list->LifeToken();
        list_->Items().BeginUpdate();
    }
    ~UnseenRowsHold() {
        if (list_ && !life_.expired()) list_->Items().EndUpdate();
    }
    UnseenRowsHold(const UnseenRowsHold&) = delete;
    UnseenRowsHold& operator=(const UnseenRowsHold&) = delete;

private:
    ui::ListView* list_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace

DialogTable::ReadOutcome DialogTable::Get() {
    // The user stopped a read of this action: the reads after it are not started, their controls stay as they are.
    if (request_->ReadHeldBackByStop()) return NotStartedAfterStop();
    const bool async = request_->Mode == NxSNMPRequest2Controls::ModeAsync;
    if (options_.KeepsFlag && async) complete_ = false;
    request_->Request.Active = 1;
    if (async) return request_->Get() ? ReadOutcome::Ok : ReadOutcome::Failed;
    const ReadOutcome outcome = GetBlocking();
    // A blocking read has ended when Get returns; the binding calls no result handler for it.
    WalkEnded();
    return outcome;
}

// A read not started counts as a read the user stopped: the flag as a stopped walk leaves it, but no walk ended, so
// no walk-end step runs.
DialogTable::ReadOutcome DialogTable::NotStartedAfterStop() {
    complete_ = true;
    return ReadOutcome::Stopped;
}

// A read that keeps the user waiting, of a table or of scalars, shows its box, and the user may stop it there; the
// rows read stay.
DialogTable::ReadOutcome DialogTable::GetBlocking() {
    const UnseenRowsHold hold(request_->ListView);
    // A read asked for while this one runs is not read (Get refuses it): it needs no box of its own.
    if (request_->Reading()) return request_->Get() ? ReadOutcome::Ok : ReadOutcome::Failed;
    const WaitedRead read = ReadUnderWait(*request_, &form_, form_.Caption());
    if (read.Started && read.Stopped) ShowStopped();
    if (read.Stopped) return ReadOutcome::Stopped;
    return read.Ok ? ReadOutcome::Ok : ReadOutcome::Failed;
}

// A read the user stopped says so, after the failure it kept in sight, and stays in sight itself, as a walk cut at
// its row limit does.
void DialogTable::ShowStopped() {
    const std::string kept = request_->KeptLineAtEnd();
    WriteError(StoppedReadText(*request_) + ".", ErrorText::Template);
    if (!kept.empty()) WriteError(kept + " " + StatusLine(), ErrorText::Bare);
    if (failures_) failures_->Keep(StatusLine(), NxErrUnknown);
}

bool DialogTable::Refuse(const std::string& text) const {
    if (!text.empty()) ShowMessage(&form_, text);
    return false;
}

bool DialogTable::PassGuard() const {
    if (!request_ || !complete_) return Refuse(options_.IncompleteText);
    if (request_->Busy && options_.GuardRefusesWhileBusy) return Refuse(options_.IncompleteText);
    return true;
}

bool DialogTable::StoppedAnswerPending() const {
    return options_.StopSetsFlag && request_ && request_->Busy && !request_->Request.Active;
}

bool DialogTable::PassRefreshGuard() const {
    if (request_ && complete_ && (!request_->Busy || StoppedAnswerPending())) return true;
    return Refuse(options_.RefreshRefusedText);
}

bool DialogTable::Reread(std::optional<ErrorText> errors) {
    if (!request_ || (request_->Busy && !StoppedAnswerPending())) return false;
    return ReadAgain(errors);
}

bool DialogTable::ReadAgain(std::optional<ErrorText> errors) {
    if (!request_) return false;
    try {
        return Get() != ReadOutcome::Stopped;
    } catch (const Exception& error) {
        complete_ = true;
        ShowCaught(error, errors.value_or(options_.Errors));
        return false;
    }
}

bool DialogTable::ReadRaising() { return request_ && Get() == ReadOutcome::Ok; }

void DialogTable::Stop() {
    if (!request_) return;
    request_->Request.Active = 0;
    if (options_.StopSetsFlag) complete_ = true;
}

void DialogTable::StopThen(std::function<void()> ended) {
    Stop();
    afterStop_ = std::move(ended);
}

void DialogTable::StopAndWait() {
    Stop();
    while (request_ && request_->Busy) ui::Application::Instance().ProcessMessages();
}

void DialogTable::SetRowStatus(int column, ui::ComboBox* combo) {
    rowStatusColumn_ = column;
    rowStatusCombo_ = combo;
    if (request_) request_->StatusCombo = combo;
}

void DialogTable::SelectRowStatus(RowStatusValue value) { SelectStatusValue(static_cast<int>(value)); }

void DialogTable::SelectStatusValue(int value) {
    if (!request_ || !rowStatusCombo_ || rowStatusColumn_ < 0 || rowStatusColumn_ >= Vars().GetCount()) return;
    const NxOptionList* options = Vars().GetVar(rowStatusColumn_)->Options;
    const int index = options ? options->IndexOfValue(std::to_string(value)) : -1;
    rowStatusCombo_->SetItemIndex(index);
    chosenStatus_ = value;
    chosenAtRow_ = request_->RowsShown();
}

bool DialogTable::ShowsReadRowAction() const {
    if (!rowStatusCombo_ || rowStatusColumn_ < 0 || rowStatusColumn_ >= request_->Request.Vars.GetCount()) return false;
    const int index = rowStatusCombo_->ItemIndex();
    // Changed since the row was shown, or chosen by the dialog afterwards: not the agent's.
    if (index < 0 || index != request_->ReadStatusIndex()) return false;
    if (chosenStatus_ && chosenAtRow_ == request_->RowsShown()) return false;
    // An option's text, or a value the option list lacks, shown as its number.
    const NxOptionList* options = request_->Request.Vars.GetVar(rowStatusColumn_)->Options;
    const std::string text = rowStatusCombo_->Items()[index];
    const long long shown = TextToIntDef(options ? options->TextToValue(text) : text, 0);
    return shown == static_cast<int>(RowStatusValue::CreateAndGo) ||
           shown == static_cast<int>(RowStatusValue::CreateAndWait) ||
           shown == static_cast<int>(RowStatusValue::Destroy);
}

bool DialogTable::SetControls(AccessScope& access, bool refreshAfter) {
    if (ShowsReadRowAction()) access.LeaveOut(rowStatusColumn_);
    bool result = false;
    try {
        result = request_->Set(refreshAfter, true);
    } catch (const Exception& error) {
        // Within a write a SET of nothing leaves the write's other SETs to go out.
        if (error.HelpContext != NxErrNothingToSet || writesRunning_ == 0) throw;
        if (!skippedSet_) skippedSet_ = error;
        return false;
    }
    ++setsReported_;
    return result;
}

void DialogTable::RunSets(const std::function<void()>& sets) {
    const uint64_t before = setsReported_;
    struct Running {
        DialogTable& table;
        std::optional<Exception> outer;
        ~Running() {
            --table.writesRunning_;
            table.skippedSet_ = std::move(outer);
        }
    } running{*this, std::exchange(skippedSet_, std::nullopt)};
    ++writesRunning_;
    try {
        sets();
    } catch (const Exception& error) {
        // A SET of nothing on another table after one of this write that went out: that SET's line is the result.
        if (error.HelpContext != NxErrNothingToSet || setsReported_ == before) throw;
    }
    if (skippedSet_ && setsReported_ == before) throw Exception(*skippedSet_);
}

bool DialogTable::Write(const std::function<void()>& sets) {
    if (!request_) return false;
    complete_ = !options_.KeepsFlag;
    request_->Request.Active = 1;
    wroteNothing_ = false;
    try {
        RunSets(sets);
        Get();
    } catch (const Exception& error) {
        complete_ = true;
        wroteNothing_ = error.HelpContext == NxErrNothingToSet;
        ShowCaught(error, options_.Errors);
        return false;
    }
    return true;
}

bool DialogTable::WriteOnly(const std::function<void()>& sets, std::optional<ErrorText> errors) {
    if (!request_) return false;
    request_->Request.Active = 1;
    wroteNothing_ = false;
    try {
        RunSets(sets);
    } catch (const Exception& error) {
        wroteNothing_ = error.HelpContext == NxErrNothingToSet;
        ShowCaught(error, errors.value_or(options_.Errors));
        return false;
    }
    return true;
}

void DialogTable::SendRefreshing(std::initializer_list<int> leftOut) { SendRefreshing(std::vector<int>(leftOut)); }

void DialogTable::SendRefreshing(const std::vector<int>& leftOut) {
    if (!request_) return;
    AccessScope access(Vars());
    access.LeaveOut(leftOut);
    SetControls(access, true);
}

bool DialogTable::Send(std::initializer_list<int> leftOut) { return Send(std::vector<int>(leftOut)); }

bool DialogTable::Send(const std::vector<int>& leftOut) {
    if (!request_) return false;
    AccessScope access(Vars());
    access.LeaveOut(leftOut);
    return SetControls(access);
}

void DialogTable::SendChecked(const ApplyBoxes& boxes, std::initializer_list<int> alsoLeftOut) {
    if (!request_) return;
    AccessScope access(Vars());
    boxes.LeaveOutUnchecked(access);
    access.LeaveOut(std::vector<int>(alsoLeftOut));
    const NxSNMPRequest2Edits::TickedRows ticked(*request_, boxes.CheckedColumns());
    SetControls(access);
}

bool DialogTable::SendAndWait(std::initializer_list<int> leftOut) {
    if (!request_) return false;
    std::optional<NxSNMPError> answer;
    NxSNMPResultEvent saved = request_->OnSetResult;
    request_->OnSetResult = [&answer](NxSNMPRequest2Controls*, const NxSNMPError& result) { answer = result; };
    waiting_ = true;
    struct WaitEnd {
        DialogTable& table;
        NxSNMPResultEvent saved;
        ~WaitEnd() {
            table.waiting_ = false;
            if (table.request_) table.request_->OnSetResult = saved;
        }
    } end{*this, saved};
    bool sent = false;
    {
        AccessScope access(Vars());
        access.LeaveOut(std::vector<int>(leftOut));
        sent = SetControls(access) && request_->Request.Active;
    }
    // The request's own time-out and retries, and a margin for the answer's way back.
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(10 * std::max(request_->Request.Timeout, 1) *
                                                 (std::max(request_->Request.Retries, 0) + 1) + 1000);
    while (sent && !answer && request_->Request.Active && std::chrono::steady_clock::now() < limit)
        ui::Application::Instance().ProcessMessages();
    if (!answer) return false;
    if (answer->Code != 0) request_->ReportSetError(*answer);
    return answer->Code == 0;
}

bool DialogTable::AddRow(std::initializer_list<int> leftOut) {
    SelectRowStatus(RowStatusValue::CreateAndGo);
    return Write([&] { Send(leftOut); });
}

void DialogTable::DeleteRow() {
    SelectRowStatus(RowStatusValue::Destroy);
    Write([&] {
        AccessScope access(Vars());
        access.LeaveOutAllBut({rowStatusColumn_});
        SetControls(access);
    });
}

void DialogTable::ShowError(const std::string& message) { ShowError(message, options_.Errors); }

void DialogTable::ShowError(const std::string& message, ErrorText errors) { ShowCaught(Exception(message), errors); }

void DialogTable::ShowError(const Exception& error) { ShowCaught(error, options_.Errors); }

void DialogTable::ShowError(const Exception& error, ErrorText errors) { ShowCaught(error, errors); }

void DialogTable::WriteError(const std::string& message, ErrorText errors, NxSNMPErrorCode code) {
    if (errors == ErrorText::Template && request_ && options_.StatusTarget)
        request_->ShowStatus(message, code);
    else if (options_.StatusBarText) options_.StatusBarText->SetSimpleText(message);
    else if (statusPanel_) statusPanel_->SetText(message);
}

void DialogTable::Close() {
    afterStop_ = {};
    if (!request_) return;
    request_->Request.Active = 0;
    while (request_->Busy) ui::Application::Instance().ProcessMessages();
    request_.reset();
}
