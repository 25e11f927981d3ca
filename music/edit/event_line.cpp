/*
 * Lays out one event as text at fixed columns of the work page. DrawEventLine reads the event,
 * writes its time and hands it to drawMasterEvent or drawNoteEvent, depending on the track. These
 * write labels in one colour and operands in another, at offsets from x that match the label
 * lengths. Some operands fall on blanks inside a label or share a cell with a neighbour, so the
 * order of the put calls is part of the layout.
 */
#include "music/edit/event_line.h"

#include "music/dialogs/time_text.h"
#include "music/state/cells.h"
#include "music/state/editor.h"

namespace music {

namespace {

constexpr int TimeColour = 9;
constexpr int KindColour = 12;
constexpr int OperandColour = 10;
constexpr uint8_t LoopMark = 18;  // up-down arrow
constexpr uint8_t OnceMark = 26;  // right arrow
constexpr char RuleLine = '\xC4'; // horizontal line
constexpr char RightTee = '\xB4';
constexpr char LeftTee = '\xC3';

void put(int row, int column, const std::string& text, int colour) {
    WriteText(WorkPage, row, column, text, colour, 0);
}

void drawNoteEvent(const TrackStore& store, const TrackEvent& event, int row, int x) {
    switch (event.kind) {
    case PlayNote:
        put(row, x + 13, "PLAY", KindColour);
        put(row, x + 18, NoteName(event.note()), OperandColour);
        put(row, x + 21, ",", OperandColour);
        // A sample number outside the slots leaves the name blank, as it would index past the name
        // table.
        if (event.sample() < SampleSlots)
            put(row, x + 23, store.sampleNames[event.sample()], OperandColour);
        put(row, x + 35, ",", OperandColour);
        // Channels are stored from 0 and shown from 1. A two-digit channel such as " 16 " ends on
        // column x + 39, so the comma must be written after it to stay visible.
        put(row, x + 36, numberText(event.noteChannel() + 1), OperandColour);
        put(row, x + 39, ",", OperandColour);
        put(row, x + 41, std::string(1, char(event.loopFlag() != 0 ? LoopMark : OnceMark)),
            OperandColour);
        break;
    case ChannelVolume:
        // The label fills x + 13 to x + 32, so the channel follows the # directly; it is written
        // without blanks and has room for two digits before "to".
        put(row, x + 13, "SET VOLUME Channel #", KindColour);
        put(row, x + 36, "to", KindColour);
        put(row, x + 33, std::to_string(event.channel() + 1), OperandColour);
        put(row, x + 38, numberText(event.volume()), OperandColour);
        break;
    case StopChannel:
        put(row, x + 13, "STOP Channel #", KindColour);
        put(row, x + 27, std::to_string(event.channel() + 1), OperandColour);
        break;
    case PitchBend:
        put(row, x + 13, "PITCH BEN Channel #", KindColour);
        put(row, x + 34, ",", OperandColour);
        put(row, x + 32, std::to_string(event.channel() + 1), OperandColour);
        put(row, x + 35, numberText(event.bendFrequency()), OperandColour);
        break;
    default:
        break;
    }
}

void drawMasterEvent(const TrackEvent& event, int row, int x) {
    switch (event.kind) {
    case StopMusic:
        put(row, x + 13, "Stop MUSIC", KindColour);
        break;
    case StopVoices:
        put(row, x + 13, "Stop Voices", KindColour);
        break;
    case RepeatMusic:
        put(row, x + 13, "Repeat MUSIC", KindColour);
        break;
    case IncLoopVal:
        put(row, x + 13, "INC LoopVal", KindColour);
        break;
    case DecLoopVal:
        put(row, x + 13, "DEC LoopVal", KindColour);
        break;
    case MovLoopVal:
    case AddLoopVal:
    case SubLoopVal: {
        static const char* const Names[] = {"MOV LoopVal,", "ADD LoopVal,", "SUB LoopVal,"};
        // The index relies on the three kinds being consecutive and in the order of the names.
        put(row, x + 13, Names[event.kind - MovLoopVal], KindColour);
        put(row, x + 25, numberText(event.masterValue()), OperandColour);
        break;
    }
    case SetAllVolume:
        put(row, x + 13, "Set All Volume to:", KindColour);
        put(row, x + 31, numberText(event.masterValue()), OperandColour);
        break;
    case GotoMeasure:
        put(row, x + 13, "GOTO Measure:", KindColour);
        put(row, x + 26, numberText(event.gotoMeasure()), OperandColour);
        break;
    case IfLessGoto:
    case IfGreaterGoto:
    case IfEqualGoto: {
        // Picks the sign by distance from IfLessGoto, so the three kinds must stay in the order
        // less, greater, equal.
        const char comparison = "<>="[event.kind - IfLessGoto];
        // The five blanks cover x + 20 to x + 24, just enough for a three-digit value such as "
        // 255 ". The operands have to be written after this label, which would otherwise blank
        // them out.
        put(row, x + 13, std::string("LoopV ") + comparison + "     GOTO Meas: ", KindColour);
        put(row, x + 20, numberText(event.masterValue()), OperandColour);
        put(row, x + 35, numberText(event.gotoMeasure()), OperandColour);
        break;
    }
    case MeasureBreak:
        put(row, x + 13, std::string(8, RuleLine) + RightTee + " Measure #", KindColour);
        // Starts at x + 37, right behind the five columns a three-digit measure number takes from
        // x + 32.
        put(row, x + 37, LeftTee + std::string(5, RuleLine), KindColour);
        put(row, x + 32, numberText(event.masterValue()), OperandColour);
        break;
    default:
        break;
    }
}

} // namespace

std::string NoteName(int note) {
    static const char* const Pitches[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                          "F#", "G",  "G#", "A",  "A#", "B"};
    // Twelve notes make an octave: 19 gives pitch 7, "G", and octave 1, so "G1". The note must not
    // be negative, since it indexes the table.
    return Pitches[note % 12] + std::to_string(note / 12);
}

// The blanks count towards the width: 63 takes four columns, with its first digit one column right
// of the given position.
std::string numberText(int value) {
    return " " + std::to_string(value) + " ";
}

void DrawEventLine(const TrackStore& store, int track, int index, int row, int x) {
    const TrackEvent event = readEvent(store, track, index);
    // Leaves before the time is written, so an empty slot does not show up as an event at time 0.
    if (event.kind == 0) return;
    put(row, x + 3, FormatTime(store, event.time), TimeColour);
    // The track, not the kind, decides how the event is read, as it does for the edit keys.
    if (track == MasterTrack)
        drawMasterEvent(event, row, x);
    else
        drawNoteEvent(store, event, row, x);
}

} // namespace music
