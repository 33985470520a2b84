/*
 * Records each started voice in a list, in starting order, and answers later calls by searching
 * that list for the id. Stopping only clears a flag, so finished voices can still be inspected
 * until newer ones push them out.
 */
#include "Engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <utility>

#include "Engine/core/AudioClip.h"

namespace engine {

VoiceId NullAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    // Erasing the front moves the others, so a pointer from Find holds only until the next Play. A
    // dropped voice no longer counts as playing.
    if (voices.size() >= VOICES_KEPT) voices.erase(voices.begin());
    // The volume is kept twice: settings keeps the starting value, the separate field follows
    // SetVolume.
    voices.push_back(Voice{nextId, clip.GetName(), settings, settings.volume, true});
    return nextId++;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* found = FindMutable(voice); found && found->playing) found->volume = volume;
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* found = FindMutable(voice); found && found->playing) found->settings.pitch = pitch;
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (Voice* found = FindMutable(voice)) found->playing = false;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found && found->playing;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    const auto it = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices.end() ? nullptr : &*it;
}

NullAudioDevice::Voice* NullAudioDevice::FindMutable(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

std::size_t NullAudioDevice::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.playing; }));
}

}  // namespace engine
