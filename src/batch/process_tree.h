#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace korvalen::batch {

// The processes below a process, at any depth, read from /proc: its children first, then
// theirs. A process that is gone by the time its entry is read is left out.
std::vector<pid_t> descendantsOf(pid_t root);

// The name of a process's program as the system keeps it (at most 15 bytes); empty when the
// process is gone.
std::string programName(pid_t pid);

}  // namespace korvalen::batch
