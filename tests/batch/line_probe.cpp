// Stands in for an encoder and writes down how it was started, for the tests that compare a
// line the runner starts itself with the same line started by /bin/sh:
//   line_probe FILE [exit N | signal N | WORD...]
// It writes its words, working folder, environment, signal mask and ignored signals, umask,
// whether it leads its process group or session, whether its standard input is a terminal
// whose foreground it is, and its open file descriptors into FILE, then exits with 0, or with
// N, or kills itself with signal N.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        return 125;
    }
    std::ofstream out(argv[1]);
    for (int k = 2; k < argc; ++k) {
        out << "word " << argv[k] << "\n";
    }
    char folder[4096];
    out << "folder " << (::getcwd(folder, sizeof folder) != nullptr ? folder : "?") << "\n";
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    std::sort(environment.begin(), environment.end());
    for (const std::string& entry : environment) {
        out << "env " << entry << "\n";
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0) {
            out << line << "\n";
        }
    }
    const mode_t mask = ::umask(0);
    out << "umask " << mask << "\n";
    out << "group leader " << (::getpgrp() == ::getpid()) << "\n";
    out << "session leader " << (::getsid(0) == ::getpid()) << "\n";
    out << "terminal " << ::isatty(STDIN_FILENO) << "\n";
    out << "foreground "
        << (::isatty(STDIN_FILENO) == 1 && ::tcgetpgrp(STDIN_FILENO) == ::getpgrp()) << "\n";
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        std::vector<int> open;
        while (const dirent* entry = ::readdir(fds)) {
            if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != ::dirfd(fds)) {
                open.push_back(std::atoi(entry->d_name));
            }
        }
        ::closedir(fds);
        std::sort(open.begin(), open.end());
        for (const int fd : open) {
            out << "fd " << fd << "\n";
        }
    }
    out.close();
    if (argc == 4 && std::string(argv[2]) == "exit") {
        return std::atoi(argv[3]);
    }
    if (argc == 4 && std::string(argv[2]) == "signal") {
        ::signal(std::atoi(argv[3]), SIG_DFL);
        ::kill(::getpid(), std::atoi(argv[3]));
    }
    return 0;
}
