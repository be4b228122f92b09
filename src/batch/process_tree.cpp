/*
 * Reads /proc to learn each process's parent, and from that gathers every process below a given
 * one. It also reads a process's comm file for the name of its program. descendantsOf makes one
 * pass over /proc to build a map from parent to children, then walks that map from the root with a
 * stack of processes still to visit. The tree it gives is the one seen during that pass.
 */
#include "process_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <unordered_map>

namespace korvalen::batch {
namespace {

// The first bytes of a small file in /proc; empty when it cannot be read.
std::string readProcFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    // One read of at most 512 bytes; the parent's id in a stat file lies near its start, and a
    // comm file is short.
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// The parent's id from /proc/PID/stat, "PID (NAME) STATE PPID ...", where NAME may hold any
// byte; -1 when it cannot be read.
pid_t parentOf(const std::string& pid) {
    const std::string stat = readProcFile("/proc/" + pid + "/stat");
    // rfind finds the last ')', which closes NAME even when the name itself holds ')'. A blank,
    // the one-letter state and a blank follow it, so the parent starts 4 bytes on: in "12 (a) S 7
    // ..." the ')' is at 5 and the "7" at 9.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size()) {
        return -1;
    }
    pid_t parent = -1;
    const char* first = stat.data() + close + 4;
    // When from_chars finds no digits there, parent stays -1.
    std::from_chars(first, stat.data() + stat.size(), parent);
    return parent;
}

}  // namespace

std::vector<pid_t> descendantsOf(pid_t root) {
    std::unordered_multimap<pid_t, pid_t> children;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            pid_t pid = 0;
            const char* name = entry->d_name;
            const char* end = name + std::char_traits<char>::length(name);
            // Only entries whose whole name is a positive number are processes; "self" and other
            // entries are skipped.
            if (std::from_chars(name, end, pid).ptr != end || pid <= 0) {
                continue;
            }
            const pid_t parent = parentOf(name);
            // A parent of 0, or one that could not be read, adds no link to the map.
            if (parent > 0) {
                children.emplace(parent, pid);
            }
        }
        ::closedir(proc);
    }
    std::vector<pid_t> found;
    std::vector<pid_t> next{root};
    // Each child found is recorded and pushed, so its own children are looked up in turn until the
    // stack is empty.
    while (!next.empty()) {
        const pid_t at = next.back();
        next.pop_back();
        const auto [first, last] = children.equal_range(at);
        for (auto it = first; it != last; ++it) {
            found.push_back(it->second);
            next.push_back(it->second);
        }
    }
    return found;
}

std::string programName(pid_t pid) {
    std::string name = readProcFile("/proc/" + std::to_string(pid) + "/comm");
    // comm ends with a newline, which is not part of the name.
    while (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    return name;
}

}  // namespace korvalen::batch
