// SPDX-License-Identifier: MIT
// Reading and writing values.dat.
#include "settings_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zivoka {

namespace {

namespace fs = std::filesystem;

struct Record {
    std::uint8_t Settings::*field;
    int lowest;
    int highest;
};

// In file order: record n + 1 starts at byte n * 128.
constexpr std::array<Record, 4> kRecords{{
    {&Settings::numberCount, kMinNumberCount, kMaxNumberCount},
    {&Settings::mulDivEnabled, 0, 1},
    {&Settings::rootPowEnabled, 0, 1},
    {&Settings::rangeIndex, 0, kRangeCount - 1},
}};

// The file has always been opened so that an absent one is created empty.
// A name that already stands for anything, a dangling link included, is left
// alone: following the link would create a file somewhere else.
void createIfAbsent(const std::string& path)
{
    std::error_code error;
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found)
        return;
    std::ofstream create(path, std::ios::binary | std::ios::app);
}

// Only a regular file holds settings; opening a directory, a device or a
// pipe of that name would read nonsense or block.
bool isRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

void readRecord(std::ifstream& file, int number, const Record& record, Settings& settings)
{
    file.clear();
    file.seekg(static_cast<std::streamoff>(number) * kRecordSize);
    const int byte = file.get();
    if (byte == std::char_traits<char>::eof())
        return;
    const bool producible = byte >= record.lowest && byte <= record.highest;
    settings.*record.field = producible ? static_cast<std::uint8_t>(byte) : Settings{}.*record.field;
}

void writeRecord(std::fstream& file, std::streamoff& size, int number, std::uint8_t byte)
{
    const std::streamoff offset = static_cast<std::streamoff>(number) * kRecordSize;
    if (size < offset) {
        file.seekp(size);
        for (std::streamoff i = size; i < offset; ++i)
            file.put('\0');
        size = offset;
    }
    file.seekp(offset);
    file.put(static_cast<char>(byte));
    if (size < offset + 1)
        size = offset + 1;
}

}  // namespace

void loadSettings(const std::string& path, Settings& settings)
{
    createIfAbsent(path);
    if (!isRegularFile(path))
        return;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return;
    for (int n = 0; n < static_cast<int>(kRecords.size()); ++n)
        readRecord(file, n, kRecords[n], settings);
}

bool saveSettings(const std::string& path, const Settings& settings)
{
    createIfAbsent(path);
    if (!isRegularFile(path))
        return false;
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file)
        return false;
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    if (size < 0)
        return false;
    for (int n = 0; n < static_cast<int>(kRecords.size()); ++n)
        writeRecord(file, size, n, settings.*kRecords[n].field);
    file.flush();
    const bool written = file.good();
    file.close();
    return written && !file.fail();
}

}  // namespace zivoka
