/*
 * Checks that GlLibrary and EglLibrary leave their members null when opening fails, and that the
 * system's library fills them.
 */
#include <gtest/gtest.h>

#include "engine/platform/egl_library.h"
#include "engine/render/gl_library.h"

using engine::EglLibrary;
using engine::render::GlLibrary;

TEST(GlLoader, AMissingLibraryLeavesNothingBound) {
    GlLibrary gl;
    EXPECT_FALSE(GlLibrary::open("libvantaro-no-such-epoxy.so.0", gl));
    EXPECT_EQ(gl.version, nullptr);
    EXPECT_EQ(gl.DrawElements, nullptr);
    EglLibrary egl;
    EXPECT_FALSE(EglLibrary::open("libvantaro-no-such-epoxy.so.0", egl));
    EXPECT_EQ(egl.hasExtension, nullptr);
    EXPECT_EQ(egl.CreateContext, nullptr);
}

TEST(GlLoader, ALibraryWithoutTheLoadersFunctionsBindsNothing) {
    GlLibrary gl;
    // The maths library exists and loads but has no graphics functions, so the failure comes from
    // looking up the names and not from loading. Members must not be left partly bound then.
    EXPECT_FALSE(GlLibrary::open("libm.so.6", gl));
    EXPECT_EQ(gl.Viewport, nullptr);
    EglLibrary egl;
    EXPECT_FALSE(EglLibrary::open("libm.so.6", egl));
    EXPECT_EQ(egl.Initialize, nullptr);
}

TEST(GlLoader, TheSystemLibraryBindsTheLoadersVariables) {
    const GlLibrary* gl = GlLibrary::get();
    ASSERT_NE(gl, nullptr);
    // get hands out the shared boundGl, not a copy of it.
    EXPECT_EQ(gl, &engine::render::boundGl);
    // The members point at the loader's variables, which hold a function (first its resolver).
    ASSERT_NE(gl->DrawElements, nullptr);
    EXPECT_NE(*gl->DrawElements, nullptr);
    EXPECT_NE(gl->version, nullptr);
    const EglLibrary* egl = EglLibrary::get();
    ASSERT_NE(egl, nullptr);
    ASSERT_NE(egl->GetPlatformDisplayEXT, nullptr);
    EXPECT_NE(*egl->GetPlatformDisplayEXT, nullptr);
}
