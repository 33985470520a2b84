/*
 * Holds the current font back end and a counter that rises with each replacement, even by one of
 * the same kind.
 */
#include "Engine/text/FontBackend.h"

#include "Engine/text/NullFontBackend.h"

namespace engine::text {

namespace {

// Built on first use; SetCurrent replaces null with the null back end, so Current() can
// dereference it.
std::unique_ptr<FontBackend>& Slot() {
    static std::unique_ptr<FontBackend> backend = std::make_unique<NullFontBackend>();
    return backend;
}

std::uint32_t generation = 1;

}  // namespace

FontBackend& FontBackend::Current() { return *Slot(); }

void FontBackend::SetCurrent(std::unique_ptr<FontBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<NullFontBackend>();
    ++generation;
}

std::uint32_t FontBackend::Generation() { return generation; }

}  // namespace engine::text
