// wav2kit: turns a sound file of today (WAV, FLAC, Ogg; any rate, depth and channel count)
// into the 8-bit unsigned mono WAV the game's kit and the music editor load.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "kit/sound/mixer.h"
#include "kit/sound/wav_file.h"
#include "tools/command_line/command_line.h"
#include "tools/wav2kit/dos_name.h"
#include "tools/wav2kit/sample_conversion.h"

namespace {

// The rates and the limit of 65535 samples are plain text here, so a change to KitRates or
// MaxSoundBytes has to be repeated in these lines by hand.
constexpr char Usage[] =
    "Usage: wav2kit IN OUT.WAV [--rate 22050|11025|5513] [--normalize]\n"
    "       wav2kit --help | --version\n"
    "Converts a sound file (WAV of any depth, rate and channels, FLAC, Ogg Vorbis, and the\n"
    "other formats of libsndfile) into the 8-bit unsigned mono PCM WAV the game plays.\n"
    "\n"
    "  --rate N      the sample rate of OUT.WAV: 22050 (the default: note 24, key c, plays it\n"
    "                at its own pitch), 11025 or 5513\n"
    "  --normalize   raise (or lower) the volume so the loudest sample is at full scale\n"
    "  --help        show this text\n"
    "  --version     show the version\n"
    "\n"
    "The channels are mixed to mono and the sound is resampled with libsamplerate. A sound\n"
    "may hold at most 65535 samples (about 3 s at 22050 Hz); a longer one is cut there with a\n"
    "warning. IN is a regular file, or - for standard input. The name of OUT.WAV should be\n"
    "a DOS 8.3 name (KICK.WAV), the kind a project keeps: wav2kit warns about any other and\n"
    "suggests one.\n"
    "Exit codes: 0 done (also when cut), 1 IN could not be read or OUT written,\n"
    "2 wrong arguments.\n";

// Filled in two steps: the options while the command line is parsed, through optionsInto, and the
// two names afterwards from the positional words.
struct Arguments {
    std::string input;
    std::string output;
    wav2kit::ConversionOptions options;
};

// Compares whole texts instead of converting a number, so "022050" and "22050Hz" are both refused.
// On false, rate keeps the value it had.
bool parseRate(const std::string& text, int& rate) {
    for (const int allowed : wav2kit::KitRates) {
        if (text == std::to_string(allowed)) {
            rate = allowed;
            return true;
        }
    }
    return false;
}

// The returned function holds a reference to arguments, which must therefore outlive it; main
// passes its own local, alive through the whole parse. A rate or switch is stored as soon as its
// word is met.
tools::ToolOptions optionsInto(Arguments& arguments) {
    return [&arguments](const std::string& word, const tools::NextWord& next, std::string& why) {
        if (word == "--normalize") {
            arguments.options.normalize = true;
            return tools::OptionTaken::Yes;
        }
        // Only the exact word or the prefix "--rate=" counts, so "--rates" is answered No, as not
        // one of this tool's options.
        if (word != "--rate" && word.rfind("--rate=", 0) != 0) return tools::OptionTaken::No;
        // next() is called for the two-word form only: with --rate=11025 the value is in the word
        // itself, and the word after it may be a file name.
        const std::string* given = word == "--rate" ? next() : nullptr;
        // The 7 is the length of "--rate=", so "--rate=11025" leaves "11025". A null from next()
        // is replaced before it can be dereferenced.
        const std::string value = word == "--rate" ? (given ? *given : "") : word.substr(7);
        if (parseRate(value, arguments.options.rate)) return tools::OptionTaken::Yes;
        why = "--rate must be 22050, 11025 or 5513, not \"" + value + "\"";
        return tools::OptionTaken::Failed;
    };
}

// The cast comes before the division to keep the fraction: 65535 samples at 22050 Hz give about
// 2.97 s, where whole numbers would give 2.
double seconds(long long samples, int rate) {
    return double(samples) / rate;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    tools::CommandLine line;
    // A value in done is the exit code to end with at once; without one, the options are already
    // in arguments and the names in line.
    if (const auto done =
            tools::startTool(argc, argv, {"wav2kit", Usage, 2, "IN and OUT.WAV are needed"},
                             optionsInto(arguments), line))
        return *done;
    arguments.input = line.positional[0];
    arguments.output = line.positional[1];

    wav2kit::Conversion conversion;
    // The input is read and closed in here, before the output is touched, so a failed conversion
    // leaves an existing OUT.WAV as it was.
    if (!wav2kit::convertSample(arguments.input, arguments.options, conversion))
        return tools::failTool("wav2kit", arguments.input + ": " + conversion.error);
    const int rate = arguments.options.rate;
    // The samples are already cut at this point; fullLength alone still tells the uncut length.
    // Four seconds at 22050 Hz give 88200, which is over 65535 and warns, while a sound of exactly
    // 65535 is whole and does not.
    if (conversion.fullLength > kit::sound::MaxSoundBytes)
        std::fprintf(stderr,
                     "wav2kit: warning: %s lasts %.2f s, longer than the %d samples (%.2f s at "
                     "%d Hz) a sound may hold; it is cut there\n",
                     arguments.input.c_str(), seconds(conversion.fullLength, rate),
                     kit::sound::MaxSoundBytes, seconds(kit::sound::MaxSoundBytes, rate), rate);
    const std::vector<uint8_t> file = kit::sound::playableWavBytes(conversion.samples, rate);
    // A host path: "/" separates in the kit's paths too.
    if (kit::writeFile(arguments.output, file.data(), file.size()) != 0)
        return tools::failTool("wav2kit", "cannot write " + arguments.output);
    // Only the last part of the path is tested, since a "/" is not allowed in a DOS name:
    // out/KICK.WAV is judged as KICK.WAV. The file is written by now, so this warning leaves the
    // exit code at 0.
    if (const std::string name = std::filesystem::path(arguments.output).filename().string();
        !wav2kit::isDosName(name))
        std::fprintf(stderr,
                     "wav2kit: warning: %s is not an 8.3 DOS name, the kind a project keeps "
                     "(12 characters at most); name it %s instead\n",
                     name.c_str(), wav2kit::dosNameFor(name).c_str());
    std::printf("%s: %zu samples, %d Hz, 8-bit mono (from %d Hz, %d channel%s)\n",
                arguments.output.c_str(), conversion.samples.size(), rate, conversion.inputRate,
                conversion.inputChannels, conversion.inputChannels == 1 ? "" : "s");
    return 0;
}
