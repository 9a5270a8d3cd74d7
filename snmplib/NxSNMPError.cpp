/*
 * Holds the library's error texts in global tables and maps result codes to them. MapSnmpResult
 * turns a result code of the SNMP layer into the library's own negative code, using one band of
 * codes per table (-101.., -201.., -301.., -401..). NxSNMPErrorText maps such a code back to the
 * same table and index, so a mapped code's text is the message MapSnmpResult gave.
 * RaiseNxSNMPError throws that text with its code. The tables can be changed: LoadMessageFile
 * replaces a table's texts with the lines of a file, and every lookup made after that returns the
 * file's texts.
 */
#include "NxSNMPError.h"

#include "Exception.h"
#include "ReadableFile.h"

#include <filesystem>
#include <fstream>

// Copies each text into the table in list order, so a text's index is its position in the
// initializer list.
NxMessageTable::NxMessageTable(std::initializer_list<const char*> texts) {
    texts_.reserve(texts.size());
    for (const char* t : texts) texts_.emplace_back(t);
}

// An index past the end gives one static empty string instead of failing, so a lookup with a
// too-large index yields an empty text.
const std::string& NxMessageTable::operator[](size_t index) const {
    static const std::string empty;
    return index < texts_.size() ? texts_[index] : empty;
}

// The texts keep bracketed placeholders such as [MAXLEN] or [FILENAME], which this file does not
// fill in. NxSNMPErrorText reaches only indexes 1 and 2 of this table, for codes -1 and -2.
NxMessageTable CommonErrorMessages = {
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
};

// Index k is the text of SNMP result k+1 and of library code -(101+k), so the 18 texts cover codes
// -101 to -118.
NxMessageTable SnmpErrorMessages = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// The 17 texts cover codes -201 to -217, reached from results -1402 down to -1418.
NxMessageTable SnmpV3ErrorMessages = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// The 14 texts cover codes -301 to -314, reached from results 1401 to 1414.
NxMessageTable SnmpUsmErrorMessages = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// The 23 texts cover codes -401 to -423, reached from results -1 down to -23.
NxMessageTable SnmpClassErrorMessages = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// From index 1, index k is the text of code -(500+k). Index 0 is the success text, returned for
// code 0 and for MapSnmpResult's success results.
NxMessageTable NxSNMPErrorMessages = {
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global ZiREVU++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
    "No option is chosen, please choose one!",
};

// There is one template for each request kind; their bracketed fields are not filled here.
NxMessageTable SnmpStatusTemplates = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

namespace {

// This is the position of "Unknown error code!" in NxSNMPErrorMessages. Both mappers fall back to
// it for a code outside every band.
constexpr size_t kUnknownIndex = 28;

// Each caller checks its band first, so the offset is never negative when it is cast.
size_t IndexFrom(int offset) { return static_cast<size_t>(offset); }

// Each caller takes the text from the same band as the code, so the code and the text agree.
NxSNMPError Result(NxSNMPErrorCode code, const std::string& text) {
    NxSNMPError e;
    e.Code = code;
    e.Message = text;
    return e;
}

} // namespace

NxSNMPError MapSnmpResult(int r) {
    // Each band of results shifts to its own band of codes, and the table index is the offset
    // within the band. Three results count as success: 0, 1400 and -1401.
    if (r == 0 || r == 1400 || r == -1401) return Result(0, NxSNMPErrorMessages[0]);
    // For example, result 1405 gives code 1100-1405 = -305 and index 4, "Encryption error!".
    if (r >= 1401 && r <= 1414) return Result(1100 - r, SnmpUsmErrorMessages[IndexFrom(r - 1401)]);
    // Negative results run downwards: -1402 gives code -201 and index 0, and -1418 gives -217 and
    // index 16, the table's last text.
    if (r >= -1418 && r <= -1402) return Result(r + 1201, SnmpV3ErrorMessages[IndexFrom(-1402 - r)]);
    if (r >= 1 && r <= 18) return Result(-100 - r, SnmpErrorMessages[IndexFrom(r - 1)]);
    // For example, result -5 gives code -405 and index 4, "SNMP request timed out!".
    if (r >= -23 && r <= -1) return Result(r - 400, SnmpClassErrorMessages[IndexFrom(-1 - r)]);
    // Any result outside these bands, such as 19 or -24, becomes NxErrUnknown.
    return Result(NxErrUnknown, NxSNMPErrorMessages[kUnknownIndex]);
}

