/*
 * Turns a DataStore into bytes through one MessagePackWriter and back through one
 * MessagePackReader. Reading refuses oversized input first, then decodes, checks that no bytes are
 * left over, and only then fills the result. Exceptions from decoding become error text, and
 * repairs are logged only when a store was read.
 */
#include "Source/formatters/SaveSerializer.h"

#include <exception>
#include <new>
#include <string>

#include <spdlog/spdlog.h>

#include "Source/formatters/DataStoreFormatter.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

std::vector<std::uint8_t> SaveSerializer::Serialize(const DataStore& dataStore)
{
    MessagePackWriter writer;
    DataStoreFormatter::Serialize(writer, dataStore);
    return writer.TakeBytes();
}

SaveReadResult SaveSerializer::Deserialize(std::span<const std::uint8_t> bytes)
{
    SaveReadResult result;
    if (bytes.size() > MAX_SAVE_BYTES) {
        result.error = "The save is " + std::to_string(bytes.size()) + " bytes, more than the " +
                       std::to_string(MAX_SAVE_BYTES) + " a save may hold";
        return result;
    }
    try {
        MessagePackReader reader(bytes);
        DataStore store = DataStoreFormatter::Deserialize(reader);
        // The file is one value: bytes after it mean a damaged header (a field count read too
        // short), and loading what came before would silently drop the rest of the game.
        if (!reader.AtEnd())
            reader.Fail(std::to_string(bytes.size() - reader.Position()) + " bytes follow the end of the save");
        result.repairCount = reader.RepairCount();
        result.repairNotes = reader.RepairNotes();
        // Filled last, so an exception anywhere before leaves store empty and IsReadable false.
        result.store.emplace(std::move(store));
    } catch (const std::bad_alloc&) {
        // This handler has to stand before the one for std::exception, which would otherwise catch
        // std::bad_alloc too.
        result.error = "Out of memory while reading the save";
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    if (result.store) {
        for (const std::string& note : result.repairNotes) spdlog::warn("Save data mended: {}", note);
        // With 40 repairs and 32 notes, the notes are logged one by one and the other 8 as a
        // number.
        if (result.repairCount > result.repairNotes.size())
            spdlog::warn("Save data mended: {} further values", result.repairCount - result.repairNotes.size());
    }
    return result;
}
