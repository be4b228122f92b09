#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_check.h"

namespace korvalen {

// How the console window of a launched batch opens: 1 shows it normally, 2 minimised.
enum class ShowCommand { Normal = 1, Minimized = 2 };

// The attributes Convert gives the batch file. On POSIX there is no hidden attribute:
// Normal makes the file writable by its owner and Hidden leaves it as it is.
enum class FileAttributes { Normal, Hidden };

// A file that could not be written; the text names its full path and the system's reason.
class FileWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The user's own folder may not be used for the batch file: another user could change what is
// in it. The text names the folder and the reason.
class UnsafeFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What Korvalen asks of the operating system. Tests replace parts of it: the program folder
// and the launch above all.
class Host {
  public:
    virtual ~Host() = default;

    // The program's folder, ending in a separator.
    virtual std::string programFolder() const = 0;
    // The user's own folder, ending in a separator; its Codec folder is the user's. Empty when
    // there is none, as on Windows.
    virtual std::string userFolder() const { return {}; }
    // The PATH value whose folders codec discovery looks through last; empty on Windows.
    virtual std::string searchPath() const { return {}; }
    // The folder Convert writes the batch file into, ending in a separator: the program folder
    // when the user may write there and the program is not installed for the system, otherwise
    // the user's folder, made on first need. Throws FileWriteError naming the folder and the
    // system's reason when it cannot be made, and UnsafeFolderError when it is not the user's
    // alone (checkUserPath).
    virtual std::string batchFolder() { return programFolder(); }
    // Whether a path in the user's folder (the folder itself, its Codec folder, a program in
    // it) is the user's alone, so that no one else could have placed or could change what is
    // there; see checkOwnPath. Without a user's folder, as on Windows, everything passes.
    virtual FolderCheck checkUserPath(const std::string&, PathKind) const { return {}; }
    // Whether an existing file (not a folder) is at path.
    virtual bool fileExists(const std::string& path) const = 0;
    // Whether the file at path may be run by the user.
    virtual bool isRunnable(const std::string& path) const { return fileExists(path); }
    // Replaces the file's attributes; failures are ignored.
    virtual void setAttributes(const std::string& path, FileAttributes attributes) = 0;
    // Replaces the whole file with bytes; throws FileWriteError and leaves an old file whole.
    virtual void writeFile(const std::string& path, const std::string& bytes) = 0;
    // Runs the batch file in a console window of its own and returns at once.
    virtual void launch(const std::string& path, ShowCommand show) = 0;
    // The UTF-8 text in the 8-bit code page the batch file is written in; nullopt when a
    // character of it has no form there. Here UTF-8 stays as it is.
    virtual std::optional<std::string> toBatchCodePage(std::string_view utf8) const;
};

// The real operating system.
class SystemHost : public Host {
  public:
    // The program folder is the executable's own unless another is given.
    SystemHost();
    explicit SystemHost(std::string programFolder);

    std::string programFolder() const override { return programFolder_; }
    // $XDG_DATA_HOME/korvalen/, by default ~/.local/share/korvalen/ (POSIX).
    std::string userFolder() const override;
    std::string searchPath() const override;
    // Whether the user may write into the program folder is asked at each call: rights can
    // change while the program runs. On Windows the user's folder for it is
    // %LOCALAPPDATA%\Korvalen\, made when needed.
    std::string batchFolder() override;
    FolderCheck checkUserPath(const std::string& path, PathKind kind) const override;
    bool fileExists(const std::string& path) const override;
    bool isRunnable(const std::string& path) const override;
    void setAttributes(const std::string& path, FileAttributes attributes) override;
    void writeFile(const std::string& path, const std::string& bytes) override;
    void launch(const std::string& path, ShowCommand show) override;
    // UTF-8 on POSIX; the ANSI code page on Windows, without best-fit substitutes.
    std::optional<std::string> toBatchCodePage(std::string_view utf8) const override;

  private:
    std::string programFolder_;
};

// The full path of the running executable.
std::string executablePath();

// The folder part of a path, with its trailing separator.
std::string folderOf(const std::string& path);

// The command that runs a batch file on POSIX: the first terminal of the list that
// findProgram finds, running the runner on the file (xterm starts iconified for Minimized, in
// UTF-8 with a font that has the Japanese glyphs); without a display or a terminal, the runner
// alone. The runner is korvalen-batch, or /bin/sh when runnerPath is empty. findProgram
// returns a full path or "".
std::vector<std::string> posixLaunchCommand(
    const std::string& batchPath, const std::string& runnerPath, ShowCommand show, bool hasDisplay,
    const std::function<std::string(std::string_view name)>& findProgram);

// The file name of the runner in the program folder (with ".exe" on Windows).
inline constexpr std::string_view kRunnerName = "korvalen-batch";

// What Convert asks the Windows shell to open: a program or document, and the parameters it
// gets.
struct WindowsLaunch {
    std::string file;
    std::string parameters;
};

// The runner (runnerPath) on the batch file, given as its one argument the way the C runtime
// splits a command line; the batch file itself, with no parameters, when runnerPath is empty.
WindowsLaunch windowsLaunch(const std::string& batchPath, const std::string& runnerPath);

// A file that the install puts into the program folder when that lies in a system prefix
// (/usr, or any prefix outside the installing user's home), or the Windows installer when it
// installs for all users: the batch file then always goes into the user's own folder
// (%LOCALAPPDATA%\Korvalen\ on Windows), and nothing is written into the program folder, even
// by root or an administrator.
inline constexpr std::string_view kSystemInstallMarker = "system-install";

}  // namespace korvalen
