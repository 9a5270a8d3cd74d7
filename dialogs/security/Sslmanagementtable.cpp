/*
 * Builds and drives the SSL global settings dialog: one scalar group, read and written through the
 * dialog table Ssl. The constructor lays out a status box, four "disabled"/"enabled" suite boxes,
 * a cache time-out edit and a hidden edit, and FormCreate binds the status, the hidden edit and
 * the time-out to the group's three columns. The cipher suites travel through the hidden edit as
 * two hex digits. After each walk, DecodeCipherSuites spreads the first digit over the four boxes,
 * and before each SET, EncodeCipherSuites writes the boxes back into the edit.
 */
#include "Sslmanagementtable.h"

#include "CatalogTables.h"
#include "EditorGrid.h"

#include "StdCtrls.h"

#include <cctype>

TSSLManagementForm* SSLManagementForm = nullptr;

namespace {

// Column indexes of the scalar group as FormCreate binds them: 0 the status, 1 the cipher suites,
// 2 the cache time-out.
enum Column { Status, CipherSuites, CacheTimeout };

// The bit of each suite's box in the octet's high hex digit, box 1 first.
constexpr int SuiteBits[] = {8, 4, 2, 1};
constexpr const char* HexDigits = "0123456789ABCDEF";
constexpr int EnabledItem = 1;  // "disabled" is item 0

// Value of one hex digit in either case; any other character gives -1, which DecodeCipherSuites
// treats as unreadable.
int HexValue(char digit) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    if (upper >= '0' && upper <= '9') return upper - '0';
    if (upper >= 'A' && upper <= 'F') return upper - 'A' + 10;
    return -1;
}

}  // namespace

TSSLManagementForm::TSSLManagementForm(ui::Component* owner) : TDedicatedForm(owner, 520, 230), Ssl(AddTable()) {
    SetName("SSLManagementForm");
    SetCaption("SSL Global Settings");
    SetBorderStyle(ui::bsSingle);
    BuildButtonPanel("");
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { btnGetClick(); });
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", [this] { btnSetClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    EditorGrid grid(this, this, 400, 220);
    cbxSSLVersion = grid.Combo(0, 0, "cbxSSLVersion", "SSL Status", 110);
    const char* suiteLabels[] = {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA", "DHE-DSS-with-3DES-EDE-CBC-SHA",
                                 "RSA-EXPORT-with-RC4-40-MD5"};
    for (int suite = 0; suite < 4; ++suite) {
        ui::ComboBox* box =
            grid.Combo(0, suite + 1, "cbxciphersuites" + std::to_string(suite + 1), suiteLabels[suite], 110);
        // A drop-down list: what is written is always the item shown, never a typed text.
        box->Items().Add("disabled");
        box->Items().Add("enabled");
        // suites_ keeps the boxes in bit order, so index suite pairs with SuiteBits[suite] in both
        // decoding and encoding.
        suites_[suite] = box;
    }
    cbxciphersuites1 = suites_[0];
    cbxciphersuites2 = suites_[1];
    cbxciphersuites3 = suites_[2];
    cbxciphersuites4 = suites_[3];
    edtCacheTimeOut = grid.Edit(0, 5, "edtCacheTimeOut", "Cache Time Out", 110);
    // The hidden edit carries the octet text between the request and the boxes; only the code
    // reads and writes it.
    edtciphersuites = new ui::Edit(this);
    edtciphersuites->SetName("edtciphersuites");
    edtciphersuites->SetParent(this);
    edtciphersuites->Hide();
}

void TSSLManagementForm::FormCreate(ui::Component*) {
    DialogTable::Options options = NoFlagTableOptions();
    options.Errors = DialogTable::ErrorText::Bare;
    // Decoding is hooked to the end of the walk, so the boxes follow each read rather than each
    // click.
    Ssl.OnWalkEnded = [this] { DecodeCipherSuites(); };
    Ssl.Open(
        Oid_security::E_12_7_1, SVT_SV, 0,
        [this](DialogRequest& request) {
            request.BindComboBox(Status, cbxSSLVersion);
            request.BindEdit(CipherSuites, "%s{l2}", edtciphersuites);
            request.BindEdit(CacheTimeout, "%s", edtCacheTimeOut);
        },
        options);
}

// Exceptions of the read are left to the application.
void TSSLManagementForm::btnGetClick() {
    if (!Ssl.HasRequest()) return;
    Ssl.Request()->Request.Active = 1;
    Ssl.Request()->Get();
}

void TSSLManagementForm::DecodeCipherSuites() {
    if (!Ssl.HasRequest() || Ssl.Request()->RowCount == 0) return;  // a failed read shows its error only
    const std::string octet = edtciphersuites->Text();
    // An empty value or one longer than two characters leaves the boxes as they are.
    if (octet.size() != 2) return;
    const int value = HexValue(octet[0]);
    if (value < 0) return;
    // Only the first digit counts. For example, "A0" gives 10 = 8 + 2, so boxes 1 and 3 show
    // "enabled" and boxes 2 and 4 show "disabled".
    for (int suite = 0; suite < 4; ++suite) suites_[suite]->SetItemIndex((value & SuiteBits[suite]) ? EnabledItem : 0);
}

std::string TSSLManagementForm::EncodeCipherSuites() const {
    int value = 0;
    for (int suite = 0; suite < 4; ++suite)
        if (suites_[suite]->ItemIndex() == EnabledItem) value += SuiteBits[suite];
    // The sum stays within 0..15, so it indexes HexDigits. For example, boxes 1 and 3 enabled give
    // 8 + 2 = 10, which is "A0"; the low digit is always 0.
    return std::string(1, HexDigits[value]) + "0";
}

bool TSSLManagementForm::AnyItemEmpty() const {
    // A combo box with no item chosen shows empty text, so every field must have a value before a
    // SET.
    if (cbxSSLVersion->Text().empty() || edtCacheTimeOut->Text().empty()) return true;
    for (const ui::ComboBox* suite : suites_)
        if (suite->Text().empty()) return true;
    return false;
}

// Exceptions of the SET (a time-out that is no number among them) are left to the application.
void TSSLManagementForm::btnSetClick() {
    if (AnyItemEmpty()) {
        ShowWarning(this, "Some items are empty.");
        btnSet->SetFocus();
        return;
    }
    if (!Ssl.HasRequest()) return;
    // The octet is rebuilt just before Send, so the bound column carries the boxes as they stand
    // now.
    edtciphersuites->SetText(EncodeCipherSuites());
    Ssl.Request()->Request.Active = 1;
    Ssl.Send();
}
