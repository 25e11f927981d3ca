#!/usr/bin/python3
# The MIDI files of cas2mid and mid2cas seen through mido, a reader and writer no one here
# wrote, and the CAS files through a reading of the format of its own.
#   midi-check.py notes IN.CAS OUT.mid  every note of the project is a note-on of OUT.mid on
#                                       its channel, at time / 70 s, with key note + 36
#   midi-check.py foreign OUT.mid       writes a file as a sequencer would
#   midi-check.py imported IN.CAS       the project mid2cas made of that file
import struct
import sys

import mido

PASSES_PER_SECOND = 70
# Bars start within a millisecond of their exact times (the starter songs, much closer).
TOLERANCE = 0.0011


def read_cas(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'VLTrack\xfe', path + ' is not a CAS project'
    counts = struct.unpack_from('<17h', data, 241)
    tracks, at = [], 275
    for count in counts:
        records = []
        for _ in range(count):
            b = data[at:at + 8]
            records.append((b[0] | b[1] << 8 | b[2] << 16, b[3], b[4], b[5], b[6], b[7]))
            at += 8
        tracks.append(records)
    names = [data[8 + 12 * i:20 + 12 * i].decode('ascii').strip() for i in range(16)]
    return {'tracks': tracks, 'tick_signature': data[240] + 1, 'names': names,
            'description': data[200:240].decode('ascii').strip()}


def notes(cas_path, midi_path):
    project = read_cas(cas_path)
    expected = {}
    for track in project['tracks'][1:]:
        for time, kind, sample, channel, note, loop in track:
            if kind == 1:
                expected.setdefault(channel % 16, []).append((time / PASSES_PER_SECOND, note + 36))
    song = mido.MidiFile(midi_path)
    if song.type != 1:
        return ['type %d, not 1' % song.type]
    heard, now = {}, 0.0
    for message in song:  # merged, with times in seconds through the tempo map
        now += message.time
        if message.type == 'note_on' and message.velocity > 0:
            heard.setdefault(message.channel, []).append((now, message.note))
    problems = []
    for channel in sorted(set(expected) | set(heard)):
        want, got = sorted(expected.get(channel, [])), sorted(heard.get(channel, []))
        if len(want) != len(got):
            problems.append('channel %d: %d note-ons for %d notes' % (channel, len(got), len(want)))
            continue
        for (want_time, want_key), (got_time, got_key) in zip(want, got):
            if abs(want_time - got_time) > TOLERANCE or want_key != got_key:
                problems.append('channel %d: key %d at %.6f s for key %d at %.6f s'
                                % (channel, got_key, got_time, want_key, want_time))
                break
    if not expected:
        problems.append('the project has no notes')
    return problems


def foreign(midi_path):
    song = mido.MidiFile(ticks_per_beat=480)
    beat = 480
    conductor = mido.MidiTrack([
        mido.MetaMessage('track_name', name='Foreign song'),
        mido.MetaMessage('time_signature', numerator=3, denominator=4),
        mido.MetaMessage('set_tempo', tempo=600000),  # a beat is 0.6 s, 42 passes
        mido.MetaMessage('text', text='Sample 1: PIANO.WAV'),
        mido.MetaMessage('marker', text='MeasureBreak'),
        mido.MetaMessage('marker', text='Verse', time=beat),
    ])
    piano = mido.MidiTrack([mido.MetaMessage('track_name', name='Piano')])
    # (key, velocity, start beat, end beat)
    last = 0
    for key, velocity, start, end in [(60, 100, 0, 1), (64, 100, 2, 3), (96, 100, 3, 4),
                                      (62, 90, 4, 5)]:
        piano.append(mido.Message('note_on', channel=0, note=key, velocity=velocity,
                                  time=start * beat - last))
        piano.append(mido.Message('note_off', channel=0, note=key, time=(end - start) * beat))
        last = end * beat
    drums = mido.MidiTrack([mido.MetaMessage('track_name', name='Drums'),
                            mido.Message('program_change', channel=9, program=2),
                            mido.Message('control_change', channel=9, control=10, value=30)])
    for hit in range(4):  # hits of 10 pulses (12.5 ms), a beat apart
        drums.append(mido.Message('note_on', channel=9, note=36, velocity=100,
                                  time=0 if hit == 0 else beat - 10))
        drums.append(mido.Message('note_off', channel=9, note=36, time=10))
    song.tracks.extend([conductor, piano, drums])
    song.save(midi_path)
    return []


def imported(cas_path):
    project = read_cas(cas_path)
    want = {
        0: [(0, 14, 0, 0, 0, 0)],
        1: [(0, 1, 0, 0, 24, 0), (42, 3, 0, 0, 0, 0), (84, 1, 0, 0, 28, 0),
            (126, 1, 0, 0, 24, 0), (168, 1, 0, 0, 26, 0)],
        10: [(t, k, a, b, c, 0) for hit in range(4)
             for (t, k, a, b, c) in [(42 * hit, 1, 2, 9, 0), (42 * hit + 1, 3, 9, 0, 0)]],
    }
    problems = []
    for track in range(17):
        if project['tracks'][track] != want.get(track, []):
            problems.append('track %d: %s' % (track, project['tracks'][track]))
    if project['tick_signature'] != 126:
        problems.append('tick signature %d, not 126 (3/4 at 100 a minute)' % project['tick_signature'])
    if project['description'] != 'Foreign song' or project['names'][0] != 'PIANO.WAV':
        problems.append('description %r, slot 1 %r' % (project['description'], project['names'][0]))
    return problems


if __name__ == '__main__':
    command, paths = sys.argv[1], sys.argv[2:]
    problems = {'notes': notes, 'foreign': foreign, 'imported': imported}[command](*paths)
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)
