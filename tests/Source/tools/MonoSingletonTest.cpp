/*
 * Tests how a one-per-type component gets registered, looked up, created and dropped, using two
 * small types that differ in whether creation alone registers them. A component is added to a
 * fresh game object, the static calls on its type are made, and the results are checked through
 * pointers, counters and captured log messages. The registration is shared per type, so the order
 * of adding, looking up and destroying decides what a test sees. Where an object has to be really
 * gone, a frame is run after Destroy.
 */
#include "Source/tools/MonoSingleton.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"
#include "Engine/core/Ref.h"

namespace singletontest {

// Registers itself in its creation step, as most singletons do.
class Probe : public MonoSingleton<Probe> {
public:
    // Counts runs of Init, which tells a registered instance (1) from a rejected duplicate (0).
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

// Brings its own creation step, so only a lookup or CreateInstance registers it.
class Unregistered : public MonoSingleton<Unregistered> {
protected:
    void Awake() override {}
};

}  // namespace singletontest

using singletontest::Probe;
using singletontest::Unregistered;

namespace {

// The lookup message has no colon after the tag while both CreateInstance messages do, so counting
// one text never counts the other route.
const std::string LOOKUP_ERROR =
    "[MonoSingleton] Something went really wrong - there should never be more than 1 singletontest.Unregistered! "
    "Reopening the scene might fix it. ";
const std::string CREATE_ERROR =
    "[MonoSingleton]: Something went really wrong - there should never be more than 1 singletontest.Unregistered! "
    "Reopening the scene might fix it. ";
const std::string CREATE_WARNING =
    "[MonoSingleton]: You trying to create instance of singletontest.Unregistered, but it is already existing!";

// Gives the component an object of its own, so destroying one candidate leaves the others alone.
// The creation step has already run when this returns: a Probe is registered by then.
template <typename T>
T* AddOnNewObject(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

class MonoSingletonTest : public ::testing::Test {
protected:
    // Declared before the application, so it is built first and destroyed last and is in place for
    // the application's whole life.
    engine::LogCapture log;
    engine::Application app;
};

TEST_F(MonoSingletonTest, LookupRegistersTheFoundInstanceAndReportsDuplicatesOnce) {
    Unregistered* first = AddOnNewObject<Unregistered>("a");
    // Adding the component was not enough, because the overridden Awake skips the registration.
    // The Instance call below is what registers it.
    EXPECT_FALSE(Unregistered::HasInstance());
    EXPECT_EQ(Unregistered::Instance(), first);
    EXPECT_TRUE(Unregistered::HasInstance());
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);

    // A second one while the first is registered: the fast path never searches.
    Unregistered* second = AddOnNewObject<Unregistered>("b");
    EXPECT_EQ(Unregistered::Instance(), first);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);

    // Once the registered one is destroyed, the next lookup searches and finds the other.
    first->GetGameObject()->Destroy();
    // No frame has run yet, so an instance that is merely marked for destruction already counts as
    // absent.
    EXPECT_FALSE(Unregistered::HasInstance());
    EXPECT_EQ(Unregistered::Instance(), second);
    AddOnNewObject<Unregistered>("c");
    app.RunFrame(0.25f);
    EXPECT_EQ(Unregistered::Instance(), second);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);
}

// The first lookup searches, finds two, logs and registers one. The second takes the registered
// one without searching, which is why two calls give one error.
TEST_F(MonoSingletonTest, LookupWithTwoCandidatesPicksOneLogsOnceAndDestroysNothing) {
    Unregistered* first = AddOnNewObject<Unregistered>("a");
    Unregistered* second = AddOnNewObject<Unregistered>("b");
    EXPECT_EQ(Unregistered::Instance(), first);
    EXPECT_EQ(Unregistered::Instance(), first);
    app.RunFrame(0.25f);
    EXPECT_EQ(log.Count(spdlog::level::err, LOOKUP_ERROR), 1u);
    EXPECT_FALSE(first->IsDestroying());
    EXPECT_FALSE(second->IsDestroying());
}

