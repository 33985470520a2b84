#include "apps/game/SystemBrowser.h"

#include <string>

#include <SDL.h>

#include "Engine/platform/UrlOpener.h"

void SystemBrowser::Install() {
    // The opener has already refused anything but http and https.
    engine::UrlOpener::SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}
