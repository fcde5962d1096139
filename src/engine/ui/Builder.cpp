/*
 * Builds scene objects and their interface components through chained calls. A Builder stands for
 * one object: methods such as Child, Group and Image return a builder for the new child, while
 * those that set something alter their own object and return it for the next call. Anchored
 * placement goes through SetAxis, one axis at a time. Calls that read the present size or pivot,
 * such as At, Dock and Stretch, depend on what was set before them in the chain.
 */
#include "engine/ui/Builder.h"

namespace engine {
namespace {

/// One axis of a rectangle's settings.
struct Axis {
  float anchorMin;
  float anchorMax;
  float sizeDelta;
  float position;
};

// Reads each vector back and replaces one component, so settings of the other axis survive.
void SetAxis(RectTransform& rect, int axis, const Axis& to) {
  const auto with = [axis](Vec2 vector, float value) {
    vector[axis] = value;
    return vector;
  };
  rect.SetAnchors(with(rect.AnchorMin(), to.anchorMin), with(rect.AnchorMax(), to.anchorMax));
  rect.SetSizeDelta(with(rect.SizeDelta(), to.sizeDelta));
  rect.SetAnchoredPosition(with(rect.AnchoredPosition(), to.position));
}

}  // namespace

Builder Builder::Child(std::string name) const {
  return SceneObject::Create(std::move(name), transform());
}

Builder Builder::Position(Vec3 local) const {
  transform().SetLocalPosition(local);
  return *this;
}

Builder Builder::Rotation(Vec3 degrees) const {
  transform().SetLocalEulerAngles(degrees);
  return *this;
}

Builder Builder::Scale(Vec3 scale) const {
  transform().SetLocalScale(scale);
  return *this;
}

Builder Builder::Active(bool active) const {
  target->SetActive(active);
  return *this;
}

Builder Builder::ScreenCanvas(std::string name, Ref<Camera> camera, int sortingOrder) const {
  const Builder child = Child(std::move(name)).With<CanvasScaler>();
  Canvas& canvas = child.Add<Canvas>();
  canvas.camera = camera;
  canvas.sortingOrder = sortingOrder;
  canvas.Fit();
  return child;
}

Builder Builder::WorldCanvas(std::string name, Vec2 size, float unit) const {
  // Inactive meanwhile, or it would first be fitted to the screen.
  const Builder child = Child(std::move(name)).Hidden().Size(size.x, size.y).Scale(unit);
  child.Add<Canvas>().inWorld = true;
  return child.Active(true);
}

Builder Builder::Group(std::string name) const {
  rect();
  return Child(std::move(name)).With<RectTransform>();
}

Builder Builder::Image(std::string name, const ImageStyle& style) const {
  const Builder child = Group(std::move(name));
  // The type needs its namespace here, because the method of the same name hides it inside the
  // class.
  auto& image = child.Add<engine::Image>();
  image.sprite = style.sprite;
  image.color = style.color;
  image.borderScale = style.borderScale;
  return style.sprite ? child.Size(style.sprite->Size().x, style.sprite->Size().y) : child;
}

Builder Builder::Icon(std::string name, const ImageStyle& style, float size) const {
  // Replaces the size that Image took from the sprite.
  const Builder child = Image(std::move(name), style).Size(size);
  child.Get<engine::Image>().keepAspect = true;
  return child;
}

Builder Builder::Picture(std::string name, float size) const {
  return Group(std::move(name)).Size(size).With<RawImage>();
}

Builder Builder::Text(std::string name, const TextStyle& style, std::string text) const {
  const Builder child = Group(std::move(name));
  auto& label = child.Add<Label>();
  label.SetStyle(style);
  label.SetText(std::move(text));
  return child;
}

Builder Builder::Row(std::string name, float spacing) const {
  return Group(std::move(name)).Arrange({.flow = Flow::Row, .spacing = Vec2(spacing)});
}

Builder Builder::Column(std::string name, float spacing) const {
  return Group(std::move(name)).Arrange({.flow = Flow::Column, .spacing = Vec2(spacing)});
}

// Expects a ScrollView on this object already. The style is taken by value because `fit` is forced
// on, whatever the caller chose.
Builder Builder::FurnishList(LayoutStyle style) const {
  style.fit = true;
  const bool isRow = style.flow == Flow::Row;
  const Builder content = Blocking().Group("Content").Arrange(style);
  // The length starts at 0 with the pivot on the edge where the list begins, so growing content
  // extends away from that edge: to the right for a row, downwards for a column.
  if (isRow) {
    content.Pivot(anchor::kLeft).Width(0).Left();
  } else {
    content.Pivot(anchor::kTop).Height(0).Top();
  }
  ScrollView& view = Get<ScrollView>();
  view.content = content;
  view.horizontal = isRow;
  view.vertical = !isRow;
  return *this;
}

// Works once the view has its content, which FurnishList sets.
Builder Builder::Content() const {
  return Get<ScrollView>().content->object();
}

Builder Builder::Size(float width, float height) const {
  return Width(width).Height(height);
}

Builder Builder::At(Vec2 anchor, float x, float y) const {
  RectTransform& own = rect();
  // Read before the anchors change. With both anchors on one point the size delta is the size
  // itself, so a rectangle that was stretched keeps its extent.
  const Vec2 size = own.Size();
  SetAxis(own, 0, {anchor.x, anchor.x, size.x, x});
  SetAxis(own, 1, {anchor.y, anchor.y, size.y, y});
  return *this;
}

Builder Builder::Move(float x, float y) const {
  rect().SetAnchoredPosition(rect().AnchoredPosition() + Vec2{x, y});
  return *this;
}

Builder Builder::Pivot(Vec2 pivot) const {
  rect().SetPivot(pivot);
  return *this;
}

// A `side` of 0 is the low edge, 1 the high edge and 0.5 the middle, where the margin cancels out.
// With size 100, pivot 0.5, side 1 and margin 10 the position is -50 - 10 = -60, which leaves the
// far edge 10 inside the parent. Set size and pivot first, as the position is worked out from them
// once.
Builder Builder::Dock(int axis, float side, float margin) const {
  const float size = rect().Size()[axis];
  SetAxis(rect(), axis, {side, side, size, (rect().Pivot()[axis] - side) * size + (1 - 2 * side) * margin});
  return *this;
}

// Margins of 10 before and 30 after with a centred pivot give a size delta of -40 and a position
// of -10. In a parent of 200 that covers 10 to 170.
Builder Builder::Stretch(int axis, float before, float after) const {
  SetAxis(rect(), axis, {0, 1, -before - after, Lerp(before, -after, rect().Pivot()[axis])});
  return *this;
}

Builder Builder::Span(int axis, float length) const {
  RectTransform& own = rect();
  // Draws the anchors together at the pivot's share of the way between them. The anchored position
  // is counted from that same point, so the pivot stays put while the length becomes fixed.
  const float anchor = Lerp(own.AnchorMin()[axis], own.AnchorMax()[axis], own.Pivot()[axis]);
  SetAxis(own, axis, {anchor, anchor, length, own.AnchoredPosition()[axis]});
  return *this;
}

Builder Builder::Arrange(const LayoutStyle& style) const {
  target->GetOrAdd<Layout>().SetStyle(style);
  return *this;
}

Builder Builder::Blocking(bool blocks) const {
  // A graphic that is already there is reused; otherwise a clear image is added to carry the flag.
  if (!target->Get<Graphic>()) {
    Add<engine::Image>().color = kClear;
  }
  Get<Graphic>().takesTouches = blocks;
  return *this;
}

Builder Builder::Untouchable() const {
  target->GetOrAdd<AlphaGroup>().takesTouches = false;
  return *this;
}

Builder Builder::Sorted(int order, SortingLayer layer) const {
  Canvas& canvas = target->GetOrAdd<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = order;
  canvas.sortingLayer = layer;
  return *this;
}

Builder Builder::Tint(Color color) const {
  Get<Graphic>().color = color;
  return *this;
}

Builder Builder::Gradient(Color top, Color bottom) const {
  Get<engine::Image>().SetGradient(top, bottom);
  return *this;
}

// Expects an Image on the object, unlike OnClick, which adds what it lacks.
Builder Builder::Filled(FillMode mode, float amount) const {
  auto& image = Get<engine::Image>();
  image.fillMode = mode;
  image.fillAmount = amount;
  return *this;
}

Builder Builder::OnClick(ClickHandler handler) const {
  // Gives the button a graphic that takes touches. Repeated calls share one button and add their
  // handlers to it.
  Blocking();
  target->GetOrAdd<engine::Button>().onClick.push_back(std::move(handler));
  return *this;
}

}  // namespace engine