// This undoes MapSnmpResult's bands. For example, -305 gives index -301-(-305) = 4 of the USM
// table.
std::string NxSNMPErrorText(int code) {
    if (code == 0) return NxSNMPErrorMessages[0];
    if (code == -1 || code == -2) return CommonErrorMessages[IndexFrom(-code)];
    if (code <= -101 && code >= -118) return SnmpErrorMessages[IndexFrom(-101 - code)];
    if (code <= -201 && code >= -217) return SnmpV3ErrorMessages[IndexFrom(-201 - code)];
    if (code <= -301 && code >= -314) return SnmpUsmErrorMessages[IndexFrom(-301 - code)];
    if (code <= -401 && code >= -423) return SnmpClassErrorMessages[IndexFrom(-401 - code)];
    // The library's own codes start at -501 for index 1, so -511 gives index 11, "Bad SNMP
    // syntax!".
    if (code <= -501 && code >= NxErrNoChoice) return NxSNMPErrorMessages[IndexFrom(-500 - code)];
    return NxSNMPErrorMessages[kUnknownIndex];
}

// Always throws. A code outside every band still throws, with the unknown-code text and the code
// as given.
void RaiseNxSNMPError(int code) {
    throw Exception(NxSNMPErrorText(code), code);
}

// For example, "Bad SNMP syntax!" with subject "ifType" gives "Bad SNMP syntax! (ifType)". An
// empty subject leaves the message unchanged.
std::string NamedErrorText(const std::string& message, const std::string& subject) {
    return subject.empty() ? message : message + " (" + subject + ")";
}

namespace {

// A space and every control byte count as blank. Bytes of 128 and up count as text, so lines with
// non-ASCII text are kept.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool HasText(const std::string& line) {
    for (char c : line)
        if (!IsBlankOrControl(c)) return true;
    return false;
}

// The non-empty lines of a file, each without its line end. A line is read whole, however long.
bool ReadMessageLines(const std::string& path, std::vector<std::string>& lines) {
    // A file that WhyNotRead reports as unreadable raises an Exception instead of being skipped.
    // Only an open failure after that check returns false.
    if (const std::string why = files::WhyNotRead(path); !why.empty())
        throw Exception("The message file " + path + " " + why + ": its texts are not loaded.");
    // Binary mode keeps a "\r" in the read text on every platform, so line ends are trimmed the
    // same way everywhere.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        // The "\r" of a CRLF end is dropped only when a line feed followed it. A last line with no
        // line feed keeps its trailing "\r".
        bool endedByLineFeed = !in.eof();
        if (endedByLineFeed && !line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are dropped, so a text's index is its count among the non-blank lines, not
        // its line number in the file.
        if (HasText(line)) lines.push_back(line);
    }
    return true;
}

} // namespace

void LoadMessageFile(NxMessageTable& table, const std::string& path) {
    std::vector<std::string> lines;
    // A file that cannot be opened, or one with no non-blank line, leaves the table unchanged. For
    // example, a file with 10 texts loaded into the 30-text NxSNMPErrorMessages replaces indexes 0
    // to 9 and keeps 10 to 29.
    if (!ReadMessageLines(path, lines) || lines.empty()) return;
    // A short file keeps the current texts of the indexes it does not reach.
    for (size_t i = lines.size(); i < table.Size(); ++i) lines.push_back(table[i]);
    // All of the file's lines are passed, so when a file has more lines than the table, Replace
    // receives the extra texts as well.
    table.Replace(std::move(lines));
}
