#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/LogCapture.h"
#include "Engine/core/Random.h"
#include "Engine/core/Scene.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/platform/CloudSaveService.h"
#include "Source/CurrencyManager.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/dialogs/CharacterDialogs.h"
#include "Source/dialogs/DialogController.h"
#include "Source/dialogs/DialogManager.h"
#include "Source/data/GameTimeManager.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "Source/ui/goals/JesterHealthGoalController.h"
#include "Source/ui/widgets/MButton.h"
#include "tests/Source/support/NewProcess.h"

// The game scene as far as dialogs and goals need it, registered as "SampleScene" and loaded by
// each session, on a fresh data folder. Sessions are processes: each makes its own application,
// so the store and the save file carry over while every scene object starts anew.
class GameSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr const char* SCENE = "SampleScene";

    GameSceneFixture()
    {
        engine::PersistentData::SetPath(folder);
        ResetProcess();
    }
    ~GameSceneFixture() override
    {
        app.reset();
        ResetProcess();
    }

    // What a new process starts with.
    static void ResetProcess()
    {
        ResetToNewProcess();
        JokerCharacterManager::biggestDamageDealt = 0;
        engine::Input::Reset();
        engine::Random::Seed(3);
    }

    // Starts a new process that loads the game scene (the save file is read by its autosave).
    void StartSession(bool withAutoSave = true)
    {
        app.reset();
        GlobalDataStore::OnDataStoreChanged.Clear();
        MilestonesManager::defeatJesterHandled = false;
        MilestonesManager::hasDefeatedJesterCached.reset();
        app = std::make_unique<engine::Application>();
        app->GetSceneManager().RegisterScene(SCENE,
                                             [withAutoSave](engine::Scene& scene) { Build(scene, withAutoSave); });
        app->GetSceneManager().LoadScene(SCENE);
    }

    static void Build(engine::Scene& scene, bool withAutoSave)
    {
        if (withAutoSave) scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        scene.CreateObject("GameTimeManager")->AddComponent<GameTimeManager>();
        CarnivalSceneSetup::Build(scene);
    }

    // Whether the root object of that name is active.
    bool IsActive(const std::string& objectName) const
    {
        for (engine::Scene* scene : app->GetSceneManager().GetLoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                if (root->GetName() == objectName) return root->IsActiveSelf();
        ADD_FAILURE() << "no object " << objectName;
        return false;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app->RunFrame(FRAME);
    }
    // Runs frames until done holds; false when it still does not after maxFrames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            app->RunFrame(FRAME);
        }
        return done();
    }

    template <typename T>
    T* Find() const
    {
        return app->GetSceneManager().FindActiveComponent<T>();
    }
    DialogController* Dialogs() const { return Find<DialogController>(); }
    static bool Shown(const engine::Ref<MButton>& button) { return button && button->IsActiveAndEnabled(); }
    bool Playing(CharacterDialogKey key) const
    {
        DialogController* dialogs = Dialogs();
        return dialogs && dialogs->GetPlayingDialog() == key;
    }
    std::string LineText() const { return Dialogs()->dialogText->GetText(); }

    // Plays the current dialog's lines by pressing through the typing and answering primary,
    // the last line with lastPrimary; the number of lines answered.
    int AnswerAll(bool lastPrimary = true)
    {
        DialogController* dialogs = Dialogs();
        const auto key = dialogs->GetPlayingDialog();
        if (!key) return 0;
        engine::Input::SetPrimaryPointerPressed(true);
        const std::size_t lines = CharacterDialogs::Get(*key).dialogs.size();
        int answered = 0;
        while (answered < static_cast<int>(lines)) {
            const bool last = answered + 1 == static_cast<int>(lines);
            if (!RunUntil([&] { return Shown(dialogs->primaryButton); }, 600)) break;
            MButton* button = last && !lastPrimary ? dialogs->secondaryButton.Get() : dialogs->primaryButton.Get();
            if (!button->Click()) break;
            ++answered;
            Frames(1);
        }
        engine::Input::SetPrimaryPointerPressed(false);
        return answered;
    }

    static bool Seen(CharacterDialogKey key) { return GlobalDataStore::ds.seenDialogs.count(key) > 0; }

    engine::TemporaryFolder tempFolder{"jester-scene"};
    const std::filesystem::path folder = tempFolder.Path();
    std::unique_ptr<engine::Application> app;
    engine::LogCapture log;
};
