/*
 * Pins the order in which an Application calls the lifecycle steps of its components. A Recorder
 * writes each step to a log shared by the test, which is cleared between phases and compared as a
 * whole, so a missing, extra or misplaced step fails. Creation steps run at once, while Start, the
 * updates and destruction happen inside RunFrame. Because recorders hold the log by reference, it
 * must be declared before the application.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/LogCapture.h"
#include "Engine/core/Ref.h"

namespace {

using engine::Application;
using engine::Component;
using engine::GameObject;

// Records every lifecycle step it receives, tagged with its own label.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}

    // Makes Update throw after it has noted its step, so the log still shows the call.
    bool throwInUpdate = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* step) { log.push_back(tag + ":" + step); }

    // A reference, so that several recorders interleave their steps in one list, in true call
    // order.
    std::vector<std::string>& log;
    std::string tag;
};

using Steps = std::vector<std::string>;

TEST(Lifecycle, StepsRunInEngineOrder) {
    Steps log;  // outlives the application, whose teardown still reports steps
    Application app;
    GameObject* object = GameObject::Create("A");
    auto* a = object->AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (Steps{"a:Awake", "a:OnEnable"})) << "creation steps run inside AddComponent";

    log.clear();
    app.RunFrame(0.02f);  // exactly one fixed step is due
    EXPECT_EQ(log, (Steps{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));

    log.clear();
    app.SetPaused(true);
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_EQ(log, (Steps{"a:Pause", "a:Resume"})) << "a repeated pause notice is ignored";

    log.clear();
    // The Ref watches the component without keeping it alive, and gives null once it is gone; the
    // raw pointer would dangle.
    engine::Ref<Recorder> ref(a);
    object->Destroy();
    EXPECT_TRUE(ref.IsAlive()) << "destruction waits for the end of the frame";
    EXPECT_TRUE(log.empty());
    // A frame of 0.001 s is too short to bring a fixed step due, so FixedUpdate stays out of the
    // log here and in the tests below.
    app.RunFrame(0.001f);
    EXPECT_EQ(log, (Steps{"a:OnDisable", "a:OnDestroy"})) << "no updates once destroyed";
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Lifecycle, InactiveObjectDefersAwakeAndDisabledComponentDefersStart) {
    Steps log;  // outlives the application, whose teardown still reports steps
    Application app;
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("C");
    child->AddComponent<Recorder>(log, "c");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());

    auto* p = parent->AddComponent<Recorder>(log, "p");
    // Disabled before its object was ever active, p has received no step so far.
    p->SetEnabled(false);
    parent->SetActive(true);
    // Activation wakes the whole subtree before enabling any of it. Being disabled holds back
    // OnEnable and Start but not Awake.
    EXPECT_EQ(log, (Steps{"p:Awake", "c:Awake", "c:OnEnable"}));

    log.clear();
    app.RunFrame(0.001f);
    EXPECT_EQ(log, (Steps{"c:Start", "c:Update", "c:LateUpdate"}));

    log.clear();
    p->SetEnabled(true);
    app.RunFrame(0.001f);
    // Enabled late, p gets its Start now and updates after c, although it sits on the parent.
    EXPECT_EQ(log, (Steps{"p:OnEnable", "p:Start", "c:Update", "p:Update", "c:LateUpdate", "p:LateUpdate"}));

    log.clear();
    parent->SetActive(false);
    // Switching off goes from the parent down to the child.
    EXPECT_EQ(log, (Steps{"p:OnDisable", "c:OnDisable"}));
}

// Adds a recorder to its own object in its first Update.
class Spawner : public Component {
public:
    explicit Spawner(Steps& log) : log(log) {}

protected:
    void Update() override {
        // The new component gets Awake and OnEnable inside this call, while the application is in
        // the middle of its update pass.
        if (!spawned) GetGameObject()->AddComponent<Recorder>(log, "late");
        // Without this flag a further recorder would be added every frame.
        spawned = true;
    }

private:
    Steps& log;
    bool spawned = false;
};

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Steps log;  // outlives the application, whose teardown still reports steps
    Application app;
    GameObject::Create("S")->AddComponent<Spawner>(log);
    app.RunFrame(0.001f);
    EXPECT_EQ(log, (Steps{"late:Awake", "late:OnEnable"})) << "no Update or LateUpdate before Start";
    log.clear();
    // The spawner updates again here but adds nothing, so the log holds the late recorder's steps
    // alone.
    app.RunFrame(0.001f);
    EXPECT_EQ(log, (Steps{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(Lifecycle, ThrowingStepIsLoggedAndOthersGoOn) {
    Steps log;
    Application app;
    // Must exist before the frames run, or the errors would go by uncaptured.
    engine::LogCapture capture;
    GameObject::Create("A")->AddComponent<Recorder>(log, "a")->throwInUpdate = true;
    GameObject::Create("B")->AddComponent<Recorder>(log, "b");
    app.RunFrame(0.001f);
    app.RunFrame(0.001f);
    // One error for each of the two frames: a component that throws is not switched off and is
    // updated again.
    EXPECT_EQ(capture.Count(spdlog::level::err, "Update of a component on 'A' threw: boom"), 2u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:Update"), 2);
}

TEST(Lifecycle, ShutdownSendsQuitThenTearsDown) {
    Steps log;
    {
        // The inner scope lets the log be checked after the application's destructor has run.
        Application app;
        GameObject::Create("A")->AddComponent<Recorder>(log, "a");
        app.RunFrame(0.001f);
        log.clear();
        app.Shutdown();
        EXPECT_EQ(log, (Steps{"a:Quit", "a:OnDisable", "a:OnDestroy"}));
        // Emptied after Shutdown, so a step sent a second time by the destructor would show.
        log.clear();
    }
    EXPECT_TRUE(log.empty()) << "the destructor after Shutdown has nothing left to do";
}

TEST(Lifecycle, FindsComponentsOnObjectAncestorsAndChildren) {
    Steps log;  // outlives the application, whose teardown still reports steps
    Application app;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = root->CreateChild("mid");
    GameObject* leaf = mid->CreateChild("leaf");
    auto* top = root->AddComponent<Recorder>(log, "top");
    auto* bottom = leaf->AddComponent<Recorder>(log, "bottom");

    // The search upwards starts at the object itself, so leaf finds its own recorder before the
    // one on root.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), bottom);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), top);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), bottom);
    // Without the parent or children variant just the object's own components count, and mid has
    // none.
    EXPECT_EQ(mid->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);

    leaf->SetActive(false);
    // Inactive objects are passed over unless the argument asks for them.
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), bottom);
    // leaf lies below root, so this parent would close a cycle in the tree.
    EXPECT_THROW(root->SetParent(leaf), std::invalid_argument);
}

}  // namespace
