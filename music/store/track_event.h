// One event of a track: the 8 bytes of its record in a track page, the CAS file and the
// clipboard. Bytes 0..2 hold the time (low byte first), byte 3 the kind, bytes 4..7 the four
// operands A..D. What an operand holds depends on the kind; the names below say it, so the
// code that plays, draws, edits or compiles an event never has to know the operand's place.
#pragma once

#include <cstdint>

namespace music {

// Kinds on tracks 1..16.
enum NoteKind : uint8_t { PlayNote = 1, ChannelVolume = 2, StopChannel = 3, PitchBend = 4 };
// Kinds on the master track.
enum MasterKind : uint8_t {
    StopMusic = 1,
    StopVoices = 2,
    RepeatMusic = 3,
    IncLoopVal = 4,
    DecLoopVal = 5,
    MovLoopVal = 6,
    AddLoopVal = 7,
    SubLoopVal = 8,
    SetAllVolume = 9,
    GotoMeasure = 10,
    IfLessGoto = 11,
    IfGreaterGoto = 12,
    IfEqualGoto = 13,
    MeasureBreak = 14,
};

// The places of the bytes in a record, for the edits that change one byte of many records.
enum EventByte : int {
    KindByte = 3,
    SampleByte = 4,      // PlayNote: the sample slot 0..15
    NoteChannelByte = 5, // PlayNote: the channel 0..15
    NoteByte = 6,        // PlayNote: the note 0..30
    LoopByte = 7,        // PlayNote: 1 loops the sample
    ChannelByte = 4,     // ChannelVolume, StopChannel, PitchBend: the channel 0..15
    VolumeByte = 5,      // ChannelVolume: the volume 0..63
    BendLowByte = 5,     // PitchBend: the frequency, low byte
    BendHighByte = 6,    // PitchBend: the frequency, high byte
    MasterValueByte = 4, // the one operand of a master event (see masterValue)
    IfMeasureByte = 5,   // IfLessGoto, IfGreaterGoto, IfEqualGoto: the measure to go to
};

struct TrackEvent {
    uint32_t time = 0; // 24 bits
    uint8_t kind = 0;
    uint8_t a = 0, b = 0, c = 0, d = 0; // operands A..D as stored; read them by their names

    // PlayNote
    uint8_t sample() const { return a; }
    uint8_t noteChannel() const { return b; }
    uint8_t note() const { return c; }
    uint8_t loopFlag() const { return d; } // 0 plays once; players look at bit 0 only

    // ChannelVolume, StopChannel, PitchBend
    uint8_t channel() const { return a; }
    uint8_t volume() const { return b; }                            // ChannelVolume
    uint16_t bendFrequency() const { return uint16_t(b | c << 8); } // PitchBend

    // Master events: the value of MovLoopVal, AddLoopVal and SubLoopVal, the volume of
    // SetAllVolume, the measure of GotoMeasure, the value an If..Goto compares LoopVal with,
    // and the ordinal NormalizeTrack gives a MeasureBreak.
    uint8_t masterValue() const { return a; }
    // The measure GotoMeasure, IfLessGoto, IfGreaterGoto and IfEqualGoto go to.
    uint8_t gotoMeasure() const { return kind == GotoMeasure ? a : b; }

    void setChannel(uint8_t channel) { a = channel; }
    void setVolume(uint8_t volume) { b = volume; }
    void setBendFrequency(uint16_t frequency) {
        b = uint8_t(frequency & 0xFF);
        c = uint8_t(frequency >> 8);
    }
    void setMasterValue(uint8_t value) { a = value; }
};

} // namespace music
