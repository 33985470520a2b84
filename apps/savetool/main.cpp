// The save inspector: prints a save file as JSON, or reads and writes it back in the game's form.
//
//     savetool dump FILE
//     savetool roundtrip FILE OUT

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "Source/formatters/SaveSerializer.h"
#include "apps/savetool/SaveJson.h"

namespace {

int Usage()
{
    std::cerr << "usage: savetool dump FILE\n"
                 "       savetool roundtrip FILE OUT\n";
    return 2;
}

// The file's bytes, or nothing (with the reason printed) when it cannot be read as a save.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        std::cerr << "savetool: cannot read " << path << ": " << error.message() << "\n";
        return std::nullopt;
    }
    if (size > SaveSerializer::MAX_SAVE_BYTES) {
        std::cerr << "savetool: " << path << " is " << size << " bytes, more than a save may hold\n";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "savetool: cannot open " << path << "\n";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<DataStore> Load(const std::string& path)
{
    const auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    SaveReadResult read = SaveSerializer::Deserialize(*bytes);
    if (!read.IsReadable()) {
        std::cerr << "savetool: " << path << " is not a readable save: " << read.error << "\n";
        return std::nullopt;
    }
    if (read.repairCount > 0) std::cerr << "savetool: " << read.repairCount << " values were mended while reading\n";
    return std::move(read.store);
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << "savetool: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Mended values are summed up on the error stream; the log line of each is not needed here.
    spdlog::set_level(spdlog::level::err);
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "dump" && argc == 3) {
        const auto store = Load(argv[2]);
        if (!store) return 1;
        std::cout << SaveJson::ToJson(*store).dump(2) << "\n";
        return 0;
    }
    if (command == "roundtrip" && argc == 4) {
        const auto store = Load(argv[2]);
        if (!store) return 1;
        return Write(argv[3], SaveSerializer::Serialize(*store)) ? 0 : 1;
    }
    return Usage();
}
