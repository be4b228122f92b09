#pragma once

#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

#include "formats/output_format.h"
#include "forms/main_window.h"
#include "platform/host.h"
#include "qt/seams.h"

namespace korvalen::bench {

// A program folder of its own below the temporary folder, with every encoder the program
// looks for in its Codec folder (empty stand-ins: nothing here runs them), so that every
// line carries its full encoder path. Removed with everything in it when the object goes.
class ProgramFolder {
  public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The folder as a program folder is written: ending in a separator.
    std::string text() const { return path_.string() + "/"; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The real file system; a launch is only counted.
class CountingHost : public SystemHost {
  public:
    using SystemHost::SystemHost;
    void launch(const std::string&, ShowCommand) override { ++launches; }
    int launches = 0;
};

// count paths of WAV files as a user collects them: several folders, some Japanese names.
QStringList wavFiles(int count);
// count paths of files to decode, their extensions taking turns: .mp3, .wv, .tta and .mp4.
QStringList compressedFiles(int count);
// Writes count empty WAV files below the folder, in album folders of twelve tracks, and
// returns their full paths in the order written.
QStringList writeWavFiles(const std::filesystem::path& folder, int count);
// The text/uri-list of the paths, as a file manager's drag carries it.
QByteArray uriList(const QStringList& paths);

// The main window over a program folder of its own, shown on the current platform and
// driven through its controls as the user drives it.
class BenchWindow {
  public:
    BenchWindow();
    ~BenchWindow();

    MainWindow& form() { return *form_; }
    const std::string& programFolder() const { return folderText_; }
    std::string batchPath() const;
    int launches() const { return host_.launches; }

    // Picks the format in the format list.
    void pickFormat(OutputFormat format);
    // Confirms the file-open dialog with these files at a press of the add button, then
    // lets the list lay itself out and paint.
    void addFiles(const QStringList& files);
    // Drags the files of the uri-list onto the list of the current format and drops them there,
    // then lets the list lay itself out and paint. Answers whether the drop was taken.
    bool drop(const QByteArray& uris);
    // The clear button: empties the list of the current format.
    void clearList();
    // The number of items in the list of the current format.
    int listed() const;
    // Makes the list of the current format hold exactly count items of the kind the format
    // reads; keeps it as it is when it already holds that many.
    void fillList(int count);
    // Presses Convert.
    void convert();

  private:
    ProgramFolder folder_;
    std::string folderText_;
    CountingHost host_;
    QtSeams seams_;
    std::unique_ptr<MainWindow> form_;
};

// Runs the events that are waiting, without waiting for more.
void settle();

// The process's peak resident memory so far (VmHWM), in bytes; 0 when it cannot be read.
double peakResidentBytes();

}  // namespace korvalen::bench
