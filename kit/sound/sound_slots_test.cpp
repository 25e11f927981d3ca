/*
 * Loads WAV and raw files into the sound slots of a headless kit and checks what comes back. Small
 * builders make a file image, a test writes it to the scratch folder and loads it, then compares
 * the returned code, the kit's status and the slot's bytes. The two case tables fill the slot with
 * marker bytes first, so a refused load can be shown to leave it alone. The other tests cover
 * error texts, names, slot numbers and inputs that could block or use up memory.
 */
#include "kit/sound/sound_slots.h"

#include "kit/sound/sound_test_support.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace kit::sound::testing {
namespace {

// The bytes run 3, 10, 17 and so on modulo 256. Neighbours differ, so a load that starts one byte
// off is noticed.
std::vector<uint8_t> ramp(std::size_t size) {
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

std::vector<uint8_t> plainWav(const std::vector<uint8_t>& data, uint32_t rate = 22050) {
    return riffWave({formatChunk(1, 1, rate, 8), chunk("data", data)});
}

// The same file with its last `count` bytes cut off.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, std::size_t count) {
    // `count` must not exceed the file's size. The size fields inside stay as they were and now
    // promise more than the file holds.
    bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
    return bytes;
}

struct WavCase {
    const char* name;
    std::vector<uint8_t> file;
    Status expected;
    std::vector<uint8_t> samples; // what an accepted file puts in the slot
};

// Some cases break two rules and fix which one is reported: 70000 data bytes cut by 60000 leave a
// file of 10044, yet the declared size decides and the answer is SoundTooLarge, not FileReadError.
// A file of 6 bytes is a read error, an empty one a bad format. 65535 data bytes still load, 65536
// do not.
std::vector<WavCase> wavCases() {
    // An odd length puts a pad byte after the data, which the loader must skip to find a format
    // chunk behind it.
    const std::vector<uint8_t> data = ramp(301);
    std::vector<uint8_t> notRiff = plainWav(data);
    notRiff[0] = 'X';
    std::vector<uint8_t> notWave = plainWav(data);
    notWave[8] = 'A';
    const std::vector<uint8_t> shortFormat(14, 0);
    return {
        {"Pcm8Mono22050", plainWav(data), Status::Ok, data},
        {"Rate23000", plainWav(data, 23000), Status::Ok, data},
        {"EmptyData", plainWav({}), Status::Ok, {}},
        {"Largest", plainWav(ramp(65535)), Status::Ok, ramp(65535)},
        {"ExtraChunksAndOddPadding",
         riffWave({chunk("LIST", ramp(5)), formatChunk(1, 1, 11025, 8), chunk("fact", ramp(3)),
                   chunk("data", data), chunk("cue ", ramp(24))}),
         Status::Ok, data},
        {"DataBeforeFormat", riffWave({chunk("data", data), formatChunk(1, 1, 8000, 8)}),
         Status::Ok, data},
        {"SixteenBit",
         riffWave({formatChunk(1, 1, 22050, 16), chunk("data", data)}),
         Status::BadFileFormat,
         {}},
        {"Stereo",
         riffWave({formatChunk(1, 2, 22050, 8), chunk("data", data)}),
         Status::BadFileFormat,
         {}},
        {"Rate23001", plainWav(data, 23001), Status::BadFileFormat, {}},
        {"NotPcm",
         riffWave({formatChunk(2, 1, 22050, 8), chunk("data", data)}),
         Status::BadFileFormat,
         {}},
        {"FormatTooShort",
         riffWave({chunk("fmt ", shortFormat), chunk("data", data)}),
         Status::BadFileFormat,
         {}},
        {"NotRiff", notRiff, Status::BadFileFormat, {}},
        {"NotWave", notWave, Status::BadFileFormat, {}},
        {"NoDataChunk", riffWave({formatChunk(1, 1, 22050, 8)}), Status::BadFileFormat, {}},
        {"NoFormatChunk", riffWave({chunk("data", data)}), Status::BadFileFormat, {}},
        {"DataOver64k", plainWav(ramp(65536)), Status::SoundTooLarge, {}},
        {"DataOver64kCutShort", cut(plainWav(ramp(70000)), 60000), Status::SoundTooLarge, {}},
        {"DataCutShort", cut(plainWav(data), 100), Status::FileReadError, {}},
        {"HeaderCutShort", {'R', 'I', 'F', 'F', 4, 0}, Status::FileReadError, {}},
        {"FormatCutShort",
         cut(riffWave({formatChunk(1, 1, 22050, 8)}), 4),
         Status::FileReadError,
         {}},
        {"Empty", {}, Status::BadFileFormat, {}},
    };
}

class WavLoad : public SoundKit, public ::testing::WithParamInterface<WavCase> {};

TEST_P(WavLoad, AcceptsOnlyPlayableWavs) {
    const WavCase& c = GetParam();
    const std::vector<uint8_t> before = {1, 2, 3};
    // No case expects these bytes as its samples, so old and new contents can't be confused.
    loadSamples(3, before);
    write("TEST.WAV", c.file);
    EXPECT_EQ(loadWav(3, "TEST.WAV"), static_cast<int>(c.expected));
    EXPECT_EQ(lastStatus(), c.expected);
    EXPECT_STREQ(errorText(), statusText(c.expected));
    // A refused file leaves the slot as it was.
    EXPECT_EQ(*slotSamples(3), c.expected == Status::Ok ? c.samples : before);
    // The check gives the same answer and leaves every slot alone.
    loadSamples(3, before);
    // The slot was refilled because an accepted load had replaced the marker bytes, which would
    // hide a change made by the check.
    EXPECT_EQ(checkWav("TEST.WAV"), static_cast<int>(c.expected));
    EXPECT_EQ(lastStatus(), c.expected);
    EXPECT_EQ(*slotSamples(3), before);
}

INSTANTIATE_TEST_SUITE_P(Files, WavLoad, ::testing::ValuesIn(wavCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    std::vector<uint8_t> file;
    const char* text;
};

// The texts the editors show for the common refusals.
TEST_F(SoundKit, WavRefusalsShowTheKitTexts) {
    // The texts are spelled out, since a comparison with statusText() would pass with a wrong text
    // too.
    const std::vector<TextCase> cases = {
        {plainWav(ramp(65536)), "Sound exceed 64k size limit"},
        {riffWave({formatChunk(1, 2, 22050, 8), chunk("data", ramp(10))}),
         "Unknown or bad file format"},
        {cut(plainWav(ramp(100)), 10), "General file reading error"},
    };
    for (const TextCase& c : cases) {
        write("TEST.WAV", c.file);
        EXPECT_NE(loadWav(1, "TEST.WAV"), 0);
        EXPECT_STREQ(errorText(), c.text);
    }
    EXPECT_EQ(loadWav(1, "MISSING.WAV"), static_cast<int>(Status::UnableToOpenFile));
    EXPECT_STREQ(errorText(), "Unable to open file");
}

// A sample that is no regular file (a FIFO, a link to /dev/zero) is refused as a missing one,
// at once; a 3 GB file is refused without being read whole. The slot keeps what it held.
TEST_F(SoundKit, SamplesThatAreNoFilesOrHugeAreRefusedQuicklyInBoundedMemory) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // loader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo("PIPE.WAV", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "ZERO.WAV");
    std::ofstream("HUGE.WAV").close();
    std::filesystem::resize_file("HUGE.WAV", 3ull << 30); // sparse: takes no disk
    write("KEEP.WAV", plainWav(ramp(30)));
    ASSERT_EQ(loadWav(1, "KEEP.WAV"), 0);
    // ru_maxrss is a peak that does not fall, so the difference shows memory the loads below used
    // even if they freed it again.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    for (const char* name : {"PIPE.WAV", "ZERO.WAV"}) {
        EXPECT_EQ(loadWav(1, name), static_cast<int>(Status::UnableToOpenFile)) << name;
        EXPECT_STREQ(errorText(), "Unable to open file") << name;
        EXPECT_EQ(loadRaw(1, name, 0, 100), static_cast<int>(Status::UnableToOpenFile)) << name;
    }
    // The sparse file reads as zeros, so it has no RIFF tag at its start.
    EXPECT_EQ(loadWav(1, "HUGE.WAV"), static_cast<int>(Status::BadFileFormat));
    EXPECT_NE(loadRaw(1, "HUGE.WAV", 0, 100000), 0);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024); // kilobytes
    EXPECT_EQ(sound::slotSamples(1)->size(), 30u);
}

