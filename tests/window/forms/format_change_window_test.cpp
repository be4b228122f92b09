// The filter a format gives the file-open dialog, as Qt's dialog takes it: each description,
// then its patterns, which the dialog hides. The rest of the format change is in
// tests/behaviour.
#include "support/gui_fixture.h"

namespace korvalen {
namespace {

struct FilterRow {
    const char* name;
    OutputFormat format;
    const char* filter;
};

class FileDialogFilter : public test::GuiTest, public testing::WithParamInterface<FilterRow> {};

TEST_P(FileDialogFilter, IsTheFormatsInTheDialogsForm) {
    pickFormat(GetParam().format);
    addFiles({});
    EXPECT_EQ(Dialogs::lastOpenFilter(), QString::fromUtf8(GetParam().filter));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FileDialogFilter,
    testing::Values(FilterRow{"Mp3", OutputFormat::Mp3, "wavファイル (*.wav) (*.wav)"},
                    FilterRow{"Tta", OutputFormat::Tta, "wavファイル (*.wav) (*.wav)"},
                    FilterRow{"Wav", OutputFormat::Wav,
                              "MP3・MP4・WV・TTAファイル (*.mp3 *.mp4 *.wv *.tta)"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
