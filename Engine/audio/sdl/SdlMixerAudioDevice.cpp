/*
 * Plays clips on SDL_mixer channels in two ways. A one-shot plays a chunk resampled at its pitch
 * and cached for reuse; a loop plays a silent chunk that an effect overwrites from a
 * PitchedStream, so its pitch can change midway. Each entry of channels describes the mixer
 * channel of the same index, so the two must grow together. A voice id counts only while its
 * channel is playing. Volume and pan are set when a voice starts and again when its volume or the
 * mixer changes.
 */
#include "Engine/audio/sdl/SdlMixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "Engine/audio/AudioSpatializer.h"
#include "Engine/audio/PitchedStream.h"
#include "Engine/core/AudioClip.h"
#include "Engine/core/Camera.h"

namespace engine {
namespace {

// Pitches are cached in steps of a hundredth.
int PitchKey(float pitch) { return static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100.0f)); }

// Frames of the silent chunk a looping voice's channel plays under its stream.
constexpr std::size_t SILENT_FRAMES = 1024;

// Runs on the mixing thread, with the audio locked: the channel's silence is replaced by the stream.
void FillFromStream(int, void* buffer, int bytes, void* data) {
    auto* stream = static_cast<PitchedStream*>(data);
    // bytes covers all output channels: 4096 bytes of stereo are 2048 samples, or 1024 frames.
    const std::size_t samples = static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(std::int16_t);
    stream->Fill(static_cast<std::int16_t*>(buffer), samples / static_cast<std::size_t>(stream->OutputChannels()));
}

// The mixer calls this when the effect leaves the channel, which is where a registered stream ends
// its life.
void FreeStream(int, void* stream) { delete static_cast<PitchedStream*>(stream); }

}  // namespace

// Gives null, after a log line, when there is no output. If only the second step fails, the audio
// subsystem is released again so that its start and quit stay paired.
std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No audio output ({}); sounds are silent", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        spdlog::warn("No audio output ({}); sounds are silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, outputChannels = 0;
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for; resampling goes by
    // the real ones.
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    Mix_AllocateChannels(FIRST_CHANNELS);
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(frequency, outputChannels));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int frequency, int outputChannels)
    : frequency(frequency), outputChannels(outputChannels), channels(FIRST_CHANNELS),
      silence(SILENT_FRAMES * static_cast<std::size_t>(std::max(outputChannels, 1)), 0) {
    // The chunk points into silence without copying it, so that vector must keep its size and
    // outlive the chunk.
    silentChunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence.data()),
                                    static_cast<Uint32>(silence.size() * sizeof(std::int16_t)));
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Every voice ends first, which also frees the streams; only then are the chunks they were
    // playing freed, and the device closed last.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks) Mix_FreeChunk(chunk.chunk);
    if (silentChunk) Mix_FreeChunk(silentChunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixerAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    const auto& samples = clip.GetSamples();
    // Without loaded samples no channel is taken.
    if (!samples || samples->data.empty() || clip.GetLoadState() != AudioClip::LoadState::Loaded) return 0;
    Mix_Chunk* chunk = settings.loop ? silentChunk : ChunkFor(samples, settings.pitch);
    if (!chunk) return 0;
    const int channel = PlayOnFreeChannel(chunk, settings.loop);
    if (channel < 0 || channel >= static_cast<int>(channels.size())) return 0;
    // The stream goes on before the panning, so the channel's pan applies to what it writes.
    if (settings.loop && !AttachStream(channel, samples, settings.pitch)) {
        Mix_HaltChannel(channel);
        return 0;
    }
    Channel& slot = channels[static_cast<std::size_t>(channel)];
    // AttachStream has just stored the stream in this slot, so it is saved before the slot is
    // overwritten. A one-shot gets null instead, since the slot may still hold the pointer of an
    // earlier loop whose stream is gone.
    PitchedStream* stream = slot.stream;
    slot = Channel{nextVoice++, settings, settings.volume, settings.loop ? stream : nullptr};
    // A channel keeps the volume of its last sound until it is set again.
    ApplyMix(channel);
    return slot.voice;
}

