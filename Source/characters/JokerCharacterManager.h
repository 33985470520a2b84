#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/Animator.h"
#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Material.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Routine.h"
#include "Engine/core/RoutineHandle.h"
#include "Source/CardData.h"
#include "Source/characters/BuffLinkedList.h"
#include "Source/characters/BuffType.h"
#include "Source/characters/DamageType.h"
#include "Source/characters/IBuff.h"
#include "Source/characters/TextSpawnBox.h"
#include "Source/lib/BigDecimal.h"

class BuffRowController;
class JokerPlushieManager;

// The jester of the scene: takes every hit the powered cards deal, multiplies it by the rune
// upgrades, the runes held and its buff stacks, adds it to the saved damage total and shows it
// (animation, flash, floating number, plushie kick). It keeps the rune buff stacks, ticks the burns
// and answers the rune value queries of the effects and the upgrade tooltips.
class JokerCharacterManager : public engine::Component {
public:
    // A damage type's multiplier and the frame it was worked out in.
    struct MultiplierCacheEntry {
        static constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::min();

        BigDecimal multiplier = 1;
        std::int64_t frame = NEVER;
    };

    static constexpr int DamageMultiplierCacheFrames = 5;
    static constexpr float RUNE_ALL_DAMAGE_BOOST_PERCENT_PER_LEVEL = 10.0f;
    static constexpr int RUNE_DEBUFF_POWER_STEP = 5;
    static constexpr int RUNE_DEBUFF_STACK_STEP = 5;
    static constexpr int RUNE_DEBUFF_DURATION_STEP = 2;
    static constexpr int RUNE_RANGED_MULTISHOT_INITIAL_ARROW_COUNT = 2;
    static constexpr float RUNE_RANGED_MULTISHOT_TOTAL_MULTIPLIER_STEP = 0.1f;
    static constexpr float RUNE_MAGIC_FIREBALL_EXPECTED_BONUS_PER_LEVEL = 1.0f;
    static constexpr int RUNE_MAGIC_FIREBALL_EXTRA_FIREBALL_STEP = 2;
    static constexpr float RUNE_MAGIC_FIREBALL_DAMAGE_MULTIPLIER = 10.0f;
    static constexpr float RANGED_DOT_TICK_INTERVAL_SECONDS = 3.0f;
    static constexpr float RANGED_DOT_DURATION_SECONDS = 15.0f;
    static constexpr int RANGED_DOT_TICK_COUNT = 5;
    static constexpr float RUNE_MELEE_WHIRLWIND_DAMAGE_MULTIPLIER_PER_LEVEL = 100.0f;
    static constexpr float RUNE_MELEE_WHIRLWIND_DURATION_SECONDS = 5.0f;
    static constexpr float RUNE_MELEE_WHIRLWIND_TICK_INTERVAL_SECONDS = 0.2f;
    static constexpr float RUNE_MELEE_WHIRLWIND_STACKING_BUFF_DURATION = 5.0f;
    static constexpr int RUNE_MELEE_WHIRLWIND_CRACK_STACK_THRESHOLD = 25;
    static constexpr float RUNE_MELEE_WHIRLWIND_EMPOWER_DAMAGE_MULTIPLIER = 100.0f;
    static constexpr float RUNE_MELEE_WHIRLWIND_EMPOWERMENT_DURATION_SECONDS = 10.0f;

    // The material property the hit flash drives.
    static constexpr const char* FLASH_PROPERTY = "_EmissiveOverride";
    // The animation trigger of a hit.
    static constexpr const char* TAKE_DAMAGE_TRIGGER = "Take Dmg";
    static constexpr int DAMAGE_TEXT_SIZE = 42;
    static constexpr int DAMAGE_TEXT_FADE_MS = 1200;

    // The scene's jester, set when it is created; the effects deliver their hits to it.
    static inline engine::Ref<JokerCharacterManager> instance;
    // The largest multiplied hit since the process started; the platform achievements read it.
    static inline BigDecimal biggestDamageDealt;

    std::shared_ptr<engine::Material> material;
    engine::Color flashColor{1.0f};
    // The card presentation whose colour per power type tints the damage numbers.
    const CardData* cardData = &CardData::Default();
    float flashDuration = 0.5f;
    // Boxes near the hands in which damage numbers appear.
    std::vector<TextSpawnBox> spawnTextBounds;
    engine::Ref<BuffRowController> buffRowController;
    engine::Ref<JokerPlushieManager> jokerPlushieManager;
    // Test switch: the next frame deals one test hit.
    bool triggerDmg = false;

    engine::Ref<engine::Animator> animator;
    // One copy of material in every slot of every renderer below the jester, so one flash lights the body.
    std::shared_ptr<engine::Material> toFlash;
    // The stacks of each kind, newest first; a list stays in the map once it became empty.
    std::map<BuffType, BuffLinkedList> activeBuffs;
    engine::RoutineHandle processDamageOverTimeBuffs;
    std::array<MultiplierCacheEntry, DAMAGE_TYPE_COUNT> damageMultiplierCache{};

    // The single entry for damage to the jester.
    void TakeDamage(const BigDecimal& amount, DamageType damageType, bool isActiveDamage);
    BigDecimal ApplyDamageMultipliers(const BigDecimal& amount, DamageType damageType);
    float GetBuffBonusMultiplier(DamageType damageType) const;

