/*
 * Picks a command from the arguments, loads the save and either prints it as JSON or writes it
 * back. Both commands go through Load, which reports its own failures, so they only turn an empty
 * result into status 1. JSON goes to out and messages to err, so the output can be piped.
 */
#include "apps/savetool/SaveTool.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string_view>

#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"
#include "Source/formatters/SaveSerializer.h"
#include "apps/savetool/SaveJson.h"

namespace {

// The save read from the file, or nothing (with the reason on err) when it cannot be read as one.
std::optional<DataStore> Load(const std::string& file, std::ostream& err)
{
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = engine::Files::ReadBytes(file, SaveSerializer::MAX_SAVE_BYTES);
    } catch (const std::exception& error) {
        err << "savetool: cannot read " << file << ": " << error.what() << "\n";
        return std::nullopt;
    }
    // A missing file arrives as an empty optional, not as an exception, and so gets its own
    // message.
    if (!bytes) {
        err << "savetool: " << file << " does not exist\n";
        return std::nullopt;
    }
    SaveReadResult read = SaveSerializer::Deserialize(*bytes);
    if (!read.IsReadable()) {
        err << "savetool: " << file << " is not a readable save: " << read.error << "\n";
        return std::nullopt;
    }
    // Mended values do not fail the load: the status stays 0, and a round trip writes them in
    // their mended form.
    if (read.repairCount > 0) err << "savetool: " << read.repairCount << " values were mended while reading\n";
    // A member is not moved implicitly on return, so without std::move the whole store would be
    // copied.
    return std::move(read.store);
}

}  // namespace

int SaveTool::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    // argv[0] counts too, so dump needs argc 3 and roundtrip 4; other counts end in the usage
    // text.
    const std::string_view command = argc >= 2 ? argv[1] : "";
    if (command == "dump" && argc == 3) return Dump(argv[2], out, err);
    if (command == "roundtrip" && argc == 4) return Roundtrip(argv[2], argv[3], err);
    err << USAGE;
    return 2;
}

int SaveTool::Dump(const std::string& file, std::ostream& out, std::ostream& err)
{
    const auto store = Load(file, err);
    if (!store) return 1;
    out << SaveJson::ToJson(*store).dump(2) << "\n";
    return 0;
}

int SaveTool::Roundtrip(const std::string& file, const std::string& outFile, std::ostream& err)
{
    const auto store = Load(file, err);
    if (!store) return 1;
    try {
        engine::AtomicFile::Write(outFile, SaveSerializer::Serialize(*store));
    } catch (const std::exception& error) {
        err << "savetool: cannot write " << outFile << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
