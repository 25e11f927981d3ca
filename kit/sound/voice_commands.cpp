#include "kit/sound/voice_commands.h"

#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "kit/sound/blaster.h"
#include "kit/sound/renderer.h"
#include "kit/sound/sound_slots.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kit::sound {

namespace {

struct VoiceMirror {
    SampleBuffer held;          // buffer of the voice's last play, alive while it may be read
    uint32_t lastSequence = 0;  // newest play or stop issued for the voice
    bool expectPlaying = false; // what that command makes of the voice
};

// A buffer taken off a voice; freed once the renderer has applied `sequence`.
struct RetiredBuffer {
    uint32_t sequence;
    SampleBuffer buffer;
};

// What a run of commands leaves on one voice: the last play or stop, then the last volume, then
// the last frequency set after that play. Applied in that order at one stamp, they leave the
// mixer exactly as the whole run would have.
struct FoldedVoice {
    std::optional<Command> start; // Play or Stop
    std::optional<Command> volume;
    std::optional<Command> frequency;
};

// Commands that found the ring (nearly) full. A pass may issue any number of commands (one
// volume change for all voices is 16, a track may hold thousands of events at one tick); the
// ring stays bounded and nothing is lost because the overflow is folded per voice and queued
// once the pass ends. While the fold waits, every later command joins it so the order holds;
// should the renderer lag a whole ring behind, later passes fold in too and take effect at the
// newest pass's stamp.
struct Fold {
    std::array<FoldedVoice, Voices> voices;
    uint64_t stamp = 0;
    uint32_t sequence = 0; // newest folded command's; carried by every folded command queued
    bool holding = false;
};
// Room the ring keeps for one fold: at most three commands per voice.
constexpr std::size_t FoldSize = 3 * Voices;

bool installed = false;
bool useVolumes = true;
int voiceCount = Voices;
SoundSettings settings;
uint32_t nextSequence = 1;
std::array<VoiceMirror, Voices> mirrors;
std::vector<RetiredBuffer> retired;
Fold fold;

// Sequence numbers wrap; compare by distance.
bool sequenceApplied(uint32_t sequence, uint32_t applied) {
    return static_cast<int32_t>(applied - sequence) >= 0;
}

int voiceIndex(int voice) {
    return installed && voice >= 1 && voice <= voiceCount ? voice - 1 : -1;
}

void addToFold(const Command& command) {
    FoldedVoice& voice = fold.voices[command.voice];
    switch (command.kind) {
    case CommandKind::Play:
        // A play sets its own frequency and leaves the volume alone.
        voice.start = command;
        voice.frequency.reset();
        break;
    case CommandKind::Stop:
        voice.start = command;
        break;
    case CommandKind::Volume:
        voice.volume = command;
        break;
    case CommandKind::Frequency:
        voice.frequency = command;
        break;
    }
    fold.stamp = command.stamp;
    fold.sequence = command.sequence;
    fold.holding = true;
}

void queueFold(std::size_t keep) {
    // A holding fold has a command at least, so without room for one more than `keep` there is
    // nothing to count: a pass issuing thousands of commands into a full ring stays cheap.
    if (!fold.holding || commandRoom() <= keep) return;
    std::size_t count = 0;
    for (const FoldedVoice& voice : fold.voices)
        count += voice.start.has_value() + voice.volume.has_value() + voice.frequency.has_value();
    if (commandRoom() < count + keep) return;
    for (FoldedVoice& voice : fold.voices)
        for (std::optional<Command>* part : {&voice.start, &voice.volume, &voice.frequency}) {
            if (!*part) continue;
            Command command = **part;
            command.stamp = fold.stamp;
            // Sequences must rise along the ring; all of these are applied at one stamp.
            command.sequence = fold.sequence;
            queueCommand(command);
            part->reset();
        }
    fold.holding = false;
}

// Stamps and queues the command (or folds it when the ring is short of room); returns its
// sequence number.
uint32_t issue(Command command) {
    command.stamp = passCount() * SamplesPerPass + static_cast<uint64_t>(latencySamples());
    command.sequence = nextSequence;
    if (++nextSequence == 0) nextSequence = 1; // 0 stays "never issued"
    // The renderer may have made room meanwhile; the fold goes first, leaving room for the next.
    if (fold.holding) queueFold(FoldSize + 1);
    const bool queued = !fold.holding && commandRoom() > FoldSize && queueCommand(command);
    if (!queued) addToFold(command);
    return command.sequence;
}

// Records a play or stop on the voice's mirror; the buffer it played before is retired.
void retarget(int index, uint32_t sequence, SampleBuffer buffer, bool playing) {
    VoiceMirror& mirror = mirrors[index];
    if (mirror.held && mirror.held != buffer) retired.push_back({sequence, std::move(mirror.held)});
    mirror = {std::move(buffer), sequence, playing};
}

} // namespace

