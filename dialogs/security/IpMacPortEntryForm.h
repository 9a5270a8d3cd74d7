#pragma once
// TIpMacPortEntryForm: entries keyed by an IP address and a MAC address (12 hex digits) with the ports each applies
// to (ARP spoofing prevention and DHCP server screening share it). A row table on the dialog frame with a port page
// and one synchronous request.
//
// Rules a caller must know:
// - Add, Set and Delete check the address and the MAC key before any SET; Delete sends destroy.
// - A port of a present unit, within its model's ports, counts as ticked. Where the layout gives no message for a
//   missing port, Add leaves the port list out without one and Set sends the boxes as they stand.
// - Both key edits are locked while a row is selected, so Set and Delete act on the selected entry.
// - Caught exceptions show in panel 0 through the request's status template.
#include "DedicatedForm.h"

#include <string>

namespace ui {
class Button;
class ComboBox;
class Edit;
class ListView;
class StaticText;
}  // namespace ui

// What tells the two tables apart.
struct IpMacPortEntryLayout {
    const CatalogTable* Table = nullptr;
    std::string FormName;
    std::string Caption;
    std::string SetCaption;
    // The address check's messages: not an address, a misplaced dot, a leading dot.
    std::string InvalidIp;
    std::string InvalidIpDot;
    std::string InvalidIpLeadingDot;
    // Add and Set refuse without a ticked port, with these messages (empty: no such rule).
    std::string AddNeedsPort{};
    std::string SetNeedsPort{};
    // Delete leaves the port list out instead of sending the boxes as they stand.
    bool DeleteLeavesPortsOut = false;
    // After every read (Refresh, a write) Add is disabled until a click on the list leaves no row selected.
    bool ReadClosesAdd = false;
};

class TIpMacPortEntryForm : public TDedicatedForm {
public:
    enum Column { IpAddress, MacAddress, PortList, Status };

    ui::ListView* ListView1 = nullptr;
    ui::StaticText* StaticText1 = nullptr;
    ui::Button* btnGet = nullptr;
    ui::Button* btnEdit = nullptr;
    ui::Button* btnAdd = nullptr;
    ui::Button* btnDelete = nullptr;
    ui::Button* btnClose = nullptr;
    ui::Edit* edtIpAddr = nullptr;
    ui::Edit* edtMacAddr = nullptr;
    ui::ComboBox* ComboStatus = nullptr;  // hidden
    TStackingPortUitForm* Ports = nullptr;

    DialogTable& Entries;

    void FormCreate(ui::Component* sender) override;
    void btnGetClick();
    void btnEditClick();
    void btnAddClick();
    void btnDeleteClick();

protected:
    TIpMacPortEntryForm(ui::Component* owner, IpMacPortEntryLayout layout);

private:
    bool PortTicked() const;
    bool EntryPasses(const std::string& noPortMessage);
    void WriteEntry(std::initializer_list<int> leftOut = {});
    // Row count, buttons, editors cleared.
    void AfterRead();

    IpMacPortEntryLayout layout_;
};
