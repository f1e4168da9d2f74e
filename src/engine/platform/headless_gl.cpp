/*
 * Makes an OpenGL 3.3 core context without a window and a framebuffer of its own to draw into.
 * create() goes from the loader over the display and the context to the framebuffer; a step that
 * fails writes its reason to `error` and returns null. Once the display is initialised, the new
 * object owns what has been made, so an early return cleans up through the destructor. When
 * several contexts are in use, makeCurrent() has to come before drawing with one of them.
 */
#include "engine/platform/headless_gl.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/egl_api.h"
#include "engine/render/gl_api.h"

namespace engine {

namespace {

// Several contexts share one display; it is closed with the last of them.
int openDisplays = 0;

// eglGetError() tells of the latest EGL call on this thread, so this has to run before the next
// one.
std::string eglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::create(int width, int height,
                                                             std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the frame has no size";
        return nullptr;
    }
    // The loader is opened with the first context; a start that draws nothing never loads it.
    if (!EglLibrary::get() || !render::GlLibrary::get()) {
        error = std::string(render::kGlLoaderFile) + " cannot be opened";
        return nullptr;
    }
    // The loader ends the process when it cannot find libEGL, so look for it first; it stays
    // loaded for the process's life.
    static void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        error = "libEGL.so.1 cannot be loaded";
        return nullptr;
    }
    // Asked without a display, EGL lists its client extensions, which can be read before a display
    // exists.
    if (!boundEgl.hasExtension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform";
        return nullptr;
    }
    // The headless frames are drawn in software, the same on every machine; a setting made
    // outside the game wins.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // For a second context EGL returns the same display, and initialising it again does no harm.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = eglError("the surfaceless display cannot be opened");
        return nullptr;
    }
    auto gl = std::unique_ptr<HeadlessGlContext>(new HeadlessGlContext());
    gl->display_ = display;
    // Counted together with setting display_, because the destructor counts down for each object
    // that has one; the returns below thus stay balanced.
    ++openDisplays;
    // EGL starts each thread on OpenGL ES, so desktop OpenGL has to be chosen before the context
    // is created.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = eglError("EGL offers no desktop OpenGL");
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configs);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    // Nothing is drawn to an EGL surface, so a missing config is no obstacle: the context is then
    // requested without one.
    EGLContext context = eglCreateContext(display, configs > 0 ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = eglError("no OpenGL 3.3 core context");
        return nullptr;
    }
    gl->context_ = context;
    // Without surfaces there is no default framebuffer to draw to, hence the framebuffer object
    // made next.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error = eglError("the context cannot be made current");
        return nullptr;
    }

    glGenFramebuffers(1, &gl->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer_);
    glGenRenderbuffers(1, &gl->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, gl->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl->colour_);
    glGenRenderbuffers(1, &gl->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, gl->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              gl->depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the off-screen framebuffer is incomplete";
        return nullptr;
    }
    // The framebuffer is still bound and the context current, so the caller can draw at once.
    return gl;
}

HeadlessGlContext::~HeadlessGlContext() {
    auto display = static_cast<EGLDisplay>(display_);
    if (!display) return;
    if (context_) {
        // The framebuffer and renderbuffers belong to this context and can only be deleted while
        // it is current; if that fails, they go with the context.
        if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                           static_cast<EGLContext>(context_))) {
            if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
            if (colour_) glDeleteRenderbuffers(1, &colour_);
            if (depth_) glDeleteRenderbuffers(1, &depth_);
        }
        // Leaves the thread with no current context, so a caller using another one has to make
        // that current again.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, static_cast<EGLContext>(context_));
    }
    if (--openDisplays == 0) eglTerminate(display);
}

bool HeadlessGlContext::makeCurrent() {
    if (!eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                        static_cast<EGLContext>(context_)))
        return false;
    // The context remembers its last binding, which may be another framebuffer that drawing code
    // left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void HeadlessGlContext::finish() {
    // Waits until all the GL commands given so far have been carried out.
    glFinish();
}

}  // namespace engine
