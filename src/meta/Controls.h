#pragma once

// What the menus' behaviours refer to in their fields, declared ahead to keep their headers light.

namespace engine {
class Image;
class Label;
class ParticleSystem;
class RawImage;
class RectTransform;
class ScrollView;
class Slider;
}  // namespace engine

namespace Tarvic::Framework {
class ItemUILoader;
}