void queueFoldedCommands() {
    queueFold(0);
}

void resetVoiceCommands() {
    installed = false;
    useVolumes = true;
    voiceCount = Voices;
    settings = {};
    nextSequence = 1;
    mirrors.fill(VoiceMirror{});
    retired.clear();
    fold = {};
}

void releaseUnusedBuffers() {
    const uint32_t applied = rendererState().appliedSequence;
    std::erase_if(retired, [&](const RetiredBuffer& entry) {
        return sequenceApplied(entry.sequence, applied);
    });
}

} // namespace kit::sound

namespace kit {

using namespace kit::sound;

// The mixer always runs at MixRate, since passes and samples are locked together at that
// rate; `rate` is accepted as the programs pass it (22050). `voices` limits the voice numbers
// that act (1..voices, at most 32). Without the volume table every voice plays at full volume.
int installSound(bool volumeTableOn, int voices, int /*rate*/, int port, int irq, int dma) {
    SoundSettings resolved;
    const Status status = resolveSoundSettings(port, irq, dma, std::getenv("BLASTER"), resolved);
    setStatus(status);
    if (status != Status::Ok) return static_cast<int>(status);
    settings = resolved;
    useVolumes = volumeTableOn;
    voiceCount = std::clamp(voices, 1, Voices);
    installed = true;
    return 0;
}

bool soundInstalled() {
    return installed;
}

SoundSettings installedSoundSettings() {
    return settings;
}

void playSound(int slot, int voice, int frequency, int loop) {
    const int index = voiceIndex(voice);
    if (index < 0) return;
    if (!validSlot(slot)) {
        setStatus(Status::BadSoundSlot);
        return;
    }
    SampleBuffer buffer = slotSamples(slot);
    Command command;
    command.kind = CommandKind::Play;
    command.voice = static_cast<uint8_t>(index);
    command.loop = loop != 0;
    command.value = frequency;
    command.samples = buffer->data();
    command.length = static_cast<uint32_t>(buffer->size());
    const bool audible = !buffer->empty();
    retarget(index, issue(command), std::move(buffer), audible);
}

// Between a command and the renderer applying it (up to the latency later) the answer is what
// that command will make of the voice; after that it is the renderer's, so a sample running
// out is seen one render call late at most.
bool voicePlaying(int voice) {
    const int index = voiceIndex(voice);
    if (index < 0) return false;
    const RendererState state = rendererState();
    const VoiceMirror& mirror = mirrors[index];
    if (!sequenceApplied(mirror.lastSequence, state.appliedSequence)) return mirror.expectPlaying;
    return (state.playingMask >> index & 1u) != 0;
}

void stopVoice(int voice) {
    const int index = voiceIndex(voice);
    if (index < 0) return;
    Command command;
    command.kind = CommandKind::Stop;
    command.voice = static_cast<uint8_t>(index);
    retarget(index, issue(command), nullptr, false);
}

void setVoiceVolume(int voice, int volume) {
    const int index = voiceIndex(voice);
    if (index < 0 || !useVolumes) return;
    Command command;
    command.kind = CommandKind::Volume;
    command.voice = static_cast<uint8_t>(index);
    command.value = std::clamp(volume, 0, MaxVolume);
    issue(command);
}

void setVoiceFrequency(int voice, int frequency) {
    const int index = voiceIndex(voice);
    if (index < 0) return;
    Command command;
    command.kind = CommandKind::Frequency;
    command.voice = static_cast<uint8_t>(index);
    command.value = frequency;
    issue(command);
}

} // namespace kit
