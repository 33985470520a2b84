/*
 * Builds a table with one look per joker kind on the first lookup and answers later lookups from
 * it. A fixed seed and a fixed order of draws make the table repeatable. Pools must therefore be
 * filled before the first lookup, as later edits to them do not change the table.
 */
#include "Source/jokers/ui/JokerData.h"

#include <random>
#include <stdexcept>

namespace {

// A uniform pick of 0..n-1 from the generator, the same on every standard library.
template <typename T>
const T& GetRandom(const std::vector<T>& list, std::mt19937& random)
{
    // Scales a 32-bit draw to the list size: with 8 entries, a draw of 2^31 gives 2^31 * 8 / 2^32
    // = 4. The draw is below 2^32, so the index stays below the size; the list must not be empty.
    const auto index = static_cast<std::size_t>((static_cast<std::uint64_t>(random()) * list.size()) >> 32);
    return list[index];
}

std::shared_ptr<engine::Material> Background(const char* name, float stripes)
{
    auto material = std::make_shared<engine::Material>(name);
    material->SetFloat("_Stripes", stripes);
    return material;
}

}  // namespace

JokerData& JokerData::Default()
{
    static JokerData data = [] {
        JokerData made;
        made.backgroundMaterials = {Background("JokerPlain", 0), Background("JokerStriped", 6),
                                    Background("JokerDiamonds", 3)};
        made.icons = {"\u2605", "\u2660", "\u2665", "\u2666", "\u2663", "\u263E", "\u2600", "\u266B"};
        made.backgroundColors = {{0.78f, 0.16f, 0.22f, 1.0f}, {0.18f, 0.36f, 0.78f, 1.0f}, {0.16f, 0.62f, 0.42f, 1.0f},
                                 {0.58f, 0.26f, 0.74f, 1.0f}, {0.88f, 0.58f, 0.14f, 1.0f}, {0.14f, 0.58f, 0.66f, 1.0f}};
        return made;
    }();
    return data;
}

void JokerData::MaybeInitialize()
{
    if (isInitialized) return;
    if (backgroundMaterials.empty() || icons.empty() || backgroundColors.empty())
        throw std::logic_error("JokerData needs at least one background material, icon and colour");
    std::mt19937 random(VISUAL_SEED);
    jokerDatas.clear();
    // The upper bound is inclusive. Each kind uses two draws, so raising the maximum leaves
    // earlier looks alone, while resizing a pool alters the picks.
    for (std::int32_t i = 0; i <= JOKER_TYPE_MAX; ++i) {
        JokerBackgroundMaterial entry;
        entry.jokerType = static_cast<JokerType>(i);
        // Backgrounds rotate instead of being drawn: with three of them, kinds 0 to 4 get 0, 1, 2,
        // 0, 1.
        entry.bgMaterial = backgroundMaterials[static_cast<std::size_t>(i) % backgroundMaterials.size()];
        // The icon is drawn before the colour for every kind; the order is part of each kind's look.
        entry.icon = GetRandom(icons, random);
        entry.backgroundColor = GetRandom(backgroundColors, random);
        jokerDatas.push_back(std::move(entry));
    }
    // Set last, so a throw above leaves the table unbuilt and the next lookup tries again.
    isInitialized = true;
}

const JokerBackgroundMaterial* JokerData::Find(JokerType jokerType)
{
    MaybeInitialize();
    // The returned pointer stays valid because the table is not changed once built.
    for (const JokerBackgroundMaterial& entry : jokerDatas)
        if (entry.jokerType == jokerType) return &entry;
    return nullptr;
}

std::shared_ptr<engine::Material> JokerData::GetBackgroundMaterial(JokerType jokerType)
{
    const JokerBackgroundMaterial* entry = Find(jokerType);
    return entry ? entry->bgMaterial : nullptr;
}

std::string JokerData::GetTopIcon(JokerType jokerType)
{
    const JokerBackgroundMaterial* entry = Find(jokerType);
    return entry ? entry->icon : std::string();
}

std::string JokerData::GetBottomIcon(JokerType jokerType) { return GetTopIcon(jokerType); }

engine::Color JokerData::GetColor(JokerType jokerType)
{
    const JokerBackgroundMaterial* entry = Find(jokerType);
    return entry ? entry->backgroundColor : engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}
