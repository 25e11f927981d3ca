/*
 * Renders a CXE file to a WAV file with the same interpreter the player uses, but without screen
 * or keyboard. File and samples are checked first, and a failure there returns before any
 * rendering. After that renderToWav drives the music by calling back once for each pass.
 */
#include "music/play/cxe_render.h"

#include <memory>

#include "kit/kit.h"
#include "music/cxe/cxe_machine.h"
#include "music/play/offline_render.h"
#include "music/store/cxe_file.h"
#include "music/store/sample_slots.h"

namespace music {

CxeRenderResult renderCxeToWav(const std::string& cxePath, const std::string& wavPath,
                               int maxPasses, const std::function<void(int)>& progress) {
    // The outcome is set only on failures, so success rests on its default value.
    CxeRenderResult result;
    CxeContents contents;
    if (const StoreOutcome read = readCxeFile(cxePath, contents); read != StoreOutcome::Done) {
        result.outcome = read == StoreOutcome::FileNotFound ? CxeRenderOutcome::Unreadable
                                                            : CxeRenderOutcome::Invalid;
        return result;
    }
    // Zeros after the end of the bytecode read as the end of the music.
    contents.bytecode.resize(CxeStoreBytes, 0);
    CxeMachine machine;
    // The pages point into the byte vector, so it must have its final size by now; growing it
    // later could move the bytes away.
    for (int page = 0; page < CxePages; ++page)
        machine.store.pages[size_t(page)] = contents.bytecode.data() + size_t(page) * CxePageBytes;
    auto samples = std::make_unique<TrackStore>();
    samples->sampleNames = contents.sampleNames;
    if (const StoreResult loaded = LoadProjectSamples(*samples); !loaded.done()) {
        result.outcome = CxeRenderOutcome::SampleFailed;
        result.detail = loaded.fatalText;
        return result;
    }
    machine.pitchTable = buildPitchTable();
    // The callback returns true to go on. If maxPasses runs out first, musicEnded is not set here,
    // which tells a cut-off render from a finished one.
    const int status = renderToWav(
        wavPath, maxPasses,
        [&] {
            if (CxeRunPass(machine) != CxeStep::End) return true;
            result.musicEnded = true;
            return false;
        },
        result.passes, progress);
    if (status != 0) {
        result.outcome = CxeRenderOutcome::WriteFailed;
        result.detail = kit::statusText(kit::Status(status));
    }
    return result;
}

} // namespace music