TEST_F(MonoSingletonTest, InactiveObjectsAreNotFound) {
    engine::GameObject* hidden = engine::GameObject::Create("hidden");
    // Deactivated before the component is added, so the component is at no time on an active
    // object.
    hidden->SetActive(false);
    hidden->AddComponent<Unregistered>();
    EXPECT_EQ(Unregistered::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, CreateInstanceReturnsAnExistingOneWithAWarning) {
    Unregistered* first = AddOnNewObject<Unregistered>("a");
    // The component exists but is not registered, so CreateInstance has to search for it. The root
    // count of 1 below shows that no extra object was made.
    EXPECT_EQ(Unregistered::CreateInstance(false), first);
    EXPECT_EQ(log.Count(spdlog::level::warn, CREATE_WARNING), 1u);
    EXPECT_EQ(log.Count(spdlog::level::err, CREATE_ERROR), 0u);
    EXPECT_EQ(app.GetSceneManager().GetActiveScene()->GetRootCount(), 1u);

    first->GetGameObject()->Destroy();
    // The frame removes the destroyed object, so the search below meets just the two new ones. The
    // log is not reset: the warning count goes from 1 to 2, and the error appears for the first
    // time because two candidates were found.
    app.RunFrame(0.25f);
    Unregistered* a = AddOnNewObject<Unregistered>("a");
    AddOnNewObject<Unregistered>("b");
    EXPECT_EQ(Unregistered::CreateInstance(false), a);
    EXPECT_EQ(log.Count(spdlog::level::warn, CREATE_WARNING), 2u);
    EXPECT_EQ(log.Count(spdlog::level::err, CREATE_ERROR), 1u);
    EXPECT_EQ(app.GetSceneManager().GetActiveScene()->GetRootCount(), 2u);
}

TEST_F(MonoSingletonTest, CreateInstanceMakesANamedSurvivingObjectAndRaisesTheNoticeOnce) {
    std::vector<Probe*> heard;
    // Subscribed before anything exists, so the handler waits for the registration that
    // CreateInstance brings about.
    Probe::SubscribeOnInstance([&heard](Probe* p) { heard.push_back(p); });

    Probe* created = Probe::CreateInstance(true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject()->GetName(), "Probe");
    EXPECT_EQ(created->GetGameObject()->GetScene(), &app.GetSceneManager().GetDontDestroyOnLoadScene());
    EXPECT_EQ(created->inits, 1);
    EXPECT_EQ(heard, std::vector<Probe*>{created});
    EXPECT_TRUE(Probe::AwakeDone());

    // The instance is registered by now, so it comes back without the warning that an existing but
    // unregistered one causes, and neither Init nor the notice runs again.
    EXPECT_EQ(Probe::CreateInstance(true), created);
    EXPECT_EQ(created->inits, 1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);
}

TEST_F(MonoSingletonTest, SecondInstanceRemovesItselfSilently) {
    Probe* first = AddOnNewObject<Probe>("a");
    Probe* second = AddOnNewObject<Probe>("b");
    EXPECT_TRUE(second->GetGameObject()->IsDestroying());
    // Read before the frame runs, as the duplicate may be freed after it. Zero shows that the
    // duplicate was turned away before its Init.
    EXPECT_EQ(second->inits, 0);
    app.RunFrame(0.25f);
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_EQ(app.GetSceneManager().GetActiveScene()->GetRootCount(), 1u);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);
}

TEST_F(MonoSingletonTest, SubscribersRunOnceAtTheNextRegistrationOrAtOnce) {
    int early = 0;
    int late = 0;
    Probe::SubscribeOnInstance([&early](Probe*) { ++early; });
    EXPECT_EQ(early, 0);

    Probe* first = AddOnNewObject<Probe>("a");
    EXPECT_EQ(early, 1);
    // An instance is registered already, so the handler runs inside this call instead of being
    // kept for later.
    Probe::SubscribeOnInstance([&late, first](Probe* p) {
        EXPECT_EQ(p, first);
        ++late;
    });
    EXPECT_EQ(late, 1);

    // A later registration does not call the subscribers of the earlier one again.
    first->GetGameObject()->Destroy();
    app.RunFrame(0.25f);
    AddOnNewObject<Probe>("b");
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

// The throwing handler sits between two good ones, so a count of 2 proves that the one after it
// still ran. The exception ends up in the log, the list is emptied and the registration completes.
TEST_F(MonoSingletonTest, AFailingSubscriberDoesNotKeepTheOthersWaiting) {
    int called = 0;
    Probe::OnInstance.Subscribe([&called](Probe*) { ++called; });
    Probe::OnInstance.Subscribe([](Probe*) { throw std::runtime_error("boom"); });
    Probe::OnInstance.Subscribe([&called](Probe*) { ++called; });

    Probe* created = AddOnNewObject<Probe>("a");
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(Probe::OnInstance.HasSubscribers());
    EXPECT_TRUE(Probe::AwakeDone());
    EXPECT_EQ(Probe::Instance(), created);
    EXPECT_EQ(log.CountContaining(spdlog::level::err, "boom"), 1u);
}

TEST_F(MonoSingletonTest, AnUnsubscribedHandlerIsNotCalled) {
    int called = 0;
    // Captured by reference because the token is known only after the second Subscribe. The first
    // handler then removes the second while the notice is being raised, and the removal takes
    // effect in that same raise.
    engine::EventToken later = 0;
    Probe::OnInstance.Subscribe([&](Probe*) { Probe::OnInstance.Unsubscribe(later); });
    later = Probe::OnInstance.Subscribe([&called](Probe*) { ++called; });
    AddOnNewObject<Probe>("a");
    EXPECT_EQ(called, 0);
}

TEST_F(MonoSingletonTest, DestroyingADuplicateKeepsTheRegistration) {
    Unregistered* registered = AddOnNewObject<Unregistered>("a");
    Unregistered* duplicate = AddOnNewObject<Unregistered>("b");
    ASSERT_EQ(Unregistered::Instance(), registered);
    // The destroy step of an instance that is not the registered one must leave the registration
    // alone, or HasInstance would turn false here.
    duplicate->GetGameObject()->Destroy();
    app.RunFrame(0.25f);
    EXPECT_TRUE(Unregistered::HasInstance());
    EXPECT_EQ(Unregistered::Instance(), registered);
}

TEST_F(MonoSingletonTest, QuitClearsTheRegistration) {
    AddOnNewObject<Probe>("a");
    ASSERT_TRUE(Probe::HasInstance());
    app.GetRegistry().BroadcastQuit();
    EXPECT_FALSE(Probe::HasInstance());
}

TEST_F(MonoSingletonTest, AFreedInstanceReadsAsAbsent) {
    // A derived destroy step that forgets the base's must not leave a dangling registration.
    class Forgetful : public MonoSingleton<Forgetful> {
    protected:
        // Left empty on purpose, so the base's cleanup does not run and absence has to be noticed
        // from the instance itself being gone.
        void OnDestroy() override {}
    };
    Forgetful* gone = AddOnNewObject<Forgetful>("a");
    gone->GetGameObject()->Destroy();
    app.RunFrame(0.25f);
    EXPECT_FALSE(Forgetful::HasInstance());
    EXPECT_EQ(Forgetful::Instance(), nullptr);
}

}  // namespace
