/*
 * Serves the dialogs the stack and device-window values while it lives, registering itself for
 * both. The unit list sits in a list view on a private host form, bound to a synchronous request
 * for the unit table. Only RereadUnitTable fills that list, and the count and rows read back
 * whatever it last holds.
 */
#pragma once
// The main window's part for the dialogs, against the simulator: stacking enabled, the unit list read from the switch
// only when a dialog asks (nothing counted before), a failed read answered with the request's error text.
#include "Catalog.h"
#include "DeviceWindow.h"
#include "StackState.h"

#include "Form.h"
#include "ListView.h"
#include "NxSNMPRequest2Edits.h"

#include <memory>
#include <string>
#include <vector>

class SimStackWindow : public StackState, public DeviceWindowValues {
public:
    static constexpr const char* UnitTable = "1.3.6.1.4.1.32473.12.11.1.9.4.1 (9 entries from \"ID\")";

    // Registration comes last, once the list and the request are built and bound, so that a dialog
    // never reaches a half-built window.
    SimStackWindow()
        : host_(nullptr), list_(new ui::ListView(&host_)), request_(std::make_unique<NxSNMPRequest2Edits>(&host_)) {
        list_->SetParent(&host_);
        request_->Request.Vars = NxSNMPVarList(FindCatalogTable(UnitTable), MVT_FMV, 1);
        request_->Mode = NxSNMPRequest2Controls::ModeSync;
        request_->BindListView(list_);
        SetStackState(this);
        SetDeviceWindow(this);
    }
    ~SimStackWindow() override {
        SetStackState(nullptr);
        SetDeviceWindow(nullptr);
    }
    SimStackWindow(const SimStackWindow&) = delete;
    SimStackWindow& operator=(const SimStackWindow&) = delete;

    std::string StackModeText() const override { return "enabled"; }
    // Stays 0 until the first reread, so nothing is counted before a dialog asks.
    int StackUnitCount() const override { return count_; }
    std::vector<StackUnitRow> StackUnitRows() const override {
        std::vector<StackUnitRow> rows;
        for (int i = 0; i < list_->Items().Count(); ++i) {
            const ui::ListItem& item = *list_->Items()[i];
            const ui::Strings& cells = item.SubItems();
            // Each row must carry at least eight sub-items.
            rows.push_back({item.Caption(), cells[1], cells[6], cells[7]});
        }
        return rows;
    }
    // The count follows the list even when the read fails, and Failure then carries the request's
    // last error message.
    UnitTableRead RereadUnitTable() override {
        ++UnitRereads;
        UnitTableRead result;
        result.Read = request_->Get();
        if (!result.Read) result.Failure = request_->Request.LastError.Message;
        count_ = list_->Items().Count();
        return result;
    }

private:
    // Declared first so that it outlives the list and the request parented to it.
    ui::Form host_;
    ui::ListView* list_;
    std::unique_ptr<NxSNMPRequest2Edits> request_;
    int count_ = 0;
};
