/*
 * Checks loading, unloading, searching and instantiating against a SceneManager with two
 * registered scenes. The fixture registers a build function for each, which makes a root with one
 * child and a Marker on both, and records the name of every scene reported as loaded. Counting
 * active markers then tells which scenes and objects are alive. Outside a frame, loads take effect
 * within the call; one requested during a frame is applied at that frame's end. Failures reach the
 * caller through the returned task.
 */
#include <memory>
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
using engine::LoadSceneMode;
using engine::Scene;

// Notes how many children its object had at Awake, to show scenes activate only once built.
class Marker : public Component {
public:
    // Stays -1 until Awake runs, which tells a component that never woke from one that woke with
    // no children.
    int childrenAtAwake = -1;

protected:
    void Awake() override { childrenAtAwake = static_cast<int>(GetGameObject()->GetChildCount()); }
};

struct SceneTest : ::testing::Test {
    Application app;
    // Refers into app, so it must be declared after it.
    engine::SceneManager& scenes = app.GetSceneManager();
    std::vector<std::string> loadedNames;

    SceneTest() {
        // The build function runs later and captures the pointer by value; it stays valid because
        // it points to a string literal.
        for (const char* name : {"Loading", "SampleScene"})
            scenes.RegisterScene(name, [name](Scene& s) {
                GameObject* a = s.CreateObject(std::string(name) + "-a");
                a->AddComponent<Marker>();
                a->CreateChild("child")->AddComponent<Marker>();
            });
        scenes.OnSceneLoaded.Subscribe([this](Scene& s, LoadSceneMode) { loadedNames.push_back(s.GetName()); });
    }
};

TEST_F(SceneTest, ObjectsStayDormantUntilTheSceneIsBuilt) {
    scenes.LoadScene("Loading");
    auto markers = scenes.FindActiveComponents<Marker>();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->childrenAtAwake, 1) << "the child made after AddComponent already existed at Awake";
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Loading");
    EXPECT_EQ(scenes.GetSceneByName("Untitled"), nullptr) << "a single load replaces the loaded scenes";
}

TEST_F(SceneTest, AdditiveLoadUnloadAndReloadOfTheActiveScene) {
    scenes.LoadScene("Loading");
    scenes.LoadScene("SampleScene", LoadSceneMode::Additive);
    EXPECT_EQ(scenes.GetLoadedScenes().size(), 2u);
    // Two scenes with two markers each.
    EXPECT_EQ(scenes.FindActiveComponents<Marker>().size(), 4u);

    GameObject* kept = scenes.GetSceneByName("Loading")->CreateObject("kept");
    kept->AddComponent<Marker>();
    // Moves the object out of Loading, so the unload below does not take it along.
    scenes.DontDestroyOnLoad(kept);
    // The reference can be asked whether its target is still alive, which a raw pointer to the
    // destroyed marker could not answer.
    engine::Ref<Marker> sampleMarker = scenes.GetSceneByName("SampleScene")->GetRootGameObjects()[0]->GetComponent<Marker>();

    EXPECT_TRUE(scenes.UnloadScene("Loading").IsCompletedSuccessfully());
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "SampleScene") << "the next loaded scene becomes active";
    // Of the 4 + 1 markers, the two built by Loading are gone; SampleScene's two and the kept one
    // remain.
    EXPECT_EQ(scenes.FindActiveComponents<Marker>().size(), 3u);

    engine::Task<void> reload = scenes.ReloadActiveScene();
    EXPECT_TRUE(reload.IsCompletedSuccessfully());
    EXPECT_FALSE(sampleMarker.IsAlive()) << "the reload rebuilt the scene from its build function";
    // The count is unchanged because the reload replaces SampleScene's two markers with two new
    // ones.
    EXPECT_EQ(scenes.FindActiveComponents<Marker>().size(), 3u);
    EXPECT_EQ(kept->GetScene(), &scenes.GetDontDestroyOnLoadScene());
    EXPECT_EQ(loadedNames, (std::vector<std::string>{"Loading", "SampleScene", "SampleScene"}));
}

// Asks for a scene load from inside Update.
class Loader : public Component {
public:
    engine::Task<void> request;

protected:
    void Update() override {
        // A default-constructed task is not valid, so the load is requested in the first Update
        // only.
        if (!request.IsValid()) request = engine::Application::Current().GetSceneManager().LoadScene("SampleScene", LoadSceneMode::Additive);
    }
};

TEST_F(SceneTest, LoadRequestedDuringAFrameIsAppliedAtItsEnd) {
    Loader* loader = GameObject::Create("loader")->AddComponent<Loader>();
    app.RunFrame(0.01f);
    ASSERT_TRUE(loader->request.IsValid());
    EXPECT_TRUE(loader->request.IsCompletedSuccessfully());
    EXPECT_EQ(loadedNames, (std::vector<std::string>{"SampleScene"}));
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Untitled") << "an additive load leaves the active scene";
}

