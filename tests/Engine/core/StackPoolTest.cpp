/*
 * Follows objects through a pool that keeps one inactive object, using hooks that switch them on
 * and off and log their destruction.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/StackPool.h"

namespace {

using engine::GameObject;
using engine::StackPool;

TEST(StackPool, ReusesLastReleasedHooksRunAndExtrasAreDestroyed) {
    engine::Application app;
    GameObject* parent = GameObject::Create("pool");
    std::vector<std::string> log;
    // The hooks create, take out, put back and destroy an object, in that order. The final 1
    // limits how many inactive objects are kept.
    StackPool<GameObject*> pool(
        {[&] { return parent->CreateChild("clone"); }, [&](GameObject*& o) { o->SetActive(true); },
         [&](GameObject*& o) { o->SetActive(false); },
         [&](GameObject*& o) {
             log.push_back("destroy");
             o->Destroy();
         }},
        true, 10, 1);

    GameObject* a = pool.Get();
    GameObject* b = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2);
    pool.Release(a);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_THROW(pool.Release(a), std::logic_error);
    // The only place is already taken by a, so b is destroyed and leaves the total count.
    pool.Release(b);
    EXPECT_EQ(log, (std::vector<std::string>{"destroy"})) << "only one inactive object is kept";
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->IsActiveSelf());

    GameObject* leased = nullptr;
    {
        // The lease releases its object when this block ends.
        auto lease = pool.Get(leased);
        EXPECT_EQ(pool.CountActive(), 2);
    }
    EXPECT_FALSE(leased->IsActiveSelf()) << "the lease released its object";
    pool.Clear();
    EXPECT_EQ(pool.CountInactive(), 0);
    // Three objects were created; b and the leased one have been destroyed, so only a is still
    // counted.
    EXPECT_EQ(pool.CountAll(), 1);
}

}  // namespace
