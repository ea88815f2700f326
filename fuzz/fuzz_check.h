// SPDX-License-Identifier: MIT
// What the fuzz targets share: a check that stops the run with its reason,
// and one working directory for the whole run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace zivoka::fuzz {

inline void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// One directory for the whole run, removed when the fuzzer exits; in
// memory where the machine has it, since every save waits for the disk.
class WorkDir {
public:
    explicit WorkDir(const char* name) : path_(base() / (std::string(name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    ~WorkDir()
    {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    static std::filesystem::path base()
    {
        std::error_code error;
        return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                  : std::filesystem::temp_directory_path();
    }
    std::filesystem::path path_;
};

}  // namespace zivoka::fuzz
