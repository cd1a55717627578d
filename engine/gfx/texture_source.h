#pragma once

namespace eng {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat, Mirror };

// Anything a material can sample: a texture from pixels or a render texture.
class TextureSource {
public:
    virtual ~TextureSource() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Binds to the texture unit, creating or refreshing the GPU texture first.
    // False without a live context or when there is nothing to bind.
    virtual bool Bind(int unit) = 0;

    FilterMode Filter() const { return filter_; }
    WrapMode Wrap() const { return wrap_; }
    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap);

protected:
    // Applies filter and wrap to the texture bound on the active unit when they changed
    // (or always, after the GPU texture was created anew).
    void ApplySampler(bool force);

private:
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    bool samplerDirty_ = true;
};

}  // namespace eng
