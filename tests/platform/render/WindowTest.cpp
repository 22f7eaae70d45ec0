/*
 * Runs a table of renderer names through the check that tells software rasterisers from graphics
 * cards, printing the name when one is misjudged.
 */
#include <gtest/gtest.h>

#include "platform/render/Window.h"

namespace {

TEST(WindowTest, TellsMesasCpuRasterisersFromGraphicsCards) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The Radeon name contains LLVM too, so matching that word alone would misjudge it; LLVMPIPE
    // needs case ignored.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& name : cases) {
        EXPECT_EQ(Window::IsSoftwareRendererName(name.renderer), name.software) << name.renderer;
    }
}

}  // namespace
