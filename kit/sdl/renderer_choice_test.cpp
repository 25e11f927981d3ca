/*
 * Checks the renderer name test against sample strings and the device test against a temporary
 * folder filled step by step.
 */
#include "kit/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kit::sdl {
namespace {

TEST(RendererChoice, TellsOpenGlDrawnByTheCpuFromAGraphicsCard) {
    // The AMD string contains LLVM yet is a graphics card, so the mark has to be the longer
    // "llvmpipe". The virgl one has it in capitals and mid-string, and the empty string matches
    // nothing.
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

TEST(RendererChoice, AGraphicsDeviceIsARenderNode) {
    // The process id keeps simultaneous runs out of each other's folder.
    const std::filesystem::path dri =
        std::filesystem::temp_directory_path() / ("velora-dri-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dri);
    EXPECT_FALSE(graphicsDevicePresent(dri)); // an empty folder
    EXPECT_FALSE(graphicsDevicePresent(dri / "missing"));
    std::ofstream(dri / "card0").put('x'); // a display controller alone renders nothing
    EXPECT_FALSE(graphicsDevicePresent(dri));
    // Only the file's name counts, so an ordinary file stands in for a device node.
    std::ofstream(dri / "renderD128").put('x');
    EXPECT_TRUE(graphicsDevicePresent(dri));
    std::filesystem::remove_all(dri);
}

} // namespace
} // namespace kit::sdl
