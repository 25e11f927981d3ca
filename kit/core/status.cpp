#include "kit/kit.h"

namespace kit {

namespace {
Status currentStatus = Status::Ok;
}

const char* statusText(Status status) {
    switch (status) {
    case Status::Ok:
        return "Operation successful";
    case Status::NoEmmDriver:
        return "No EMM driver detected";
    case Status::NotEnoughEms:
        return "Not enough free EMS memory";
    case Status::NotEnoughMemory:
        return "Not enough memory";
    case Status::UnableToOpenFile:
        return "Unable to open file";
    case Status::BadFileFormat:
        return "Unknown or bad file format";
    case Status::SoundTooLarge:
        return "Sound exceed 64k size limit";
    case Status::FileReadError:
        return "General file reading error";
    case Status::FileWriteError:
        return "General file writing error";
    case Status::BlasterNotSet:
        return "BLASTER variable not set";
    case Status::DspResetFailed:
        return "Failed to reset sound card DSP";
    case Status::DmaNotSupported:
        return "DMA channel not supported";
    case Status::OldSoundCard:
        return "Old sound card not supported";
    case Status::NoAudioDevice:
        return "No audio output device could be opened";
    case Status::NoDisplay:
        return "No display could be opened";
    case Status::BadLayer:
        return "Invalid layer";
    case Status::BadSoundSlot:
        return "Invalid sound slot";
    }
    // A value cast from an int that names no status.
    return "Unknown error";
}

Status lastStatus() {
    return currentStatus;
}

const char* errorText() {
    return statusText(currentStatus);
}

// Calls that return a result code record Ok on success and their failure otherwise; drawing
// calls record only failures (BadLayer), so a failure stays visible until the next such call.
void setStatus(Status status) {
    currentStatus = status;
}

} // namespace kit
