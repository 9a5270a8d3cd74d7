#pragma once
// The waits of the test support under way, by name, for the hang watch's failure (HangWatch.h): a wait names itself
// while it lasts, so a test that hangs in it (a nested modal loop nobody ends, say) says what it waited for.
#include <source_location>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The waits under way, innermost last.
inline std::vector<std::string>& WaitsUnderWay() {
    static std::vector<std::string> waits;
    return waits;
}

// A wait of the test support, named while it lasts.
class NamedWait {
public:
    explicit NamedWait(std::string what) { WaitsUnderWay().push_back(std::move(what)); }
    ~NamedWait() { WaitsUnderWay().pop_back(); }
    NamedWait(const NamedWait&) = delete;
    NamedWait& operator=(const NamedWait&) = delete;
};

// "what at File.cpp:123".
inline std::string WaitAt(const std::string& what, const std::source_location& where) {
    std::string file = where.file_name();
    file = file.substr(file.find_last_of('/') + 1);
    return what + " at " + file + ":" + std::to_string(where.line());
}

}  // namespace testsupport
