#pragma once

class SceneObject;
struct BannerConfig;

/// Makes the placeholder for a banner: a slim strip along the top or the bottom, which takes the pointer only on
/// itself. It lasts until the object that this gives is destroyed.
SceneObject& OpenBannerStrip(const BannerConfig& a_config);