TEST_F(SceneTest, FindsRootsByNameAndTheFirstComponentUnderAnyRoot) {
    scenes.LoadScene("Loading");
    Scene& scene = *scenes.GetActiveScene();
    GameObject* hidden = scene.CreateObject("hidden");
    // No frame runs in this test, so this Loader never gets to request its scene.
    hidden->CreateChild("deep")->AddComponent<Loader>();
    hidden->SetActive(false);

    EXPECT_EQ(scene.FindRoot("Loading-a"), scene.GetRootGameObjects()[0]);
    EXPECT_EQ(scene.FindRoot("child"), nullptr) << "only roots are matched by name";
    EXPECT_EQ(scene.FindComponentInChildren<Marker>(), scene.GetRootGameObjects()[0]->GetComponent<Marker>());
    EXPECT_EQ(scene.FindComponentInChildren<Loader>(), nullptr) << "an inactive branch is skipped by default";
    EXPECT_NE(scene.FindComponentInChildren<Loader>(true), nullptr);
}

TEST_F(SceneTest, RefusedRequestsFaultTheirTasks) {
    engine::LogCapture capture;
    // Result rethrows the stored exception. An unregistered name and a scene that is not loaded
    // both give invalid_argument, while unloading the only loaded scene gives logic_error.
    EXPECT_THROW(scenes.LoadScene("Nowhere").Result(), std::invalid_argument);
    EXPECT_THROW(scenes.UnloadScene("SampleScene").Result(), std::invalid_argument);
    EXPECT_THROW(scenes.UnloadScene("Untitled").Result(), std::logic_error);
    EXPECT_EQ(capture.CountAtLeast(spdlog::level::warn), 3u);
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Untitled");
}

TEST_F(SceneTest, CreateObjectWithAComponentInTheActiveScene) {
    scenes.LoadScene("Loading");
    Marker* made = scenes.CreateObjectWith<Marker>("Made");
    EXPECT_EQ(made->GetName(), "Made");
    EXPECT_EQ(made->GetGameObject()->GetScene()->GetName(), "Loading");
    made->GetGameObject()->SetActive(false);
    // The new marker would be the third; deactivating its object leaves the two from Loading.
    EXPECT_EQ(scenes.FindActiveComponents<Marker>().size(), 2u) << "inactive objects are not found";
}

// A template component: its copy carries its value and notes the children present at its Awake.
class Tagged : public Marker {
public:
    explicit Tagged(int value) : value(value) {}
    // Instantiate needs this override: a component without one makes it throw, as the end of the
    // next test shows. The copy constructor also copies childrenAtAwake, which the copy's own
    // Awake then overwrites.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Tagged>(*this); }
    int value;
};

TEST_F(SceneTest, InstantiateCopiesTheWholeTemplateThenWakesIt) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* original = GameObject::Create("card");
    original->SetLayer(5);
    original->GetTransform().localPosition = {1.0f, 2.0f, 3.0f};
    // Disabling the component lets the test check that the flag is copied and that the copy's
    // Awake runs all the same.
    original->AddComponent<Tagged>(7)->SetEnabled(false);
    GameObject* hidden = original->CreateChild("back");
    hidden->AddComponent<Tagged>(8);
    hidden->SetActive(false);

    GameObject* copy = GameObject::Instantiate(*original, parent);
    EXPECT_EQ(copy->GetParent(), parent);
    EXPECT_EQ(copy->GetName(), "card");
    EXPECT_EQ(copy->GetLayer(), 5);
    EXPECT_EQ(copy->GetTransform().localPosition, glm::vec3(1.0f, 2.0f, 3.0f)) << "local values are kept";
    auto* tagged = copy->GetComponent<Tagged>();
    ASSERT_NE(tagged, nullptr);
    EXPECT_NE(tagged, original->GetComponent<Tagged>());
    EXPECT_EQ(tagged->value, 7);
    EXPECT_FALSE(tagged->IsEnabled());
    EXPECT_EQ(tagged->childrenAtAwake, 1) << "Awake ran once the children were copied";
    ASSERT_EQ(copy->GetChildCount(), 1u);
    EXPECT_FALSE(copy->GetChild(0)->IsActiveSelf());
    // The copied child is inactive, so the search must be told to include inactive objects.
    EXPECT_EQ(copy->GetChild(0)->GetComponentInChildren<Tagged>(true)->value, 8);

    // The new parent is part of the template itself. A copy that walked the live children while
    // adding to them would meet its own output.
    GameObject* nested = GameObject::Instantiate(*original, original->GetChild(0));
    EXPECT_EQ(nested->GetChildCount(), 1u) << "cloning under its own subtree copies the subtree as it was";

    original->AddComponent<Marker>();  // Marker does not override Clone
    // Taken before the failing call, so the comparison shows that nothing from it stays in the
    // scene.
    const std::size_t roots = scenes.GetActiveScene()->GetRootCount();
    EXPECT_THROW(GameObject::Instantiate(*original), std::logic_error);
    // The half-built copy is only removed once a frame has run.
    app.RunFrame(0.01f);
    EXPECT_EQ(scenes.GetActiveScene()->GetRootCount(), roots) << "the partial copy is destroyed";
}

}  // namespace
