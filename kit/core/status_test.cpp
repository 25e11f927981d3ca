/*
 * Checks the text of each listed status, the fallback for unlisted values, and that errorText
 * follows the status set last. The last status is shared by the whole process, so the LastStatus
 * test sets it explicitly before each reading.
 */
#include "kit/kit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using kit::Status;

TEST(StatusText, EveryStatusHasItsText) {
    const std::pair<Status, std::string> cases[] = {
        {Status::Ok, "Operation successful"},
        {Status::NoEmmDriver, "No EMM driver detected"},
        {Status::NotEnoughEms, "Not enough free EMS memory"},
        {Status::NotEnoughMemory, "Not enough memory"},
        {Status::UnableToOpenFile, "Unable to open file"},
        {Status::BadFileFormat, "Unknown or bad file format"},
        {Status::SoundTooLarge, "Sound exceed 64k size limit"},
        {Status::FileReadError, "General file reading error"},
        {Status::FileWriteError, "General file writing error"},
        {Status::BlasterNotSet, "BLASTER variable not set"},
        {Status::DspResetFailed, "Failed to reset sound card DSP"},
        {Status::DmaNotSupported, "DMA channel not supported"},
        {Status::OldSoundCard, "Old sound card not supported"},
        {Status::NoAudioDevice, "No audio output device could be opened"},
        {Status::NoDisplay, "No display could be opened"},
        {Status::BadLayer, "Invalid layer"},
        {Status::BadSoundSlot, "Invalid sound slot"},
    };
    // The expected text is a std::string, so this compares characters and not pointers.
    for (const auto& [status, text] : cases) EXPECT_EQ(kit::statusText(status), text);
}

TEST(StatusText, ValueOutsideTheListStillGivesAText) {
    // An int cast to the enum may hold a number without a name; 999 matches no case of the switch
    // and reaches the return after it.
    EXPECT_STREQ(kit::statusText(static_cast<Status>(999)), "Unknown error");
}

TEST(LastStatus, ErrorTextFollowsTheLastStatus) {
    kit::setStatus(Status::FileWriteError);
    EXPECT_EQ(kit::lastStatus(), Status::FileWriteError);
    EXPECT_STREQ(kit::errorText(), "General file writing error");
    // Also leaves Ok behind for tests that run later in the same process.
    kit::setStatus(Status::Ok);
    EXPECT_STREQ(kit::errorText(), "Operation successful");
}

} // namespace
