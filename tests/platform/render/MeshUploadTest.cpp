// Uploading meshes to a real GL context (offscreen where there is no display).
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Window.h"

namespace {

// One window for the whole run, never closed: Mesa's software driver loses a few bytes each
// time a context is destroyed, which the leak checker would lay at the test's door.
Window* SharedWindow() {
    static Window* window = [] {
        Window::Options options;
        options.placement.size = {64, 64};
        options.vsync = false;
        return Window::Open(options).release();
    }();
    return window;
}

TEST(MeshUploadTest, AMeshThatKeepsNoCpuCopyFreesItOnUploadAndKeepsItsCountsAndBounds) {
    ASSERT_TRUE(SharedWindow()) << "no GL window";

    auto kept = Primitives::Box("kept", {2, 4, 6});
    auto released = Primitives::Box("released", {2, 4, 6});
    released->keepCpuCopy = false;
    size_t vertexCount = released->vertices.size();
    float radius = released->boundsRadius;
    kept->Upload();
    released->Upload();
    released->Upload();  // uploaded already: nothing is sent again from the empty arrays

    EXPECT_EQ(kept->vertices.size(), vertexCount);
    EXPECT_EQ(kept->TriangleCount(), 12u);
    // The memory itself is handed back, not only the elements cleared.
    EXPECT_EQ(released->vertices.capacity(), 0u);
    EXPECT_EQ(released->indices.capacity(), 0u);
    EXPECT_EQ(released->IndexCount(), 36u);
    EXPECT_EQ(released->TriangleCount(), 12u);
    EXPECT_FLOAT_EQ(released->boundsRadius, radius);
}

}  // namespace
