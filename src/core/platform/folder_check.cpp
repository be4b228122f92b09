#include "platform/folder_check.h"

#include <cstdio>

#include "lang/catalog.h"

namespace korvalen {
namespace {

std::string quoted(std::string_view path) {
    std::string text = "\"";
    text += path;
    text += '"';
    return text;
}

// The sentences of each fault, with the subject, the path and what the fault adds: when the
// fault lies in the path itself, and when it lies in a folder above it or where a link leads
// (named after the path). Each is the part of a sentence that "ため" follows.
struct FaultTexts {
    std::string_view itself;
    std::string_view above;
};
constexpr FaultTexts kFaultTexts[] = {
    {N_("{} {} "), N_("{} {} は、{}")},
    {N_("{} {} がない"), N_("{} {} は、{} がない")},
    {N_("{} {} はフォルダではない"), N_("{} {} は、{} がフォルダではない")},
    {N_("{} {} は他のユーザー ({}) のものである"),
     N_("{} {} は、{} が他のユーザー ({}) のものである")},
    {N_("{} {} には他のユーザーも書き込める (権限 {}) "),
     N_("{} {} は、{} に他のユーザーも書き込める (権限 {}) ")},
    {N_("{} {} を調べられない ({}) "), N_("{} {} は、{} を調べられない ({}) ")},
    {N_("{} {} はシステムのフォルダの中にある"), N_("{} {} は、{} がシステムのフォルダの中にある")},
};

// Why the path fails, in the current language.
std::string reason(std::string_view subject, std::string_view path, const FolderCheck& check) {
    const bool itself = check.at.empty() || check.at == path;
    std::string extra;
    switch (check.fault) {
        case FolderFault::OtherOwner:
            extra = check.owner;
            break;
        case FolderFault::OthersMayWrite: {
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04o", check.mode & 07777u);
            extra = mode;
            break;
        }
        case FolderFault::Unreadable:
            extra = check.reason;
            break;
        default:
            break;
    }
    const FaultTexts& texts = kFaultTexts[static_cast<std::size_t>(check.fault)];
    const std::string subjectText(lang::translate(subject));
    const std::string pathText = quoted(path);
    if (itself) {
        return lang::fillIn(lang::translate(texts.itself), {subjectText, pathText, extra});
    }
    return lang::fillIn(lang::translate(texts.above),
                        {subjectText, pathText, quoted(check.at), extra});
}

}  // namespace

std::string batchFolderRefusal(std::string_view folder, const FolderCheck& check) {
    return lang::fillIn(lang::translate(N_("{}ため、変換を中止しました。")),
                        {reason(N_("フォルダ"), folder, check)});
}

std::string codecPassedByNote(std::string_view path, PathKind kind, const FolderCheck& check) {
    return lang::fillIn(
        lang::translate(N_("{}ため、使いません。")),
        {reason(kind == PathKind::Program ? N_("プログラム") : N_("フォルダ"), path, check)});
}

}  // namespace korvalen