// The name must be found although its separator is a backslash and its case differs from the
// disk's in both folder and file. Slot 17 is the last one the fixture opens.
TEST_F(SoundKit, WavNamesAreDosNames) {
    std::filesystem::create_directory("Sounds");
    write("Sounds/Beep.wav", plainWav(ramp(40)));
    EXPECT_EQ(loadWav(17, "SOUNDS\\BEEP.WAV"), 0);
    EXPECT_EQ(*slotSamples(17), ramp(40));
}

// The file is playable and the raw range lies inside it, so the slot number alone causes the
// refusal.
TEST_F(SoundKit, SlotsOutsideTheKitsAreRefused) {
    write("TEST.WAV", plainWav(ramp(40)));
    for (const int slot : {0, 18, -1}) {
        EXPECT_EQ(loadWav(slot, "TEST.WAV"), static_cast<int>(Status::BadSoundSlot));
        EXPECT_EQ(loadRaw(slot, "TEST.WAV", 0, 4), static_cast<int>(Status::BadSoundSlot));
    }
}

TEST_F(SoundKit, SlotsStartEmpty) {
    for (int slot = 1; slot <= 17; ++slot) EXPECT_TRUE(slotSamples(slot)->empty());
}

struct RawCase {
    const char* name;
    long offset;
    long length;
    Status expected;
};

