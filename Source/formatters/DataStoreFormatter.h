#pragma once

#include "Source/data/DataStore.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// The whole saved game as an array of its 21 fields in saved order. lastFlipTime is never written.
class DataStoreFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStore& value);
    // The store read, with the defaults of a new store for fields a shorter array lacks and for
    // records and collections saved as nil. A nil store fails the read: the save holds no game.
    static DataStore Deserialize(MessagePackReader& reader);
};
