/*
 * Owns the memory of the kit's layers: the screen and numbered layers, allocated together, and ten
 * base layers, each allocated on request. Access by number goes through mapLayer, which reports a
 * bad layer in the status and leaves the status alone on success. Callers borrow the pointers,
 * which stay valid until release or the next allocate.
 */
#include "kit/core/layers.h"
#include "kit/kit.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace kit {

namespace {

using Page = std::unique_ptr<uint8_t[]>;
constexpr int BaseLayers = 10;

std::vector<Page> pages; // index 0 is the screen
std::array<Page, BaseLayers> basePages;

// The closing parentheses zero the page; nothrow turns a lack of memory into an empty Page.
Page newPage() {
    return Page(new (std::nothrow) uint8_t[LayerSize]());
}

// After allocate(4), layers 0 to 4 are found. A base layer not yet requested gives null.
uint8_t* find(int layer) {
    if (layer >= 0 && layer < static_cast<int>(pages.size())) return pages[layer].get();
    if (layer >= BaseLayer && layer < BaseLayer + BaseLayers)
        return basePages[layer - BaseLayer].get();
    return nullptr;
}

} // namespace

namespace layers {

bool allocate(int count) {
    // This drops the base layers too.
    release();
    pages.resize(static_cast<size_t>(count) + 1);
    for (Page& page : pages) {
        page = newPage();
        if (!page) {
            release();
            return false;
        }
    }
    return true;
}

void release() {
    pages.clear();
    pages.shrink_to_fit();
    for (Page& page : basePages) page.reset();
}

} // namespace layers

int allocBaseLayer(int id) {
    if (!isOpen() || id < BaseLayer || id >= BaseLayer + BaseLayers) {
        setStatus(Status::BadLayer);
        return static_cast<int>(Status::BadLayer);
    }
    Page& page = basePages[id - BaseLayer];
    // A second request for the same id keeps the buffer and what it holds.
    if (!page) page = newPage();
    const Status status = page ? Status::Ok : Status::NotEnoughMemory;
    setStatus(status);
    return static_cast<int>(status);
}

int layerCount() {
    // The screen is not counted.
    return pages.empty() ? 0 : static_cast<int>(pages.size()) - 1;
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
