/*
 * Ties the flip loop to the life of its scene host: it is fitted to the store on start, refitted
 * on events, ticked each frame and marked destroyed at the end.
 */
#include "Source/game/GameManagerSingleton.h"

#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/tools/CoroutineHelper.h"

GameManagerSingleton::GameManagerSingleton() : gameManager(std::make_shared<GameManager>()) {}

std::shared_ptr<GameManager> GameManagerSingleton::GetGameManager()
{
    GameManagerSingleton* host = instance.Get();
    // A host already being destroyed counts as none, so callers must handle null.
    return host && !host->IsDestroying() ? host->gameManager : nullptr;
}

void GameManagerSingleton::Awake()
{
    instance = this;
}

void GameManagerSingleton::Start()
{
    gameManager->UpdateHands(GlobalDataStore::ds);
    // A weak reference keeps the subscriptions from prolonging the manager's life; a late event
    // then does nothing.
    const std::weak_ptr<GameManager> manager = gameManager;
    const auto refit = [manager] {
        if (const std::shared_ptr<GameManager> live = manager.lock()) live->UpdateHands(GlobalDataStore::ds);
    };
    dataStoreChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe(refit);
    upgradesChangedToken = HandsManager::Get().OnUpgradesChanged.Subscribe(refit);
    currencyUpdater = CoroutineHelper::Coroutine(CurrencyManager::Get().CurrencyUpdater(), CoroutinePlace::Undefined);
}

void GameManagerSingleton::Update()
{
    gameManager->Tick(GlobalDataStore::ds);
}

void GameManagerSingleton::OnDestroy()
{
    // Marked first, before the subscriptions are dropped.
    gameManager->SetDestroyed();
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChangedToken);
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChangedToken);
    // The updater lives on the shared host; a reloaded scene starts its own.
    CoroutineHelper::Stop(currencyUpdater);
    // A newer host may already have replaced this one in Awake, and its registration must survive.
    if (instance == engine::Ref<GameManagerSingleton>(this)) instance.Reset();
}
