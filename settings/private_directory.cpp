// SPDX-License-Identifier: MIT
// Making the game's folders, one missing part of the path at a time.
#include "private_directory.h"

#include <cerrno>

#include <sys/stat.h>

namespace zivoka {

namespace {

// 0 where the path stands as a directory (a link to one counts), else why not.
int directoryAt(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? EEXIST : errno;  // mkdir saw a name there: a link to nothing
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

int makeOne(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0)
        return 0;
    return errno == EEXIST ? directoryAt(path) : errno;
}

}  // namespace

int makePrivateDirectories(const std::string& path)
{
    if (path.empty())
        return ENOENT;
    if (directoryAt(path) == 0)
        return 0;
    for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1))
        if (const int error = makeOne(path.substr(0, end)); error != 0 && error != EACCES)
            return error;
    // A parent the player may not list can still hold the folder: only the last word counts there.
    return makeOne(path);
}

}  // namespace zivoka
