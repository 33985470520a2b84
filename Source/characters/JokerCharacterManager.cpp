/*
 * Takes the hits on the jester and keeps the rune buffs that change them. TakeDamage multiplies an
 * amount, books and shows it, and for active hits adds the rune stacks that raise later hits.
 * Update starts a pass over the burns when none is running, drops expired stacks and hands the
 * rest to the buff row. Burn ticks come back through TakeDamage as inactive hits. activeBuffs
 * keeps one list per buff kind, newest first, and both expiry and the burn pass rely on that
 * order.
 */
#include "Source/characters/JokerCharacterManager.h"

#include <cstddef>
#include <limits>
#include <utility>

#include <glm/vec2.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/core/Random.h"
#include "Engine/core/Renderer.h"
#include "Engine/core/Time.h"
#include "Engine/core/Waits.h"
#include "Source/CardData.h"
#include "Source/characters/ArcaneHexBuff.h"
#include "Source/characters/BallisticMarkBuff.h"
#include "Source/characters/CrushingWoundBuff.h"
#include "Source/characters/CycloneEmpowermentBuff.h"
#include "Source/characters/FracturingGaleBuff.h"
#include "Source/characters/IDoTBuff.h"
#include "Source/characters/IncendiaryBurnBuff.h"
#include "Source/characters/JokerPlushieManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/lib/Vibro/MobileAchievements.h"
#include "Source/lib/animations/FlashManager.h"
#include "Source/ui/buffs/BuffRowController.h"
#include "Source/ui/floatingtext/FloatingTextController.h"
#include "Source/upgrades/Upgrade.h"

namespace {

// Looked up at each call, so a newly gained level counts from the next hit.
int RuneLevel(UpgradeKey key) { return GlobalDataStore::ds.runeUpgrades.GetUpgradeLevel(key); }

}  // namespace

void JokerCharacterManager::Awake()
{
    instance = this;
    // The lambda captures nothing and reads a static, so it stays valid after this manager is
    // destroyed.
    MobileAchievements::biggestDamageDealt = [] { return biggestDamageDealt; };
}

void JokerCharacterManager::Start()
{
    if (!animator) animator = GetComponent<engine::Animator>();
    // All renderers, inactive ones included, share this one copy, so a single flash colours the
    // whole jester and the source material stays unchanged.
    toFlash = material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
    for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetMaterial(toFlash);
    damageMultiplierCache.fill(MultiplierCacheEntry{});
}

void JokerCharacterManager::Update()
{
    // A pass with no burns to tick would end at once, so none is started then.
    const BuffLinkedList* burns = GetBuffs(BuffType::IncendiaryBurn);
    if (!processDamageOverTimeBuffs.IsRunning() && burns && !burns->IsEmpty())
        processDamageOverTimeBuffs = StartRoutine(ProcessDamageOverTimeBuffs());
    // Runs before the row is bound, so the row is not handed stacks that have already expired.
    CleanupExpiredBuffs();
    if (BuffRowController* row = buffRowController.Get()) row->Bind(activeBuffs);
    if (triggerDmg) {
        // Reset first, so setting the flag once deals one hit.
        triggerDmg = false;
        TakeDamage(5, DamageType::Melee, true);
    }
}

void JokerCharacterManager::OnDestroy()
{
    // Another manager may have taken the slot since; its registration must survive this one's end.
    if (instance == engine::Ref<JokerCharacterManager>(this)) instance.Reset();
}

void JokerCharacterManager::TakeDamage(const BigDecimal& amount, DamageType damageType, bool isActiveDamage)
{
    // From here on the multiplied damage is used for the total, the floating number and the
    // record; only the burn below starts from the plain amount.
    const BigDecimal dmg = ApplyDamageMultipliers(amount, damageType);
    GlobalDataStore::ds.jokerDamageTaken += dmg;

    if (engine::Animator* body = animator.Get()) body->SetTrigger(TAKE_DAMAGE_TRIGGER);
    if (toFlash) FlashManager::PlayFlashAnimation(toFlash, FLASH_PROPERTY, flashColor, flashDuration);

    const engine::Color color =
        cardData->GetColor(GetCardPowerTypeForDamageType(damageType)).value_or(engine::Color(1.0f));
    if (FloatingTextController::IsCanCreate())
        FloatingTextController::Create(NumberFormatter::FormatBigInteger(dmg), GetRandomPosNearHands(), color,
                                       DAMAGE_TEXT_SIZE, glm::vec2(0.0f), DAMAGE_TEXT_FADE_MS);

    if (JokerPlushieManager* plushie = jokerPlushieManager.Get(); plushie && plushie->IsActiveAndEnabled())
        plushie->PlayDamageAnim();

    if (dmg > biggestDamageDealt) biggestDamageDealt = dmg;

    // A hit's own debuff comes after the hit was multiplied, so it never boosts that hit.
    if (isActiveDamage) {
        MaybeApplyRuneBuff(damageType);
        // Gets the amount before multipliers, because each burn tick passes through TakeDamage and
        // is multiplied there; passing dmg would multiply it twice.
        MaybeApplyRangedDamageOverTime(damageType, amount);
    }
}

