/*
 * Stores a hand's recent results together with their running total, and restores both into a
 * window the caller already owns. The stored total is taken as it stands unless results were
 * dropped on the way in, in which case it is summed again from those that remain.
 */
#include "Source/formatters/DataStoreHandLatestResultsFormatter.h"

#include "Source/EvaluationResult.h"
#include "Source/formatters/BigDecimalFormatter.h"
#include "Source/formatters/CollectionFormatter.h"
#include "Source/formatters/EvaluationResultFormatter.h"

void DataStoreHandLatestResultsFormatter::Serialize(MessagePackWriter& writer, const DataStoreHandLatestResults& value)
{
    writer.WriteArrayHeader(2);
    CollectionFormatter::SerializeArray(writer, value.latestResults, EvaluationResultFormatter::Serialize);
    BigDecimalFormatter::Serialize(writer, value.totalScore);
}

bool DataStoreHandLatestResultsFormatter::DeserializeInto(MessagePackReader& reader, DataStoreHandLatestResults& window)
{
    if (reader.TryReadNil()) return false;
    // Done only once nil is ruled out, so the caller's window survives a nil; from here on, its
    // earlier contents are gone.
    window.latestResults.clear();
    window.totalScore = BigDecimal();
    bool mended = false;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0) {
            const bool present = CollectionFormatter::DeserializeArray(reader, [&](MessagePackReader& r) {
                if (auto flip = EvaluationResultFormatter::Deserialize(r))
                    window.latestResults.push_back(std::move(flip));
                else
                    mended = true;
            });
            if (!present) reader.NoteRepair("A hand's latest results were nil");
        } else if (i == 1) {
            window.totalScore = BigDecimalFormatter::Deserialize(reader);
        } else {
            reader.Skip();
        }
    }
    // Results run oldest first, so the surplus is cut from the front: with two results over the
    // limit, the first two go. The size check also keeps the iterator arithmetic inside the
    // vector.
    const auto limit = static_cast<std::size_t>(DataStoreHandLatestResults::NUM_RESULTS_STORED);
    if (window.latestResults.size() > limit) {
        window.latestResults.erase(window.latestResults.begin(),
                                   window.latestResults.end() - static_cast<std::ptrdiff_t>(limit));
        mended = true;
    }
    // Waits until the loop and the trimming are over, since element 1 would overwrite an earlier
    // sum and trimmed results must not count. Nil results were never pushed, so each pointer can
    // be followed.
    if (mended) {
        reader.NoteRepair("A hand's latest results held nil or too many results; its total was recomputed");
        window.totalScore = BigDecimal();
        for (const auto& flip : window.latestResults) window.totalScore += flip->score;
    }
    return true;
}