int SdlMixerAudioDevice::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The pool grows only when every channel is busy, doubling up to MAX_CHANNELS; after that a
    // sound that finds no channel is refused.
    if (channel < 0 && static_cast<int>(channels.size()) < MAX_CHANNELS) {
        const int more = std::min(MAX_CHANNELS, static_cast<int>(channels.size()) * 2);
        Mix_AllocateChannels(more);
        // Resizing can move the slots, so a reference to one must be taken afterwards, as Play
        // does.
        channels.resize(static_cast<std::size_t>(more));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

bool SdlMixerAudioDevice::AttachStream(int channel, const std::shared_ptr<const AudioSamples>& samples, float pitch) {
    // Owned here until registration succeeds; from then on the mixer deletes it through FreeStream
    // and the slot only borrows the pointer.
    auto* stream = new PitchedStream(samples, frequency, outputChannels, pitch);
    // The channel is playing silence already; the effect starts with the next buffer the mixer asks for.
    if (Mix_RegisterEffect(channel, FillFromStream, FreeStream, stream) == 0) {
        delete stream;
        return false;
    }
    channels[static_cast<std::size_t>(channel)].stream = stream;
    return true;
}

void SdlMixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The starting volume stays in settings; ApplyMix uses this one.
    channels[static_cast<std::size_t>(channel)].volume = volume;
    ApplyMix(channel);
}

void SdlMixerAudioDevice::SetPitch(VoiceId voice, float pitch) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Channel& slot = channels[static_cast<std::size_t>(channel)];
    slot.settings.pitch = pitch;
    // A one-shot has no stream, so its new pitch is only noted in the slot.
    if (slot.stream) slot.stream->SetPitch(pitch);
}

void SdlMixerAudioDevice::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // Halting frees the channel's stream.
    Mix_HaltChannel(channel);
    // The pointer would otherwise outlast the stream.
    channels[static_cast<std::size_t>(channel)].stream = nullptr;
}

bool SdlMixerAudioDevice::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

void SdlMixerAudioDevice::OnMixerChanged() {
    // A slot keeps its id after the sound ends, so the mixer is asked as well.
    for (int channel = 0; channel < static_cast<int>(channels.size()); ++channel)
        if (channels[static_cast<std::size_t>(channel)].voice != 0 && Mix_Playing(channel)) ApplyMix(channel);
}

std::shared_ptr<AudioClip> SdlMixerAudioDevice::LoadFile(const std::string& path, const std::string& name) const {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        spdlog::warn("Cannot read the sound {} ({}); it stays silent", path, Mix_GetError());
        // A failed file still gives a clip, of zero length, which Play answers with 0.
        return std::make_shared<AudioClip>(name, 0.0f, AudioClip::LoadState::Failed);
    }
    auto samples = std::make_shared<AudioSamples>();
    // Mix_LoadWAV has already converted the sound to the output format, so the device's rate and
    // channel count describe the data, not the file's.
    samples->sampleRate = frequency;
    samples->channels = outputChannels;
    const auto* data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    samples->data.assign(data, data + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

Mix_Chunk* SdlMixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioSamples>& samples, float pitch) {
    // The pitch counts in hundredths, so 1.004 and 1.0 share one chunk.
    const auto key = std::make_pair(samples.get(), PitchKey(pitch));
    if (auto found = chunks.find(key); found != chunks.end()) {
        found->second.lastUse = ++useCounter;
        return found->second.chunk;
    }
    // The limit is soft: chunks that are playing stay, so the cache can grow past it.
    if (chunks.size() >= MAX_CHUNKS) DropUnusedChunks();

    // Resample to the output rate and layout; a higher pitch reads the source faster.
    const int sourceChannels = std::max(samples->channels, 1);
    const std::size_t sourceFrames = samples->data.size() / static_cast<std::size_t>(sourceChannels);
    // The rounded pitch is used so that the data matches its key. At equal rates pitch 2 gives a
    // step of 2, and 1000 source frames become 500.
    const double step = static_cast<double>(samples->sampleRate) / frequency * (PitchKey(pitch) / 100.0);
    const auto frames = static_cast<std::size_t>(static_cast<double>(sourceFrames) / step);
    // A clip of very few frames can shrink to nothing at a high pitch; Play then returns 0.
    if (frames == 0) return nullptr;
    Chunk entry;
    entry.data.resize(frames * static_cast<std::size_t>(outputChannels));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const auto index = static_cast<std::size_t>(at);
        // A one-shot does not wrap, so its last frame blends with itself.
        const std::size_t next = std::min(index + 1, sourceFrames - 1);
        const auto fraction = static_cast<float>(at - static_cast<double>(index));
        for (int c = 0; c < outputChannels; ++c) {
            const int from = std::min(c, sourceChannels - 1);
            const float a = samples->data[index * sourceChannels + from];
            const float b = samples->data[next * sourceChannels + from];
            entry.data[frame * outputChannels + c] = static_cast<std::int16_t>(a + (b - a) * fraction);
        }
    }
    entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.data.data()),
                                    static_cast<Uint32>(entry.data.size() * sizeof(std::int16_t)));
    if (!entry.chunk) return nullptr;
    entry.lastUse = ++useCounter;
    // The key is the samples' address. Keeping them alive stops a new clip from landing on that
    // address and finding the old sound.
    keptSamples[samples.get()] = samples;
    // Moving the entry keeps its vector's buffer in place, so the chunk's pointer into it stays
    // valid.
    return chunks.emplace(key, std::move(entry)).first->second.chunk;
}