// Reuses one multiplier per damage type for DamageMultiplierCacheFrames frames, so a stack added
// or dropped meanwhile shows in hits only once that entry is stale. An entry stored at frame 100
// with a window of 10 would serve frames 100 to 109.
BigDecimal JokerCharacterManager::ApplyDamageMultipliers(const BigDecimal& amount, DamageType damageType)
{
    const auto index = static_cast<std::size_t>(damageType);
    const std::int64_t frame = engine::Time::FrameCount();
    if (index < damageMultiplierCache.size()) {
        const MultiplierCacheEntry& entry = damageMultiplierCache[index];
        // The sentinel is compared, never subtracted from, and a clock that went back (a new
        // application in the same process) counts as stale.
        if (entry.frame != MultiplierCacheEntry::NEVER && frame >= entry.frame &&
            frame - entry.frame < DamageMultiplierCacheFrames)
            return amount * entry.multiplier;
    }
    // The three factors multiply one another, while the buffs' percents were already summed inside
    // the last one.
    const BigDecimal multiplier = GetAllDamageMultiplier() * GetRuneStockDamageMultiplier() *
                                  BigDecimal(static_cast<double>(GetBuffBonusMultiplier(damageType)));
    if (index < damageMultiplierCache.size()) damageMultiplierCache[index] = {multiplier, frame};
    return amount * multiplier;
}

// Sums the percents over all kinds and stacks before scaling: three stacks of 10 and two of 5 give
// 40 percent, a factor of 1.4. Without stacks the factor is 1.
float JokerCharacterManager::GetBuffBonusMultiplier(DamageType damageType) const
{
    float percent = 0;
    for (const auto& [type, stacks] : activeBuffs)
        stacks.ForEach([&](const IBuff& buff) { percent += buff.GetBonusPercent(damageType); });
    return 1.0f + percent / 100.0f;
}

// Adds the newest stack of a kind, building it from the kind when buff is null, and then checks
// for a crack. A cap below 1 adds nothing.
void JokerCharacterManager::AddBuffStack(BuffType buffType, int stackCap, std::shared_ptr<IBuff> buff)
{
    if (stackCap < 1) return;
    BuffLinkedList& stacks = activeBuffs[buffType];
    // At the cap the oldest stack makes room, so with a cap of 3 a fourth hit keeps the count at 3
    // but replaces the stack closest to expiry.
    if (stacks.Count() >= static_cast<std::size_t>(stackCap)) stacks.RemoveLast();
    if (!buff) buff = CreateBuffInstance(buffType);
    if (!buff) return;
    stacks.AddFirst(std::move(buff));
    TryHandleBuffCrack(stacks);
}

std::shared_ptr<IBuff> JokerCharacterManager::CreateBuffInstance(BuffType buffType) const
{
    const double now = BaseRuneBuff::Now();
    switch (buffType) {
    case BuffType::ArcaneHex: return std::make_shared<ArcaneHexBuff>(now);
    case BuffType::BallisticMark: return std::make_shared<BallisticMarkBuff>(now);
    case BuffType::CrushingWound: return std::make_shared<CrushingWoundBuff>(now);
    case BuffType::FracturingGale: return std::make_shared<FracturingGaleBuff>(now);
    case BuffType::CycloneEmpowerment: return std::make_shared<CycloneEmpowermentBuff>(now);
    // A burn needs the damage of its hit, which the kind alone cannot give, so the caller must
    // pass a finished buff.
    case BuffType::IncendiaryBurn: break;
    }
    return nullptr;
}

void JokerCharacterManager::TryHandleBuffCrack(BuffLinkedList& stacks)
{
    // Held here: cracking clears the list, which would otherwise free the buff inside its own call.
    const std::shared_ptr<IBuff> newest = stacks.First();
    if (!newest) return;
    const int threshold = newest->GetCrackStackThreshold();
    // A threshold of 0 means the kind never cracks, so it must be ruled out before the count is
    // compared.
    if (threshold > 0 && stacks.Count() >= static_cast<std::size_t>(threshold)) newest->OnCrack(*this, stacks);
}

void JokerCharacterManager::CleanupExpiredBuffs()
{
    // Stacks of one kind share a duration and lie in order of age, so the first live one from the
    // old end proves that the newer ones live too.
    for (auto& [type, stacks] : activeBuffs)
        while (!stacks.IsEmpty() && stacks.Last()->IsExpired()) stacks.RemoveLast();
}

const BuffLinkedList* JokerCharacterManager::GetBuffs(BuffType buffType) const
{
    const auto it = activeBuffs.find(buffType);
    return it == activeBuffs.end() ? nullptr : &it->second;
}

