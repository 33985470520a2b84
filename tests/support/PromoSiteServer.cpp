// A promotion site for the window tests: a manifest of two games with solid-colour pictures, on
// 127.0.0.1 at a free port. Writes its address to the file named first and serves until killed or
// for two minutes; once the file named second exists, the pictures answer 404, so a later run can
// only show them from its disk cache.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "CrossPromoPlugin/CrossPromo/CrossPromoImageCodec.h"
#include "tests/support/LocalHttpServer.h"

namespace {

std::string SolidPng(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    CrossPromo::CrossPromoTexture texture;
    texture.width = texture.height = 64;
    for (int i = 0; i < 64 * 64; ++i)
        for (std::uint8_t channel : {r, g, b, std::uint8_t(255)}) texture.rgba.push_back(channel);
    return CrossPromo::CrossPromoImageCodec::EncodePng(texture);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    LocalHttpServer server;
    const std::string magenta = SolidPng(255, 0, 255), cyan = SolidPng(0, 255, 255);
    auto servePictures = [&](bool available) {
        server.Serve("/magenta.png", available ? LocalHttpServer::Response{200, magenta, "image/png"}
                                               : LocalHttpServer::Response{404, "gone", "text/plain"});
        server.Serve("/cyan.png", available ? LocalHttpServer::Response{200, cyan, "image/png"}
                                            : LocalHttpServer::Response{404, "gone", "text/plain"});
    };
    servePictures(true);
    auto item = [&](const char* id, const char* picture) {
        const std::string url = server.Url(std::string("/") + picture + ".png");
        return std::string(R"({"gameId":")") + id + R"(","title":")" + id + R"(","genre":"Arcade","imageUrl":")" + url +
               R"(","smallImageUrl":")" + url + R"(","androidUrl":"https://play.example/)" + id + "\"}";
    };
    server.Serve("/manifest.json", {200,
                                    R"({"daysSinceFirstLaunch":0,"items":[)" + item("alpha", "magenta") + "," +
                                        item("beta", "cyan") + "]}",
                                    "application/json"});
    server.Serve("/api/v1/cross-promo/stats", {200, "", "text/plain"});
    std::ofstream(argv[1]) << server.Url("");

    const std::filesystem::path stopPictures = argv[2];
    for (int tick = 0; tick < 1200; ++tick) {
        if (std::filesystem::exists(stopPictures)) servePictures(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
