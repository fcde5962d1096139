#pragma once

#include <concepts>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// Points of a rectangle, as shares of it.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// The look of an image. A sprite or a colour alone will do.
struct ImageStyle {
  ImageStyle(SpritePtr sprite, Color color = {1, 1, 1, 1}, float borderScale = 1)
      : sprite(std::move(sprite)), color(color), borderScale(borderScale) {}
  ImageStyle(Color color) : color(color) {}

  SpritePtr sprite;
  Color color;
  float borderScale = 1;
};

/// A handle on an object under construction, to be passed by value. Functions that take a name make a child
/// and return its builder; the others change this object and return it again.
///
///     auto card = root.Panel("Card", sprites::Panel()).Size(860, 600);
///     popup.txtTitle = card.Text("Title", kTitle, "VICTORY").Size(800, 140).Top(40);
///     card.Button("Claim", sprites::Button(Tone::Go)).Size(500, 160).Bottom(40)
///         .OnClick<&PopupWin::ButtonClaim>(popup);
///
/// A new rectangle is centred in its parent.
/// Its pivot stays in its middle, so it scales and turns about that.
class Builder {
public:
  Builder(SceneObject& object) : target(&object) {}

  SceneObject& object() const { return *target; }
  Transform& transform() const { return target->transform(); }
  RectTransform& rect() const { return RectTransform::Of(*target); }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return target->Add<T>(std::forward<Args>(args)...);
  }

  /// A component that the object must have.
  template <class T>
  T& Get() const {
    return *target->Get<T>();
  }

  /// Lets a builder be assigned to a field that refers to its object, its transform or one of its components.
  template <class T>
  operator Ref<T>() const {
    if constexpr (std::same_as<T, SceneObject>) {
      return object();
    } else if constexpr (std::same_as<T, Transform>) {
      return transform();
    } else {
      return Get<T>();
    }
  }

  // Any object.
  Builder Child(std::string name) const;
  Builder Position(Vec3 local) const;
  Builder Rotation(Vec3 degrees) const;
  Builder Scale(Vec3 scale) const;
  Builder Scale(float scale) const { return Scale(Vec3(scale)); }
  Builder Active(bool active) const;
  Builder Hidden() const { return Active(false); }

  // Children with a rectangle.
  /// Covers the screen, in reference pixels. See Canvas for `camera`.
  Builder ScreenCanvas(std::string name, Ref<Camera> camera = {}, int sortingOrder = 0) const;
  /// Stands in the scene, `size` units large, with one unit `unit` world units long.
  Builder WorldCanvas(std::string name, Vec2 size, float unit) const;
  /// Draws nothing. It fills its parent until it is given a size.
  Builder Group(std::string name) const;
  /// An image of its sprite's natural size; one without a sprite fills its parent.
  Builder Image(std::string name, const ImageStyle& style) const;
  /// An image that stops touches.
  Builder Panel(std::string name, const ImageStyle& style) const {
    return Image(std::move(name), style).Blocking();
  }
  /// An image that keeps its proportions in a square.
  Builder Icon(std::string name, const ImageStyle& style, float size) const;
  /// A square raw image.
  Builder Picture(std::string name, float size) const;
  /// A label. It fills its parent until it is given a size.
  Builder Text(std::string name, const TextStyle& style, std::string text = {}) const;
  /// A panel that is a button of class T.
  template <std::derived_from<engine::Button> T = engine::Button>
  Builder Button(std::string name, const ImageStyle& style) const {
    return Panel(std::move(name), style).template With<T>();
  }
  /// Groups that place their children, centred.
  Builder Row(std::string name, float spacing) const;
  Builder Column(std::string name, float spacing) const;
  /// A scroll view of class T that fills its parent and scrolls along the flow. Cells go under its Content().
  template <std::derived_from<ScrollView> T = ScrollView>
  Builder List(std::string name, const LayoutStyle& style) const {
    return Group(std::move(name)).template With<T>().FurnishList(style);
  }
  Builder Content() const;

  // The rectangle. Give the size before the place.
  Builder Size(float width, float height) const;
  Builder Size(float side) const { return Size(side, side); }
  /// Ties the pivot to a point of the parent, at an offset (x right, y up).
  Builder At(Vec2 anchor, float x = 0, float y = 0) const;
  Builder Centre(float x = 0, float y = 0) const { return At(anchor::kCentre, x, y); }
  /// Shifts it from where it is.
  Builder Move(float x, float y) const;
  Builder Pivot(Vec2 pivot) const;
  // Each of these sets one axis and leaves the other: `.Top(30).Left(30)` is the corner. The margin is the
  // gap between the two rectangles' edges.
  Builder Left(float margin = 0) const { return Dock(0, 0, margin); }
  Builder Right(float margin = 0) const { return Dock(0, 1, margin); }
  Builder Bottom(float margin = 0) const { return Dock(1, 0, margin); }
  Builder Top(float margin = 0) const { return Dock(1, 1, margin); }
  Builder FillX(float left = 0, float right = 0) const { return Stretch(0, left, right); }
  Builder FillY(float bottom = 0, float top = 0) const { return Stretch(1, bottom, top); }
  Builder Fill(float margin = 0) const { return FillX(margin, margin).FillY(margin, margin); }
  Builder Width(float width) const { return Span(0, width); }
  Builder Height(float height) const { return Span(1, height); }

  // What the object does.
  template <class T>
  Builder With() const {
    Add<T>();
    return *this;
  }
  /// Adds a layout, or restyles the one that it has.
  Builder Arrange(const LayoutStyle& style) const;
  Builder Clip() const { return With<RectClip>(); }
  /// Whether touches stop at its graphic. An object without one gets an invisible image.
  Builder Blocking(bool blocks = true) const;
  /// Lets touches through this object and all below it.
  Builder Untouchable() const;
  /// Sorts this object and all below it apart from its parent.
  Builder Sorted(int order, SortingLayer layer = SortingLayer::Default) const;
  Builder Tint(Color color) const;
  Builder Gradient(Color top, Color bottom) const;
  Builder Filled(FillMode mode, float amount = 1) const;

  /// Binds a click to a method of a behaviour. An object that is no button becomes a plain one.
  template <auto Method, class Target, class... Args>
  Builder OnClick(Target& behaviour, Args... args) const {
    return OnClick(ClickHandler::Of<Method>(behaviour, args...));
  }
  Builder OnClick(ClickHandler handler) const;

private:
  Builder Dock(int axis, float side, float margin) const;
  Builder Stretch(int axis, float before, float after) const;
  Builder Span(int axis, float length) const;
  Builder FurnishList(LayoutStyle style) const;

  SceneObject* target;
};

}  // namespace engine
