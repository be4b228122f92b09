// The settings the core starts from are the ones a freshly built window reads: each panel's
// readers, on the main window as its tables start it, give the core's default settings.
#include <gtest/gtest.h>

#include "aac/faac_form.h"
#include "aac/nero_form.h"
#include "decode/decode_form.h"
#include "forms/main_form.h"
#include "lossless/tta_form.h"
#include "lossless/wavpack_form.h"
#include "mp3/lame_form.h"
#include "support/form/memory_view.h"
#include "support/form/scripted_seams.h"
#include "support/recording_host.h"

namespace korvalen {
namespace {

struct PanelStart {
    const char* name;
    // Whether the panel's reader gives the core's default settings.
    bool (*readsDefaults)(const FormView& view);
};

void PrintTo(const PanelStart& c, std::ostream* out) {
    *out << c.name;
}

class StartSettings : public testing::TestWithParam<PanelStart> {
  protected:
    StartSettings() {
        view.load(form);
        form.FormCreate();
    }
    test::RecordingHost host{"/p/"};
    test::MemoryView view;
    test::ScriptedSeams seams;
    TMainForm form{view, seams, host};
};

TEST_P(StartSettings, AreTheCoresDefaults) {
    EXPECT_TRUE(GetParam().readsDefaults(view));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPanel, StartSettings,
    testing::Values(
        PanelStart{"Lame", [](const FormView& v) { return readLameSettings(v) == LameSettings{}; }},
        PanelStart{"Faac", [](const FormView& v) { return readFaacSettings(v) == FaacSettings{}; }},
        PanelStart{"Nero", [](const FormView& v) { return readNeroSettings(v) == NeroSettings{}; }},
        PanelStart{"WavPack",
                   [](const FormView& v) { return readWavPackSettings(v) == WavPackSettings{}; }},
        PanelStart{"Tta", [](const FormView& v) { return readTtaSettings(v) == TtaSettings{}; }},
        PanelStart{"Decode",
                   [](const FormView& v) { return readDecodeSettings(v) == DecodeSettings{}; }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvalen
