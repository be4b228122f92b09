/*
 * Gives the main window's behaviour tests their steps. The fixture opens the window over a fresh
 * program folder, and helpers drive controls by name and queue dialog answers ahead of the clicks
 * that need them. Other helpers work out the paths and batch bytes a test expects, in the host's
 * path style. One slider table serves both reachSlider and formatOfSlider, so the two always agree
 * on a slider's format.
 */
#include "behaviour/window_test.h"

#include <stdexcept>
#include <string>

#include "codecs/codec_discovery.h"
#include "job/batch.h"

namespace korvalen::test {

bool showsCaption(Kind kind) {
    switch (kind) {
        case Kind::Page:
        case Kind::Frame:
        case Kind::OptionFrame:
        case Kind::Label:
        case Kind::CheckBox:
        case Kind::RadioButton:
        case Kind::Button:
        case Kind::PictureButton:
        case Kind::Edit:
        case Kind::EditableList:
            return true;
        default:
            return false;
    }
}

// Members start in declaration order. The header declares program, host (built on program's
// folder) and seams before window, so the window never receives unbuilt objects.
WindowTest::WindowTest() : window(openMainWindow(host, seams)) {}

void WindowTest::pickFormat(OutputFormat format) const {
    // The item picked is the format's numeric value, so OutputFormat's values must follow the
    // order of the list's items.
    window->pick(names::ComboBoxFormat, static_cast<int>(format));
}

namespace {

// Where the user finds each slider: its format, and the mode button that shows it.
struct Whereabouts {
    std::string_view slider;
    OutputFormat format;
    std::string_view mode;  // empty when the slider shows at once
};
// whereabouts returns the first row that names a slider, so a second row for the same slider would
// never be read.
constexpr Whereabouts kWhereabouts[] = {
    {names::TrackBarCBR, OutputFormat::Mp3, {}},
    {names::TrackBarSpeed, OutputFormat::Mp3, {}},
    {names::TrackBarVBR, OutputFormat::Mp3, names::RadioButtonVBR},
    {names::TrackBarAAC, OutputFormat::Faac, {}},
    {names::TrackBarWV, OutputFormat::WavPack, {}},
    {names::TrackBarWV_sn, OutputFormat::WavPack, names::RadioButtonWV_hybrid},
    {names::TrackBarNero, OutputFormat::Nero, names::RadioButtonNeroA},
};

const Whereabouts& whereabouts(std::string_view slider) {
    for (const Whereabouts& where : kWhereabouts) {
        if (where.slider == slider) {
            return where;
        }
    }
    throw std::out_of_range("no whereabouts for " + std::string(slider));
}

}  // namespace

OutputFormat WindowTest::formatOfSlider(std::string_view slider) {
    return whereabouts(slider).format;
}

void WindowTest::reachSlider(std::string_view slider) const {
    const Whereabouts& where = whereabouts(slider);
    // The format comes first so its panel shows. For a slider behind a mode, the mode button's
    // page comes forward and the button is clicked before the slider's page is shown. Example:
    // TrackBarVBR picks Mp3, clicks RadioButtonVBR, then shows its page.
    pickFormat(where.format);
    if (!where.mode.empty()) {
        window->showPage(where.mode);
        click(where.mode);
    }
    window->showPage(slider);
}

void WindowTest::addFiles(Strings files) {
    // The answer is queued before the click, so it is already waiting when the dialog asks.
    seams.openAnswers.push_back(std::move(files));
    click(names::SpeedButton_input);
}

void WindowTest::setOutputFolder(std::string_view text) const {
    window->type(names::ComboBox_output, text);
}

std::filesystem::path WindowTest::batchFile() const {
    return utf8Path(batchPath(program.folder(), hostPathStyle()));
}

std::string WindowTest::batchText() const {
    return readFile(batchFile());
}

std::filesystem::path WindowTest::installCodec(std::string_view name,
                                               const std::string& script) const {
    const auto path = program.write("Codec/" + programFile(name), script);
    // owner_all replaces the mode with read, write and execute for the owner alone, so the script
    // can run as a program.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

std::string WindowTest::codecPath(std::string_view name) const {
    return korvalen::codecPath(program.folder(), name, hostPathStyle());
}

std::string WindowTest::programFile(std::string_view name) {
    return programFileName(name, hostPathStyle());
}

std::string WindowTest::joined(std::string_view folder, std::string_view file) {
    // Example: on a POSIX host joined("/m", "a.wav") gives /m/a.wav; on Windows music("a.wav")
    // gives C:\m\a.wav.
    return std::string(folder) + (hostPathStyle() == PathStyle::Windows ? "\\" : "/") +
           std::string(file);
}

std::string WindowTest::music(std::string_view file) {
    return joined(hostPathStyle() == PathStyle::Windows ? "C:\\m" : "/m", file);
}

std::string WindowTest::batchOf(const Strings& lines) {
    return korvalen::batchText(lines, hostPathStyle());
}

void PrintTo(const ControlStart& row, std::ostream* out) {
    *out << row.name;
}

void WindowTest::expectStart(const ControlStart& row) const {
    // The control's page comes forward first. A top below zero, such as -1, skips the position
    // check, and EXPECT keeps going so every mismatch in the row is reported.
    window->showPage(row.name);
    EXPECT_EQ(window->kind(row.name), row.kind);
    EXPECT_EQ(window->text(row.name), row.caption);
    EXPECT_EQ(window->visible(row.name), row.visible);
    if (row.top >= 0) {
        EXPECT_EQ(window->place(row.name).top, row.top);
    }
}

}  // namespace korvalen::test
