// qswsim: a simulated QSW switch, served as a real SNMP agent on 127.0.0.1.
#include "Agent.h"
#include "CatalogSource.h"
#include "Scenario.h"
#include "Seeding.h"

#include <iostream>
#include <stdexcept>

namespace {

// Problems found while seeding the catalogue are only printed to standard error, one line each;
// they do not stop the start.
void SeedCatalogue(sim::SimMib& mib, int rows) {
    const sim::SeedReport report = sim::SeedServedTables(mib, rows);
    for (const std::string& problem : report.problems)
        std::cerr << "qswsim: catalogue: " << problem << "\n";
}

} // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    try {
        // Parsing errors print the message and the usage and exit with status 2, while --help
        // prints the usage to standard output and exits 0 before anything is seeded.
        options = sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "qswsim: " << error.what() << "\n" << sim::SimUsage();
        return 2;
    }
    if (options.help) {
        std::cout << sim::SimUsage();
        return 0;
    }
    sim::SimMib mib;
    sim::TestControls controls;
    // The steps run in this order: catalogue rows, system group, scenario file, then each --exec
    // command. KeepStartState is called last, so "reset" returns to the MIB as all of them left
    // it. Any exception here ends the program with status 2.
    try {
        if (options.catalogue)
            SeedCatalogue(mib, options.rows);
        sim::SeedSystemGroup(mib, "QSW-2126P managed switch (simulated)");
        // Without a scenario option the built-in default scenario path is loaded.
        sim::LoadScenarioFile(mib, options.scenario.empty() ? QSWSIM_DEFAULT_SCENARIO : options.scenario);
        for (const std::string& command : options.exec) {
            // The first --exec command that fails stops the start, naming the command and its
            // error message.
            sim::CommandResult result = controls.Execute(command, mib);
            if (!result.ok)
                throw std::runtime_error("--exec \"" + command + "\": " + result.message);
        }
        controls.KeepStartState(mib);
    } catch (const std::exception& error) {
        std::cerr << "qswsim: " << error.what() << "\n";
        return 2;
    }
    return sim::RunAgent(options, mib, controls);
}
