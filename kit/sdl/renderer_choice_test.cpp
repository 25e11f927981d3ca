/*
 * Runs a table of renderer strings through drawnByTheCpu and compares each answer with the
 * expected one.
 */
#include "kit/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace kit::sdl {
namespace {

TEST(RendererChoice, TellsOpenGlDrawnByTheCpuFromAGraphicsCard) {
    // Mixed case and marks inside longer strings must match, while the AMD entry shows that "LLVM"
    // alone must not count as CPU drawing.
    const struct {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (LLVMPIPE (LLVM 15.0.6, 256 bits))", true}, // a VM whose host draws by CPU
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(drawnByTheCpu(c.glRenderer), c.cpu) << c.glRenderer;
}

} // namespace
} // namespace kit::sdl