glm::vec3 JokerCharacterManager::GetRandomPosNearHands() const
{
    // A scene without boxes shows the numbers at the jester rather than failing every hit.
    if (spawnTextBounds.empty()) return GetTransform().GetPosition();
    return RandomPointInBox(spawnTextBounds[static_cast<std::size_t>(
        engine::Random::Range(static_cast<int>(spawnTextBounds.size())))]);
}

glm::vec3 JokerCharacterManager::RandomPointInBox(const TextSpawnBox& box)
{
    // Range takes offsets from the centre, so a box 2 wide reaches 1 to either side.
    const glm::vec3 half = box.size * 0.5f;
    const glm::vec3 local{box.center.x + engine::Random::Range(-half.x, half.x),
                          box.center.y + engine::Random::Range(-half.y, half.y),
                          box.center.z + engine::Random::Range(-half.z, half.z)};
    const engine::GameObject* object = box.object.Get();
    // The box is in its object's local space; without an object its coordinates are taken as world
    // coordinates.
    return object ? object->GetTransform().TransformPoint(local) : local;
}

// Each damage type leaves its own debuff, which raises the other two types and not itself.
void JokerCharacterManager::MaybeApplyRuneBuff(DamageType damageType)
{
    switch (damageType) {
    case DamageType::Melee:
        if (RuneLevel(UpgradeKey::RuneMeleeDebuff) > 0)
            AddBuffStack(BuffType::CrushingWound, GetCurrentRuneMeleeDebuffStackCap(), nullptr);
        break;
    case DamageType::Ranged:
        if (RuneLevel(UpgradeKey::RuneRangedDebuff) > 0)
            AddBuffStack(BuffType::BallisticMark, GetCurrentRuneRangedDebuffStackCap(), nullptr);
        break;
    case DamageType::Magic:
        if (RuneLevel(UpgradeKey::RuneMagicDebuff) > 0)
            AddBuffStack(BuffType::ArcaneHex, GetCurrentRuneMagicDebuffStackCap(), nullptr);
        break;
    }
}

void JokerCharacterManager::MaybeApplyRangedDamageOverTime(DamageType damageType, const BigDecimal& appliedDamage)
{
    if (damageType != DamageType::Ranged || RuneLevel(UpgradeKey::RuneRangedDamageOverTime) <= 0) return;
    // 200 damage at 50 percent over five ticks makes 100 in all, 20 per tick.
    const BigDecimal damagePerTick = appliedDamage * BigDecimal(GetCurrentRuneRangedDamageOverTimePercent()) /
                                     BigDecimal(100) / BigDecimal(RANGED_DOT_TICK_COUNT);
    // The cap is as good as none, so each ranged hit keeps its own burn instead of pushing out an
    // older one with ticks still to deal.
    AddBuffStack(BuffType::IncendiaryBurn, std::numeric_limits<int>::max(),
                 std::make_shared<IncendiaryBurnBuff>(BaseRuneBuff::Now(), damagePerTick, RANGED_DOT_TICK_COUNT));
}

void JokerCharacterManager::OnWhirlwindDamageTick()
{
    // The cap equals the crack threshold; a lower one would drop old stacks before the count could
    // ever reach it.
    if (RuneLevel(UpgradeKey::RuneMeleeWhirlwindResonance) > 0)
        AddBuffStack(BuffType::FracturingGale, RUNE_MELEE_WHIRLWIND_CRACK_STACK_THRESHOLD, nullptr);
}

// Walks the burns from oldest to newest, spread over frames to limit the work in each. Update
// starts the next pass once this one has ended, and a burn reached late catches up its missed
// ticks itself.
engine::Routine JokerCharacterManager::ProcessDamageOverTimeBuffs()
{
    const BuffLinkedList* burns = GetBuffs(BuffType::IncendiaryBurn);
    if (!burns || burns->IsEmpty()) co_return;
    // Fixed for the whole pass: 100 burns go 20 a frame over five frames, 12 go 2 a frame over
    // six. Below five burns this is 0, and the check after each burn then yields every time,
    // giving one burn a frame.
    const std::size_t batchSize = burns->Count() / 5;
    // The walk holds its node, so stacks added, dropped or cracked between frames never leave it
    // dangling: a node cut out of the list meanwhile has no newer neighbour, which ends the walk.
    BuffLinkedList::NodePtr node = burns->LastNode();
    std::size_t batch = 0;
    while (node) {
        if (auto* dot = dynamic_cast<IDoTBuff*>(node->buff.get())) dot->TryApplyTick(*this);
        if (++batch >= batchSize) {
            co_await engine::WaitForNextFrame();
            batch = 0;
        }
        // Read only after the wait, so burns added at the new end meanwhile are still reached in
        // this pass.
        node = BuffLinkedList::Newer(node);
    }
}
