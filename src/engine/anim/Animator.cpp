/*
 * Drives animators once a frame. Activation enlists an animator with the system, which then calls
 * its `Animate` until it is found inactive. Each turn follows triggers, advances the mixer, writes
 * the pose and only then calls handlers, so these see the bones already moved. States and a
 * `ClipPlayer` share the one mixer; `player` tells which of them is in charge.
 */
#include "engine/anim/Animator.h"

#include "engine/core/System.h"

namespace engine {

/// Runs the active animators, in the order of their activation.
class Animators : public System {
public:
  void Enlist(Animator& animator) {
    // The flag keeps an animator that is switched off and on within a frame from being listed, and
    // so advanced, twice.
    if (!std::exchange(animator.isListed, true)) {
      listed.emplace_back(animator);
    }
  }

  void Animate() override {
    // By index, since an event may activate another animator.
    for (size_t i = 0; i < listed.size(); ++i) {
      if (Animator* animator = listed[i].Get(); animator && animator->IsActiveAndEnabled()) {
        Guarded("Animator", [&] { animator->Animate(Time::Delta()); });
      }
    }
    // Clearing the flag along with the entry is what lets a later activation enlist the animator
    // again.
    std::erase_if(listed, [](const Ref<Animator>& animator) {
      if (animator) {
        animator->isListed = animator->IsActiveAndEnabled();
      }
      return !animator || !animator->isListed;
    });
  }

private:
  std::vector<Ref<Animator>> listed;
};

void Animator::OnCreate() {
  // A clip that was started before creation is kept.
  if (controller && !controller->states.empty() && !mixer.Current()) {
    Play(entryState.empty() ? controller->states.front().name : entryState);
  }
}

void Animator::OnActivate() {
  Use<Animators>().Enlist(*this);
  // It may be drawn before its first turn comes.
  mixer.Apply();
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  Enter(stateName, normalizedTime, 0);
}

void Animator::SetTrigger(std::string trigger) {
  // Setting a trigger again moves it to the back instead of doubling it.
  std::erase(triggers, trigger);
  triggers.push_back(std::move(trigger));
}

void Animator::Enter(std::string_view stateName, float normalizedTime, float fadeSeconds) {
  const AnimatorController::State* found = controller ? controller->FindState(stateName) : nullptr;
  if (!found) {
    Log::Warning("The animator of {} has no state \"{}\"", object().Name(), stateName);
    return;
  }
  // A copy, so the present state does not depend on the controller's list. Entering a state also
  // takes control back from a `ClipPlayer`; an unknown name has returned before anything changed.
  state = *found;
  player = {};
  const auto playback = std::make_shared<Playback>(state->clip, normalizedTime);
  playback->speed = state->speed;
  mixer.Start(playback, fadeSeconds);
}

void Animator::FollowTriggers() {
  // The list is emptied first, so that unused triggers can be put back in order during the loop.
  // Each trigger is tested against the state that the one before it led to.
  for (std::string& trigger : std::exchange(triggers, {})) {
    const auto transition = std::ranges::find_if(controller->transitions, [&](const auto& way) {
      return way.trigger == trigger && (way.from.empty() || (state && way.from == state->name));
    });
    if (transition != controller->transitions.end()) {
      Enter(transition->to, 0, controller->fadeSeconds);
    } else {
      triggers.push_back(std::move(trigger));
    }
  }
}

void Animator::Animate(float seconds) {
  if (player && !player->IsEnabled()) {
    return;
  }
  if (controller && !triggers.empty()) {
    FollowTriggers();
  }
  // Holding the playback keeps it alive when a handler starts another clip and the mixer lets go
  // of this one.
  const PlaybackPtr playing = mixer.Current();
  const Playback::Passed passed = mixer.Advance(seconds);
  mixer.Apply();

  // Any handler may start another clip or stop this animator, which silences the rest.
  const auto isStillPlaying = [&] { return IsActiveAndEnabled() && mixer.Current() == playing; };
  for (const ClipEvent& event : passed.events) {
    if (isStillPlaying()) {
      onClipEvent(event);
    }
  }
  if (passed.end && isStillPlaying()) {
    playing->onEnd();
    // A looping clip also reports an end after each pass, so with a `next` it plays just once.
    if (!player && state && !state->next.empty() && isStillPlaying()) {
      Enter(std::string(state->next), 0, controller->fadeSeconds);
    }
  }
}

}  // namespace engine