class RawLoad : public SoundKit, public ::testing::WithParamInterface<RawCase> {};

TEST_P(RawLoad, ReadsTheByteRange) {
    const RawCase& c = GetParam();
    write("BLANK", ramp(321));
    const std::vector<uint8_t> before = {9, 9};
    loadSamples(2, before);
    EXPECT_EQ(loadRaw(2, "blank", c.offset, c.length), static_cast<int>(c.expected));
    EXPECT_EQ(lastStatus(), c.expected);
    // The iterators are formed just for accepted ranges, as an offset of -1 or 400 would put them
    // outside the vector. Offset 1 with length 320 must give bytes 1 to 320, the first being 10.
    if (c.expected == Status::Ok) {
        const std::vector<uint8_t> all = ramp(321);
        EXPECT_EQ(*slotSamples(2),
                  std::vector<uint8_t>(all.begin() + c.offset, all.begin() + c.offset + c.length));
    } else {
        EXPECT_EQ(*slotSamples(2), before);
    }
}

// A range may end exactly at the end of the file: 1 + 320 = 321 passes, 2 + 320 = 322 fails, and
// 321 + 0 loads an empty sound. 65536 bytes run past the end too, but the size limit is what gets
// reported.
INSTANTIATE_TEST_SUITE_P(Ranges, RawLoad,
                         ::testing::Values(RawCase{"Placeholder", 1, 320, Status::Ok},
                                           RawCase{"WholeFile", 0, 321, Status::Ok},
                                           RawCase{"NothingAtTheEnd", 321, 0, Status::Ok},
                                           RawCase{"PastTheEnd", 2, 320, Status::FileReadError},
                                           RawCase{"OffsetPastTheEnd", 400, 1,
                                                   Status::FileReadError},
                                           RawCase{"NegativeOffset", -1, 10, Status::FileReadError},
                                           RawCase{"NegativeLength", 0, -1, Status::FileReadError},
                                           RawCase{"Over64k", 0, 65536, Status::SoundTooLarge}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Placeholder case accepts the same range, so the missing file alone is the cause here.
TEST_F(SoundKit, RawFromAMissingFileIsRefused) {
    EXPECT_EQ(loadRaw(1, "BLANK", 1, 320), static_cast<int>(Status::UnableToOpenFile));
    EXPECT_STREQ(errorText(), "Unable to open file");
}

} // namespace
} // namespace kit::sound::testing
