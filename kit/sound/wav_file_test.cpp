/*
 * Checks that playableWavBytes and parseWav are inverses for each listed pairing of rate and
 * sample count, including none, odd counts and the largest length.
 */
#include "kit/sound/wav_file.h"

#include <gtest/gtest.h>

namespace kit::sound {
namespace {

TEST(PlayableWav, WrittenFilesReadBackSampleForSample) {
    for (const int rate : {5513, 11025, 22050, MaxWavRate}) {
        for (const size_t count : {size_t(0), size_t(1), size_t(2), size_t(65535)}) {
            std::vector<uint8_t> samples(count);
            for (size_t i = 0; i < count; ++i) samples[i] = static_cast<uint8_t>(i * 7 + 3);
            const std::vector<uint8_t> file = playableWavBytes(samples, rate);
            EXPECT_EQ(file.size() % 2, 0u); // chunks keep even lengths
            EXPECT_EQ(file[24] | file[25] << 8 | file[26] << 16, rate);
            // Starts non-empty so that a count of 0 also proves parseWav replaces the old
            // contents.
            std::vector<uint8_t> read = {9};
            ASSERT_EQ(parseWav(file.data(), file.size(), read), Status::Ok) << rate << " " << count;
            EXPECT_EQ(read, samples);
        }
    }
}

} // namespace
} // namespace kit::sound
