// --scenario FILE: a scenario file's keys taken as the options they name.
#pragma once

#include <string>

#include "cli/options.h"

namespace vn {

// Sets what the file's keys give, as the options of the same names would, at the option's place on
// the command line (an option after it wins). The keys set values only: an option that needs
// --schedule or --compare is refused only when typed, and the file's "compare" gives way to a typed
// --schedule. Returns false with the file and its first bad key in error.
bool ApplyScenarioFile(const std::string& path, CliOptions& options, bool& compareFromFile, Phrase& error);

}  // namespace vn
