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

std::optional<DataStoreHandLatestResults> DataStoreHandLatestResultsFormatter::Deserialize(MessagePackReader& reader)
{
    if (reader.TryReadNil()) return std::nullopt;
    DataStoreHandLatestResults result;
    bool mended = false;
    const std::uint32_t count = reader.ReadArrayHeader();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0) {
            const bool present = CollectionFormatter::DeserializeArray(reader, [&](MessagePackReader& r) {
                if (auto flip = EvaluationResultFormatter::Deserialize(r))
                    result.latestResults.push_back(std::move(flip));
                else
                    mended = true;
            });
            if (!present) reader.NoteRepair("A hand's latest results were nil");
        } else if (i == 1) {
            result.totalScore = BigDecimalFormatter::Deserialize(reader);
        } else {
            reader.Skip();
        }
    }
    const auto limit = static_cast<std::size_t>(DataStoreHandLatestResults::NUM_RESULTS_STORED);
    if (result.latestResults.size() > limit) {
        result.latestResults.erase(result.latestResults.begin(),
                                   result.latestResults.end() - static_cast<std::ptrdiff_t>(limit));
        mended = true;
    }
    if (mended) {
        reader.NoteRepair("A hand's latest results held nil or too many results; its total was recomputed");
        result.totalScore = BigDecimal();
        for (const auto& flip : result.latestResults) result.totalScore += flip->score;
    }
    return result;
}