void SdlMixerAudioDevice::DropUnusedChunks() {
    // Oldest first; a chunk a channel is playing is kept, since freeing it would cut the sound.
    std::vector<decltype(chunks)::iterator> order;
    // Erasing one entry leaves the other iterators valid, so this list can be walked while the
    // cache shrinks.
    for (auto it = chunks.begin(); it != chunks.end(); ++it) order.push_back(it);
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // Going down to half leaves room for many new chunks before the next sweep.
    const std::size_t target = MAX_CHUNKS / 2;
    for (auto it : order) {
        if (chunks.size() <= target) break;
        bool playing = false;
        for (int channel = 0; channel < static_cast<int>(channels.size()) && !playing; ++channel)
            playing = Mix_Playing(channel) && Mix_GetChunk(channel) == it->second.chunk;
        if (playing) continue;
        Mix_FreeChunk(it->second.chunk);
        // Read before the erase, which destroys the key.
        const AudioSamples* source = it->first.first;
        chunks.erase(it);
        const bool stillUsed = std::any_of(chunks.begin(), chunks.end(),
                                           [source](const auto& entry) { return entry.first.first == source; });
        // Another pitch of the same samples may still be cached and needs them.
        if (!stillUsed) keptSamples.erase(source);
    }
}

int SdlMixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    // A matching slot whose channel has finished gives -1, which is why calls on old ids do
    // nothing.
    for (int channel = 0; channel < static_cast<int>(channels.size()); ++channel)
        if (channels[static_cast<std::size_t>(channel)].voice == voice) return Mix_Playing(channel) ? channel : -1;
    return -1;
}

void SdlMixerAudioDevice::ApplyMix(int channel) {
    const Channel& slot = channels[static_cast<std::size_t>(channel)];
    VoiceSettings settings = slot.settings;
    settings.volume = slot.volume;
    // The camera is read at this moment; a later camera move is not heard until the mix is applied
    // again.
    const VoiceMix mix = AudioSpatializer::Mix(settings, Camera::Main());
    // A gain of 0.5 gives half of MIX_MAX_VOLUME. Boosts above 0 dB can make up for a low source
    // volume but not pass full volume.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(mix.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Pan only lowers the far side: 0.6 gives left 0.4 and right 1, sent as 102 and 255.
    const float left = std::clamp(1.0f - mix.pan, 0.0f, 1.0f);
    const float right = std::clamp(1.0f + mix.pan, 0.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(left * 255.0f)), static_cast<Uint8>(std::lround(right * 255.0f)));
}

}  // namespace engine
