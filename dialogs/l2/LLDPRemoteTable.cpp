#include "LLDPRemoteTable.h"

#include "CatalogTables.h"
#include "ListView.h"
#include "LldpNameTexts.h"
#include "StdCtrls.h"

#include <array>
#include <cstdint>

TLLDPRemoteForm* LLDPRemoteForm = nullptr;

namespace {

enum Column { ChassisId = 4, PortId = 6, CapabilitiesSupported = 10, CapabilitiesEnabled = 11 };

// The value of each hex digit character, -1 for any other character.
constexpr std::array<int8_t, 256> HexDigitValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 10; ++i) values[static_cast<size_t>('0' + i)] = static_cast<int8_t>(i);
    for (int i = 0; i < 6; ++i) {
        values[static_cast<size_t>('A' + i)] = static_cast<int8_t>(10 + i);
        values[static_cast<size_t>('a' + i)] = static_cast<int8_t>(10 + i);
    }
    return values;
}();

int HexDigitValue(char c) { return HexDigitValues[static_cast<uint8_t>(c)]; }

// Writes back the hex digits of the first `decoded` characters, which hold octets decoded in place. From the last
// place down: the octet of place p is at p / 2, not yet written over.
void PutBackDigits(std::string& hex, size_t decoded) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (size_t p = decoded; p-- > 0;) {
        const auto octet = static_cast<uint8_t>(hex[p / 2]);
        hex[p] = Digits[p % 2 ? octet & 0x0F : octet >> 4];
    }
}

// An ID read as hex becomes its text when it is whole octets that are all printable; else it stays hex. Decoded in
// place in one pass: octet i lands at i, whose digits were read before (they are at 2i and 2i + 1).
void ShowId(std::string& hex) {
    if (hex.empty() || hex.size() % 2) return;
    const size_t octets = hex.size() / 2;
    for (size_t i = 0; i < octets; ++i) {
        const int high = HexDigitValue(hex[2 * i]);
        const int low = HexDigitValue(hex[2 * i + 1]);
        const int octet = high * 16 + low;
        if ((high | low) < 0 || octet < 0x20 || octet >= 0x7F) return PutBackDigits(hex, i);
        hex[i] = static_cast<char>(octet);
    }
    hex.resize(octets);
}

}  // namespace

void NewRequest2Edits3::BeforeGet() {
    // The IDs are read as octets, so a binary one is neither cut at a zero octet nor shown as garbage.
    for (int column : {ChassisId, PortId}) Request.Vars.GetVar(column)->Syntax = sxOctetStr;
    DialogRequest::BeforeGet();
}

void NewRequest2Edits3::RowReceived() {
    if (!ListView) return;
    // Neighbours mostly share their capabilities: a column's value is named again only when it differs from the row
    // before, and a value named once is looked up after.
    for (size_t i = 0; i < 2; ++i) {
        std::string& value = Request.Vars.GetVar(i == 0 ? CapabilitiesSupported : CapabilitiesEnabled)->Value;
        if (!IsAnswered(value)) continue;  // listed as not answered, never as no capability
        LastNamed& last = lastNamed_[i];
        if (!last.named || value != last.bits) {
            auto named = capabilityNames_.find(value);
            if (named == capabilityNames_.end())
                named = capabilityNames_.emplace(value, BitsToNameText(value, LldpCapabilityNames)).first;
            last.named = true;
            last.bits = value;
            last.names = named->second;
        }
        value = last.names;
    }
    for (int column : {ChassisId, PortId}) ShowId(Request.Vars.GetVar(column)->Value);
    AddListItem();
}

TLLDPRemoteForm::TLLDPRemoteForm(ui::Component* owner) : TDedicatedForm(owner, 700, 549), RemoteTable(AddTable()) {
    SetName("LLDPRemoteForm");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    BuildTableArea("ListView1", 360, false);
    ListView1 = TableList;
}

void TLLDPRemoteForm::FormCreate(ui::Component*) {
    DialogTable::Options options = NoFlagTableOptions();
    options.Errors = DialogTable::ErrorText::Bare;
    options.MakeRequest = RequestOf<NewRequest2Edits3>();
    OpenRowTable(RemoteTable,
                 {.Table = &Oid_lldp::Ieee8802_1_1_2_1_4_1_1, .Kind = MVT_FMV, .KeyCount = 3, .Options = options});
}

void TLLDPRemoteForm::GetButtonClick() {
    // A walk under way goes on; a second is never started.
    RemoteTable.Reread();
    ShowRowCount();
}
