/*
 * Gives a texture its sprite, uploading the pixels to the render device on first use and reusing
 * the upload afterwards. A null texture gives a default sprite.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoSprites.h"

#include <map>
#include <memory>

#include "Engine/render/RenderDevice.h"

namespace CrossPromo {

namespace {

struct Upload {
    std::weak_ptr<const CrossPromoTexture> texture;
    const engine::render::RenderDevice* device = nullptr;
    engine::render::TextureId id = engine::render::WHITE_TEXTURE;
};

}  // namespace

engine::Sprite CrossPromoSprites::Get(const TexturePtr& texture) {
    if (!texture) return engine::Sprite{};
    static std::map<const CrossPromoTexture*, Upload> uploads;
    engine::render::RenderDevice& device = engine::render::RenderDevice::Current();
    Upload& upload = uploads[texture.get()];
    // The map is keyed by address, which a new texture can inherit from a freed one; the weak
    // pointer exposes that, as it no longer locks to the same object. A different device also
    // needs its own upload.
    if (upload.texture.lock() != texture || upload.device != &device) {
        upload.texture = texture;
        upload.device = &device;
        upload.id = device.CreateTexture(texture->width, texture->height, texture->rgba.data(),
                                         engine::render::TextureFormat::Rgba8Srgb);
    }
    engine::Sprite sprite;
    sprite.texture = upload.id;
    sprite.size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
    return sprite;
}

}  // namespace CrossPromo
