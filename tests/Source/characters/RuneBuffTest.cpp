/*
 * Follows rune debuffs, burns and whirlwind stacks from the hit that creates them to their expiry.
 * A hit adds a stack to a list kept per buff kind, newest first; frames drop expired stacks from
 * the old end, tick burns and refresh the buff row. Durations, powers and tooltips are read from
 * the current rune levels, so a level set later also affects stacks already held. Tests usually
 * set the game time and then run a frame, because a new time has no effect until a frame handles
 * it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Source/characters/ArcaneHexBuff.h"
#include "Source/characters/BallisticMarkBuff.h"
#include "Source/characters/CrushingWoundBuff.h"
#include "Source/characters/CycloneEmpowermentBuff.h"
#include "Source/characters/IncendiaryBurnBuff.h"
#include "Source/data/GameTimeManager.h"
#include "Source/ui/buffs/BuffRowController.h"
#include "tests/Source/characters/JesterFixture.h"

namespace {

using RuneBuffs = JesterFixture;

TEST_F(RuneBuffs, AnUnlockedCrushingWoundStacksFiveTimesAndRaisesTheOtherTypes)
{
    SetRuneLevel(UpgradeKey::RuneMeleeDebuff, 1);
    for (int i = 0; i < 5; ++i) {
        // Start times 0 to 0.4 s stay within the 2 s duration and tell the stacks apart, so the
        // last check can see which one was dropped.
        SetGameTime(0.1 * i);
        Hit(100, DamageType::Melee);
    }
    EXPECT_EQ(Stacks(BuffType::CrushingWound), 5u);
    // The melee multiplier was worked out at the first hit and is reused for five frames. After
    // them the melee hit below gets a fresh one with the wounds in place, and still deals 100. The
    // other types gain 5 stacks × 5 percent = 25 percent.
    Frames(5);
    EXPECT_EQ(Hit(100, DamageType::Ranged), BigDecimal(125));
    EXPECT_EQ(Hit(100, DamageType::Magic), BigDecimal(125));
    EXPECT_EQ(Hit(100, DamageType::Melee), BigDecimal(100)) << "the wound does not raise its own type";

    const BuffLinkedList& stacks = *jester->GetBuffs(BuffType::CrushingWound);
    EXPECT_EQ(stacks.Count(), 5u) << "the sixth melee hit dropped the oldest stack";
    // The sixth hit came at 0.4 s with the cap of 5 reached, so the stack from 0 s went and the
    // one from 0.1 s is now the oldest.
    EXPECT_DOUBLE_EQ(stacks.Last()->StartTime(), 0.1);
}

TEST_F(RuneBuffs, ADurationUpgradeLengthensTheStacksAlreadyOnTheJester)
{
    SetRuneLevel(UpgradeKey::RuneMagicDebuff, 1);
    Hit(100, DamageType::Magic);
    SetGameTime(2.5);
    // Raised before the next frame: at 2.5 s the stack is past its old 2 s, and a frame run first
    // would remove it.
    SetRuneLevel(UpgradeKey::RuneMagicDebuffDuration, 1);
    Frames(1);
    EXPECT_EQ(Stacks(BuffType::ArcaneHex), 1u) << "now 4 s instead of 2 s";
    // Exactly 4 s old: a stack is gone once its age reaches the duration, not only after it.
    SetGameTime(4.0);
    Frames(1);
    EXPECT_EQ(Stacks(BuffType::ArcaneHex), 0u) << "expired stacks leave from the old end";
    EXPECT_NE(jester->GetBuffs(BuffType::ArcaneHex), nullptr) << "the empty list stays";
}

TEST_F(RuneBuffs, TwentyFiveWhirlwindTicksCrackIntoOneEmpowerment)
{
    SetRuneLevel(UpgradeKey::RuneMeleeWhirlwindResonance, 1);
    for (int i = 0; i < 24; ++i) jester->OnWhirlwindDamageTick();
    EXPECT_EQ(Stacks(BuffType::FracturingGale), 24u);
    // The 25th tick uses up the whole gale and turns it into one empowerment.
    jester->OnWhirlwindDamageTick();
    EXPECT_EQ(Stacks(BuffType::FracturingGale), 0u);
    ASSERT_EQ(Stacks(BuffType::CycloneEmpowerment), 1u);
    Frames(5);
    // 100 × (1 + 9900 / 100) = 10000.
    EXPECT_EQ(Hit(100, DamageType::Melee), BigDecimal(10000)) << "melee hits are multiplied by 100";

    SetGameTime(6.0);
    for (int i = 0; i < 25; ++i) jester->OnWhirlwindDamageTick();
    const BuffLinkedList& empowerments = *jester->GetBuffs(BuffType::CycloneEmpowerment);
    ASSERT_EQ(empowerments.Count(), 1u) << "the cap is the resonance level";
    EXPECT_DOUBLE_EQ(empowerments.First()->StartTime(), 6.0) << "the second crack restarts the 10 s";
    // Counted from 6 s, the empowerment is 9 s old at 15 s and remains, and 10 s old at 16 s and
    // goes. Counted from the first crack, it would already be gone at 15 s.
    SetGameTime(15.0);
    Frames(1);
    EXPECT_EQ(Stacks(BuffType::CycloneEmpowerment), 1u);
    SetGameTime(16.0);
    Frames(1);
    EXPECT_EQ(Stacks(BuffType::CycloneEmpowerment), 0u);
}

TEST_F(RuneBuffs, ARangedHitLeavesABurnOfItsRawDamageTimesTheLevel)
{
    SetRuneLevel(UpgradeKey::RuneRangedDamageOverTime, 2);
    SetRuneLevel(UpgradeKey::RuneAllDamageBoost, 1);
    Hit(1000, DamageType::Ranged);
    const auto burn =
        std::dynamic_pointer_cast<IncendiaryBurnBuff>(jester->GetBuffs(BuffType::IncendiaryBurn)->First());
    ASSERT_NE(burn, nullptr);
    // 200 percent of 1000 is 2000, spread over 5 ticks. The boost must stay out of it, because a
    // tick is multiplied when it lands and would otherwise be boosted twice.
    EXPECT_EQ(burn->damagePerTick, BigDecimal(400)) << "taken before the multipliers";
    EXPECT_DOUBLE_EQ(burn->nextTickTime, 3.0);

    // Ticks missed between passes are caught up at once.
    SetGameTime(9.5);
    const BigDecimal before = Damage();
    Frames(1);
    // Ticks were due at 3, 6 and 9 s, so one pass deals 3 × 400 = 1200 before the boost.
    EXPECT_EQ(burn->ticksApplied, 3);
    EXPECT_EQ(Damage() - before, BigDecimal(1200) * BigDecimal(static_cast<double>(1.1f)));
    // Only the tick of 12 s has come due since; the fifth and last waits for 15 s, when the burn
    // also ends.
    SetGameTime(14.9);
    Frames(2);
    EXPECT_EQ(burn->ticksApplied, 4);
    EXPECT_EQ(Stacks(BuffType::IncendiaryBurn), 1u);
}

TEST_F(RuneBuffs, BurnsNeitherTickNorExpireWhileTheGameIsPaused)
{
    // Here a component drives the game clock; with the clock set by hand, time would stand still
    // even without a pause.
    engine::GameObject::Create("clock")->AddComponent<GameTimeManager>();
    Frames(1);
    SetRuneLevel(UpgradeKey::RuneRangedDamageOverTime, 1);
    Hit(100, DamageType::Ranged);
    GameTimeManager::Pause();
    const BigDecimal before = Damage();
    // 1200 frames are 20 s, longer than the burn's whole 15 s, so a running clock would show both
    // as ticks and as an expired stack.
    for (int i = 0; i < 1200; ++i) app.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Damage(), before);
    EXPECT_EQ(Stacks(BuffType::IncendiaryBurn), 1u);
    // The pause is static state, so it is undone here to keep it from reaching the next test.
    GameTimeManager::Unpause();
    GameTimeManager::slowTimeStack.clear();
}

TEST_F(RuneBuffs, TooltipsDescribeTheStacksWithCurrentLevels)
{
    SetRuneLevel(UpgradeKey::RuneRangedDamageOverTime, 1);
    // The text comes from the rune level and the stack count, not from this burn's own damage: 100
    // percent at level 1 × 3 stacks = 300.
    const IncendiaryBurnBuff burn(0.0, 10, 5);
    EXPECT_EQ(burn.GetTooltipDescription("BUFF_INCENDIARY_BURN_DESCRIPTION", 3),
              "Incendiary Burn: burns for 300% of the arrows' damage, a tick every 3 s for 15 s.");
    const CycloneEmpowermentBuff cyclone(0.0);
    EXPECT_EQ(cyclone.GetTooltipDescription("BUFF_CYCLONE_EMPOWERMENT_DESCRIPTION", 1),
              "Cyclone Empowerment: melee hits deal 100 times the damage for 10 s.");
}

TEST_F(RuneBuffs, EachDebuffReadsItsOwnRuneAndRaisesTheOtherTwoTypes)
{
    // Different levels per rune, so a debuff reading another rune's values shows.
    SetRuneLevel(UpgradeKey::RuneMeleeDebuffPower, 0);
    SetRuneLevel(UpgradeKey::RuneRangedDebuffPower, 1);
    SetRuneLevel(UpgradeKey::RuneMagicDebuffPower, 2);
    SetRuneLevel(UpgradeKey::RuneMeleeDebuffDuration, 2);
    SetRuneLevel(UpgradeKey::RuneRangedDebuffDuration, 0);
    SetRuneLevel(UpgradeKey::RuneMagicDebuffDuration, 1);
    struct Case {
        std::shared_ptr<IBuff> debuff;
        DamageType ownType;
        float power, duration;
        std::string key, tooltip;
    };
    // Power is 5 + 5 × level and duration 2 + 2 × level, so power levels 0, 1, 2 give 5, 10, 15
    // and duration levels 2, 0, 1 give 6, 2, 4 s. The bonus is per stack, while the tooltips are
    // asked for 3 stacks: 15, 30 and 45 percent.
    const Case cases[] = {
        {std::make_shared<CrushingWoundBuff>(0.0), DamageType::Melee, 5, 6, "BUFF_CRUSHING_WOUND_DESCRIPTION",
         "Crushing Wound: ranged and magic hits deal 15% more damage."},
        {std::make_shared<BallisticMarkBuff>(0.0), DamageType::Ranged, 10, 2, "BUFF_BALLISTIC_MARK_DESCRIPTION",
         "Ballistic Mark: melee and magic hits deal 30% more damage."},
        {std::make_shared<ArcaneHexBuff>(0.0), DamageType::Magic, 15, 4, "BUFF_ARCANE_HEX_DESCRIPTION",
         "Arcane Hex: melee and ranged hits deal 45% more damage."},
    };
    for (const auto& c : cases) {
        for (const DamageType type : {DamageType::Melee, DamageType::Ranged, DamageType::Magic})
            EXPECT_FLOAT_EQ(c.debuff->GetBonusPercent(type), type == c.ownType ? 0 : c.power) << c.key;
        EXPECT_FLOAT_EQ(c.debuff->GetDuration(), c.duration) << c.key;
        EXPECT_EQ(c.debuff->GetTooltipDescription(c.key, 3), c.tooltip);
    }
}

TEST_F(RuneBuffs, TheBuffRowShowsOneIconPerKindWithTheNewestStacksTimeLeft)
{
    auto* row = engine::GameObject::Create("buffs")->AddComponent<BuffRowController>();
    jester->buffRowController = row;
    SetRuneLevel(UpgradeKey::RuneMeleeDebuff, 1);
    Hit(1, DamageType::Melee);
    SetGameTime(1.5);
    Hit(1, DamageType::Melee);
    Frames(1);
    ASSERT_EQ(row->GetIcons().size(), 1u);
    const BuffIcon& icon = row->GetIcons().front();
    EXPECT_EQ(icon.buffType, BuffType::CrushingWound);
    EXPECT_EQ(icon.stacks, 2);
    // The newest stack began at 1.5 s and lasts 2 s, so 2 s remain. At 2.5 s the stack from 0 s
    // has expired and this one has 1 s left.
    EXPECT_FLOAT_EQ(icon.remainingSeconds, 2.0f);
    EXPECT_EQ(icon.tooltip, "Crushing Wound: ranged and magic hits deal 10% more damage.");
    SetGameTime(2.5);
    Frames(1);
    ASSERT_EQ(row->GetIcons().size(), 1u);
    EXPECT_EQ(row->GetIcons().front().stacks, 1);
    EXPECT_FLOAT_EQ(row->GetIcons().front().remainingSeconds, 1.0f);
}

// The burn pass walks its list across frames; stacks cracked, dropped or cleared meanwhile must
// end the walk, not leave it on a freed node.
TEST_F(RuneBuffs, ABurnListChangedDuringAPassEndsTheWalkSafely)
{
    SetRuneLevel(UpgradeKey::RuneRangedDamageOverTime, 1);
    for (int i = 0; i < 10; ++i) Hit(100, DamageType::Ranged);
    SetGameTime(3.0);
    const BigDecimal before = Damage();
    Frames(1);
    // A burn ticks for 20, and the first frame of the pass handles two of the ten. The other eight
    // wait, so the pass is still running when the list is cleared below.
    EXPECT_EQ(Damage() - before, BigDecimal(40)) << "a fifth of the ten burns per frame";
    ASSERT_TRUE(jester->processDamageOverTimeBuffs.IsRunning());

    jester->activeBuffs[BuffType::IncendiaryBurn].Clear();
    for (int i = 0; i < 3; ++i) Hit(100, DamageType::Ranged);
    // Taken after the three new hits, so their own damage is not mistaken for burn ticks. Their
    // burns start at 3 s and first tick at 6 s.
    const BigDecimal cleared = Damage();
    Frames(1);
    EXPECT_EQ(Damage(), cleared) << "the walk ended on its cut-loose node";
    EXPECT_FALSE(jester->processDamageOverTimeBuffs.IsRunning());
    SetGameTime(6.0);
    // With three burns the pass handles one per frame, so three frames deal 3 × 20.
    Frames(3);
    EXPECT_EQ(Damage() - cleared, BigDecimal(60)) << "the new burns tick in later passes";
}

TEST(BuffLinkedList, KeepsNewestFirstAndCutsRemovedNodesLoose)
{
    BuffLinkedList list;
    for (int i = 0; i < 3; ++i) list.AddFirst(std::make_shared<CycloneEmpowermentBuff>(i));
    EXPECT_DOUBLE_EQ(list.First()->StartTime(), 2.0);
    EXPECT_DOUBLE_EQ(list.Last()->StartTime(), 0.0);
    // Holding the node keeps it alive after its removal, as a burn pass does between frames. Its
    // link to the newer node must be cut, or a pass could walk on from a node that has left the
    // list.
    const BuffLinkedList::NodePtr oldest = list.LastNode();
    list.RemoveLast();
    EXPECT_EQ(BuffLinkedList::Newer(oldest), nullptr);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_DOUBLE_EQ(list.Last()->StartTime(), 1.0);
    list.RemoveLast();
    list.RemoveLast();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.First(), nullptr);
    // Removing from an empty list does nothing.
    list.RemoveLast();

    // A long list is freed without a recursion as deep as the list.
    for (int i = 0; i < 200000; ++i) list.AddFirst(std::make_shared<CycloneEmpowermentBuff>(i));
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
