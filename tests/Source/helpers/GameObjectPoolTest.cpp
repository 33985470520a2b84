/*
 * Exercises a pool that clones a template under a parent, hands the clones out and takes them back
 * inactive for reuse. The tests follow one object through borrowing, release, destruction and
 * clearing, then check that pools looked up by key are shared and that a lost parent is reported.
 * Frames are run after destroying or clearing so that the removal has taken effect before the next
 * check.
 */
#include "Source/helpers/GameObjectPool.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"

namespace {

using engine::GameObject;
using Handle = GameObjectPool::Handle;

// Members are initialised in the order written, so the application exists before the two objects
// are created.
struct GameObjectPoolTest : ::testing::Test {
    engine::Application app;
    GameObject* parent = GameObject::Create("pool parent");
    GameObject* templateObject = GameObject::Create("template");
};

TEST_F(GameObjectPoolTest, ClonesUnderItsParentAndReusesWhatComesBack) {
    GameObjectPool pool(templateObject, parent);
    Handle first = pool.Get();
    ASSERT_TRUE(first);
    EXPECT_NE(first.Get(), templateObject);
    EXPECT_EQ(first->GetParent(), parent);
    EXPECT_TRUE(first->IsActiveSelf());

    pool.Release(first);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_THROW(pool.Release(first), std::logic_error) << "released twice";
    EXPECT_EQ(pool.Get(), first);

    {
        Handle borrowed;
        const auto lease = pool.Get(borrowed);
        // The first object is out, so the pool has to make another clone.
        EXPECT_NE(borrowed, first);
    }
    EXPECT_EQ(pool.CountInactive(), 1) << "the lease gave its object back";

    // Two objects are pooled now, and one of them is destroyed behind the pool's back.
    pool.Release(first);
    first->Destroy();
    app.RunFrame(0.01f);
    Handle fresh = pool.Get();
    EXPECT_TRUE(fresh) << "an object destroyed while pooled is skipped";

    pool.Release(fresh);
    pool.Clear();
    app.RunFrame(0.01f);
    EXPECT_FALSE(fresh.IsAlive());
    EXPECT_EQ(parent->GetChildCount(), 0u);
}

TEST_F(GameObjectPoolTest, KeyedPoolsAreMadeOnceWhateverTemplateIsPassedLater) {
    GameObjectPool& made = GameObjectPool::Get("coins", templateObject, parent);
    // The key is taken already, so the other template and the null parent have no effect; the last
    // check still finds the original parent.
    GameObjectPool& again = GameObjectPool::Get("coins", GameObject::Create("other"), nullptr);
    EXPECT_EQ(&made, &again);
    EXPECT_NE(&GameObjectPool::Get("cards", templateObject, parent), &made);
    EXPECT_EQ(again.Get()->GetParent(), parent);
}

TEST_F(GameObjectPoolTest, AGoneParentFailsClearly) {
    GameObjectPool pool(templateObject, parent);
    parent->Destroy();
    // Lets the destruction finish, so the pool meets a parent that is really gone.
    app.RunFrame(0.01f);
    EXPECT_THROW(pool.Get(), std::logic_error);
}

}  // namespace
