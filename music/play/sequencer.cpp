#include "music/play/sequencer.h"

#include "music/cxe/note_rate.h"

namespace music {

namespace {

enum class TickFlow { Continue, EndTick };

bool kindValidOn(int track, uint8_t kind) {
    return kind >= 1 && kind <= (track == MasterTrack ? int(MeasureBreak) : int(PitchBend));
}

void playTrackEvent(Playback& playback, const TrackEvent& event, const PitchTableType& pitchTable) {
    const SoundCalls& sound = playback.sound;
    switch (event.kind) {
    case PlayNote:
        sound.playSound(event.sample() % 16 + 1, event.noteChannel() % 16 + 1,
                        noteRate(pitchTable, event.note()), event.loopFlag() & 1);
        break;
    case ChannelVolume:
        sound.setVoiceVolume(event.channel() % 16 + 1, event.volume() % 64);
        break;
    case StopChannel:
        sound.stopVoice(event.channel() % 16 + 1);
        break;
    case PitchBend:
        if (sound.voicePlaying(event.channel() + 1))
            sound.setVoiceFrequency(event.channel() + 1, event.bendFrequency() % 32768);
        break;
    }
}

// A jump that lands on the tick it left ends the tick, so that a GOTO lying on its own
// measure break (or a zero-length loop) cannot repeat forever within one pass; the next pass
// takes the same tick again, so conditional loops still count down.
TickFlow jump(Playback& playback, const TrackStore& store, int measure) {
    const int32_t tickLeft = playback.currentTick;
    JumpToMeasure(playback, store, measure);
    return playback.currentTick == tickLeft ? TickFlow::EndTick : TickFlow::Continue;
}

TickFlow playMasterEvent(Playback& playback, const TrackStore& store, const TrackEvent& event) {
    switch (event.kind) {
    case StopMusic:
        if (playback.autoRepeat)
            RestartMusic(playback);
        else
            StopPlayback(playback);
        return TickFlow::EndTick;
    case StopVoices:
        for (int voice = 1; voice <= MusicVoices; ++voice) playback.sound.stopVoice(voice);
        break;
    case RepeatMusic:
        RestartMusic(playback);
        return TickFlow::EndTick;
    case IncLoopVal:
        ++playback.loopVal;
        break;
    case DecLoopVal:
        --playback.loopVal;
        break;
    case MovLoopVal:
        playback.loopVal = event.masterValue();
        break;
    case AddLoopVal:
        playback.loopVal = uint8_t(playback.loopVal + event.masterValue());
        break;
    case SubLoopVal:
        playback.loopVal = uint8_t(playback.loopVal - event.masterValue());
        break;
    case SetAllVolume:
        for (int voice = 1; voice <= MusicVoices; ++voice)
            playback.sound.setVoiceVolume(voice, event.masterValue() % 64);
        break;
    case GotoMeasure:
        return jump(playback, store, event.gotoMeasure());
    case IfLessGoto:
        if (playback.loopVal < event.masterValue())
            return jump(playback, store, event.gotoMeasure());
        break;
    case IfGreaterGoto:
        if (playback.loopVal > event.masterValue())
            return jump(playback, store, event.gotoMeasure());
        break;
    case IfEqualGoto:
        if (playback.loopVal == event.masterValue())
            return jump(playback, store, event.gotoMeasure());
        break;
    }
    return TickFlow::Continue;
}

} // namespace

void SequencerTick(Playback& playback, const TrackStore& store, const PitchTableType& pitchTable,
                   bool recording) {
    for (int track = 0; track < TrackCount; ++track) {
        // Revisit the track after each action, so all of its events of this tick fire.
        for (;;) {
            int& position = playback.playbackPosition[size_t(track)];
            if (position >= store.tracks[size_t(track)].eventCount) break;
            const TrackEvent event = readEvent(store, track, position);
            if (int32_t(event.time) != playback.currentTick) break;
            if (!kindValidOn(track, event.kind)) break;
            ++position;
            if (track != MasterTrack) {
                playTrackEvent(playback, event, pitchTable);
                continue;
            }
            // A jump during a take would stamp the notes after it with the times before it; a
            // measure break only marks the measure.
            const bool recordingStop =
                recording && event.kind >= GotoMeasure && event.kind <= IfEqualGoto;
            if (recordingStop) StopPlayback(playback);
            if (playMasterEvent(playback, store, event) == TickFlow::EndTick) return;
            // Stopped playback resets the positions; going on would fire tick 0 again and
            // again, and sound notes after the stop.
            if (recordingStop) return;
        }
    }
    if (playback.playing) {
        ++playback.currentTick;
        ++playback.elapsedTicks;
    }
}

void StopPlayback(Playback& playback) {
    playback.playing = false;
    playback.loopVal = 0;
    playback.currentTick = 0;
    playback.elapsedTicks = 0;
    playback.playbackPosition.fill(0);
    for (int voice = 1; voice <= MusicVoices; ++voice) {
        if (playback.sound.voicePlaying(voice)) playback.sound.stopVoice(voice);
        playback.sound.setVoiceVolume(voice, FullVolume);
    }
}

void RestartMusic(Playback& playback) {
    playback.loopVal = 0;
    playback.currentTick = 0;
    playback.playbackPosition.fill(0);
}

void JumpToMeasure(Playback& playback, const TrackStore& store, int measure) {
    const auto& row = store.measureIndex[size_t(measure % MaxMeasureBreaks)];
    for (int track = 0; track < TrackCount; ++track)
        playback.playbackPosition[size_t(track)] = row[size_t(track)];
    // A row of a measure without a break is used as stored; its master entry may lie past the
    // last event, where the page still holds a record (zeros or an old one).
    const int masterPosition = playback.playbackPosition[MasterTrack];
    if (masterPosition < MaxEvents)
        playback.currentTick = int32_t(eventTime(store, MasterTrack, masterPosition));
}

void togglePlaying(Playback& playback) {
    if (playback.playing)
        StopPlayback(playback);
    else
        playback.playing = true;
}

} // namespace music
