/*
 * Keeps a texture's filter and wrap choice and turns it into GL sampler state: the setters only
 * record a change, and ApplySampler later writes it to whatever is bound to GL_TEXTURE_2D on the
 * active unit.
 */
#include "engine/gfx/texture_source.h"

#include <GLES3/gl3.h>

namespace eng {
namespace {

GLint GlWrap(WrapMode wrap) {
    switch (wrap) {
        case WrapMode::Clamp: return GL_CLAMP_TO_EDGE;
        case WrapMode::Repeat: return GL_REPEAT;
        case WrapMode::Mirror: return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

}  // namespace

void TextureSource::SetFilter(FilterMode filter) {
    if (filter_ == filter) return;
    filter_ = filter;
    samplerDirty_ = true;
}

void TextureSource::SetWrap(WrapMode wrap) {
    if (wrap_ == wrap) return;
    wrap_ = wrap;
    samplerDirty_ = true;
}

void TextureSource::ApplySampler(bool force) {
    if (!samplerDirty_ && !force) return;
    // Neither mode picks a mipmap filter, so a texture with only its base level is still complete.
    const GLint filter = filter_ == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap_));
    samplerDirty_ = false;
}

}  // namespace eng
