#include "kit/core/layers.h"
#include "kit/kit.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kit {

namespace {

struct PageFree {
    void operator()(uint8_t* page) const { std::free(page); }
};
using Pages = std::unique_ptr<uint8_t[], PageFree>;
constexpr int BaseLayers = 10;

// The screen and the numbered layers in one block, which calloc takes straight from the
// system: its memory is zero already and is not cleared again, so a layer a run never draws
// on costs no memory (a tool opens the editor's 18 layers and uses a few).
Pages numbered;
int numberedCount = 0; // the screen included
std::array<Pages, BaseLayers> basePages;

Pages newPages(int count) {
    return Pages(static_cast<uint8_t*>(std::calloc(size_t(count), LayerSize)));
}

uint8_t* find(int layer) {
    if (layer >= 0 && layer < numberedCount) return numbered.get() + size_t(layer) * LayerSize;
    if (layer >= BaseLayer && layer < BaseLayer + BaseLayers)
        return basePages[layer - BaseLayer].get();
    return nullptr;
}

} // namespace

namespace layers {

bool allocate(int count) {
    release();
    numbered = newPages(count + 1);
    if (!numbered) return false;
    numberedCount = count + 1;
    return true;
}

void release() {
    numbered.reset();
    numberedCount = 0;
    for (Pages& page : basePages) page.reset();
}

} // namespace layers

int allocBaseLayer(int id) {
    if (!isOpen() || id < BaseLayer || id >= BaseLayer + BaseLayers) {
        setStatus(Status::BadLayer);
        return static_cast<int>(Status::BadLayer);
    }
    Pages& page = basePages[id - BaseLayer];
    // A second request for the same id keeps the buffer and what it holds.
    if (!page) page = newPages(1);
    const Status status = page ? Status::Ok : Status::NotEnoughMemory;
    setStatus(status);
    return static_cast<int>(status);
}

int layerCount() {
    return numberedCount == 0 ? 0 : numberedCount - 1;
}

uint8_t* mapLayer(int layer) {
    uint8_t* memory = find(layer);
    if (!memory) setStatus(Status::BadLayer);
    return memory;
}

void copyLayer(int source, int destination) {
    const uint8_t* from = mapLayer(source);
    uint8_t* to = mapLayer(destination);
    if (from && to && from != to) std::memcpy(to, from, LayerSize);
}

void clearLayer(int layer) {
    if (uint8_t* memory = mapLayer(layer)) std::memset(memory, 0, LayerSize);
}

} // namespace kit
