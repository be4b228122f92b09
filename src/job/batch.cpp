#include "job/batch.h"

namespace korvalen {

std::string_view batchFileName(PathStyle style) {
    return style == PathStyle::Windows ? "temp.bat" : "temp.sh";
}

std::string batchPath(std::string_view programFolder, PathStyle style) {
    std::string path(programFolder);
    if (path.empty() || path.back() != separator(style)) {
        path += separator(style);
    }
    path += batchFileName(style);
    return path;
}

std::string batchText(const std::vector<std::string>& lines, PathStyle style) {
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        if (style == PathStyle::Windows) {
            // The command interpreter reads a lone % as the start of a variable.
            for (const char c : line) {
                text += c;
                if (c == '%') {
                    text += '%';
                }
            }
            text += "\r\n";
        } else {
            text += line;
            text += '\n';
        }
    }
    return text;
}

ShowRule showRule(OutputFormat format) {
    static constexpr ShowRule kRules[kOutputFormatCount] = {
        {"CheckBoxCheck", true}, {"CheckBoxAAC_Check", true}, {"CheckBoxNeroCheck", true},
        {"CheckBoxWV_q", false}, {"CheckBoxTTA_s", false},    {"CheckBoxDecode_check", true},
    };
    return kRules[static_cast<int>(format)];
}

ShowCommand showCommand(const ShowRule& rule, bool checked) {
    return checked == rule.normalWhenChecked ? ShowCommand::Normal : ShowCommand::Minimized;
}

void writeAndLaunch(Host& host, const std::string& path, const std::string& text,
                    ShowCommand show) {
    if (!host.fileExists(path)) {
        host.writeFile(path, text);
        host.launch(path, show);
        host.setAttributes(path, FileAttributes::Hidden);
    } else {
        host.setAttributes(path, FileAttributes::Normal);
        host.writeFile(path, text);
        host.setAttributes(path, FileAttributes::Hidden);
        host.launch(path, show);
    }
}

}  // namespace korvalen
