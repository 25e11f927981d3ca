#include "kit/core/layers.h"
#include "kit/core/registry.h"
#include "kit/core/reset.h"
#include "kit/kit.h"

namespace kit {

namespace {

// Expanded memory topped out at 32 MB, about 512 pages of 64000 bytes.
constexpr int MaxLayers = 512;

bool opened = false;
const backend::Backend* openedBackend = nullptr; // the one init opened, closed by close
uint64_t passes = 0;
size_t subsystemsStarted = 0;

void resetParts() {
    reset::drawing();
    reset::display();
    reset::font();
    reset::blendMaps();
    reset::search();
    reset::clock();
}

// Closes the started subsystems (newest first), the backend, and releases the layers.
void shutDown() {
    const auto& subsystems = backend::subsystems();
    while (subsystemsStarted > 0) {
        const backend::Subsystem* subsystem = subsystems[--subsystemsStarted];
        if (subsystem->close) subsystem->close();
    }
    if (openedBackend && openedBackend->close) openedBackend->close();
    openedBackend = nullptr;
    layers::release();
    resetParts();
    opened = false;
}

int fail(Status status) {
    setStatus(status);
    return static_cast<int>(status);
}

} // namespace

int init(int layerTotal, int soundSlots, int /*extraMemory: no conventional memory to give back*/) {
    ignoreFileSizeSignal();
    if (opened) close();
    setStatus(Status::Ok);
    passes = 0;
    resetParts();
    if (layerTotal < 0) return fail(Status::BadLayer);
    if (layerTotal > MaxLayers) return fail(Status::NotEnoughEms);
    if (!layers::allocate(layerTotal)) return fail(Status::NotEnoughMemory);
    // Open before the backend and subsystems run, so that they may use the layers.
    opened = true;
    const backend::Backend& backend = backend::active();
    if (backend.open) {
        if (const int result = backend.open(); result != 0) {
            layers::release();
            opened = false;
            return fail(static_cast<Status>(result));
        }
    }
    openedBackend = &backend;
    for (const backend::Subsystem* subsystem : backend::subsystems()) {
        if (subsystem->init) {
            if (const int result = subsystem->init(layerTotal, soundSlots); result != 0) {
                shutDown();
                return fail(static_cast<Status>(result));
            }
        }
        ++subsystemsStarted;
    }
    return 0;
}

void close() {
    if (opened) shutDown();
}

bool isOpen() {
    return opened;
}

void waitRetrace(int count) {
    if (!opened) return;
    for (int pass = 0; pass < count; ++pass) {
        const backend::Backend& backend = *openedBackend;
        if (backend.present) backend.present();
        if (const backend::PassHook hook = backend::passHook()) hook();
        // The hook may end the run (scenario finished); then there is no pass to finish.
        if (!opened) return;
        const auto& subsystems = backend::subsystems();
        for (size_t index = 0; index < subsystemsStarted; ++index)
            if (subsystems[index]->endPass) subsystems[index]->endPass();
        if (backend.endPass) backend.endPass();
        ++passes;
    }
}

uint64_t passCount() {
    return passes;
}

} // namespace kit
