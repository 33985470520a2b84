#pragma once

#include <map>
#include <string>

#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/dialogs/CharacterDialogList.h"

// The scripted conversations between the jester and the fairy, built once at first use: the
// introduction, the three goal dialogs and the ascension offer.
class CharacterDialogs {
public:
    // Every key has an entry. Built with the program's static data: it holds only text keys, which
    // are looked up when shown.
    static const std::map<CharacterDialogKey, CharacterDialogList> DIALOGS;
    static const CharacterDialogList& Get(CharacterDialogKey dialogKey);

    // The ascension offer's text: the chips on offer and the coin bonus now and after ascending.
    static std::string MaybeAscendText();
    // The answer that ends the beaten game: a fresh game one ascension level higher, the scene
    // reloaded around it.
    static void StartNewGameAfterJester();

private:
    static std::map<CharacterDialogKey, CharacterDialogList> Build();
};
