#pragma once

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Random.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/GameManager.h"
#include "tests/Source/cards/CardNotation.h"

// A running application, a fresh live store and a flip loop, with frames of 1/64 s so that sums
// of frame times stay exact.
class GameTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 64;

    GameTest()
    {
        engine::Random::Seed(7);
        GlobalDataStore::ds = DataStore();
        CurrencyManager::Get().ForceCurrencyUpdate();
    }
    ~GameTest() override { GlobalDataStore::ds = DataStore(); }

    DataStore& ds() { return GlobalDataStore::ds; }
    DataStoreHand& hand(std::size_t i = 0) { return *ds().hands.at(i); }

    // Gives hand i this deck and draws all of it on each flip.
    void SetDeck(std::size_t i, const std::string& cards)
    {
        hand(i).deck = card_notation::MakeHand(cards);
        hand(i).upgrades[UpgradeKey::NumCardsInHand] = static_cast<int>(hand(i).deck.size());
    }
    void AddHand(const std::string& cards)
    {
        ds().hands.push_back(std::make_shared<DataStoreHand>());
        SetDeck(ds().hands.size() - 1, cards);
    }

    // Runs frames until at least seconds of scaled time have passed.
    void RunFor(float seconds)
    {
        for (int frames = static_cast<int>(std::ceil(seconds / FRAME)); frames > 0; --frames) Frame();
    }
    // One frame, ticking the flip loop the way its host does.
    void Frame()
    {
        app.RunFrame(FRAME);
        if (ticking) manager->Tick(GlobalDataStore::ds);
    }

    BigDecimal Coins() { return CurrencyManager::Get().GetValue(CurrencyType::Coins); }

    engine::Application app;
    std::shared_ptr<GameManager> manager = std::make_shared<GameManager>();
    bool ticking = false;
};
