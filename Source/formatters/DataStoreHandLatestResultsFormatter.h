#pragma once

#include "Source/data/DataStoreHandLatestResults.h"
#include "Source/formatters/MessagePackReader.h"
#include "Source/formatters/MessagePackWriter.h"

// A hand's window of recent flips as [latestResults, totalScore], oldest first.
class DataStoreHandLatestResultsFormatter {
public:
    static void Serialize(MessagePackWriter& writer, const DataStoreHandLatestResults& value);
    // Reads into window, which starts over empty; false, and window untouched, for nil. Reading in
    // place keeps the window's own storage rather than building one to move over it. A window that
    // had to be mended (nil results dropped, or more results than it keeps) gets its total
    // recomputed from what it holds, so the sum stays true.
    static bool DeserializeInto(MessagePackReader& reader, DataStoreHandLatestResults& window);
};
