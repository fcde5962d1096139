#include "content/popups/LessonPopups.h"

#include "content/kit/Kit.h"
#include "meta/tutorial/Hands.h"
#include "meta/tutorial/HoleMask.h"
#include "meta/tutorial/PopupHandSuggest.h"
#include "meta/tutorial/PopupTutorial.h"
#include "meta/tutorial/StepTexts.h"

namespace content {
namespace {

/// Above a lifted target.
constexpr int kHandOrder = 20;
/// At the sizes that the lessons ask for, this goes round a cell, a tab and a button.
constexpr Vec3 kHoleShape{1.65f, 0.88f, 1};

template <class Hand>
Hand& AddHand(Builder root) {
  // Sorted apart, so that the target's neighbours do not cover it and its list does not clip it.
  const Builder holder = root.Group("Pointer").Size(0).Sorted(kHandOrder, SortingLayer::Top);
  auto& hand = holder.Add<Hand>();
  // From the side, to keep clear of the banner.
  hand.bg = kit::TappingHand(holder).Rotation({0, 0, 48}).Hidden();
  return hand;
}

HoleMask& AddDarkness(Builder root) {
  const Builder holder = root.Group("Spotlight").Size(0);
  const Builder hole = kit::Spotlight(holder).Scale(kHoleShape);
  auto& mask = holder.Add<HoleMask>();
  mask.bg = hole;
  mask.imgHoleMask = hole;
  mask.material_Circle = sprites::RoundHole();
  mask.material_Retangle = sprites::SquareHole();
  return mask;
}

TutorialContent& AddExplanation(Builder root) {
  const Builder holder = root.Group("Explanation");
  const Builder card = holder.Image("Card", sprites::Card()).Size(880, 240).Hidden();
  auto& explanation = holder.Add<TutorialContent>();
  explanation.bg = card;
  explanation.txtContent = card.Text("Content", theme::kOnCard).FillX(50, 50).FillY(34, 24);
  return explanation;
}

TapContinue& AddTapToContinue(Builder root) {
  const Builder holder = root.Group("Continue");
  auto& tap = holder.Add<TapContinue>();
  const Builder screen =
      holder.Group("Screen").Blocking().OnClick<&TapContinue::ButtonTapToStart>(tap).Hidden();
  tap.bg = screen;
  tap.objText = kit::Pulse(screen.Text("Text", theme::kHeading, "Tap to continue").Size(860, 120));
  return tap;
}

void BuildOverlay(Builder root, PopupTutorial& popup) {
  kit::Overlay(root.Blocking(), popup);
  popup.bg = root;
  popup.holeMask = AddDarkness(root);
  popup.tutorialContent = AddExplanation(root);
  popup.tapContinue = AddTapToContinue(root);
  popup.HandTut_ = AddHand<HandTut>(root);
}

void BuildHint(Builder root, PopupHandSuggest& popup) {
  popup.bg = kit::Overlay(root, popup, PopupType::PANEL_SUPPORT);
  popup.handSuggest = AddHand<HandSuggest>(root);
}

}  // namespace

void RegisterLessonPopups() {
  kit::AddPopup(BuildOverlay);
  kit::AddPopup(BuildHint);
}

}  // namespace content