    // Pushes one stack (a new one of the kind when buff is null), dropping the oldest at the cap.
    void AddBuffStack(BuffType buffType, int stackCap, std::shared_ptr<IBuff> buff);
    // A new buff of that kind started now; nullptr for IncendiaryBurn and numbers outside the kinds.
    std::shared_ptr<IBuff> CreateBuffInstance(BuffType buffType) const;
    void TryHandleBuffCrack(BuffLinkedList& stacks);
    void CleanupExpiredBuffs();
    // The stacks of a kind; nullptr when none was ever added.
    const BuffLinkedList* GetBuffs(BuffType buffType) const;

    // A random point in a random box of spawnTextBounds; the jester's own position without boxes.
    glm::vec3 GetRandomPosNearHands() const;
    static glm::vec3 RandomPointInBox(const TextSpawnBox& box);

    void MaybeApplyRuneBuff(DamageType damageType);
    void MaybeApplyRangedDamageOverTime(DamageType damageType, const BigDecimal& appliedDamage);
    // The whirlwind effect calls it after each of its melee hits.
    void OnWhirlwindDamageTick();

    // Multipliers of every hit.
    static BigDecimal GetAllDamageMultiplier();
    // The percent every hit gains at a level of the all-damage rune.
    static float GetRuneAllDamageBoostPercentForUpgradeLevel(int upgradeLevel);
    static BigDecimal GetRuneStockDamageMultiplier();
    static float GetRuneCurrentStockDamagePercentPerRune(int level);

    // Rune value queries of the effects, the upgrade tooltips and the hand row.
    static int GetRuneDamageBonusPercentForHands();
    static int GetRuneDamageBonusPercentForHands(int upgradeLevel);
    static int GetCurrentRuneRangedMultishotArrowCount();
    static int GetRuneRangedMultishotArrowCountForUpgradeLevel(int upgradeLevel);
    static float GetCurrentRuneRangedMultishotTotalMultiplier();
    static float GetRuneRangedMultishotTotalMultiplierForUpgradeLevel(int upgradeLevel);
    static float GetRuneRangedMultishotTotalPercentForUpgradeLevel(int upgradeLevel);
    static float GetRuneRangedMultishotPerArrowPercentForUpgradeLevel(int upgradeLevel);
    static float GetCurrentRuneMagicFireballChance();
    static float GetRuneMagicFireballChanceForUpgradeLevel(int upgradeLevel);
    static float GetCurrentRuneMagicFireballChancePercent();
    static float GetRuneMagicFireballChancePercentForUpgradeLevel(int upgradeLevel);
    static int GetRuneMagicFireballMaxAdditionalFireballsForUpgradeLevel(int upgradeLevel);
    static int GetRuneMagicFireballAdditionalSpawnCount();
    static int GetUniqueMagicCardCount();
    static float GetCurrentRuneMeleeWhirlwindDamageMultiplier();
    static float GetRuneMeleeWhirlwindDamageMultiplierForUpgradeLevel(int upgradeLevel);
    static int GetCurrentRuneMeleeWhirlwindEmpowermentStackCap();
    static int GetRuneMeleeWhirlwindEmpowermentStackCapForUpgradeLevel(int upgradeLevel);
    static float GetRuneMeleeWhirlwindEmpowermentBonusPercent();
    static int GetCurrentRuneRangedDamageOverTimePercent();
    static int GetRuneRangedDamageOverTimePercentForUpgradeLevel(int upgradeLevel);

    // Debuff values: step × level, levels below 1 counted as 1; an upgrade level L gives level L + 1.
    static int GetEffectiveRuneLevelFromUpgradeLevel(int upgradeLevel);
    static int CalculateRuneUpgradeValue(int level, int step);

    static int GetRuneMagicDebuffPowerPercent(int level);
    static float GetRuneMagicDebuffDurationSeconds(int level);
    static int GetRuneMagicDebuffStackCap(int level);
    static int GetRuneMagicDebuffPowerPercentForUpgradeLevel(int upgradeLevel);
    static float GetRuneMagicDebuffDurationSecondsForUpgradeLevel(int upgradeLevel);
    static int GetRuneMagicDebuffStackCapForUpgradeLevel(int upgradeLevel);
    static int GetCurrentRuneMagicDebuffPowerPercent();
    static float GetCurrentRuneMagicDebuffDurationSeconds();
    static int GetCurrentRuneMagicDebuffStackCap();

    static int GetRuneRangedDebuffPowerPercent(int level);
    static float GetRuneRangedDebuffDurationSeconds(int level);
    static int GetRuneRangedDebuffStackCap(int level);
    static int GetRuneRangedDebuffPowerPercentForUpgradeLevel(int upgradeLevel);
    static float GetRuneRangedDebuffDurationSecondsForUpgradeLevel(int upgradeLevel);
    static int GetRuneRangedDebuffStackCapForUpgradeLevel(int upgradeLevel);
    static int GetCurrentRuneRangedDebuffPowerPercent();
    static float GetCurrentRuneRangedDebuffDurationSeconds();
    static int GetCurrentRuneRangedDebuffStackCap();

    static int GetRuneMeleeDebuffPowerPercent(int level);
    static float GetRuneMeleeDebuffDurationSeconds(int level);
    static int GetRuneMeleeDebuffStackCap(int level);
    static int GetRuneMeleeDebuffPowerPercentForUpgradeLevel(int upgradeLevel);
    static float GetRuneMeleeDebuffDurationSecondsForUpgradeLevel(int upgradeLevel);
    static int GetRuneMeleeDebuffStackCapForUpgradeLevel(int upgradeLevel);
    static int GetCurrentRuneMeleeDebuffPowerPercent();
    static float GetCurrentRuneMeleeDebuffDurationSeconds();
    static int GetCurrentRuneMeleeDebuffStackCap();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Ticks the burns from the oldest on, about a fifth of them per frame.
    engine::Routine ProcessDamageOverTimeBuffs();
};
