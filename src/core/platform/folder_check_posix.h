#pragma once

#include <sys/types.h>

#include <string>

#include "platform/folder_check.h"

namespace korvalen {

// Whether the path (absolute) is the user's alone, as ssh's StrictModes judges a user's files.
// Links are followed wherever they stand, and every folder passed on the way is judged: the
// folders above the path, the folders that hold a link, and the folders a link leads through.
// - The path itself, of kind Folder, is a folder that belongs to the user and that no one else
//   may write (neither group nor others have the write bit); of kind Program, a file that
//   belongs to the user or to root, which no one else may write; of kind Above, it is judged
//   as a folder on the way.
// - A folder on the way at or below the user's real home must belong to the user and no one
//   else may write it. Above the home, or on the way to a path outside it, a folder may also
//   belong to root, and may be writable by others when it is sticky (as /tmp): there they may
//   add entries but not rename or remove the user's.
// - A link in a folder that others may write (a sticky one) must belong to the user or root,
//   as the one who placed it could replace it.
// - A home of "/" or none counts as no home: every folder is then judged as above a home.
// The walk opens each step without following links and judges what it opened, so a folder
// changed meanwhile is never judged by another's state. Missing tells that nothing is at the
// path; the first fault found is given.
FolderCheck checkOwnPath(const std::string& path, PathKind kind, const std::string& home,
                         uid_t user);

}  // namespace korvalen
