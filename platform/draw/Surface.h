#pragma once

#include <memory>
#include <span>

#include "platform/Ref.h"
#include "platform/draw/Pixels.h"

/// Pixels that one surface can draw. It may outlive that surface, and is then good for nothing.
class Texture {
public:
    virtual ~Texture() = default;
};

using TextureRef = std::shared_ptr<const Texture>;

struct Vertex {
    /// Pixels from the top left.
    Vec2 position;
    Rgba color;
    /// From (0, 0) at the texture's top left to (1, 1).
    Vec2 uv;
};

enum class EFilter { BILINEAR, NEAREST };

/// All that a port's graphics must do: textured triangles, blended with premultiplied alpha.
class Surface : public Tracked {
public:
    /// No texture is larger than this, either way.
    static constexpr int kMaxTextureSize = 4096;

    virtual ~Surface() = default;

    virtual TextureRef Upload(const Pixels& a_pixels, EFilter a_filter) = 0;
    /// Replaces a part of a texture, that far from its top left. What was drawn before keeps the old pixels.
    virtual void Overwrite(const Texture& a_texture, Vec2Int a_corner, const Pixels& a_pixels) = 0;

    /// Starts a frame with an upright gradient, and no clip.
    virtual void Begin(Color a_top, Color a_bottom) = 0;
    /// In pixels from the top left.
    virtual void SetClip(Vec2Int a_corner, Vec2Int a_size) = 0;
    /// With no texture the vertices' colours are drawn as they are.
    virtual void Draw(const Texture* a_texture, std::span<const Vertex> a_vertices, std::span<const int> a_indices) = 0;
    virtual void Present() = 0;
};
