/*
 * Hands the pixel reader on to TextureLevels, which keeps it uncalled, so constructing a sprite
 * decodes nothing.
 */
#include "platform/Sprite.h"

#include "platform/draw/TextureLevels.h"

Sprite::Sprite(std::string a_address, const SpriteInfo& a_info, std::function<Pixels()> a_readPixels)
    : m_address(std::move(a_address)),
      m_info(a_info),
      m_levels(std::make_unique<TextureLevels>(std::move(a_readPixels))) {}

Sprite::~Sprite() = default;
