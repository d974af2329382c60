#pragma once

// The OpenGL entry points the renderer uses: the OpenGL ES 2.0 set, which a
// desktop GL 2.1 context offers too. They are fetched from the current
// context at start, so one binary serves desktop GL and a phone's GLES.
#include <SDL_opengles2.h>

namespace eng::sdl {

// clang-format off
#define VESMIRE_GL_FUNCTIONS(X)                                                                    \
    X(glGetError) X(glGetString) X(glGetIntegerv) X(glViewport) X(glClearColor) X(glClear)         \
    X(glEnable) X(glDisable) X(glBlendFuncSeparate) X(glBlendEquation) X(glGenTextures)            \
    X(glDeleteTextures) X(glBindTexture) X(glTexImage2D) X(glTexSubImage2D) X(glTexParameteri)     \
    X(glActiveTexture) X(glPixelStorei) X(glGenFramebuffers) X(glDeleteFramebuffers)               \
    X(glBindFramebuffer) X(glFramebufferTexture2D) X(glCheckFramebufferStatus) X(glGenBuffers)     \
    X(glDeleteBuffers) X(glBindBuffer) X(glBufferData) X(glBufferSubData) X(glCreateShader)        \
    X(glShaderSource) X(glCompileShader) X(glGetShaderiv) X(glGetShaderInfoLog) X(glDeleteShader)  \
    X(glCreateProgram) X(glAttachShader) X(glBindAttribLocation) X(glLinkProgram)                  \
    X(glGetProgramiv) X(glGetProgramInfoLog) X(glUseProgram) X(glDeleteProgram)                    \
    X(glGetUniformLocation) X(glUniform1i) X(glUniform1fv) X(glUniform2fv) X(glUniform3fv)         \
    X(glUniform4fv) X(glUniformMatrix4fv) X(glEnableVertexAttribArray) X(glVertexAttribPointer)    \
    X(glDrawArrays) X(glDrawElements) X(glReadPixels) X(glFinish) X(glFlush) X(glCopyTexSubImage2D)
// clang-format on

struct Gl final {
#define VESMIRE_GL_MEMBER(name) decltype(&::name) name = nullptr;
    VESMIRE_GL_FUNCTIONS(VESMIRE_GL_MEMBER)
#undef VESMIRE_GL_MEMBER
    // From the current context; false when one is missing (the name in *missing).
    bool load(const char** missing);
};

}  // namespace eng::sdl
