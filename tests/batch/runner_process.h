#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalen::test {

// The environment a test adds to its own for korvalen-batch.
using Environment = std::map<std::string, std::string>;

// What korvalen-batch did: its exit status (-1 when a signal ended it) and its two outputs.
struct RunnerResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program (the first word, a path) with its arguments in the folder, standard input
// empty, and waits.
RunnerResult runProgram(const std::vector<std::string>& command, const Environment& environment,
                        const std::filesystem::path& folder);

// Runs korvalen-batch with the arguments in the folder, standard input empty, and waits.
RunnerResult runRunner(const std::vector<std::string>& arguments, const Environment& environment,
                       const std::filesystem::path& folder);

// korvalen-batch in a pseudo-terminal of 80 columns, as a terminal window runs it: it leads a
// session whose controlling terminal that is.
class Terminal {
  public:
    Terminal(const std::vector<std::string>& arguments, const Environment& environment,
             const std::filesystem::path& folder);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Waits until the output holds the text; false when the timeout passes first.
    bool waitFor(std::string_view text,
                 std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // Types keys, as the user does ("\x03" is Ctrl+C).
    void type(std::string_view keys);
    // Whether the terminal echoes what is typed.
    bool echoes() const;
    // Closes the terminal, as closing its window does.
    void close();
    // The runner's exit status once it has exited (-1 when a signal ended it); nullopt when it
    // still runs after the timeout.
    std::optional<int> exitCode(std::chrono::milliseconds timeout = std::chrono::seconds(60));

    pid_t pid() const { return pid_; }
    // Everything written to the terminal so far.
    const std::string& output() const { return output_; }

  private:
    void read(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int master_ = -1;
    std::string output_;
    std::optional<int> status_;
};

// A named pipe in place of a WAV file that an encoder reads: the encoder gets the start of the
// file, and the rest only at finish(), so that it runs, with its output begun, until then.
class SlowInput {
  public:
    // Makes the pipe at path; the WAV file's first bytes go at feed().
    SlowInput(const std::filesystem::path& path, std::string wav, std::size_t first);
    ~SlowInput();
    SlowInput(const SlowInput&) = delete;
    SlowInput& operator=(const SlowInput&) = delete;

    // Waits until the encoder opens the pipe and hands it the first bytes; false when it does
    // not take them within the timeout.
    bool feed(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // Hands the encoder the rest and closes the pipe: the encoder finishes.
    void finish();
    // Closes the pipe where it stands.
    void close();

  private:
    bool write(std::string_view bytes, std::chrono::milliseconds timeout);

    std::filesystem::path path_;
    std::string wav_;
    std::size_t first_;
    int fd_ = -1;
};

// Whether a process of that id runs (a zombie does not).
bool processRuns(pid_t pid);

// The text as one double-quoted word, as Korvalen writes a path into temp.sh.
std::string quoted(const std::string& text);

}  // namespace korvalen::test
