#pragma once

#include <string>

// Where a chain of symbolic links that starts at `fileName` ends, for a
// save: the last name may not exist yet, but only when no link leads there.
// Refuses, as the kernel does for its own opens, a link planted by another
// user in a sticky folder that anyone may write to (/tmp); refuses a
// dangling link (a save would create some other file) and a loop of links.
std::string FollowLinksForSaving(const std::string &fileName);

// The folder part of a path ("." when it has none, "/" for the root) and the
// last name in it.
std::string FolderOfPath(const std::string &path);
std::string LastNameOfPath(const std::string &path);
