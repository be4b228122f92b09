#include "platform/folder_check.h"

namespace korvalen {

std::string batchFolderRefusal(std::string_view, const FolderCheck&) {
    return {};
}

std::string codecPassedByNote(std::string_view, PathKind, const FolderCheck&) {
    return {};
}

}  // namespace korvalen
