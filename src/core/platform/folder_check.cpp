#include "platform/folder_check.h"

#include <cstdio>

namespace korvalen {
namespace {

std::string quoted(std::string_view path) {
    std::string text = "\"";
    text += path;
    text += '"';
    return text;
}

// Why the path fails, as the part of a sentence that "ため" follows: what is wrong with the
// path itself, or, when the fault lies in a folder above it or where a link leads, with that.
std::string reason(std::string_view subject, std::string_view path, const FolderCheck& check) {
    const bool itself = check.at.empty() || check.at == path;
    std::string text(subject);
    text += ' ';
    text += quoted(path);
    text += itself ? " " : " は、" + quoted(check.at);
    switch (check.fault) {
        case FolderFault::None:
            break;
        case FolderFault::Missing:
            text += itself ? "がない" : " がない";
            break;
        case FolderFault::NotAFolder:
            text += itself ? "はフォルダではない" : " がフォルダではない";
            break;
        case FolderFault::OtherOwner:
            text += itself ? "は" : " が";
            text += "他のユーザー (" + check.owner + ") のものである";
            break;
        case FolderFault::OthersMayWrite: {
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04o", check.mode & 07777u);
            text += itself ? "には" : " に";
            text += "他のユーザーも書き込める (権限 " + std::string(mode) + ") ";
            break;
        }
        case FolderFault::SystemFolder:
            text += itself ? "はシステムのフォルダの中にある" : " がシステムのフォルダの中にある";
            break;
        case FolderFault::Unreadable:
            text += itself ? "を" : " を";
            text += "調べられない (" + check.reason + ") ";
            break;
    }
    return text;
}

}  // namespace

std::string batchFolderRefusal(std::string_view folder, const FolderCheck& check) {
    return reason("フォルダ", folder, check) + "ため、変換を中止しました。";
}

std::string codecPassedByNote(std::string_view path, PathKind kind, const FolderCheck& check) {
    return reason(kind == PathKind::Program ? "プログラム" : "フォルダ", path, check) +
           "ため、使いません。";
}

}  // namespace korvalen
