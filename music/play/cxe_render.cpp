#include "music/play/cxe_render.h"

#include <memory>
#include <vector>

#include "kit/kit.h"
#include "music/play/cxe_file.h"
#include "music/play/cxe_machine.h"
#include "music/play/offline_render.h"
#include "music/store/sample_slots.h"

namespace music {

CxeRenderResult renderCxeToWav(const std::string& cxePath, const std::string& wavPath,
                               int maxPasses, const std::function<void(int)>& progress) {
    CxeRenderResult result;
    std::vector<uint8_t> bytecode(CxeStoreBytes);
    CxePagesOut pages{};
    CxeMachine machine;
    for (int page = 0; page < CxePages; ++page) {
        pages[size_t(page)] = bytecode.data() + size_t(page) * CxePageBytes;
        machine.store.pages[size_t(page)] = pages[size_t(page)];
    }
    auto samples = std::make_unique<TrackStore>();
    switch (readCxeFile(cxePath, samples->sampleNames, pages)) {
    case CxeRead::Unreadable:
        result.outcome = CxeRenderOutcome::Unreadable;
        return result;
    case CxeRead::Invalid:
        result.outcome = CxeRenderOutcome::Invalid;
        return result;
    case CxeRead::Loaded:
        break;
    }
    if (const StoreResult loaded = LoadProjectSamples(*samples); !loaded.done()) {
        result.outcome = CxeRenderOutcome::SampleFailed;
        result.detail = loaded.fatalText;
        return result;
    }
    machine.pitchTable = buildPitchTable();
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
